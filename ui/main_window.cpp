#include "ui/main_window.h"

#include <iostream>

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/option_tree.h"
#include "solver/report.h"
#include "solver/search.h"
#include "solver/zero_denominator_error.h"
#include "ui/option_dialog.h"
#include "ui/strategy_window.h"
#include "ui/text_conversion.h"

namespace {

constexpr int kTreeColumnWidth = 600;
constexpr int kTreeRows = 25;

} // namespace

MainWindow::MainWindow(ProgramState& state, QWidget* parent)
    : QWidget(parent),
      state_(state),
      treeview_(new QTreeWidget),
      addButton_(new QPushButton(QStringLiteral("Přidej možnost"))),
      solveButton_(new QPushButton(QStringLiteral("Najdi strategii"))) {
    setWindowTitle(QStringLiteral("Log-optimální sázení"));

    treeview_->setColumnCount(1);
    treeview_->setHeaderHidden(true);
    treeview_->header()->setStretchLastSection(true);
    treeview_->setUniformRowHeights(true);
    for (const auto& name : state_.options) // "Lambda"
        nodesIdentifiers_.push_back(insertItem(nullptr, name));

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
    auto* dialog = new OptionDialog(state_.options, this);
    connect(dialog, &OptionDialog::optionEntered, this, &MainWindow::addOption);
    dialog->show();
    return dialog;
}

StrategyWindow* MainWindow::solveOnClick() {
    try {
        findStrategy(state_);
    } catch (const ZeroDenominatorError& error) {
        std::cerr << "Strategii nelze najít. " << error.what() << std::endl;
        return nullptr;
    }

    std::string report;
    try {
        writeReport(state_, report);
    } catch (const ZeroDenominatorError& error) {
        // The window still shows the stakes written before the failure.
        std::cerr << "Výpis sázek byl přerušen. " << error.what() << std::endl;
    }
    auto* window = new StrategyWindow(fromUtf8(report), this);
    window->show();
    return window;
}

void MainWindow::addOption(std::size_t parentPosition, const std::string& name, double odds, double prob) {
    updateTree(state_, parentPosition, name, odds, prob);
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
