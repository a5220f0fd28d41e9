// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calculator/KnownSequences.h"
#include "calculator/KnownTable.h"
#include "calculator/KnownText.h"

namespace {

using namespace Zelvanor2Impl1;

struct TTransformCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    // The first match's two lines; empty for no match at all.
    std::string Title;
    std::string Continuation;
    std::optional<TKnownTransform> Transform;
};

class KnownTransforms : public testing::TestWithParam<TTransformCase> {};

TEST_P(KnownTransforms, NameTheRowAndTheTransform) {
    const TTransformCase& Case = GetParam();
    const std::vector<TKnownMatch> Matches = FindKnownSequences(Case.Values);
    if (Case.Title.empty()) {
        EXPECT_TRUE(Matches.empty()) << KnownLines(Matches).front();
        return;
    }
    ASSERT_FALSE(Matches.empty());
    const std::vector<std::string> Lines = KnownLines(Matches);
    EXPECT_EQ(Lines[0], Case.Title);
    EXPECT_EQ(Lines[1], Case.Continuation);
    EXPECT_EQ(Matches.front().Transform, Case.Transform);
    EXPECT_LE(Matches.size(), MaxKnownMatches);
    // Direct names and transformed ones never share the list.
    for (const TKnownMatch& Match : Matches) {
        EXPECT_EQ(Match.Transform.has_value(), Case.Transform.has_value()) << Match.Oeis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnownTransforms,
    testing::Values(
        TTransformCase{"PrimesPlusOne",
                       {3, 4, 6, 8, 12, 14, 18},
                       "Bekannte Folge, verwandelt: Primzahlen + 1 (OEIS A000040), a(1) bis a(7)",
                       "Weiter mit 20, 24, 30",
                       TKnownTransform{TTransformKind::Plus, 1}},
        TTransformCase{"PrimesMinusTen",
                       {-7, -5, -3, 1, 3, 7, 9, 13},
                       "Bekannte Folge, verwandelt: Primzahlen - 10 (OEIS A000040), a(2) bis a(9)",
                       "Weiter mit 19, 21, 27",
                       TKnownTransform{TTransformKind::Plus, -10}},
        TTransformCase{"TwiceThePrimes",
                       {4, 6, 10, 14, 22, 26, 34},
                       "Bekannte Folge, verwandelt: 2 \u00b7 Primzahlen (OEIS A000040), a(1) bis a(7)",
                       "Weiter mit 38, 46, 58",
                       TKnownTransform{TTransformKind::Times, 2}},
        TTransformCase{"MinusThreeTimesTheCatalanNumbers",
                       {-3, -3, -6, -15, -42, -126, -396},
                       "Bekannte Folge, verwandelt: -3 \u00b7 Catalan-Zahlen (OEIS A000108), a(0) bis a(6)",
                       "Weiter mit -1287, -4290, -14586",
                       TKnownTransform{TTransformKind::Times, -3}},
        TTransformCase{"SumsOfThePrimes",
                       {2, 5, 10, 17, 28, 41, 58},
                       "Bekannte Folge, verwandelt: Teilsummen der Primzahlen (OEIS A000040), a(1) bis a(7)",
                       "Weiter mit 77, 100, 129",
                       TKnownTransform{TTransformKind::PartialSums, 0}},
        // From the row's first term, at a later window: the sums of the primes from 2 to 11 on.
        TTransformCase{"SumsOfThePrimesLater",
                       {28, 41, 58, 77, 100, 129, 160, 197},
                       "Bekannte Folge, verwandelt: Teilsummen der Primzahlen (OEIS A000040), a(5) bis a(12)",
                       "Weiter mit 238, 281, 328",
                       TKnownTransform{TTransformKind::PartialSums, 0}},
        TTransformCase{"DifferencesOfTheCatalanNumbers",
                       {0, 1, 3, 9, 28, 90, 297},
                       "Bekannte Folge, verwandelt: Differenzen der Catalan-Zahlen (OEIS A000108), a(0) bis a(6)",
                       "Weiter mit 1001, 3432, 11934",
                       TKnownTransform{TTransformKind::Differences, 0}},
        // A row that holds the values is named as it is, and no transform is looked for.
        TTransformCase{"PrimesThemselves",
                       {2, 3, 5, 7, 11, 13, 17},
                       "Bekannte Folge: Primzahlen (OEIS A000040), a(1) bis a(7)",
                       "Weiter mit 19, 23, 29",
                       std::nullopt},
        // One value off: neither the primes plus one nor anything else.
        TTransformCase{"PrimesPlusOneOneOff", {3, 4, 6, 8, 12, 14, 19}, "", "", std::nullopt},
        TTransformCase{"TwiceThePrimesOneOff", {4, 6, 10, 14, 22, 26, 35}, "", "", std::nullopt},
        // The Kolakoski sequence takes two values: its sums are never named.
        TTransformCase{"SumsOfAWindowOfTwoValues", {1, 3, 5, 6, 7, 9, 10}, "", "", std::nullopt},
        // Values of two kinds, a shifted Kolakoski window, are never transformed.
        TTransformCase{"TwoValuesShifted", {4, 5, 5, 4, 4, 5, 4}, "", "", std::nullopt},
        // Values on a line name nothing, transformed or not.
        TTransformCase{"OnALine", {5, 8, 11, 14, 17, 20, 23}, "", "", std::nullopt}),
    [](const testing::TestParamInfo<TTransformCase>& Info) { return std::string(Info.param.Name); });

// Check values take part in the matching: all values must be a window of the row, or its
// transform.
TEST(KnownSequencesWithCheckValues, MatchOnEveryValue) {
    std::vector<std::int32_t> Fibonacci{1, 1};
    while (Fibonacci.size() < 20) {
        Fibonacci.push_back(Fibonacci[Fibonacci.size() - 1] + Fibonacci[Fibonacci.size() - 2]);
    }
    const std::vector<TKnownMatch> All = FindKnownSequences(Fibonacci);
    ASSERT_EQ(All.size(), 1U);
    EXPECT_EQ(All.front().Oeis, "A000045");
    EXPECT_EQ(All.front().First, 1);
    EXPECT_EQ(All.front().Last, 20);
    EXPECT_EQ(All.front().Next[0], 10946);
    std::vector<std::int32_t> Wrong = Fibonacci;
    Wrong.back() += 1;
    for (const TKnownMatch& Match : FindKnownSequences(Wrong)) {
        EXPECT_NE(Match.Oeis, "A000045");
    }
    // Beyond the end of a row's terms in range nothing matches.
    std::vector<std::int32_t> Primes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    std::vector<std::int32_t> PlusOne;
    PlusOne.reserve(Primes.size());
    for (const std::int32_t Prime : Primes) {
        PlusOne.push_back(Prime + 1);
    }
    const std::vector<TKnownMatch> Shifted = FindKnownSequences(PlusOne);
    ASSERT_FALSE(Shifted.empty());
    EXPECT_EQ(KnownName(Shifted.front()), "Primzahlen + 1");
    EXPECT_EQ(Shifted.front().Last, 12);
}

// More values, fewer ties: over the windows of twenty terms of every row, the names of the twenty
// are among those of their first eight, and a tie of the eight that the twenty break happens.
TEST(KnownSequencesWithCheckValues, MoreValuesNameFewer) {
    const TKnownTable& Table = KnownTable();
    int Broken = 0;
    for (const TKnownRow& Row : Table.Rows) {
        const std::span<const std::int32_t> Terms = Row.Terms;
        for (const std::size_t Start : {std::size_t{0}, std::size_t{3}}) {
            if (Terms.size() < Start + 20) {
                continue;
            }
            const std::vector<std::int32_t> Twenty(Terms.begin() + static_cast<std::ptrdiff_t>(Start),
                                                   Terms.begin() + static_cast<std::ptrdiff_t>(Start + 20));
            const std::vector<std::int32_t> Eight(Twenty.begin(), Twenty.begin() + 8);
            std::set<std::string> OfEight;
            for (const TKnownMatch& Match : FindKnownSequences(Eight)) {
                OfEight.insert(Match.Oeis);
            }
            const std::vector<TKnownMatch> OfTwenty = FindKnownSequences(Twenty);
            for (const TKnownMatch& Match : OfTwenty) {
                // Eight values of a tie of more than three may have left this one out, and eight on a
                // line name nothing.
                EXPECT_TRUE(OfEight.contains(Match.Oeis) || OfEight.size() == MaxKnownMatches ||
                            OnLine(Eight.data(), Eight.size()))
                    << Row.Oeis << " at " << Start << ": " << Match.Oeis;
            }
            Broken += OfTwenty.size() < OfEight.size() ? 1 : 0;
        }
    }
    EXPECT_GT(Broken, 0);
}

// Over a family of windows of every row the transforms may take, shifted, scaled, summed or
// differenced: each is named, and every name given, direct or transformed, gives the values.
TEST(KnownTransformsProperty, EveryTransformedWindowIsNamedByWhatGivesIt) {
    const TKnownTable& Table = KnownTable();
    std::mt19937 Random(20261218);
    int Named = 0;
    int Tried = 0;
    for (const TKnownRow& Row : Table.Rows) {
        const std::span<const std::int32_t> Terms = Row.Terms;
        if (Terms.size() < 40 || OnLine(Terms.data(), Terms.size())) {
            continue;
        }
        for (int Round = 0; Round < 6; ++Round) {
            const std::size_t Count = 7 + Random() % 10;
            const std::size_t Start = Random() % 20;
            if (FewerThanThreeValues(Terms.data() + Start, 7)) {
                continue;
            }
            const int Kind = Round % 4;
            if (Kind == 0 && Count + Start > Terms.size()) {
                continue;
            }
            std::vector<std::int64_t> Wide;
            std::int64_t Sum = 0;
            for (std::size_t i = 0; i <= Start; ++i) {
                Sum += Terms[i];
            }
            const auto By = static_cast<std::int64_t>(2 + Random() % 5);
            const auto [Low, High] = std::minmax_element(Terms.begin() + static_cast<std::ptrdiff_t>(Start),
                                                         Terms.begin() + static_cast<std::ptrdiff_t>(Start + Count));
            // A constant must be smaller than the window's spread.
            if (Kind == 0 && By >= std::int64_t{*High} - *Low) {
                continue;
            }
            for (std::size_t i = 0; i < Count; ++i) {
                const std::int64_t A = Terms[Start + i];
                Wide.push_back(Kind == 0 ? A + By : Kind == 1 ? A * -By : Kind == 2 ? Sum : Terms[Start + i + 1] - A);
                Sum += Terms[Start + i + 1];
            }
            std::vector<std::int32_t> Values;
            for (const std::int64_t Value : Wide) {
                if (Value < std::numeric_limits<std::int32_t>::min() ||
                    Value > std::numeric_limits<std::int32_t>::max()) {
                    break;
                }
                Values.push_back(static_cast<std::int32_t>(Value));
            }
            if (Values.size() < Count || OnLine(Values.data(), Values.size()) ||
                FewerThanThreeValues(Values.data(), Values.size())) {
                continue;
            }
            ++Tried;
            const std::vector<TKnownMatch> Matches = FindKnownSequences(Values);
            Named += Matches.empty() ? 0 : 1;
            EXPECT_FALSE(Matches.empty()) << Row.Oeis << " kind " << Kind << " at " << Start;
            for (const TKnownMatch& Match : Matches) {
                EXPECT_EQ(Match.Last - Match.First + 1, static_cast<int>(Values.size())) << Match.Oeis;
            }
        }
    }
    EXPECT_GT(Tried, 200);
    EXPECT_EQ(Named, Tried);
}

// How often random values get a transformed name: at most one in a thousand of 100,000 sequences
// of seven values in -50 .. 50, and none of 100,000 over the full range.
TEST(KnownTransformsFalseHits, AreRareOnRandomValues) {
    struct TRange {
        std::int32_t Low;
        std::int32_t High;
        int Allowed;
    };
    for (const TRange Range : {TRange{-50, 50, 100}, TRange{std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max(), 0}}) {
        std::mt19937 Random(7);
        std::uniform_int_distribution<std::int32_t> Value(Range.Low, Range.High);
        int Transformed = 0;
        std::vector<std::int32_t> Values(7);
        for (int Round = 0; Round < 100000; ++Round) {
            for (std::int32_t& V : Values) {
                V = Value(Random);
            }
            const std::vector<TKnownMatch> Matches = FindKnownSequences(Values);
            Transformed += !Matches.empty() && Matches.front().Transform ? 1 : 0;
        }
        std::cout << "transformed names of 100000 random sequences in " << Range.Low << " .. " << Range.High << ": "
                  << Transformed << "\n";
        EXPECT_LE(Transformed, Range.Allowed);
    }
}

}  // namespace
