#include "widget_fixture.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

using MainWindowTest = ProgramFixture;

TEST_F(MainWindowTest, StartsWithLambdaAlone) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Log-optimální sázení"));
    EXPECT_EQ(window->size(), QSize(800, 600));

    QTreeWidget* tree = window->treeView();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Lambda"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(state.tree.options, std::vector<std::string>{"Lambda"});
    EXPECT_EQ(window->nodesIdentifiers(), std::vector<QTreeWidgetItem*>{tree->topLevelItem(0)});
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
    addThroughDialog("A1", "4", "0.2", 1);   // under A
    addThroughDialog("A1x", "5", "0.1", 3);  // under A1: a child of a child

    EXPECT_EQ(state.tree.options, (std::vector<std::string>{"Lambda", "A", "B", "A1", "A1x"}));
    const auto& items = window->nodesIdentifiers();
    ASSERT_EQ(items.size(), 5u);
    QTreeWidgetItem* lambda = window->treeView()->topLevelItem(0);
    EXPECT_EQ(window->treeView()->topLevelItemCount(), 1);
    ASSERT_EQ(lambda->childCount(), 2);
    EXPECT_EQ(lambda->child(0), items[1]);
    EXPECT_EQ(lambda->child(1), items[2]);
    EXPECT_EQ(items[1]->childCount(), 1);
    EXPECT_EQ(items[1]->child(0), items[3]);
    EXPECT_EQ(items[3]->child(0), items[4]);
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->text(0).toStdString(), state.tree.options[i]);
    // Items keep the default state, collapsed, also once they have children.
    for (QTreeWidgetItem* item : items)
        EXPECT_FALSE(item->isExpanded()) << item->text(0).toStdString();

    const Node& a = *state.tree.root->children[0];
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0]->children[0]->name, "A1x");
}

// The tree view shows 25 rows: "Lambda" and 24 options fit without
// scrolling, a 26th row does not.
TEST_F(MainWindowTest, TreeViewShowsTwentyFiveRows) {
    QTreeWidget* tree = window->treeView();
    for (int i = 1; i <= 24; ++i)
        window->addOption(0, "O" + std::to_string(i), 2, 0.01);
    tree->expandAll();
    QApplication::processEvents();
    const QRect lastRow = tree->visualItemRect(tree->topLevelItem(0)->child(23));
    EXPECT_TRUE(tree->viewport()->rect().contains(lastRow)) << lastRow.bottom();
    EXPECT_EQ(tree->verticalScrollBar()->maximum(), 0);

    window->addOption(0, "O25", 2, 0.01);
    QApplication::processEvents();
    EXPECT_GT(tree->verticalScrollBar()->maximum(), 0);
}

TEST_F(MainWindowTest, RepeatedNamesAttachUnderTheChosenEntry) {
    addThroughDialog("A", "2", "0.5");
    addThroughDialog("B", "2", "0.5");
    addThroughDialog("X", "3", "0.2", 1);
    addThroughDialog("X", "3", "0.2", 2);
    addThroughDialog("Y", "4", "0.1", 4); // the second "X", under B

    const auto& items = window->nodesIdentifiers();
    EXPECT_EQ(items[3]->childCount(), 0);
    ASSERT_EQ(items[4]->childCount(), 1);
    EXPECT_EQ(items[4]->child(0), items[5]);
    EXPECT_TRUE(state.tree.optionNodes[3]->children.empty());
    EXPECT_EQ(state.tree.optionNodes[4]->children.size(), 1u);
}

TEST_F(MainWindowTest, MarkupLikeNamesShowAsTyped) {
    const QString names[] = {"<b>x</b>", "&amp;", "{0}", "   ", QString(300, QChar('W')),
                             QStringLiteral("שלום עולם"), QStringLiteral("😀 výhra")};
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

    window.reset(); // as main() does when the loop returns
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(strategy.isNull());
}
