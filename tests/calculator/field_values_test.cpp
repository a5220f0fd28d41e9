// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/FieldValues.h"
#include "calculator/Fields.h"

namespace {

using Zelvanor2Impl1::MaxCheckValues;
using Zelvanor2Impl1::TProblem;
using Zelvanor2Impl1::TReport;
using Zelvanor2Impl1::TValueSplit;

// Number of input fields; the cases below treat it as eight.
constexpr auto Fields = static_cast<std::size_t>(Zelvanor2Impl1::FieldCount);

// Count pieces placed from field First on, and how they should divide into fields, check values
// and a remainder.
struct TSplitCase {
    const char* Name;
    std::size_t Count;
    std::size_t First;
    TValueSplit Split;
};

class SplitValues : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitValues, TakesFieldsThenCheckValues) {
    EXPECT_EQ(Zelvanor2Impl1::SplitValues(GetParam().Count, GetParam().First), GetParam().Split);
}

// From field 0, the first eight pieces fill the fields and up to MaxCheckValues more become check
// values. One piece more than that sends all the extra to Rest and none to Checks. From a later
// field nothing becomes a check value: 4 pieces from field 5 fill fields 5 to 7 and leave 1, and
// from field 9 everything is rest.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitValues,
    testing::Values(TSplitCase{"None", 0, 0, {0, 0, 0}}, TSplitCase{"SevenValues", 7, 0, {7, 0, 0}},
                    TSplitCase{"EightValues", 8, 0, {8, 0, 0}}, TSplitCase{"OneCheckValue", 9, 0, {8, 1, 0}},
                    TSplitCase{"AllCheckValues", Fields + MaxCheckValues, 0, {8, MaxCheckValues, 0}},
                    TSplitCase{"OneTooMany", Fields + MaxCheckValues + 1, 0, {8, 0, MaxCheckValues + 1}},
                    TSplitCase{"LaterFieldFits", 3, 5, {3, 0, 0}}, TSplitCase{"LaterFieldHasNoChecks", 4, 5, {3, 0, 1}},
                    TSplitCase{"LastField", 2, 7, {1, 0, 1}}, TSplitCase{"PastTheFields", 2, 9, {0, 0, 2}}),
    [](const testing::TestParamInfo<TSplitCase>& Info) { return std::string(Info.param.Name); });

// Over every count up to past the limit and every first field: each piece is taken once, the fields
// fill before anything else, and only a full row from the first field has check values.
TEST(SplitValuesProperty, EveryPieceHasOnePlace) {
    // First runs up to Fields itself, where no field is left. Count runs to three past the largest
    // count that still fits.
    for (std::size_t First = 0; First <= Fields; ++First) {
        for (std::size_t Count = 0; Count <= Fields + MaxCheckValues + 3; ++Count) {
            const TValueSplit Split = Zelvanor2Impl1::SplitValues(Count, First);
            ASSERT_EQ(Split.Fields + Split.Checks + Split.Rest, Count) << First << ' ' << Count;
            ASSERT_EQ(Split.Fields, std::min(Count, Fields - First)) << First << ' ' << Count;
            // Check values appear only when the row starts at field 0, fills every field and
            // leaves no rest.
            ASSERT_TRUE(Split.Checks == 0 || (First == 0 && Split.Fields == Fields && Split.Rest == 0));
            ASSERT_LE(Split.Checks, MaxCheckValues);
            // Rest is empty exactly when the count fits: the fields plus MaxCheckValues from field
            // 0, or only the remaining fields otherwise.
            ASSERT_EQ(Split.Rest == 0, First == 0 ? Count <= Fields + MaxCheckValues : Count <= Fields - First);
        }
    }
}

// Texts to read as check values, the values expected when all of them read, and the first problem
// with its position when one does not; in that case Values stays empty.
struct TCheckCase {
    const char* Name;
    std::vector<std::string_view> Texts;
    std::vector<std::int32_t> Values;
    std::optional<TReport> Report;
};

class ReadCheckValues : public testing::TestWithParam<TCheckCase> {};

TEST_P(ReadCheckValues, ReadsAsAFieldOrReportsTheFirst) {
    // Positions continue past the fields: the first check value is reported as 9, the second as
    // 10, the third as 11. Leading blanks, a plus sign and $ for hex are accepted. A trailing
    // blank and 2147483648, one past the 32-bit maximum, are rejected.
    const Zelvanor2Impl1::TCheckValues Read = Zelvanor2Impl1::ReadCheckValues(GetParam().Texts);
    EXPECT_EQ(Read.Values, GetParam().Values);
    EXPECT_EQ(Read.Report, GetParam().Report);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadCheckValues,
    testing::Values(TCheckCase{"None", {}, {}, std::nullopt},
                    TCheckCase{"Numbers", {"13", " -4", "$FF", "+0"}, {13, -4, 255, 0}, std::nullopt},
                    TCheckCase{"Empty", {"1", ""}, {}, TReport{TProblem::EmptyField, 10}},
                    TCheckCase{"Blanks", {"  "}, {}, TReport{TProblem::EmptyField, 9}},
                    TCheckCase{"Word", {"1", "2", "x"}, {}, TReport{TProblem::NotAWholeNumber, 11}},
                    TCheckCase{"TrailingBlank", {"5 "}, {}, TReport{TProblem::NotAWholeNumber, 9}},
                    TCheckCase{"TooLarge", {"2147483648"}, {}, TReport{TProblem::NotAWholeNumber, 9}},
                    TCheckCase{"FirstIsSaid", {"a", ""}, {}, TReport{TProblem::NotAWholeNumber, 9}}),
    [](const testing::TestParamInfo<TCheckCase>& Info) { return std::string(Info.param.Name); });

// Texts, and whether every one of them reads as a whole number.
struct TWholeCase {
    const char* Name;
    std::vector<std::string_view> Texts;
    bool Whole;
};

class AllWholeNumbers : public testing::TestWithParam<TWholeCase> {};

TEST_P(AllWholeNumbers, AsTheFieldsReadThem) {
    // An empty list counts as whole, and x1F reads as hex. A decimal comma or an empty text fails
    // the whole list.
    EXPECT_EQ(Zelvanor2Impl1::AllWholeNumbers(GetParam().Texts), GetParam().Whole);
}

INSTANTIATE_TEST_SUITE_P(Texts, AllWholeNumbers,
                         testing::Values(TWholeCase{"None", {}, true}, TWholeCase{"Numbers", {"1", "-2", "x1F"}, true},
                                         TWholeCase{"Decimal", {"1", "1,5"}, false},
                                         TWholeCase{"EmptyCell", {"1", ""}, false}),
                         [](const testing::TestParamInfo<TWholeCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
