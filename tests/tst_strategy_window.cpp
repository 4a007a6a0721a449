#include "widget_fixture.h"

#include <QScrollBar>

#include <clocale>
#include <locale>

using StrategyWindowTest = ProgramFixture;

namespace {

struct TypedOption {
    const char* name;
    const char* odds;
    const char* prob;
    int parent;
};

struct FlowCase {
    const char* label;
    std::vector<TypedOption> options;
    const char* report;
};

void PrintTo(const FlowCase& param, std::ostream* os) { *os << param.label; }

class TypedFlow : public ProgramFixture, public testing::WithParamInterface<FlowCase> {};

// Decimal commas in every locale the program could inherit.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST_P(TypedFlow, ShowsTheExactReport) {
    for (const auto& option : GetParam().options)
        addThroughDialog(QString::fromUtf8(option.name), option.odds, option.prob, option.parent);
    StrategyWindow* strategy = pressSolve();
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(reportOf(strategy).toStdString(), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TypedFlow,
    testing::Values(
        FlowCase{"NoOptions", {}, "Nevsadit částku: 1"},
        FlowCase{"ThreeSiblings", {{"A", "3", "0.5", 0}, {"B", "2", "0.3", 0}, {"C", "4", "0.2", 0}},
                 "Vsadit na možnost A s kurzem 3.0 částku: 0.26\n"
                 "Vsadit na možnost C s kurzem 4.0 částku: 0.02\n"
                 "Nevsadit částku: 0.72"},
        FlowCase{"HomeDrawAway",
                 {{"Home", "2.2", "0.5", 0}, {"H2", "4", "0.25", 1}, {"Draw", "3.5", "0.25", 0},
                  {"Away", " 4 ", ".25", 0}},
                 "Vsadit na možnost Home s kurzem 2.2 částku: 0.555556\n"
                 "Vsadit na možnost H2 s kurzem 4.0 částku: -0.055556\n"
                 "Vsadit na možnost Draw s kurzem 3.5 částku: 0.25\n"
                 "Vsadit na možnost Away s kurzem 4.0 částku: 0.25\n"
                 "Nevsadit částku: 0.0"},
        FlowCase{"ScientificStake", {{"A", "3", "0.5", 0}, {"B", "5.77", "0.13", 0}},
                 "Vsadit na možnost A s kurzem 3.0 částku: 0.250012\n"
                 "Vsadit na možnost B s kurzem 5.77 částku: 2.3e-05\n"
                 "Nevsadit částku: 0.749965"}),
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

TEST_F(StrategyWindowTest, EachPressOpensItsOwnWindow) {
    addThroughDialog("A", "3", "0.5");
    StrategyWindow* first = pressSolve();
    addThroughDialog("A1", "4", "0.5", 1);
    StrategyWindow* second = pressSolve();
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(reportOf(first), QStringLiteral("Vsadit na možnost A s kurzem 3.0 částku: 0.25\nNevsadit částku: 0.75"));
    EXPECT_EQ(reportOf(second),
              QStringLiteral("Vsadit na možnost A1 s kurzem 4.0 částku: 0.333333\nNevsadit částku: 0.666667"));
    EXPECT_TRUE(first->isVisible());
}

TEST_F(StrategyWindowTest, FailedSearchOpensNoWindow) {
    addThroughDialog("A", "3", "0.5");
    addThroughDialog("A1", "3", "0.4", 1);
    EXPECT_EQ(pressSolve(), nullptr);
    EXPECT_EQ(diagnostics.str(), "Strategii nelze najít. Dělení nulou (1 − Q = 0) při výpočtu: zbytkový výnos možnosti „A“\n");
    EXPECT_TRUE(window->findChildren<StrategyWindow*>().isEmpty());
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
    EXPECT_EQ(report.toStdString(), "Vsadit na možnost A s kurzem 3.0 částku: 0.250012\n"
                                    "Vsadit na možnost B s kurzem 5.77 částku: 2.3e-05\n"
                                    "Nevsadit částku: 0.749965");
}
