#include "ui/main_window.h"

#include <algorithm>
#include <cassert>

#include <QHeaderView>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/option_tree.h"
#include "solver/strategy_solver.h"
#include "ui/desktop_identity.h"
#include "ui/diagnostics.h"
#include "ui/option_dialog.h"
#include "ui/option_tree_view.h"
#include "ui/strategy_window.h"
#include "ui/text_conversion.h"
#include "ui/window_placement.h"

namespace {

constexpr int kTreeColumnWidth = 600;
constexpr int kTreeRows = 25;

// The newest of a window's open child windows of one kind, or null. Children
// are listed in the order they were made; a closed window lingers hidden
// until it is freed.
template <typename Window>
Window* newestOpen(const QWidget& parent) {
    const auto windows = parent.findChildren<Window*>(Qt::FindDirectChildrenOnly);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

} // namespace

MainWindow::MainWindow(OptionTree& tree, StrategySolver& solver, std::ostream& diagnostics, QWidget* parent)
    : QWidget(parent),
      tree_(tree),
      solver_(solver),
      diagnostics_(diagnostics),
      treeview_(new OptionTreeView),
      addButton_(new QPushButton(QStringLiteral("Přidej možnost"))),
      solveButton_(new QPushButton(QStringLiteral("Najdi strategii"))) {
    setWindowTitle(programName());
    // The windows it opens are its children and show its icon as theirs.
    setWindowIcon(programIcon());

    treeview_->setColumnCount(1);
    treeview_->setHeaderHidden(true);
    // Item views still pass a hidden heading on to screen readers; an empty
    // one gives them nothing to say (Qt's default would be "1").
    treeview_->setHeaderLabels({QString()});
    treeview_->setAccessibleName(QStringLiteral("Strom možností"));
    treeview_->header()->setStretchLastSection(true);
    treeview_->setUniformRowHeights(true);
    // The window starts with the program: its tree holds "Lambda" alone, the
    // one name the items start from, so that `nodesIdentifiers` stays in step
    // with `options` as both grow.
    assert(tree_.options.size() == 1 && tree_.optionNodes.size() == 1 && tree_.root->children.empty());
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
    showPlaced(dialog, newestOpen<OptionDialog>(*this), Edge::Left);
    return dialog;
}

StrategyWindow* MainWindow::solveOnClick() { return showOutcome(solver_.solve(tree_)); }

StrategyWindow* MainWindow::showOutcome(const StrategyOutcome& outcome) {
    if (!outcome.diagnostic.empty())
        writeDiagnostic(diagnostics_, outcome.diagnostic);
    if (!outcome.opensWindow)
        return nullptr;
    ++strategiesShown_;
    auto* window =
        new StrategyWindow(fromUtf8(outcome.report), strategyDescription(strategiesShown_, outcome.report), this);
    showPlaced(window, newestOpen<StrategyWindow>(*this), Edge::Right);
    return window;
}

// What tells one strategy window from another to a screen reader, whose
// titles are all the same: its number among those this window opened, and
// how many options it bets on. Each stake line of a report ends with a line
// break; the reserve line, when there is one, ends the text.
QString MainWindow::strategyDescription(int number, const std::string& report) {
    const auto bets = std::count(report.begin(), report.end(), '\n');
    const QString count = bets == 0   ? QStringLiteral("nesází na žádnou možnost")
                          : bets == 1 ? QStringLiteral("sází na 1 možnost")
                          : bets <= 4 ? QStringLiteral("sází na %1 možnosti").arg(bets)
                                      : QStringLiteral("sází na %1 možností").arg(bets);
    return QStringLiteral("Strategie č. %1, %2").arg(QString::number(number), count);
}

// Dialogs open at the main window's left edge and strategy windows at its
// right, over the tree and clear of the buttons, so that both buttons can be
// pressed again; more of a kind cascade from the newest (window_placement.h).
void MainWindow::showPlaced(QWidget* window, const QWidget* newestOfItsKind, Edge edge) {
    window->move(placeFor(*this, window->size(), edge, newestOfItsKind, {addButton_, solveButton_}));
    window->show();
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
    // A name too long for the column is cut with "…"; the tooltip gives it
    // whole, as the item's accessible name does.
    item->setToolTip(0, plainTextToolTip(item->text(0)));
    item->setData(0, Qt::AccessibleDescriptionRole, whereItSits(item));
    return item;
}

// What a screen reader says after an item's name, since Qt's item views tell
// it neither the level nor the parent: "úroveň 3, pod možností „Domácí“".
// The name itself it has read already, whole, however the column cuts it.
QString MainWindow::whereItSits(const QTreeWidgetItem* item) {
    int level = 1;
    for (const QTreeWidgetItem* above = item->parent(); above != nullptr; above = above->parent())
        ++level;
    QString where = QStringLiteral("úroveň %1").arg(level);
    if (item->parent() != nullptr)
        where += QStringLiteral(", pod možností „%1“").arg(item->parent()->text(0));
    return where;
}

// Qt shows a tooltip that looks like markup as markup: a name such as
// "<b>A</b>" would lose its tags. Escaped inside a paragraph it shows as
// typed, blanks kept, and wraps between words. A run of letters longer than
// a line would not wrap and run off the screen, so it gets a place to break
// (a zero-width space) every few dozen characters, never inside a character
// made of several code points.
QString MainWindow::plainTextToolTip(const QString& text) {
    constexpr int kLongestUnbrokenRun = 40;
    QString breakable;
    breakable.reserve(text.size());
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    int run = 0;
    for (qsizetype start = 0, end = characters.toNextBoundary(); end != -1;
         start = end, end = characters.toNextBoundary()) {
        const QStringView character = QStringView(text).sliced(start, end - start);
        run = character.front().isSpace() ? 0 : run + 1;
        if (run > kLongestUnbrokenRun) {
            breakable += QChar(0x200B);
            run = 1;
        }
        breakable += character;
    }
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + breakable.toHtmlEscaped() + QStringLiteral("</p>");
}
