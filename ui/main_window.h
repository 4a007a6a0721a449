#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include <QWidget>

#include "model/node.h"
#include "ui/window_placement.h"

class OptionDialog;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class StrategyWindow;
class StrategySolver;
struct OptionTree;
struct StrategyOutcome;

// "Log-optimální sázení": the option tree as a tree view of names, and the two
// buttons that add an option and find the strategy. Dialogs and strategy
// windows are its children and close with it. Diagnostics of actions that
// stopped go to `diagnostics`.
class MainWindow : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    MainWindow(OptionTree& tree, StrategySolver& solver, std::ostream& diagnostics, QWidget* parent = nullptr);

    QTreeWidget* treeView() const { return treeview_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* solveButton() const { return solveButton_; }

    // The tree-view item of every `options` entry, in the same order.
    const std::vector<QTreeWidgetItem*>& nodesIdentifiers() const { return nodesIdentifiers_; }

public slots:
    // Opens a new-option dialog and returns at once; one opened while others
    // are open is cascaded from the newest of them.
    OptionDialog* addOnClick();
    // Shows what the find-strategy action yields: a strategy window with the
    // report, a diagnostic, or both. Returns the window, or null. Strategy
    // windows cascade as the dialogs do.
    StrategyWindow* solveOnClick();
    // Shows one outcome of the action: its diagnostic, if any, and its
    // report in a new strategy window, if it opens one; both when a report
    // stopped part way. Returns the window, or null.
    StrategyWindow* showOutcome(const StrategyOutcome& outcome);
    // Commits an option that passed the dialog's checks: the only place that
    // registers an option, so the names, the nodes and the items stay in step.
    void addOption(std::size_t parentPosition, const std::string& name, Odds odds, Probability prob);

private:
    void showPlaced(QWidget* window, const QWidget* newestOfItsKind, Edge edge);
    QTreeWidgetItem* insertItem(QTreeWidgetItem* parent, const std::string& text);
    static QString whereItSits(const QTreeWidgetItem* item);
    static QString strategyDescription(int number, const std::string& report);
    static QString plainTextToolTip(const QString& text);

    OptionTree& tree_;
    StrategySolver& solver_;
    std::ostream& diagnostics_;
    QTreeWidget* treeview_;
    QPushButton* addButton_;
    QPushButton* solveButton_;
    std::vector<QTreeWidgetItem*> nodesIdentifiers_;
    int strategiesShown_ = 0;
};
