// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "calculator/known/KnownBuckets.h"

namespace {

using namespace Zelvanor2Impl1;

// One table row: Bits gives 2^Bits buckets, Keys holds each entry's bucket, and Starts holds
// 2^Bits + 1 offsets into Sorted, the last being the entry count.
struct TBucketCase {
    const char* Name;
    unsigned Bits;
    std::vector<std::uint32_t> Keys;
    std::vector<std::uint32_t> Starts;
    // The entries are their places in Keys, so that the order within a bucket shows.
    std::vector<int> Sorted;
};

class BucketSortTable : public testing::TestWithParam<TBucketCase> {};

TEST_P(BucketSortTable, KeepsTheOrderGivenWithinEachBucket) {
    const TBucketCase& Case = GetParam();
    std::vector<int> Entries(Case.Keys.size());
    for (std::size_t I = 0; I < Entries.size(); ++I) {
        Entries[I] = static_cast<int>(I);
    }
    // Both outputs start out holding stale sevens, so the expectations show that SortIntoBuckets
    // replaces them entirely; Empty must end with an empty Sorted and three zero starts.
    std::vector<std::uint32_t> Starts{7};
    std::vector<int> Sorted{7, 7, 7, 7, 7, 7, 7};
    SortIntoBuckets<int>(Case.Keys, Entries, Case.Bits, Starts, Sorted);
    EXPECT_EQ(Starts, Case.Starts);
    EXPECT_EQ(Sorted, Case.Sorted);
}

// Scattered traced: keys 3,1,3,0,1 give bucket sizes 1,2,0,2, so Starts is 0,1,3,3,5 and Sorted
// lists entry 3, then 1 and 4, then 0 and 2, each bucket in input order.
INSTANTIATE_TEST_SUITE_P(KnownBuckets, BucketSortTable,
                         testing::Values(TBucketCase{"Empty", 1, {}, {0, 0, 0}, {}},
                                         TBucketCase{"Scattered", 2, {3, 1, 3, 0, 1}, {0, 1, 3, 3, 5}, {3, 1, 4, 0, 2}},
                                         TBucketCase{
                                             "OneBucket", 3, {5, 5, 5, 5}, {0, 0, 0, 0, 0, 0, 4, 4, 4}, {0, 1, 2, 3}},
                                         TBucketCase{"FirstAndLast", 2, {3, 0, 3, 0}, {0, 2, 2, 2, 4}, {1, 3, 0, 2}}),
                         [](const testing::TestParamInfo<TBucketCase>& Info) { return Info.param.Name; });

// With Bits 2 only keys 0 to 3 name buckets, so key 4 is out of range; a single key for two
// entries is rejected as an invalid argument.
TEST(KnownBuckets, RefusesAKeyOutsideTheBucketsAndKeysThatDoNotPairWithTheEntries) {
    std::vector<std::uint32_t> Starts;
    std::vector<int> Sorted;
    const std::vector<int> Entries{0, 1};
    EXPECT_THROW(SortIntoBuckets<int>(std::vector<std::uint32_t>{0, 4}, Entries, 2, Starts, Sorted), std::out_of_range);
    EXPECT_THROW(SortIntoBuckets<int>(std::vector<std::uint32_t>{0}, Entries, 2, Starts, Sorted),
                 std::invalid_argument);
}

}  // namespace
