// Fuzzes the strategy search and report against the reference procedure:
// the input's bytes build a tree a few options at a time, with a search after
// each batch, and every search must give the reference's choices, reserve,
// stakes, report text, failure and waiting queue to the last bit, with the
// exact-frontier limit at 0 (every decision through the running sums and
// their bounds) and at the program's own 16. And every number a completed
// report shows is finite: no "inf" and no "nan" in a window.
//
// Values are drawn from tables where revenues tie exactly, moved a few ulps
// at the fuzzer's choice so that they sit on the edges of the tolerance, of
// the reserve and of the bounds, and now and then are taken raw from the
// input's bytes.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "solver_comparison.h"

namespace {

// The input read a byte or eight at a time; zeros once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : data_(data),
          size_(size) {}

    bool empty() const { return position_ >= size_; }
    std::uint8_t next() { return position_ < size_ ? data_[position_++] : 0; }
    double rawDouble() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | next();
        return std::bit_cast<double>(bits);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// A value from `table`, moved by up to ±7 ulps; or, rarely, raw bytes.
template <std::size_t N>
double value(Bytes& bytes, const double (&table)[N]) {
    const std::uint8_t pick = bytes.next();
    if (pick == 0xFF)
        return bytes.rawDouble();
    double x = table[pick % N];
    const std::uint8_t nudge = bytes.next();
    const int steps = nudge % 8;
    for (int i = 0; i < steps; ++i)
        x = std::nextafter(x, (nudge & 0x80) != 0 ? -INFINITY : INFINITY);
    return x;
}

// Huge finite odds too, where a stake times its odds overflows.
constexpr double kOdds[] = {1,  1.5, 1.9,   2, 2.2, 2.5,      3,     3.5,   4,     5,     6,
                            10, 20,  1e300, 0, -2,  INFINITY, 1e154, 1e292, 1e307, 1e308, DBL_MAX};
constexpr double kProbs[] = {
    0.5, 0.25, 0.1, 0.2, 0.3, 0.4, 0.6, 0.05, (1 + 1e-8) / 2, (0.7499999999999999 + 1e-8) / 2, 0, -0.0, 1, 1e-17, -0.1};

void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// The report's names are "O0", "O1", ...: any "inf" or "nan" is a number.
bool showsOnlyFiniteNumbers(const StrategyOutcome& outcome) {
    return outcome.report.find("inf") == std::string::npos && outcome.report.find("nan") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    Bet bet; // one tree: the results name its nodes
    // The reference recurses once per level: keep trees small.
    constexpr std::size_t kLargestTree = 48;
    for (int search = 0; search < 4 && !bytes.empty(); ++search) {
        const int batch = 1 + bytes.next() % 12;
        for (int i = 0; i < batch && bet.tree.optionNodes.size() < kLargestTree; ++i) {
            const std::size_t size = bet.tree.optionNodes.size();
            const std::uint8_t shape = bytes.next();
            // Mostly under one of the last few options, so that chains and
            // wide frontiers both grow.
            const std::size_t parent = shape < 128 ? size - 1 - shape % std::min<std::size_t>(size, 4) : shape % size;
            addOptions(bet, {{"O" + std::to_string(size), value(bytes, kOdds), value(bytes, kProbs), parent}});
        }
        const comparison::Result expected = comparison::referenceResult(bet);
        for (const std::size_t limit : {std::size_t{0}, std::size_t{16}}) {
            StrategySolver solver(limit);
            const comparison::Result actual = comparison::programResult(bet, solver);
            const std::string found = comparison::difference(expected, actual);
            if (!found.empty())
                fail("search " + std::to_string(search) + " at limit " + std::to_string(limit) + ": " + found);
            if (actual.outcome.opensWindow && !showsOnlyFiniteNumbers(actual.outcome))
                fail("search " + std::to_string(search) + ": a number that is not finite in\n" + actual.outcome.report);
        }
    }
    return 0;
}
