#include "ui/main_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/option_tree.h"
#include "solver/strategy_solver.h"
#include "ui/diagnostics.h"
#include "ui/option_dialog.h"
#include "ui/strategy_window.h"
#include "ui/text_conversion.h"

namespace {

constexpr int kTreeColumnWidth = 600;
constexpr int kTreeRows = 25;

} // namespace

MainWindow::MainWindow(OptionTree& tree, StrategySolver& solver, std::ostream& diagnostics, QWidget* parent)
    : QWidget(parent),
      tree_(tree),
      solver_(solver),
      diagnostics_(diagnostics),
      treeview_(new QTreeWidget),
      addButton_(new QPushButton(QStringLiteral("Přidej možnost"))),
      solveButton_(new QPushButton(QStringLiteral("Najdi strategii"))) {
    setWindowTitle(QStringLiteral("Log-optimální sázení"));

    treeview_->setColumnCount(1);
    treeview_->setHeaderHidden(true);
    treeview_->header()->setStretchLastSection(true);
    treeview_->setUniformRowHeights(true);
    nodesIdentifiers_.push_back(insertItem(nullptr, tree_.options.front())); // "Lambda"

    // 25 rows of a 600-pixel column, centred like the buttons below it.
    const int frame = 2 * treeview_->frameWidth();
    treeview_->setFixedSize(kTreeColumnWidth + frame, kTreeRows * treeview_->sizeHintForRow(0) + frame);

    connect(addButton_, &QPushButton::clicked, this, &MainWindow::addOnClick);
    connect(solveButton_, &QPushButton::clicked, this, &MainWindow::solveOnClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(treeview_, 0, Qt::AlignHCenter);
    layout->addWidget(addButton_, 0, Qt::AlignHCenter);
    layout->addWidget(solveButton_, 0, Qt::AlignHCenter);
    layout->addStretch();

    resize(800, 600);
}

OptionDialog* MainWindow::addOnClick() {
    auto* dialog = new OptionDialog(tree_.options, diagnostics_, this);
    connect(dialog, &OptionDialog::optionEntered, this, &MainWindow::addOption);
    dialog->show();
    return dialog;
}

StrategyWindow* MainWindow::solveOnClick() {
    const StrategyOutcome outcome = solver_.solve(tree_);
    if (!outcome.diagnostic.empty())
        writeDiagnostic(diagnostics_, outcome.diagnostic);
    if (!outcome.opensWindow)
        return nullptr;
    auto* window = new StrategyWindow(fromUtf8(outcome.report), this);
    window->show();
    return window;
}

void MainWindow::addOption(std::size_t parentPosition, const std::string& name, Odds odds, Probability prob) {
    updateTree(tree_, parentPosition, name, odds, prob);
    nodesIdentifiers_.push_back(insertItem(nodesIdentifiers_.at(parentPosition), name));
}

QTreeWidgetItem* MainWindow::insertItem(QTreeWidgetItem* parent, const std::string& text) {
    auto* item = new QTreeWidgetItem(QStringList{fromUtf8(text)});
    if (parent == nullptr)
        treeview_->addTopLevelItem(item);
    else
        parent->addChild(item);
    return item;
}
