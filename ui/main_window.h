#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <QWidget>

#include "model/program_state.h"

class OptionDialog;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class StrategyWindow;

// "Log-optimální sázení": the option tree as a tree view of names, and the two
// buttons that add an option and find the strategy. Dialogs and strategy
// windows are its children and close with it.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(ProgramState& state, QWidget* parent = nullptr);

    QTreeWidget* treeView() const { return treeview_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* solveButton() const { return solveButton_; }

    // The tree-view item of every `options` entry, in the same order.
    const std::vector<QTreeWidgetItem*>& nodesIdentifiers() const { return nodesIdentifiers_; }

public slots:
    // Opens a new-option dialog and returns at once.
    OptionDialog* addOnClick();
    // Runs the search and opens a strategy window with the report. On a zero
    // denominator during the search no window opens; returns the window or null.
    StrategyWindow* solveOnClick();
    // Commits an option that passed the dialog's checks: the tree, the names,
    // and an item as the last child of the parent's item.
    void addOption(std::size_t parentPosition, const std::string& name, double odds, double prob);

private:
    QTreeWidgetItem* insertItem(QTreeWidgetItem* parent, const std::string& text);

    ProgramState& state_;
    QTreeWidget* treeview_;
    QPushButton* addButton_;
    QPushButton* solveButton_;
    std::vector<QTreeWidgetItem*> nodesIdentifiers_;
};
