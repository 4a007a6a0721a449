#include "solver/search/candidate_queue.h"

#include <array>
#include <bit>
#include <utility>

namespace {

// A key whose order as an unsigned number is the queue's: the highest
// revenue first. Doubles of one sign are ordered as their bits, away from
// zero, so a positive one has its sign bit set and a negative one all its
// bits turned, which puts every number in ascending order; then the whole
// is turned for highest first. Zeros of either sign compare equal, so they
// share one key.
std::uint64_t frontFirstKey(double revenue) {
    const auto bits = std::bit_cast<std::uint64_t>(revenue + 0.0); // −0 + 0 is +0
    const std::uint64_t ascending = (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
    return ~ascending;
}

constexpr std::size_t kDigitBits = 11; // 2048 buckets, whose counts stay in the first-level cache
constexpr std::size_t kDigits = (64 + kDigitBits - 1) / kDigitBits;
constexpr std::size_t kBuckets = std::size_t{1} << kDigitBits;

std::size_t digit(std::uint64_t key, std::size_t place) { return (key >> (place * kDigitBits)) & (kBuckets - 1); }

} // namespace

void CandidateQueue::sortFirst() {
    // A radix sort, least significant digit first: each pass is stable, so
    // candidates of equal revenue keep their order of arrival, which is the
    // queue's rule for them. A digit that every key shares needs no pass,
    // as with the high bits of revenues of similar size.
    const std::size_t count = first_.size();
    if (count < 2)
        return;
    std::vector<std::array<std::size_t, kBuckets>> starts(kDigits);
    for (const Entry& entry : first_) {
        const std::uint64_t key = frontFirstKey(entry.revenue);
        for (std::size_t place = 0; place < kDigits; ++place)
            ++starts[place][digit(key, place)];
    }
    HugePageVector<Entry> sorted(count);
    for (std::size_t place = 0; place < kDigits; ++place) {
        std::array<std::size_t, kBuckets>& start = starts[place];
        if (start[digit(frontFirstKey(first_.front().revenue), place)] == count)
            continue;
        std::size_t next = 0;
        for (std::size_t& bucket : start)
            next += std::exchange(bucket, next);
        for (const Entry& entry : first_)
            sorted[start[digit(frontFirstKey(entry.revenue), place)]++] = entry;
        first_.swap(sorted);
    }
}
