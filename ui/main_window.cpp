#include "ui/main_window.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/option_tree.h"
#include "solver/strategy_solver.h"
#include "ui/desktop_identity.h"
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
    setWindowTitle(programName());

    treeview_->setColumnCount(1);
    treeview_->setHeaderHidden(true);
    // Item views still pass a hidden heading on to screen readers; an empty
    // one gives them nothing to say (Qt's default would be "1").
    treeview_->setHeaderLabels({QString()});
    treeview_->setAccessibleName(QStringLiteral("Strom možností"));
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
    item->setData(0, Qt::AccessibleDescriptionRole, whereItSits(item));
    return item;
}

// What a screen reader says beside an item's name, since Qt's item views tell
// it neither the level nor the parent: "úroveň 2, pod možností „Domácí“".
QString MainWindow::whereItSits(const QTreeWidgetItem* item) {
    int level = 1;
    for (const QTreeWidgetItem* above = item->parent(); above != nullptr; above = above->parent())
        ++level;
    QString where = QStringLiteral("úroveň %1").arg(level);
    if (item->parent() != nullptr)
        where += QStringLiteral(", pod možností „%1“").arg(item->parent()->text(0));
    return where;
}
