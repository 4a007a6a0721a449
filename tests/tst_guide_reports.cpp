// The report blocks the user guide (docs/navod.md) shows: each is the text
// of one of the report table's guide rows, and every guide row is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "guide_text.h"
#include "report_cases.h"

namespace {

// A line of a report block: indented as code, at the top level or inside a
// list item, and starting as a report line does.
bool isReportLine(const std::string& line) {
    const std::size_t text = line.find_first_not_of(' ');
    if (text == std::string::npos || text < 4)
        return false;
    const std::string_view rest = std::string_view(line).substr(text);
    return rest.starts_with("Vsadit na možnost ") || rest.starts_with("Nevsadit částku: ");
}

// The guide's indented report blocks, each as the window would show it.
std::vector<std::string> reportBlocksOfTheGuide() {
    std::vector<std::string> blocks;
    std::istringstream lines(guide());
    bool inBlock = false;
    for (std::string line; std::getline(lines, line);) {
        if (!isReportLine(line)) {
            inBlock = false;
            continue;
        }
        if (!inBlock)
            blocks.emplace_back();
        else
            blocks.back() += '\n';
        blocks.back() += line.substr(line.find_first_not_of(' '));
        inBlock = true;
    }
    return blocks;
}

bool isGuideRow(const ReportCase& row) { return std::string_view(row.label).starts_with("Guide"); }

} // namespace

TEST(GuideReports, EveryReportItShowsIsAGuideRowAndEveryGuideRowIsShown) {
    const std::vector<std::string> blocks = reportBlocksOfTheGuide();
    ASSERT_FALSE(blocks.empty()) << "no report blocks in " << KELLY_GUIDE;
    for (const std::string& block : blocks) {
        const bool known = std::any_of(kReportCases.begin(), kReportCases.end(),
                                       [&](const ReportCase& row) { return isGuideRow(row) && row.text == block; });
        EXPECT_TRUE(known) << "the guide shows a report no guide row has:\n" << block;
    }
    for (const ReportCase& row : kReportCases) {
        if (isGuideRow(row)) {
            EXPECT_NE(std::find(blocks.begin(), blocks.end(), row.text), blocks.end()) << row.label;
        }
    }
}
