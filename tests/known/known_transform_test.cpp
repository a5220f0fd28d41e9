// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "calculator/known/KnownSequences.h"
#include "calculator/known/KnownTable.h"
#include "calculator/known/KnownText.h"

namespace {

using namespace Zelvanor2Impl1;

// How many values, fields and check values together, let a transformed window start further out
// than at one of its row's first two terms, and how far.
constexpr std::size_t ConfirmingCount = 12;
constexpr std::size_t EarlyStarts = 2;
constexpr std::size_t MaxTransformStart = 32;

// The zeros that a row starts with, which the first two terms do not count.
std::size_t LeadingZeros(const TKnownRow& Row) {
    const auto NonZero = std::find_if(Row.Terms.begin(), Row.Terms.end(), [](std::int32_t Term) { return Term != 0; });
    return static_cast<std::size_t>(NonZero - Row.Terms.begin());
}

// Whether Terms count through four whole numbers somewhere, each one more than the last.
bool CountsThroughFour(std::span<const std::int32_t> Terms) {
    for (std::size_t I = 0; I + 3 < Terms.size(); ++I) {
        if (std::int64_t{Terms[I]} + 1 == Terms[I + 1] && std::int64_t{Terms[I]} + 2 == Terms[I + 2] &&
            std::int64_t{Terms[I]} + 3 == Terms[I + 3]) {
            return true;
        }
    }
    return false;
}

// How many of a row's terms from Start the transform reads for Count values.
std::size_t WindowLength(TTransformKind Kind, std::size_t Count) {
    return Kind == TTransformKind::Differences ? Count + 1 : Count;
}

// The Count values that Transform makes of Row's terms from Start on: none where it reads past the
// row's terms in range or a value leaves the 32-bit range.
std::optional<std::vector<std::int32_t>> Transformed(const TKnownRow& Row, std::size_t Start, std::size_t Count,
                                                     const TKnownTransform& Transform) {
    const std::span<const std::int32_t> Terms = Row.Terms;
    if (Start + WindowLength(Transform.Kind, Count) > Terms.size()) {
        return std::nullopt;
    }
    std::int64_t Sum = 0;
    for (std::size_t I = 0; I < Start; ++I) {
        Sum += Terms[I];
    }
    std::vector<std::int32_t> Values;
    for (std::size_t I = Start; I < Start + Count; ++I) {
        Sum += Terms[I];
        std::int64_t Value = Sum;
        switch (Transform.Kind) {
            case TTransformKind::Plus:
                Value = Terms[I] + Transform.Parameter;
                break;
            case TTransformKind::Times:
                Value = Terms[I] * Transform.Parameter;
                break;
            case TTransformKind::PartialSums:
                break;
            case TTransformKind::Differences:
                Value = std::int64_t{Terms[I + 1]} - Terms[I];
                break;
        }
        if (Value < std::numeric_limits<std::int32_t>::min() || Value > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        Values.push_back(static_cast<std::int32_t>(Value));
    }
    return Values;
}

const TKnownRow& RowOf(const std::string& Oeis) {
    const std::span<const TKnownRow> Rows = KnownTable().Rows;
    return *std::find_if(Rows.begin(), Rows.end(), [&](const TKnownRow& Row) { return Row.Oeis == Oeis; });
}

std::size_t StartOf(const TKnownMatch& Match) {
    return static_cast<std::size_t>(Match.First - RowOf(Match.Oeis).Offset);
}

// Whether the rules keep Row's window from Start out of the transforms for Values, which Transform
// makes of it: a row on a line, a window whose first seven terms take fewer than three values or
// that counts through four whole numbers, values on a line or of fewer than three values, a start
// further out than the count of values allows, a constant as large as the window's spread.
bool LeftOut(const TKnownRow& Row, std::size_t Start, const std::vector<std::int32_t>& Values,
             const TKnownTransform& Transform) {
    const std::span<const std::int32_t> Window = Row.Terms.subspan(Start, WindowLength(Transform.Kind, Values.size()));
    const auto [Low, High] =
        std::minmax_element(Window.begin(), Window.begin() + static_cast<std::ptrdiff_t>(Values.size()));
    return OnLine(Row.Terms.data(), Row.Terms.size()) || FewerThanThreeValues(Window.data(), 7) ||
           CountsThroughFour(Window) || OnLine(Values.data(), Values.size()) ||
           FewerThanThreeValues(Values.data(), Values.size()) ||
           Start >= (Values.size() >= ConfirmingCount ? MaxTransformStart : LeadingZeros(Row) + EarlyStarts) ||
           (Transform.Kind == TTransformKind::Plus &&
            (Transform.Parameter < 0 ? -Transform.Parameter : Transform.Parameter) >= std::int64_t{*High} - *Low);
}

// Every transformed match gives the values from its row's window and keeps to the rules (LeftOut).
void ExpectSound(const std::vector<TKnownMatch>& Matches, const std::vector<std::int32_t>& Values) {
    for (const TKnownMatch& Match : Matches) {
        if (!Match.Transform) {
            continue;
        }
        const TKnownRow& Row = RowOf(Match.Oeis);
        const std::size_t Start = StartOf(Match);
        const std::optional<std::vector<std::int32_t>> Given = Transformed(Row, Start, Values.size(), *Match.Transform);
        EXPECT_EQ(Given, Values) << Match.Oeis;
        if (Given) {
            EXPECT_FALSE(LeftOut(Row, Start, Values, *Match.Transform)) << Match.Oeis << " at " << Start;
        }
    }
}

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
    ExpectSound(Matches, Case.Values);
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
        // From the row's first term, at a later window: the sums of the primes from 2 to 11 on,
        // which twelve values confirm and eight do not.
        TTransformCase{"SumsOfThePrimesLater",
                       {28, 41, 58, 77, 100, 129, 160, 197, 238, 281, 328, 381},
                       "Bekannte Folge, verwandelt: Teilsummen der Primzahlen (OEIS A000040), a(5) bis a(16)",
                       "Weiter mit 440, 501, 568",
                       TKnownTransform{TTransformKind::PartialSums, 0}},
        TTransformCase{"SumsOfThePrimesLaterEight", {28, 41, 58, 77, 100, 129, 160, 197}, "", "", std::nullopt},
        // The starts of rows that count through three whole numbers are transformed.
        TTransformCase{"QuarterSquaresPlusOne",
                       {1, 1, 2, 3, 5, 7, 10},
                       "Bekannte Folge, verwandelt: Viertelquadrate + 1 (OEIS A002620), a(0) bis a(6)",
                       "Weiter mit 13, 17, 21",
                       TKnownTransform{TTransformKind::Plus, 1}},
        TTransformCase{"FibonacciPlusOne",
                       {1, 2, 2, 3, 4, 6, 9},
                       "Bekannte Folge, verwandelt: Fibonacci-Folge + 1 (OEIS A000045), a(0) bis a(6)",
                       "Weiter mit 14, 22, 35",
                       TKnownTransform{TTransformKind::Plus, 1}},
        // The zeros a row starts with do not count among its first two terms: C(n, 5), the sums of
        // the pentatope numbers C(n, 4) from their fifth term, and the tetranacci numbers plus one
        // from their fourth term, where their fifth is as far as it goes.
        TTransformCase{"SumsOfThePentatopeNumbers",
                       {1, 6, 21, 56, 126, 252, 462, 792},
                       "Bekannte Folge, verwandelt: Teilsummen der Pentatopzahlen (OEIS A000332), a(4) bis a(11)",
                       "Weiter mit 1287, 2002, 3003",
                       TKnownTransform{TTransformKind::PartialSums, 0}},
        TTransformCase{"TetranacciPlusOne",
                       {2, 2, 3, 5, 9, 16, 30},
                       "Bekannte Folge, verwandelt: Tetranacci-Folge + 1 (OEIS A000078), a(3) bis a(9)",
                       "Weiter mit 57, 109, 209",
                       TKnownTransform{TTransformKind::Plus, 1}},
        TTransformCase{"TetranacciPlusOneFromTheSixth", {3, 5, 9, 16, 30, 57, 109}, "", "", std::nullopt},
        // Deep inside a dense row a shifted window is a coincidence: the palindromes minus 4 at a(4),
        // the Harshad numbers minus 5 at a(5), the number of distinct prime factors minus 1 at a(24).
        TTransformCase{"PalindromesShiftedDeep", {0, 1, 2, 3, 4, 5, 7}, "", "", std::nullopt},
        TTransformCase{"DistinctPrimeFactorsShiftedDeep", {1, 0, 1, 0, 1, 0, 2}, "", "", std::nullopt},
        // The primes plus one from a(3): eleven values start at one of the row's first two terms or
        // not at all, twelve may start further out.
        TTransformCase{"PrimesPlusOneFromTheThird", {6, 8, 12, 14, 18, 20, 24, 30, 32, 38, 42}, "", "", std::nullopt},
        TTransformCase{"PrimesPlusOneFromTheThirdTwelve",
                       {6, 8, 12, 14, 18, 20, 24, 30, 32, 38, 42, 44},
                       "Bekannte Folge, verwandelt: Primzahlen + 1 (OEIS A000040), a(3) bis a(14)",
                       "Weiter mit 48, 54, 60",
                       TKnownTransform{TTransformKind::Plus, 1}},
        // A window that counts through four whole numbers or more is never transformed, however
        // many values there are: the palindromes from 0, the Harshad numbers from 4.
        TTransformCase{"PalindromesThroughTheirRun", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16}, "", "", std::nullopt},
        TTransformCase{
            "HarshadNumbersThroughTheirRun", {3, 4, 5, 6, 7, 8, 9, 11, 17, 19, 20, 23}, "", "", std::nullopt},
        // Past their run the palindromes are a row like any other.
        TTransformCase{"PalindromesPastTheirRun",
                       {10, 12, 23, 34, 45, 56, 67, 78, 89, 100, 102, 112},
                       "Bekannte Folge, verwandelt: Zahlenpalindrome + 1 (OEIS A002113), a(9) bis a(20)",
                       "Weiter mit 122, 132, 142",
                       TKnownTransform{TTransformKind::Plus, 1}},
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

// The starts of every row, from its first or its second term (and from those after the zeros
// it starts with), as seven, eight, ten, twelve or
// sixteen values, shifted by a family of constants, scaled by a family of factors, summed and
// differenced: each is named through a transform of that row that gives the values, or by a row
// that holds them, or behind three other rows that give them too, or the rules leave it out.
TEST(KnownTransformsProperty, TheStartsOfEveryRowAreNamedThroughTheirTransform) {
    std::vector<TKnownTransform> Family{{TTransformKind::PartialSums, 0}, {TTransformKind::Differences, 0}};
    for (const std::int64_t C : {1, -1, 2, -3, 5, -10, 100, -1000}) {
        Family.push_back({TTransformKind::Plus, C});
    }
    for (const std::int64_t K : {2, -2, 3, -5, 10}) {
        Family.push_back({TTransformKind::Times, K});
    }
    int Checked = 0;
    int Exact = 0;
    int OtherTransformOfTheRow = 0;
    int Held = 0;
    // Three rows before this one by A-number give the values through a transform too.
    int Crowded = 0;
    int Excluded = 0;
    for (const TKnownRow& Row : KnownTable().Rows) {
        const std::size_t Zeros = LeadingZeros(Row);
        for (const std::size_t Start : std::set<std::size_t>{0, 1, Zeros, Zeros + 1}) {
            for (const std::size_t Count : {7, 8, 10, 12, 16}) {
                for (const TKnownTransform& Transform : Family) {
                    const std::optional<std::vector<std::int32_t>> Values = Transformed(Row, Start, Count, Transform);
                    // The index holds a window where the row has a term after it.
                    if (!Values || Start + Count + 1 > Row.Terms.size()) {
                        continue;
                    }
                    if (LeftOut(Row, Start, *Values, Transform)) {
                        ++Excluded;
                        continue;
                    }
                    ++Checked;
                    const std::vector<TKnownMatch> Matches = FindKnownSequences(*Values);
                    ExpectSound(Matches, *Values);
                    const auto OfTheRow = std::find_if(Matches.begin(), Matches.end(), [&](const TKnownMatch& Match) {
                        return Match.Oeis == Row.Oeis;
                    });
                    if (!Matches.empty() && !Matches.front().Transform) {
                        ++Held;
                    } else if (OfTheRow != Matches.end() && OfTheRow->Transform == Transform &&
                               StartOf(*OfTheRow) == Start) {
                        ++Exact;
                    } else if (OfTheRow != Matches.end()) {
                        ++OtherTransformOfTheRow;
                    } else if (Matches.size() == MaxKnownMatches) {
                        ++Crowded;
                    } else {
                        ADD_FAILURE() << Row.Oeis << " from " << Start << ", " << Count << " values, kind "
                                      << static_cast<int>(Transform.Kind) << " by " << Transform.Parameter << ": "
                                      << (Matches.empty() ? "nothing" : KnownLines(Matches).front());
                    }
                }
            }
        }
    }
    std::cout << "starts of the rows transformed: " << Checked << " checked, " << Exact
              << " named with that transform, " << OtherTransformOfTheRow
              << " with an earlier window or kind of the row, " << Held << " by a row that holds them, " << Crowded
              << " behind three rows before it; " << Excluded << " left out by the rules\n";
    EXPECT_GT(Checked, 10000);
    EXPECT_GT(Exact, Checked * 9 / 10);
}

// Windows further out, at a random start from the third to the 32nd term, of 7 to 21 values:
// twelve values or more name the row through the transform, fewer never name a window that far out
// unless the row starts with zeros.
TEST(KnownTransformsProperty, WindowsFurtherOutNeedTwelveValues) {
    const TKnownTable& Table = KnownTable();
    std::mt19937 Random(20261218);
    int Named = 0;
    int Tried = 0;
    int Short = 0;
    for (const TKnownRow& Row : Table.Rows) {
        for (int Round = 0; Round < 8; ++Round) {
            const std::size_t Count = 7 + Random() % 15;
            const std::size_t Start = EarlyStarts + Random() % (MaxTransformStart - EarlyStarts);
            const auto By = static_cast<std::int64_t>(2 + Random() % 5);
            const std::array<TKnownTransform, 4> Kinds{
                TKnownTransform{TTransformKind::Plus, By}, TKnownTransform{TTransformKind::Times, -By},
                TKnownTransform{TTransformKind::PartialSums, 0}, TKnownTransform{TTransformKind::Differences, 0}};
            const TKnownTransform& Transform = Kinds.at(static_cast<std::size_t>(Round) % Kinds.size());
            const std::optional<std::vector<std::int32_t>> Values = Transformed(Row, Start, Count, Transform);
            if (!Values || Start + Count + 1 > Row.Terms.size()) {
                continue;
            }
            const std::vector<TKnownMatch> Matches = FindKnownSequences(*Values);
            ExpectSound(Matches, *Values);
            // Fewer values than that name no window this far out, as ExpectSound checks.
            if (Count < ConfirmingCount) {
                ++Short;
                continue;
            }
            if (LeftOut(Row, Start, *Values, Transform)) {
                continue;
            }
            ++Tried;
            Named += Matches.empty() ? 0 : 1;
            EXPECT_FALSE(Matches.empty())
                << Row.Oeis << " kind " << static_cast<int>(Transform.Kind) << " at " << Start;
        }
    }
    std::cout << "windows further out: " << Tried << " of twelve values or more, " << Named << " named; " << Short
              << " shorter ones\n";
    EXPECT_GT(Tried, 200);
    EXPECT_GT(Short, 200);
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

// Lines a person types with one value mistyped: from 0 to 10 in steps of -5 to 5, 7 to 20 values
// (twelve and more with check values), one of them changed by -10 to 10. At most one in a thousand
// gets a transformed name.
TEST(KnownTransformsFalseHits, AreRareOnLinesWithOneValueChanged) {
    int Lines = 0;
    int Transformed = 0;
    std::vector<std::int32_t> Values;
    for (const int Count : {7, 8, 9, 10, 11, 12, 16, 20}) {
        for (int First = 0; First <= 10; ++First) {
            for (int Step = -5; Step <= 5; ++Step) {
                for (int At = 0; At < Count && Step != 0; ++At) {
                    for (int Change = -10; Change <= 10; ++Change) {
                        if (Change == 0) {
                            continue;
                        }
                        Values.clear();
                        for (int I = 0; I < Count; ++I) {
                            Values.push_back(First + Step * I + (I == At ? Change : 0));
                        }
                        ++Lines;
                        const std::vector<TKnownMatch> Matches = FindKnownSequences(Values);
                        ExpectSound(Matches, Values);
                        Transformed += !Matches.empty() && Matches.front().Transform ? 1 : 0;
                    }
                }
            }
        }
    }
    std::cout << "transformed names of " << Lines << " lines with one value changed: " << Transformed << "\n";
    EXPECT_GT(Lines, 200000);
    EXPECT_LE(Transformed * 1000, Lines);
}

// The lines of seven values in 0 .. 9 that are not arithmetic, every Stride-th of the ten million:
// how many there are and how many get a transformed name.
std::pair<int, int> TransformedLinesOfDigits(int Stride) {
    int Lines = 0;
    int Transformed = 0;
    std::vector<std::int32_t> Values(7);
    for (int Line = 0; Line < 10000000; Line += Stride) {
        int Digits = Line;
        for (std::size_t I = Values.size(); I-- > 0;) {
            Values[I] = Digits % 10;
            Digits /= 10;
        }
        if (OnLine(Values.data(), Values.size())) {
            continue;
        }
        ++Lines;
        const std::vector<TKnownMatch> Matches = FindKnownSequences(Values);
        ExpectSound(Matches, Values);
        Transformed += !Matches.empty() && Matches.front().Transform ? 1 : 0;
    }
    std::cout << "transformed names of " << Lines << " lines of seven digits (one in " << Stride
              << " of all): " << Transformed << "\n";
    return {Lines, Transformed};
}

// Every 37th line of seven digits here; all ten million, which the disabled test below counts
// (--gtest_also_run_disabled_tests), gave 304 transformed names of 9,999,982 lines.
TEST(KnownTransformsFalseHits, AreRareOnLinesOfDigits) {
    const auto [Lines, Transformed] = TransformedLinesOfDigits(37);
    EXPECT_GT(Lines, 250000);
    EXPECT_LE(Transformed * 1000, Lines);
}

TEST(KnownTransformsFalseHits, DISABLED_AreRareOnAllLinesOfDigits) {
    const auto [Lines, Transformed] = TransformedLinesOfDigits(1);
    EXPECT_LE(Transformed * 1000, Lines);
}

}  // namespace
