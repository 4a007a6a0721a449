#include "widget_fixture.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

using MainWindowTest = ProgramFixture;

namespace {

// The names of the tree's items whose state, as a screen reader hears it,
// `holds`.
template <typename Holds>
QStringList itemsHeardAs(QTreeWidget* tree, Holds&& holds) {
    QStringList names;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tree);
    for (int i = 0; i < view->childCount(); ++i)
        if (holds(view->child(i)->state()))
            names << view->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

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

// Items start collapsed, so the first option added seems to vanish under
// "Lambda"; the guide tells a user to open it with the arrow or with "*",
// which opens everything below the selected item.
TEST_F(MainWindowTest, AsteriskOpensTheWholeTree) {
    addThroughDialog("Domácí", "2.2", "0.5");
    addThroughDialog("D2", "4", "0.25", 1);
    QTreeWidget* tree = window->treeView();
    tree->setCurrentItem(window->nodesIdentifiers()[0]);
    QTest::keyClick(tree, Qt::Key_Asterisk);
    EXPECT_TRUE(window->nodesIdentifiers()[0]->isExpanded());
    EXPECT_TRUE(window->nodesIdentifiers()[1]->isExpanded());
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

// "*" opens every item below the current one; a leaf has nothing to open and
// is not heard as expanded, and an option added under it later starts
// collapsed, as every new item does.
TEST_F(MainWindowTest, StarLeavesLeavesCollapsed) {
    addThroughDialog("A", "3", "0.5");
    addThroughDialog("A1", "4", "0.25", 1);
    addThroughDialog("B", "4", "0.2");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTreeWidget* tree = window->treeView();
    tree->setFocus();
    tree->setCurrentItem(window->nodesIdentifiers()[0]);
    QTest::keyClick(tree, Qt::Key_Asterisk);

    const auto expanded = [](QAccessible::State state) { return state.expanded; };
    EXPECT_EQ(itemsHeardAs(tree, expanded), (QStringList{"Lambda", "A"}));
    addThroughDialog("B1", "4", "0.1", 3);
    EXPECT_FALSE(window->nodesIdentifiers()[3]->isExpanded());
    EXPECT_EQ(itemsHeardAs(tree, expanded), (QStringList{"Lambda", "A"}));
}

// A tree item tells a screen reader it has the focus only while the tree
// has it: Tab on to "Přidej možnost" and no item says so; back in the tree,
// the same item does, and the selection stays all the while.
TEST_F(MainWindowTest, TreeItemHasTheFocusOnlyWhileTheTreeHasIt) {
    addThroughDialog("A", "3", "0.5");
    addThroughDialog("B", "4", "0.2");
    window->treeView()->expandAll();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTreeWidget* tree = window->treeView();
    tree->setFocus();
    tree->setCurrentItem(window->nodesIdentifiers()[2]);
    const auto focusedItems = [tree] {
        return itemsHeardAs(tree, [](QAccessible::State state) { return state.focused; });
    };
    EXPECT_EQ(focusedItems(), QStringList{"B"});

    QTest::keyClick(tree, Qt::Key_Tab);
    ASSERT_TRUE(window->addButton()->hasFocus());
    EXPECT_EQ(focusedItems(), QStringList());
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{window->nodesIdentifiers()[2]});

    QTest::keyClick(window->addButton(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(tree->hasFocus());
    EXPECT_EQ(focusedItems(), QStringList{"B"});
}

// A name the column cuts short is read whole in its item's tooltip and
// accessible name, markup and blanks as typed.
TEST_F(MainWindowTest, LongNamesReadWholeInTooltipAndDescription) {
    const QString names[] = {QString(300, QChar('W')), QStringLiteral("<b>x</b>  &amp;"),
                             QStringLiteral("%1 %2 výhra")};
    for (const QString& name : names)
        addThroughDialog(name, "20", "0.1");
    window->treeView()->expandAll();

    for (int i = 0; i < static_cast<int>(std::size(names)); ++i) {
        QTreeWidgetItem* item = window->nodesIdentifiers()[static_cast<std::size_t>(i) + 1];
        QTextDocument shown;
        shown.setHtml(item->toolTip(0));
        // The zero-width spaces are where a long run of letters may wrap.
        EXPECT_EQ(shown.toPlainText().remove(QChar(0x200B)), names[i]);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window->treeView())->child(i + 2)->text(QAccessible::Name),
                  names[i]);
    }
    // The long name is cut in the view, and hovering shows the tooltip.
    QTreeWidget* tree = window->treeView();
    QTreeWidgetItem* longItem = window->nodesIdentifiers()[1];
    const QRect rect = tree->visualItemRect(longItem);
    EXPECT_LT(rect.width(), tree->fontMetrics().horizontalAdvance(names[0]));
    QHelpEvent hover(QEvent::ToolTip, rect.center(), tree->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(tree->viewport(), &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), longItem->toolTip(0));
    // Wrapped, it fits on the screen.
    for (const QWidget* shownTip : QApplication::topLevelWidgets())
        if (shownTip->inherits("QTipLabel") && shownTip->isVisible()) {
            EXPECT_LE(shownTip->width(), tree->screen()->availableGeometry().width());
        }
    QToolTip::hideText();
}

// A screen reader announces the main window and each strategy window as a
// window ("frame" on the accessibility bus) and the dialog as a dialog, each
// by its title; plain widgets would all be "filler".
TEST_F(MainWindowTest, WindowsAnnouncedByTheirRoles) {
    OptionDialog* dialog = pressAdd();
    StrategyWindow* strategy = pressSolve();
    ASSERT_NE(strategy, nullptr);
    const std::pair<QWidget*, QAccessible::Role> expected[] = {
        {window.get(), QAccessible::Window}, {dialog, QAccessible::Dialog}, {strategy, QAccessible::Window}};
    for (const auto& [widget, role] : expected) {
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(announced, nullptr);
        EXPECT_EQ(announced->role(), role) << widget->windowTitle().toStdString();
        EXPECT_EQ(announced->text(QAccessible::Name), widget->windowTitle());
    }
}
