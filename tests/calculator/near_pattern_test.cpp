// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/GraphGeometry.h"
#include "calculator/NearPattern.h"
#include "calculator/NearText.h"
#include "calculator/known/KnownTable.h"
#include "math/PowerMatrix.h"
#include "math/Solver.h"
#include "tests/calculator/ThrowingSteps.h"

namespace {

using Zelvanor2Impl1::TNearKind;
using Zelvanor2Impl1::TNearPattern;
using TValues = std::vector<std::int32_t>;

// Builds a calculation of the first N values: they go into Values, the power matrix for N is
// filled, each right-hand side is the pair {Values[I], 1}, and SolveSystem gets matrix and
// right-hand sides together, so the returned Coefficients hold whatever it leaves there. Values
// must hold at least N entries, since the copy and the loop read them unchecked.
Zelvanor2Impl1::TCalculation CalculationOf(const TValues& Values, int N) {
    Zelvanor2Impl1::TCalculation Calculation;
    Calculation.N = N;
    std::copy(Values.begin(), Values.begin() + N, Calculation.Values.begin());
    Math_u::TMatrix Matrix{};
    Math_u::FillPowerMatrix(Matrix, N);
    for (std::size_t I = 0; I < static_cast<std::size_t>(N); ++I) {
        Calculation.Coefficients.at(I) = {Values[I], 1};
    }
    Math_u::SolveSystem(Matrix, Calculation.Coefficients, N);
    return Calculation;
}

// The analysis the CLI makes with -r -k: the first eight values (seven where there are only
// seven) in the fields, the rest as check values.
Zelvanor2Impl1::TAnalysis Analysed(const TValues& Values) {
    // Ten values make eight fields and two check values, and exactly seven make seven fields and
    // an empty check span; the twenty Fibonacci values give eight fields and twelve check values.
    // Every caller in this file passes at least seven values, which subspan(N) needs.
    const int N = Values.size() >= 8 ? 8 : 7;
    return Zelvanor2Impl1::Analyse(CalculationOf(Values, N), {.Rule = true, .Known = true},
                                   std::span<const std::int32_t>(Values).subspan(static_cast<std::size_t>(N)));
}

// Writes each value followed by one blank, so {1, 2} becomes "1 2 " with a trailing blank; the
// result is used only in printed lines.
std::string Text(const TValues& Values) {
    std::string Line;
    for (const std::int32_t V : Values) {
        Line += std::to_string(V) + " ";
    }
    return Line;
}

// At is 1-based, as F(At) in the hint line: for PowersOfTwoWithATypo At is 9 and Values[8] is the
// 520 typed there. Pattern is the value the rule or named row has at that place. Kind, At and
// Pattern keep their defaults in the cases with an empty Line, where they are not read.
struct TNearCase {
    const char* Name;
    TValues Values;
    // Empty where there is no hint.
    std::string Line;
    TNearKind Kind = TNearKind::Rule;
    int At = 0;
    std::int32_t Pattern = 0;
};

class NearPatternCases : public testing::TestWithParam<TNearCase> {};

// Runs the case through Analysed and, where a hint is expected, checks its fields, its own line,
// and that the line reaches both the full text and the summary.
TEST_P(NearPatternCases, SaysTheOddValueAndThePattern) {
    const TNearCase& Case = GetParam();
    const Zelvanor2Impl1::TAnalysis Analysis = Analysed(Case.Values);
    if (Case.Line.empty()) {
        // The streamed message is evaluated only when the expectation fails, that is when Near
        // holds, so the dereference prints the unexpected hint and never touches an empty
        // optional.
        EXPECT_FALSE(Analysis.Near) << Zelvanor2Impl1::NearLine(*Analysis.Near);
        return;
    }
    // ASSERT stops the case here, so the dereferences below run only with a hint present.
    ASSERT_TRUE(Analysis.Near);
    EXPECT_EQ(Analysis.Near->Kind, Case.Kind);
    EXPECT_EQ(Analysis.Near->At, Case.At);
    EXPECT_EQ(Analysis.Near->Pattern, Case.Pattern);
    // Given is the value as typed at the odd place, read 1-based from the case's values.
    EXPECT_EQ(Analysis.Near->Given, Case.Values[static_cast<std::size_t>(Case.At - 1)]);
    // The hint carries a rule exactly when its kind is Rule and a known-row entry exactly when its
    // kind is Known, so never both.
    EXPECT_EQ(Analysis.Near->Kind == TNearKind::Rule, Analysis.Near->Rule.has_value());
    EXPECT_EQ(Analysis.Near->Kind == TNearKind::Known, Analysis.Near->Known.has_value());
    EXPECT_EQ(Zelvanor2Impl1::NearLine(*Analysis.Near), Case.Line);
    // The text of -r and of -k says it once, after the sections and before the check values.
    const std::string Text = Zelvanor2Impl1::AnalysisText(Analysis, {.Rule = true});
    // The hint must stand as a whole line, so the search includes its line break.
    EXPECT_NE(Text.find(Case.Line + "\n"), std::string::npos) << Text;
    // rfind with position 0 can only match at the start, so this checks that the summary begins
    // with the hint line.
    EXPECT_EQ(Zelvanor2Impl1::SummaryLine(Analysis).rfind(Case.Line, 0), 0U);
}

// In RuleInTheMiddle the rule 2*F(X-1) - 1 runs 3, 5, 9, 17, 33, 65, 129, 257, so the typed 66 at
// F(6) is the odd value. In RuleAtTheStart, 3*F(X-1) backs up from F(2) = 6 to F(1) = 2, against
// the typed 4. The cases with an empty Line expect no hint at all, and the lambda names each
// instance after its Name field.
INSTANTIATE_TEST_SUITE_P(
    Near, NearPatternCases,
    testing::Values(TNearCase{"PowersOfTwoWithATypo",
                              {2, 4, 8, 16, 32, 64, 128, 256, 520, 1024},
                              "Bis auf F(9) die Folge \xE2\x80\x9EZweierpotenzen\xE2\x80\x9C: dort st\xC3\xBCnde 512, "
                              "nicht 520. Ein Tippfehler?",
                              TNearKind::Known,
                              9,
                              512},
                    TNearCase{"FibonacciLastOneOff",
                              {1, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610, 987, 1597, 2584, 4181, 6766},
                              "Bis auf F(20) die Fibonacci-Folge: dort st\xC3\xBCnde 6765, nicht 6766. Ein Tippfehler?",
                              TNearKind::Known,
                              20,
                              6765},
                    TNearCase{"PrimesWithTheSixthOff",
                              {2, 3, 5, 7, 11, 14, 17, 19, 23, 29},
                              "Bis auf F(6) die Folge \xE2\x80\x9EPrimzahlen\xE2\x80\x9C: dort st\xC3\xBCnde 13, nicht "
                              "14. Ein Tippfehler?",
                              TNearKind::Known,
                              6,
                              13},
                    // A name in the singular reads as well after "die Folge".
                    TNearCase{"FactorialEighthOff",
                              {1, 2, 6, 24, 120, 720, 5040, 40302, 362880, 3628800},
                              "Bis auf F(8) die Folge \xE2\x80\x9E"
                              "Fakult\xC3\xA4t\xE2\x80\x9C: dort st\xC3\xBCnde 40320, nicht 40302. Ein Tippfehler?",
                              TNearKind::Known,
                              8,
                              40320},
                    TNearCase{"FirstSquareOff",
                              {2, 4, 9, 16, 25, 36, 49, 64, 81},
                              "Bis auf F(1) die Folge \xE2\x80\x9EQuadratzahlen\xE2\x80\x9C: dort st\xC3\xBCnde 1, "
                              "nicht 2. Ein Tippfehler?",
                              TNearKind::Known,
                              1,
                              1},
                    TNearCase{
                        "RuleInTheMiddle",
                        {3, 5, 9, 17, 33, 66, 129, 257},
                        "Bis auf F(6) die Regel F(X) = 2*F(X-1) - 1: dort st\xC3\xBCnde 65, nicht 66. Ein Tippfehler?",
                        TNearKind::Rule,
                        6,
                        65},
                    TNearCase{"RuleAtTheStart",
                              {4, 6, 18, 54, 162, 486, 1458},
                              "Bis auf F(1) die Regel F(X) = 3*F(X-1): dort st\xC3\xBCnde 2, nicht 4. Ein Tippfehler?",
                              TNearKind::Rule,
                              1,
                              2},
                    // Fits a rule as it is: no hint beside it.
                    TNearCase{"RuleFitsAll", {3, 5, 9, 17, 33, 65, 129, 257}, ""},
                    // Fits a name as it is.
                    TNearCase{"NameFitsAll", {2, 3, 5, 7, 11, 13, 17, 19, 23, 29}, ""},
                    // A line one off is the formula's, which names no rule.
                    TNearCase{"LineOneOff", {1, 2, 3, 4, 5, 6, 8, 8}, ""},
                    // Eight values of a name leave seven others, one short of the evidence.
                    TNearCase{"NameTooShort", {2, 3, 5, 7, 11, 14, 17, 19}, ""},
                    // Seven values: a rule of four parameters has only six others.
                    TNearCase{"RuleTooShort", {1, 1, 2, 3, 5, 9, 13}, ""},
                    TNearCase{"Random", {17, -4, 33, 8, 0, 21, -40, 5, 12, 3}, ""}),
    [](const testing::TestParamInfo<TNearCase>& Info) { return std::string(Info.param.Name); });

// A random line of Count values in Low .. High.
TValues RandomLine(std::mt19937_64& Random, std::size_t Count, std::int64_t Low, std::int64_t High) {
    // Draws each value uniformly from Low to High inclusive; both ranges used here lie inside the
    // 32-bit range, so the cast keeps each value.
    std::uniform_int_distribution<std::int64_t> Value(Low, High);
    TValues Line(Count);
    for (std::int32_t& V : Line) {
        V = static_cast<std::int32_t>(Value(Random));
    }
    return Line;
}

// The lines of each random range; the bound was measured on 100,000 of each.
constexpr int RandomLines = 20000;

struct TRandomCase {
    const char* Name;
    std::int64_t Low;
    std::int64_t High;
};

class NearPatternRandomRate : public testing::TestWithParam<TRandomCase> {};

// Counts how often random lines get a near hint, and prints each hint with its line. With 20000
// lines, the final check allows at most 20 hints per range.
TEST_P(NearPatternRandomRate, HintsAtMostOneInAThousand) {
    const TRandomCase& Case = GetParam();
    // A fixed seed makes every run draw the same lines, so a count that passes once passes again.
    std::mt19937_64 Random(20261218);
    // Lengths 7 to 10 cover both the seven-field analysis and eight fields with up to two check
    // values.
    std::uniform_int_distribution<std::size_t> Length(7, 10);
    int Hints = 0;
    for (int I = 0; I < RandomLines; ++I) {
        const TValues Line = RandomLine(Random, Length(Random), Case.Low, Case.High);
        const Zelvanor2Impl1::TAnalysis Analysis = Analysed(Line);
        if (Analysis.Near) {
            ++Hints;
            std::printf("%s: %s\n", Text(Line).c_str(), Zelvanor2Impl1::NearLine(*Analysis.Near).c_str());
        }
    }
    std::printf("%s: %d near hints in %d random lines\n", Case.Name, Hints, RandomLines);
    // RecordProperty adds the count to the XML report of the run.
    RecordProperty("near_hints", Hints);
    // Hints * 1000 <= 20000 holds for up to 20 hints, one in a thousand lines.
    EXPECT_LE(Hints * 1000, RandomLines);
}

// Small draws from -50 to 50, and FullRange from the whole int32 range.
INSTANTIATE_TEST_SUITE_P(Near, NearPatternRandomRate,
                         testing::Values(TRandomCase{"Small", -50, 50},
                                         TRandomCase{"FullRange", std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()}),
                         [](const testing::TestParamInfo<TRandomCase>& Info) { return std::string(Info.param.Name); });

// How a person mistypes a value: one off, one digit changed, two neighbouring digits swapped;
// nothing where the mistake leaves the value as it was or leaves the 32-bit range.
std::optional<std::int32_t> Mistyped(std::int32_t Value, int Kind, std::mt19937_64& Random) {
    // Kind 0 adds or subtracts one in 64 bits, so 2147483647 + 1 is seen as out of range instead
    // of overflowing.
    if (Kind == 0) {
        const std::int64_t Off = std::int64_t{Value} + (Random() % 2 == 0 ? 1 : -1);
        if (Off < std::numeric_limits<std::int32_t>::min() || Off > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(Off);
    }
    // The other kinds work on the decimal text. First skips a leading minus sign so that only
    // digits change, and Count is the number of digits.
    std::string Digits = std::to_string(Value);
    const std::size_t First = Digits.front() == '-' ? 1 : 0;
    const std::size_t Count = Digits.size() - First;
    if (Kind == 1) {
        // Adding 1 to 9 modulo 10 always yields a different digit: '7' with a draw of 4 becomes (7
        // + 1 + 4) % 10 = 2. A changed first digit may become 0, which stoll reads without it, so
        // 15 can become 5.
        const std::size_t At = First + Random() % Count;
        const char Old = Digits[At];
        Digits[At] = static_cast<char>('0' + (Old - '0' + 1 + Random() % 9) % 10);
    } else {
        // A single digit has no neighbour to swap with.
        if (Count < 2) {
            return std::nullopt;
        }
        const std::size_t At = First + Random() % (Count - 1);
        // Swapping equal neighbours, as in 1100, leaves the value unchanged; the check below then
        // returns nothing.
        std::swap(Digits[At], Digits[At + 1]);
    }
    // stoll reads the leading zero a swap can leave, so 105 swapped at its start gives 015, read
    // as 15. At most ten digits and a sign always fit in long long.
    const long long Read = std::stoll(Digits);
    // Read == Value drops changes that did nothing, and the range checks drop changes such as a
    // raised first digit in 2147483647.
    if (Read == Value || Read < std::numeric_limits<std::int32_t>::min() ||
        Read > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Read);
}

// Tried counts changed lines that fit nothing as they are. Found counts those among them whose
// hint names the changed place and its original value.
struct TFound {
    int Tried = 0;
    int Found = 0;
    // Changed lines that fit a rule or a name as they are, which no hint replaces.
    int FitAnyway = 0;
};

// Changes one value of Line at a random place and asks for the hint there.
void TryMistake(const TValues& Line, std::mt19937_64& Random, TFound& Count, const char* What) {
    // Kind and place are drawn before Mistyped draws its own numbers, so one seed gives the same
    // mistakes on every run.
    const int Kind = static_cast<int>(Random() % 3);
    const std::size_t Place = Random() % Line.size();
    const std::optional<std::int32_t> Typed = Mistyped(Line[Place], Kind, Random);
    // A mistake that changes nothing or leaves the range is skipped without being counted.
    if (!Typed) {
        return;
    }
    TValues Changed = Line;
    Changed[Place] = *Typed;
    const Zelvanor2Impl1::TAnalysis Analysis = Analysed(Changed);
    // A changed line that still fits a rule or a named row expects no hint, so it is counted apart
    // and left out of the rate.
    if (Analysis.Rule || !Analysis.Known.empty()) {
        ++Count.FitAnyway;
        return;
    }
    ++Count.Tried;
    // Only place and value are checked. At is 1-based, so a change at index 8 must be reported as
    // At 9, and Pattern must be the value before the change; the hint may be of either kind.
    if (Analysis.Near && Analysis.Near->At == static_cast<int>(Place) + 1 && Analysis.Near->Pattern == Line[Place]) {
        ++Count.Found;
    } else if (Count.Tried - Count.Found <= 10) {
        std::printf("%s, not found: %s (F(%zu) was %d)\n", What, Text(Changed).c_str(), Place + 1, Line[Place]);
    }
}

// Windows of ten terms of every row, at several starts, that the row's name is given for.
TEST(NearPatternFound, InWindowsOfTheNamedRowsWithOneValueMistyped) {
    // Walks every row of the known table and takes ten-term windows at the listed starts. It keeps
    // the windows the clean analysis names and mistypes each of them three times.
    const Zelvanor2Impl1::TKnownTable& Table = Zelvanor2Impl1::KnownTable();
    std::mt19937_64 Random(20261218);
    TFound Count;
    for (const Zelvanor2Impl1::TKnownRow& Row : Table.Rows) {
        for (const std::size_t Start : {0, 1, 2, 5, 10, 30, 100, 400}) {
            // A row too short for a window at this start is skipped: with 40 terms, starts up to
            // 30 fit, and 100 and 400 do not.
            if (Start + 10 > Row.Terms.size()) {
                continue;
            }
            const TValues Line(Row.Terms.begin() + static_cast<std::ptrdiff_t>(Start),
                               Row.Terms.begin() + static_cast<std::ptrdiff_t>(Start) + 10);
            // A window the analysis does not name cannot be expected to give a name-based hint
            // after a change.
            if (Analysed(Line).Known.empty()) {
                continue;
            }
            for (int Mistake = 0; Mistake < 3; ++Mistake) {
                TryMistake(Line, Random, Count, Row.Name);
            }
        }
    }
    std::printf(
        "named rows: hint found in %d of %d windows with a mistyped value (%d more fit a pattern as "
        "they are)\n",
        Count.Found, Count.Tried, Count.FitAnyway);
    RecordProperty("found", Count.Found);
    RecordProperty("tried", Count.Tried);
    // More than 1000 tried lines keep the rate meaningful. Found * 100 >= Tried * 95 asks for at
    // least 95 percent, for example 950 of 1000.
    EXPECT_GT(Count.Tried, 1000);
    EXPECT_GE(Count.Found * 100, Count.Tried * 95);
}

using Zelvanor2Impl1::TRational;
using Zelvanor2Impl1::TRuleFamily;

// Draws uniformly from Low to High inclusive. With NonZero it draws again until the value is not
// zero, so the range must then hold a non-zero value, as every call here does.
std::int64_t Pick(std::mt19937_64& Random, std::int64_t Low, std::int64_t High, bool NonZero = false) {
    std::uniform_int_distribution<std::int64_t> Value(Low, High);
    std::int64_t V = Value(Random);
    while (NonZero && V == 0) {
        V = Value(Random);
    }
    return V;
}

// F(1) .. F(Count) of a rule with random parameters of Family, nothing where a value is not whole
// or leaves the 32-bit range.
std::optional<TValues> FamilyLine(TRuleFamily Family, std::mt19937_64& Random, std::size_t Count) {
    // All four parameters, three starting values and the base are drawn for every family, so the
    // stream of draws is the same up to the loop. The arithmetic is exact, so a quotient such as
    // that of H2 stays a fraction until the final check drops the line.
    std::vector<TRational> F;
    const auto R = [&](std::int64_t Low, std::int64_t High, bool NonZero = false) {
        return TRational(Pick(Random, Low, High, NonZero));
    };
    const TRational A = R(-3, 3, true);
    const TRational B = R(-5, 5, true);
    const TRational C = R(-3, 3, true);
    const TRational D = R(-5, 5, true);
    F.reserve(Count);
    for (int I = 0; I < 3; ++I) {
        F.push_back(R(-12, 12));
    }
    // At reads F 1-based: At(X - 1) is the value just before F(X).
    const auto At = [&F](std::size_t X) -> const TRational& { return F[X - 1]; };
    const TRational Base = TRational(Pick(Random, 0, 1) == 0 ? 2 : 3);
    // Power starts at A * Base, the exponential part of F(1), and is multiplied by Base after each
    // term, so at X it is A * Base^X.
    TRational Power = A * Base;
    std::size_t X = 1;
    // P needs no starting values; every term comes from its formula.
    if (Family == TRuleFamily::P) {
        F.clear();
    } else {
        // The first computed index follows how far back the family looks: three places for L3, two
        // for L2, A2, IA and IG, and one otherwise.
        X = Family == TRuleFamily::L3 ? 4
            : Family == TRuleFamily::L2 || Family == TRuleFamily::A2 || Family == TRuleFamily::IA ||
                    Family == TRuleFamily::IG
                ? 3
                : 2;
        // Keeps the first X - 1 of the three drawn starts, for example one for G and three for L3.
        F.resize(X - 1);
    }
    for (; X <= Count; ++X) {
        const TRational Y(static_cast<long long>(X));
        TRational V;
        switch (Family) {
            case TRuleFamily::G:
                // Where A is 1 or -1 the factor becomes 2 or -2, so each G line grows by a factor
                // of 2 or 3 in size.
                V = A * (A == 1 || A == -1 ? 2 : 1) * At(X - 1);
                break;
            case TRuleFamily::A1:
                V = A * At(X - 1) + B;
                break;
            case TRuleFamily::H1:
                // Absolute values keep the multiplier |A|*X + |B| positive.
                V = (abs(A) * Y + abs(B)) * At(X - 1);
                break;
            case TRuleFamily::H2:
                // The factor (2X + B)/(X + |D|) need not be whole: with B = 1, D = 1 and X = 2 it
                // is 5/3, and unless F(1) is a multiple of 3 the line is dropped at the end.
                V = (2 * Y + B) / (Y + abs(D)) * At(X - 1);
                break;
            case TRuleFamily::L2:
                V = A * At(X - 1) + B * At(X - 2);
                break;
            case TRuleFamily::IA:
                // Odd indices add B to the value two places back, and even ones add D.
                V = At(X - 2) + (X % 2 == 1 ? B : D);
                break;
            case TRuleFamily::IG:
                // Odd indices multiply the value two places back by A, and even ones by A + 4.
                V = (X % 2 == 1 ? A : A + 4) * At(X - 2);
                break;
            case TRuleFamily::A2:
                V = A * At(X - 1) + C * At(X - 2) + B;
                break;
            case TRuleFamily::P:
                // F(X) = A*Base^X + C*X^2 + B*X + D.
                V = Power + C * Y * Y + B * Y + D;
                Power *= Base;
                break;
            case TRuleFamily::T:
                // Even indices apply A and B to the previous value, and odd ones C and D.
                V = X % 2 == 0 ? A * At(X - 1) + B : C * At(X - 1) + D;
                break;
            case TRuleFamily::L3:
                V = A * At(X - 1) + B * At(X - 2) + C * At(X - 3);
                break;
        }
        F.push_back(V);
    }
    TValues Line;
    for (const TRational& V : F) {
        // A non-whole value, or one whose size exceeds the int32 maximum, drops the whole line.
        // -2147483648 is dropped too, since its absolute value is above the maximum.
        if (boost::multiprecision::denominator(V) != 1 || abs(V) > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        // With denominator 1, the numerator is the value itself.
        Line.push_back(static_cast<std::int32_t>(boost::multiprecision::numerator(V)));
    }
    return Line;
}

struct TFamilyCase {
    const char* Name;
    TRuleFamily Family;
    // The values of a line: the fields and enough check values for the family's evidence with the
    // odd value left out.
    std::size_t Count;
};

class NearPatternFamilies : public testing::TestWithParam<TFamilyCase> {};

// Lines of every family that a rule is given for, with one value mistyped.
TEST_P(NearPatternFamilies, FoundInLinesWithOneValueMistyped) {
    const TFamilyCase& Case = GetParam();
    std::mt19937_64 Random(20261218);
    TFound Count;
    for (int I = 0; I < 3000 && Count.Tried < 400; ++I) {
        const std::optional<TValues> Line = FamilyLine(Case.Family, Random, Case.Count);
        // A line FamilyLine drops, or one whose rule the analysis does not find, gives nothing to
        // mistype.
        if (!Line || !Analysed(*Line).Rule) {
            continue;
        }
        TryMistake(*Line, Random, Count, Case.Name);
    }
    std::printf("%s: hint found in %d of %d lines with a mistyped value (%d more fit a pattern as they are)\n",
                Case.Name, Count.Found, Count.Tried, Count.FitAnyway);
    RecordProperty("found", Count.Found);
    RecordProperty("tried", Count.Tried);
    // Asks for more than 100 tried lines and at least 95 percent found, for example 95 of 100.
    EXPECT_GT(Count.Tried, 100);
    EXPECT_GE(Count.Found * 100, Count.Tried * 95);
}

// Count is 12 for A2, P and T and 14 for L3; the other families use 10.
INSTANTIATE_TEST_SUITE_P(Near, NearPatternFamilies,
                         testing::Values(TFamilyCase{"G", TRuleFamily::G, 10}, TFamilyCase{"A1", TRuleFamily::A1, 10},
                                         TFamilyCase{"H1", TRuleFamily::H1, 10}, TFamilyCase{"L2", TRuleFamily::L2, 10},
                                         TFamilyCase{"H2", TRuleFamily::H2, 10}, TFamilyCase{"IA", TRuleFamily::IA, 10},
                                         TFamilyCase{"IG", TRuleFamily::IG, 10}, TFamilyCase{"A2", TRuleFamily::A2, 12},
                                         TFamilyCase{"P", TRuleFamily::P, 12}, TFamilyCase{"T", TRuleFamily::T, 12},
                                         TFamilyCase{"L3", TRuleFamily::L3, 14}),
                         [](const testing::TestParamInfo<TFamilyCase>& Info) { return std::string(Info.param.Name); });

// A near hint that cannot be worked out is left out, and the result stands without it.
TEST(NearPatternGuard, AFaultLeavesTheHintOut) {
    // These are the powers of two with 520 typed at F(9), which give a hint in the table cases
    // above.
    const TValues Values{2, 4, 8, 16, 32, 64, 128, 256, 520, 1024};
    std::vector<Zelvanor2Impl1::TPart> Faults;
    // Eight fields and the last two values as check values, as Analysed makes them; the callback
    // records each part reported to it.
    const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::AnalyseGuarded(
        CalculationOf(Values, 8), TestSupport::ThrowingSteps(Zelvanor2Impl1::TPart::Near),
        [&](Zelvanor2Impl1::TPart Part, const std::string&) { Faults.push_back(Part); },
        std::span<const std::int32_t>(Values).subspan(8));
    // Only the Near part is reported, the hint is absent and no part counts as failed, so the rest
    // of the analysis stands.
    EXPECT_FALSE(Analysis.Near);
    EXPECT_EQ(Faults, std::vector<Zelvanor2Impl1::TPart>{Zelvanor2Impl1::TPart::Near});
    EXPECT_FALSE(Analysis.Failed.Any());
    // Without the guard the same values give a hint, so its absence above comes from the steps
    // passed and not from the values.
    EXPECT_TRUE(Analysed(Values).Near);
}

// The graph marks the odd value with the pattern's value beside it, and only with a near pattern.
TEST(NearPatternGraph, MarksTheOddValue) {
    // Builds the graph data of a line and returns its marker set with Id "abweichend", or nothing
    // when no such set exists.
    const auto Marked = [](const TValues& Values) {
        const Zelvanor2Impl1::TGraphData Data = Zelvanor2Impl1::GraphDataOf(Analysed(Values));
        const auto Set = std::find_if(Data.Markers.begin(), Data.Markers.end(),
                                      [](const Zelvanor2Impl1::TMarkerSet& S) { return S.Id == "abweichend"; });
        return Set == Data.Markers.end() ? std::optional<Zelvanor2Impl1::TMarkerSet>() : *Set;
    };
    const std::optional<Zelvanor2Impl1::TMarkerSet> Set = Marked({2, 4, 8, 16, 32, 64, 128, 256, 520, 1024});
    ASSERT_TRUE(Set);
    ASSERT_EQ(Set->Points.size(), 1U);
    // The point sits at the odd place, X = 9, and at the pattern's 512, not at the typed 520.
    EXPECT_EQ(Set->Points[0].X, 9.0);
    EXPECT_EQ(Set->Points[0].Y, 512.0);
    EXPECT_EQ(Set->Name, "Muster statt F(9) = 520");
    EXPECT_EQ(Set->Labels, std::vector<std::string>{"512 (Zweierpotenzen) statt 520"});
    // The unchanged powers of two give no near hint and so no such set.
    EXPECT_FALSE(Marked({2, 4, 8, 16, 32, 64, 128, 256, 512, 1024}));
}

}  // namespace
