// A bare window of the main window's widgets (a tree of one item and two
// buttons, the same sizes), shown and left at once: what start-up costs with
// nothing of the program's own. startup_bench launches it beside
// startup_program.
#include <cstdlib>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Lambda")}));
    const int frame = 2 * tree->frameWidth();
    tree->setFixedSize(600 + frame, 25 * tree->sizeHintForRow(0) + frame);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(tree, 0, Qt::AlignHCenter);
    layout->addWidget(new QPushButton(QStringLiteral("Přidej možnost")), 0, Qt::AlignHCenter);
    layout->addWidget(new QPushButton(QStringLiteral("Najdi strategii")), 0, Qt::AlignHCenter);
    layout->addStretch();
    window.resize(800, 600);
    window.show();
    const bool shown = QTest::qWaitForWindowExposed(&window);
    std::_Exit(shown ? EXIT_SUCCESS : EXIT_FAILURE);
}
