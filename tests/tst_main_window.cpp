#include "widget_fixture.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, StartsWithLambdaAlone) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Log-optimální sázení"));
    EXPECT_EQ(window->size(), QSize(800, 600));

    EXPECT_EQ(viewOutline(), "Lambda #0\n");
    EXPECT_EQ(viewOutline(), modelOutline());
    EXPECT_EQ(state.tree.options, std::vector<std::string>{"Lambda"});
}

TEST_F(MainWindowTest, TreeViewAndButtonsStackCentred) {
    QTreeWidget* tree = window->treeView();
    EXPECT_TRUE(tree->isHeaderHidden());
    EXPECT_EQ(tree->columnCount(), 1);
    EXPECT_EQ(tree->viewport()->width(), 600);
    EXPECT_TRUE(tree->header()->stretchLastSection());
    EXPECT_EQ(window->addButton()->text(), QStringLiteral("Přidej možnost"));
    EXPECT_EQ(window->solveButton()->text(), QStringLiteral("Najdi strategii"));

    const QWidget* stack[] = {tree, window->addButton(), window->solveButton()};
    for (const QWidget* widget : stack) {
        EXPECT_TRUE(window->rect().contains(widget->geometry())) << widget->metaObject()->className();
        EXPECT_LE(std::abs(widget->geometry().center().x() - window->rect().center().x()), 1);
    }
    EXPECT_LT(tree->geometry().bottom(), window->addButton()->geometry().top());
    EXPECT_LT(window->addButton()->geometry().bottom(), window->solveButton()->geometry().top());
}

TEST_F(MainWindowTest, AddsOptionsAsLastChildOfTheirParentItem) {
    addThroughDialog("A", "3", "0.5");
    addThroughDialog("B", "2", "0.3");
    addThroughDialog("A1", "4", "0.2", 1);  // under A
    addThroughDialog("A1x", "5", "0.1", 3); // under A1: a child of a child

    // The names, the nodes and the items are one list of options.
    EXPECT_EQ(viewOutline(), "Lambda #0\n"
                             "  A #1\n"
                             "    A1 #3\n"
                             "      A1x #4\n"
                             "  B #2\n");
    EXPECT_EQ(viewOutline(), modelOutline());
    EXPECT_EQ(state.tree.options, (std::vector<std::string>{"Lambda", "A", "B", "A1", "A1x"}));

    // Items keep the default state, collapsed, also once they have children.
    for (QTreeWidgetItem* item : window->nodesIdentifiers())
        EXPECT_FALSE(item->isExpanded()) << item->text(0).toStdString();
}

// The tree view shows 25 rows: "Lambda" and 24 options fit without
// scrolling, a 26th row does not.
TEST_F(MainWindowTest, TreeViewShowsTwentyFiveRows) {
    QTreeWidget* tree = window->treeView();
    for (int i = 1; i <= 24; ++i)
        window->addOption(0, "O" + std::to_string(i), Odds{2}, Probability{0.01});
    tree->expandAll();
    QApplication::processEvents();
    const QRect lastRow = tree->visualItemRect(tree->topLevelItem(0)->child(23));
    EXPECT_TRUE(tree->viewport()->rect().contains(lastRow)) << lastRow.bottom();
    EXPECT_EQ(tree->verticalScrollBar()->maximum(), 0);

    window->addOption(0, "O25", Odds{2}, Probability{0.01});
    QApplication::processEvents();
    EXPECT_GT(tree->verticalScrollBar()->maximum(), 0);
}

TEST_F(MainWindowTest, RepeatedNamesAttachUnderTheChosenEntry) {
    addThroughDialog("A", "2", "0.5");
    addThroughDialog("B", "2", "0.5");
    addThroughDialog("X", "3", "0.2", 1);
    addThroughDialog("X", "3", "0.2", 2);
    addThroughDialog("Y", "4", "0.1", 4); // the second "X", under B

    EXPECT_EQ(viewOutline(), "Lambda #0\n"
                             "  A #1\n"
                             "    X #3\n"
                             "  B #2\n"
                             "    X #4\n"
                             "      Y #5\n");
    EXPECT_EQ(viewOutline(), modelOutline());
}

TEST_F(MainWindowTest, MarkupLikeNamesShowAsTyped) {
    const QString names[] = {"<b>x</b>",
                             "&amp;",
                             "{0}",
                             "   ",
                             QString(300, QChar('W')),
                             QStringLiteral("שלום עולם"),
                             QStringLiteral("😀 výhra")};
    for (const QString& name : names)
        addThroughDialog(name, "20", "0.1");

    OptionDialog* dialog = pressAdd();
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        EXPECT_EQ(window->nodesIdentifiers()[i + 1]->text(0), names[i]);
        EXPECT_EQ(dialog->parentChoice()->itemText(i + 1), names[i]);
    }
    const QString report = reportOf(pressSolve());
    EXPECT_TRUE(report.contains(QStringLiteral("Vsadit na možnost <b>x</b> s kurzem 20.0")));
    EXPECT_TRUE(report.contains(QStringLiteral("Vsadit na možnost &amp; s kurzem")));
    EXPECT_TRUE(report.contains(QStringLiteral("Vsadit na možnost 😀 výhra s kurzem")));
}

TEST_F(MainWindowTest, ClosingItEndsTheProgramWithOtherWindowsOpen) {
    QPointer<OptionDialog> dialog = pressAdd();
    QPointer<StrategyWindow> strategy = pressSolve();
    ASSERT_TRUE(dialog && strategy);

    QTimer::singleShot(0, window.get(), &QWidget::close);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the loop did not end by itself
    EXPECT_EQ(QApplication::exec(), 0);

    window.reset(); // as the program's end does, when the loop has returned
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(strategy.isNull());
}

// What a screen reader gets of the tree: its name, no column heading, and
// each option with its level and parent, as far as Qt's item views pass
// them on (the description of each item).
TEST_F(MainWindowTest, TreeNamesItsOptionsForAScreenReader) {
    addThroughDialog("Domácí", "2.2", "0.5");
    addThroughDialog("D2", "4", "0.25", 1);
    window->treeView()->expandAll();

    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(window->treeView());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->text(QAccessible::Name), QStringLiteral("Strom možností"));
    ASSERT_NE(tree->tableInterface(), nullptr);
    EXPECT_EQ(tree->tableInterface()->columnDescription(0), QString());

    QStringList heard;
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface* child = tree->child(i);
        if (child->role() == QAccessible::ColumnHeader) {
            EXPECT_TRUE(child->state().invisible);
            EXPECT_EQ(child->text(QAccessible::Name), QString());
            continue;
        }
        EXPECT_EQ(child->role(), QAccessible::TreeItem);
        heard << child->text(QAccessible::Name) + " (" + child->text(QAccessible::Description) + ")";
    }
    EXPECT_EQ(heard, (QStringList{QStringLiteral("Lambda (úroveň 1)"),
                                  QStringLiteral("Domácí (úroveň 2, pod možností „Lambda“)"),
                                  QStringLiteral("D2 (úroveň 3, pod možností „Domácí“)")}));
}
