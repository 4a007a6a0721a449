#include "display_text.h"
#include "failure_cases.h"
#include "report_cases.h"
#include "widget_fixture.h"

#include "solver/search/stops.h"

#include <QAccessible>

#include <QScrollBar>

#include <clocale>
#include <locale>

using StrategyWindowTest = ProgramFixture;

namespace {

// One row per outcome of a press: the report in a new window, or a
// diagnostic and no window. The options are typed into the dialog, their
// numbers as the program displays them.
struct SolveCase {
    const char* label;
    std::vector<OptionRow> options;
    std::string report; // empty: no window opens
    std::string diagnostic;
};

class SolveOutcome : public ProgramFixture, public testing::WithParamInterface<SolveCase> {};

// Decimal commas in every locale the program could inherit.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST_P(SolveOutcome, ShowsWhatTheActionYields) {
    const SolveCase& param = GetParam();
    for (const OptionRow& option : param.options)
        addThroughDialog(QString::fromStdString(option.name), QString::fromStdString(displayNumber(option.odds)),
                         QString::fromStdString(displayNumber(option.prob)), static_cast<int>(option.parent));
    StrategyWindow* strategy = pressSolve();
    if (param.report.empty()) {
        EXPECT_EQ(strategy, nullptr);
        EXPECT_TRUE(window->findChildren<StrategyWindow*>().isEmpty());
    } else {
        ASSERT_NE(strategy, nullptr);
        EXPECT_EQ(reportOf(strategy).toStdString(), param.report);
    }
    EXPECT_EQ(diagnostics.str(), param.diagnostic);
}

std::vector<SolveCase> solveCases() {
    std::vector<SolveCase> cases{{"Report", reportCase("ThreeSiblings").rows, reportCase("ThreeSiblings").text, ""}};
    for (const FailureCase& failure : kFailureCases)
        cases.push_back({failure.label, failure.rows, "", failure.diagnostic + "\n"});
    for (const NonFiniteCase& failure : kNonFiniteCases)
        cases.push_back({failure.label, failure.rows, "", failure.diagnostic + "\n"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Presses, SolveOutcome, testing::ValuesIn(solveCases()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(StrategyWindowTest, IsAChildWindowWithAnEditableReport) {
    StrategyWindow* strategy = pressSolve();
    ASSERT_NE(strategy, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strategy));
    EXPECT_EQ(strategy->windowTitle(), QStringLiteral("Log-optimální strategie"));
    EXPECT_EQ(strategy->size(), QSize(500, 200));
    EXPECT_EQ(strategy->parentWidget(), window.get());
    EXPECT_TRUE(strategy->isWindow());
    EXPECT_FALSE(strategy->textArea()->isReadOnly());
    EXPECT_TRUE(strategy->rect().contains(strategy->textArea()->geometry()));
    // A window of its own, kept above the main window by the window manager
    // (the X11 smoke test reads its window properties), and not modal.
    EXPECT_EQ(strategy->windowType(), Qt::Dialog);
    ASSERT_NE(strategy->windowHandle(), nullptr);
    EXPECT_EQ(strategy->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_EQ(strategy->windowModality(), Qt::NonModal);
    // A screen reader names the report's text area.
    QAccessibleInterface* report = QAccessible::queryAccessibleInterface(strategy->textArea());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->text(QAccessible::Name), QStringLiteral("Výpis strategie"));
}

// Many chosen options: every line, the reserve line included, can be scrolled to.
TEST_F(StrategyWindowTest, LongReportsScroll) {
    for (int i = 0; i < 30; ++i)
        addThroughDialog(QStringLiteral("Možnost %1").arg(i), "40", "0.03");
    StrategyWindow* strategy = pressSolve();
    ASSERT_NE(strategy, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(strategy));
    QPlainTextEdit* area = strategy->textArea();
    EXPECT_EQ(area->document()->blockCount(), 31);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);

    strategy->resize(500, 900); // grows with its window: then everything fits
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// A report that stops part way, which no press of the button makes after a
// search that completed: the window shows the lines written before the stop,
// and the diagnostic says why.
TEST_F(StrategyWindowTest, AReportCutShortShowsItsLinesAndItsDiagnostic) {
    const std::string line = "Vsadit na možnost A s kurzem 3.0 částku: 0.25\n";
    const StrategyOutcome outcome = runFindStrategy([] {},
                                                    [&](std::string& text) {
                                                        text += line;
                                                        divideOrThrow(1, 0, "sázka na možnost");
                                                    });
    StrategyWindow* strategy = window->showOutcome(outcome);
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(reportOf(strategy).toStdString(), line);
    EXPECT_EQ(diagnostics.str(), "Výpis sázek byl přerušen. Dělení nulou (1 − Q = 0) při výpočtu: sázka na možnost\n");
}

// The titles are all the same; a screen reader tells the windows apart by
// their descriptions: the number of the press and how many options each bets
// on, in Czech's three plural forms.
TEST_F(StrategyWindowTest, DescriptionsTellTheWindowsApart) {
    QStringList heard;
    const auto press = [&] {
        StrategyWindow* strategy = pressSolve();
        ASSERT_NE(strategy, nullptr);
        heard << QAccessible::queryAccessibleInterface(strategy)->text(QAccessible::Description);
    };
    press();
    addThroughDialog("A", "3", "0.5");
    press();
    addThroughDialog("B", "5", "0.3");
    press();
    for (int i = 0; i < 3; ++i)
        addThroughDialog(QStringLiteral("C%1").arg(i), "40", "0.04");
    press();
    EXPECT_EQ(heard, (QStringList{"Strategie č. 1, nesází na žádnou možnost", "Strategie č. 2, sází na 1 možnost",
                                  "Strategie č. 3, sází na 2 možnosti", "Strategie č. 4, sází na 5 možností"}));
}

TEST_F(StrategyWindowTest, EachPressOpensItsOwnWindow) {
    addThroughDialog("A", "3", "0.5");
    StrategyWindow* first = pressSolve();
    addThroughDialog("A1", "4", "0.5", 1);
    StrategyWindow* second = pressSolve();
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(reportOf(first).toStdString(), reportCase("OneOption").text);
    EXPECT_EQ(reportOf(second).toStdString(), reportCase("SubOptionTakesOver").text);
    EXPECT_TRUE(first->isVisible());
}

// Strategy windows open by the main window, the first over the tree at its
// right edge and clear of the buttons, each next one a step down and right of
// the newest (here back at the screen's left edge, the right one being near);
// a window manager would put them in the screen's corners.
TEST_F(StrategyWindowTest, OpenByTheMainWindowAndCascade) {
    addThroughDialog("A", "3", "0.5");
    StrategyWindow* first = pressSolve();
    StrategyWindow* second = pressSolve();
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    const QRect screen = first->screen()->availableGeometry();
    EXPECT_EQ(first->frameGeometry().right(), std::min(window->frameGeometry().right(), screen.right()));
    expectByTheMainWindowClearOfTheButtons(first);
    EXPECT_GT(second->y(), first->y());
    EXPECT_NE(second->x(), first->x());
    EXPECT_TRUE(screen.contains(second->frameGeometry()));
}

// However many windows of each kind are open, none covers either button:
// where the cascade would step onto one, it starts again from the first
// place.
TEST_F(StrategyWindowTest, CascadesNeverCoverTheButtons) {
    window->move(40, 30);
    QList<QPoint> dialogPlaces;
    QList<QPoint> strategyPlaces;
    for (int i = 0; i < 20; ++i) {
        OptionDialog* dialog = pressAdd();
        StrategyWindow* strategy = pressSolve();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(strategy));
        expectByTheMainWindowClearOfTheButtons(dialog);
        expectByTheMainWindowClearOfTheButtons(strategy);
        dialogPlaces << dialog->pos();
        strategyPlaces << strategy->pos();
    }
    // Each kind went back to its first place at least once.
    EXPECT_GT(dialogPlaces.count(dialogPlaces.front()), 1);
    EXPECT_GT(strategyPlaces.count(strategyPlaces.front()), 1);
}

// Tab and Shift+Tab move the focus out of the report instead of typing into
// it, so a keyboard user is not caught in it; the report has the focus when
// the window opens, and typing still edits it.
TEST_F(StrategyWindowTest, TabMovesOutOfTheReport) {
    StrategyWindow* strategy = pressSolve();
    ASSERT_NE(strategy, nullptr);
    strategy->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(strategy));
    QPlainTextEdit* area = strategy->textArea();
    EXPECT_TRUE(area->hasFocus());
    const QString report = reportOf(strategy);
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Backtab, Qt::ShiftModifier}}) {
        area->setFocus();
        QTest::keyClick(area, key, modifier);
        EXPECT_FALSE(area->hasFocus()) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(reportOf(strategy), report);
    }
    area->setFocus();
    QTest::keyClicks(area, "x");
    EXPECT_EQ(reportOf(strategy).size(), report.size() + 1);
}

TEST_F(StrategyWindowTest, ClosedWindowsAreFreed) {
    addThroughDialog("A", "3", "0.5");
    for (int i = 0; i < 300; ++i) {
        QPointer<StrategyWindow> strategy = pressSolve();
        QPointer<OptionDialog> dialog = pressAdd();
        strategy->close();
        dialog->close();
        deleteClosedWindows();
        ASSERT_TRUE(strategy.isNull() && dialog.isNull());
    }
    EXPECT_TRUE(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() <= 3);
}

TEST_F(StrategyWindowTest, SameReportWhateverTheLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "cs_CZ.UTF-8"), nullptr) << "the cs_CZ.UTF-8 locale is not installed";
    const std::locale previousLocale = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const QLocale previousQLocale;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));

    addThroughDialog("A", "3", "0.5");
    addThroughDialog("B", "5.77", "0.13");
    const QString report = reportOf(pressSolve());

    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previousQLocale);
    std::locale::global(previousLocale);
    EXPECT_EQ(report.toStdString(), reportCase("ScientificStake").text);
}
