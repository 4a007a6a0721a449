// Renders the three windows with the user guide's example tree into PNG
// files, offscreen; the main window cropped to its tree and buttons.
//   kelly_screenshots OUTPUT_DIRECTORY
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>

#include <iostream>

#include "model/option_tree.h"
#include "solver/strategy_solver.h"
#include "ui/czech_translations.h"
#include "ui/main_window.h"
#include "ui/option_dialog.h"
#include "ui/strategy_window.h"

namespace {

// Saves `window`, or the part of it that `area` marks, as a PNG file.
bool save(QWidget* window, const QDir& directory, const QString& name, const QRect& area = QRect()) {
    const QString path = directory.filePath(name);
    if (!window->grab(area.isNull() ? window->rect() : area).save(path)) {
        std::cerr << "Cannot write " << path.toStdString() << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installCzechTranslations(app);
    if (argc != 2) {
        std::cerr << "usage: kelly_screenshots OUTPUT_DIRECTORY\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));

    OptionTree tree;
    StrategySolver solver;
    MainWindow window(tree, solver, std::cerr);
    // The user guide's example, with the dialog open on its third option.
    window.addOption(0, "Domácí", Odds{2.2}, Probability{0.5});
    window.addOption(1, "D2", Odds{4}, Probability{0.25});
    OptionDialog* dialog = window.addOnClick();
    dialog->nameEntry()->setText(QStringLiteral("Remíza"));
    dialog->oddsEntry()->setText(QStringLiteral("3.5"));
    dialog->probEntry()->setText(QStringLiteral("0.25"));
    window.addOption(0, "Remíza", Odds{3.5}, Probability{0.25});
    window.addOption(0, "Hosté", Odds{4}, Probability{0.25});
    window.treeView()->expandAll();
    window.show();

    StrategyWindow* strategy = window.solveOnClick();
    QApplication::processEvents();

    // The main window without the empty space around its tree and buttons.
    constexpr int kMargin = 12;
    const QRect content = window.treeView()->geometry().united(window.solveButton()->geometry());
    const bool saved = save(&window, directory, QStringLiteral("main-window.png"),
                            content.adjusted(-kMargin, -kMargin, kMargin, kMargin))
                       && save(dialog, directory, QStringLiteral("new-option-dialog.png"))
                       && save(strategy, directory, QStringLiteral("strategy-window.png"));
    return saved ? 0 : 1;
}
