// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of a rule read as written: an evaluator of the test's own, with the usual precedence
// and nothing more, reads the formula, the closed form and the words, in the window's notation and
// in print's, and each must give the values the rule was found from and its next ones, exactly.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calculator/PrintNotation.h"
#include "calculator/Rule.h"
#include "tests/calculator/RecordingHost.h"
#include "tests/calculator/RuleReading.h"

namespace {

using TestSupport::RuleReading::Read;
using TestSupport::RuleReading::TextFault;
using TestSupport::RuleReading::TKnown;
using TestSupport::RuleReading::TUnreadable;
using Zelvanor2Impl1::TInteger;
using Zelvanor2Impl1::TRational;
using Zelvanor2Impl1::TRule;
using Zelvanor2Impl1::TRuleFamily;

// Joins the values with single spaces and no leading or trailing space, so a failing line can be
// typed back in as it is shown, for example {1, -2, 3} gives "1 -2 3". An empty vector gives "".
std::string LineText(const std::vector<std::int32_t>& Values) {
    std::string Text;
    for (const std::int32_t V : Values) {
        Text += (Text.empty() ? "" : " ") + std::to_string(V);
    }
    return Text;
}

// Writes each value as its decimal text and passes the texts to TestSupport::Calculated, which
// produces the calculation that FindRule takes.
Zelvanor2Impl1::TCalculation CalculatedValues(const std::vector<std::int32_t>& Values) {
    std::vector<std::string> Texts;
    Texts.reserve(Values.size());
    for (const std::int32_t V : Values) {
        Texts.push_back(std::to_string(V));
    }
    return TestSupport::Calculated(Texts);
}

// The evaluator itself, on texts written by hand: it reads them as written, from the left, with
// powers first, and refuses what is not a formula.
struct TReadingCase {
    const char* Name;
    const char* Text;
    // The point at which Read evaluates Text.
    int X;
    // The value, or nothing where the text is to be refused.
    std::optional<TRational> Value;
};

class FormulaReading : public testing::TestWithParam<TReadingCase> {};

// Text, X and the expected value come from the case. The known values F(1) = 32 and F(2) = 6 are
// the same for every case.
TEST_P(FormulaReading, ReadsAsWritten) {
    const TReadingCase& Case = GetParam();
    // Read looks up F(X-k) in these values, so F(3) and later values are unknown. For example,
    // "F(X-2) + 5" at X = 3 reads F(1) and gives 37.
    const TKnown Known{32, 6};
    std::optional<TRational> Value;
    // Read signals a refused text by throwing TUnreadable. Mapping that to nullopt lets a refusal
    // compare equal to a case that expects nothing. Any other exception still escapes and fails
    // the test.
    try {
        Value = Read(Case.Text, Case.X, Known);
    } catch (const TUnreadable&) {
        Value = std::nullopt;
    }
    EXPECT_EQ(Value, Case.Value);
}

// Worked values at X = 2 with F(1) = 32: reading from the left, (X+3)/2*X*F(X-1) is 5/2*2*32 =
// 160. With the parenthesised denominator it is 5/4*32 = 40. At X = 3, -4/3 + 9/2 - 3 = 1/6.
// "-2^X" at X = 2 gives -4 because the power binds before the minus. "2X" is refused because
// nothing is implied between a number and X. Each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormulaReading,
    testing::Values(TReadingCase{"ProductAfterADivisionMultiplies", "(X+3)/2*X*F(X-1)", 2, TRational(160)},
                    TReadingCase{"ParenthesisedDenominator", "(X+3)/(2*X)*F(X-1)", 2, TRational(40)},
                    TReadingCase{"PowerBeforeProduct", "-1/3*(-2)^(X-1) + 1/2*X^2 - X", 3, TRational(1, 6)},
                    TReadingCase{"LeadingMinusBeforePower", "-2^X", 2, TRational(-4)},
                    TReadingCase{"PrintWithRaisedPower",
                                 "\u22121/3\u00b7(\u22122)\u207d\u02e3\u207b\u00b9\u207e + 1/2\u00b7X\u00b2 \u2212 X",
                                 3, TRational(1, 6)},
                    TReadingCase{"RaisedX", "3\u00b72\u02e3", 4, TRational(48)},
                    TReadingCase{"EarlierValue", "F(X-2) + 5", 3, TRational(37)},
                    TReadingCase{"ValueNotYetKnown", "F(X)", 3, std::nullopt},
                    TReadingCase{"NothingImplicit", "2X", 3, std::nullopt},
                    TReadingCase{"DivisionByZero", "1/(X-3)", 3, std::nullopt},
                    TReadingCase{"UnclosedParenthesis", "(X+1", 3, std::nullopt},
                    TReadingCase{"Words", "X f\xC3\xBCr X", 3, std::nullopt}),
    [](const testing::TestParamInfo<TReadingCase>& Info) { return std::string(Info.param.Name); });

// Lines of every family typed by hand, among them one whose factor's denominator is a product.
struct TLineCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    // The family that FindRule must report for Values.
    TRuleFamily Family;
};

class RuleTextLine : public testing::TestWithParam<TLineCase> {};

// ASSERT_TRUE stops the test before an empty optional is dereferenced. TextFault returns an empty
// string when every text of the rule agrees with the values and with the rule's next ones.
// Otherwise it returns a description of the disagreement.
TEST_P(RuleTextLine, EveryTextGivesTheValuesAndTheNextOnes) {
    const TLineCase& Case = GetParam();
    const std::optional<TRule> Rule = Zelvanor2Impl1::FindRule(CalculatedValues(Case.Values));
    ASSERT_TRUE(Rule);
    EXPECT_EQ(Rule->Family, Case.Family);
    EXPECT_EQ(TextFault(*Rule, Case.Values), "");
}

// For DenominatorAProduct the ratio F(X)/F(X-1) is (X+3)/(2X): 5/4, then 1, then 7/8, which gives
// 40, 40, 35. For DenominatorASum it is (4X-2)/(X+1), so X = 3 gives 10/4 and 2*5/2 = 5. TwoSteps
// adds 2 at even X and doubles at odd X: 1, 3, 6, 8, 16.
INSTANTIATE_TEST_SUITE_P(
    Lines, RuleTextLine,
    testing::Values(
        TLineCase{"DenominatorAProduct", {32, 40, 40, 35, 28, 21, 15}, TRuleFamily::H2},
        TLineCase{"DenominatorAProductNumeratorNegative", {729, -972, 1080, -1080, 1008, -896, 768}, TRuleFamily::H2},
        TLineCase{"DenominatorASum", {1, 2, 5, 14, 42, 132, 429}, TRuleFamily::H2},
        TLineCase{"FactorOverAWholeNumber", {4, 6, 12, 30, 90, 315, 1260}, TRuleFamily::H1},
        TLineCase{"Factorials", {1, 2, 6, 24, 120, 720, 5040}, TRuleFamily::H1},
        TLineCase{"Doubling", {3, 6, 12, 24, 48, 96, 192}, TRuleFamily::G},
        TLineCase{"ClosedFormShifted", {1, 2, 4, 8, 16, 32, 64, 128}, TRuleFamily::G},
        TLineCase{"ClosedFormWithConstant", {1, 3, 7, 15, 31, 63, 127}, TRuleFamily::A1},
        TLineCase{"ClosedFormNegativeBase", {2, -1, 5, -7, 17, -31, 65}, TRuleFamily::A1},
        TLineCase{"Fibonacci", {1, 1, 2, 3, 5, 8, 13}, TRuleFamily::L2},
        TLineCase{"Tribonacci", {1, 1, 2, 4, 7, 13, 24, 44}, TRuleFamily::L3},
        TLineCase{"TwoArithmetic", {1, 10, 2, 20, 3, 30, 4}, TRuleFamily::IA},
        TLineCase{"TwoGeometric", {1, 3, 2, 9, 4, 27, 8}, TRuleFamily::IG},
        TLineCase{"PowerAndSquare", {3, 8, 17, 32, 57, 100, 177}, TRuleFamily::P},
        TLineCase{"PowerNegativeBase", {-1, 8, 1, 32, -7, 100, -79}, TRuleFamily::P},
        TLineCase{"PowerShifted", {3, 12, 41, 144, 537, 2084, 8241}, TRuleFamily::P},
        TLineCase{"TwoSteps", {1, 3, 6, 8, 16, 18, 36}, TRuleFamily::T}),
    [](const testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

// The check itself fails where a text says other than the rule does: a next value changed, a
// coefficient changed, or the two steps of an interleaved rule swapped.
struct TMisleadingCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    // Alters a rule that FindRule found, so that at least one of its texts no longer matches its
    // values or its next ones.
    std::function<void(TRule&)> Change;
};

class MisleadingRuleText : public testing::TestWithParam<TMisleadingCase> {};

// The first check confirms that the unaltered rule passes. A fault found after Change can then
// only come from the alteration.
TEST_P(MisleadingRuleText, IsFound) {
    std::optional<TRule> Rule = Zelvanor2Impl1::FindRule(CalculatedValues(GetParam().Values));
    ASSERT_TRUE(Rule);
    ASSERT_EQ(TextFault(*Rule, GetParam().Values), "");
    GetParam().Change(*Rule);
    EXPECT_NE(TextFault(*Rule, GetParam().Values), "");
}

// Each alteration touches one field of the found rule: a continued value, a coefficient, the
// factor's C, the order of the two interleaved coefficients, or the power's shift. The rule is
// taken from a line where that field matters.
INSTANTIATE_TEST_SUITE_P(
    Changes, MisleadingRuleText,
    testing::Values(TMisleadingCase{"NextValue", {1, 1, 2, 3, 5, 8, 13}, [](TRule& Rule) { Rule.Next[1] += 1; }},
                    TMisleadingCase{
                        "Coefficient", {1, 3, 7, 15, 31, 63, 127}, [](TRule& Rule) { Rule.Coefficients[1] = 2; }},
                    TMisleadingCase{"Factor", {32, 40, 40, 35, 28, 21, 15}, [](TRule& Rule) { Rule.Factor.C = 1; }},
                    TMisleadingCase{"StepsSwapped",
                                    {1, 10, 2, 20, 3, 30, 4},
                                    [](TRule& Rule) { std::swap(Rule.Coefficients[0], Rule.Coefficients[1]); }},
                    TMisleadingCase{"Power", {3, 8, 17, 32, 57, 100, 177}, [](TRule& Rule) { Rule.Power.Shift += 1; }}),
    [](const testing::TestParamInfo<TMisleadingCase>& Info) { return std::string(Info.param.Name); });

// Rules of one family from random parameters: F(1) .. F(Count) exactly, or nothing where the
// parameters leave the family.
using TGenerator = std::function<std::optional<std::vector<TRational>>(std::mt19937&, int)>;

// The range is closed at both ends. A new distribution is built on each call, so only the engine
// carries state, and the order of the calls fixes the numbers drawn for a given seed.
std::int32_t Uniform(std::mt19937& Random, std::int32_t Low, std::int32_t High) {
    return std::uniform_int_distribution<std::int32_t>(Low, High)(Random);
}

// p/q with p in Low .. High and q in 1 .. Denominators.
TRational Fraction(std::mt19937& Random, std::int32_t Low, std::int32_t High, std::int32_t Denominators) {
    // P is drawn in its own statement so that it is always drawn before q. Two draws inside one
    // argument list would be evaluated in an unspecified order. Because q is at least 1, the
    // fraction never has a zero denominator.
    const std::int32_t P = Uniform(Random, Low, High);
    return TRational(P, Uniform(Random, 1, Denominators));
}

// F(X) from the earlier values, at X; the first Initial values are random.
std::vector<TRational> Recurrence(std::mt19937& Random, int Count, int Order,
                                  const std::function<TRational(const TKnown&, int)>& Step) {
    // Exactly Count values are produced. The first Order values are random whole numbers from -30
    // to 30. Each later value comes from Step, which sees F(1) .. F(X-1) only.
    std::vector<TRational> F;
    for (int X = 1; X <= Count; ++X) {
        F.push_back(X <= Order ? TRational(Uniform(Random, -30, 30)) : Step(F, X));
    }
    return F;
}

// Gives F(X-k) from the 0-based vector; for example, X = 5 and k = 2 read index 2, which is F(3).
// The caller must keep X - k at 1 or above.
TRational Back(const TKnown& F, int X, int k) { return F[static_cast<std::size_t>(X - k - 1)]; }

// A may be zero or negative. This generator never returns nothing.
std::optional<std::vector<TRational>> Geometric(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -6, 6, 3);
    return Recurrence(Random, Count, 1, [A](const TKnown& F, int X) { return A * Back(F, X, 1); });
}

std::optional<std::vector<TRational>> Affine(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -5, 5, 2);
    const TRational B = Fraction(Random, -9, 9, 2);
    return Recurrence(Random, Count, 1, [A, B](const TKnown& F, int X) { return A * Back(F, X, 1) + B; });
}

// (aX+b)/(cX+d)*F(X-1); c = 0 for H1, and a product cX over it often for H2.
std::optional<std::vector<TRational>> Factor(std::mt19937& Random, int Count, bool Denominator) {
    // For H1, C is 0 and D is 1 .. 4, so the denominator is a nonzero constant. For H2, D is 0
    // about one time in three, which leaves the plain product cX as the denominator.
    const std::int32_t A = Uniform(Random, -4, 4);
    const std::int32_t B = Uniform(Random, -8, 8);
    const std::int32_t C = Denominator ? Uniform(Random, 1, 4) : 0;
    const std::int32_t D =
        Denominator ? (Uniform(Random, 0, 2) == 0 ? 0 : Uniform(Random, -8, 8)) : Uniform(Random, 1, 4);
    // The step divides by cX + d at every X from 2 to Count, so any zero there rejects the
    // parameters. For example, C = 2 and D = -6 vanish at X = 3. X = 1 is a random start value and
    // is never divided.
    for (int X = 2; X <= Count; ++X) {
        if (C * X + D == 0) {
            return std::nullopt;
        }
    }
    // A*X+B may vanish, which leaves every later value zero. Such lines are still produced.
    return Recurrence(Random, Count, 1, [=](const TKnown& F, int X) {
        return TRational(A * X + B) / TRational(C * X + D) * Back(F, X, 1);
    });
}

std::optional<std::vector<TRational>> Linear2(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -4, 4, 2);
    const TRational B = Fraction(Random, -4, 4, 2);
    // Two random start values. From X = 3 each value depends on the two before it.
    return Recurrence(Random, Count, 2,
                      [A, B](const TKnown& F, int X) { return A * Back(F, X, 1) + B * Back(F, X, 2); });
}

std::optional<std::vector<TRational>> Affine2(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -4, 4, 2);
    const TRational B = Fraction(Random, -4, 4, 2);
    const TRational C = Fraction(Random, -9, 9, 2);
    return Recurrence(Random, Count, 2,
                      [A, B, C](const TKnown& F, int X) { return A * Back(F, X, 1) + B * Back(F, X, 2) + C; });
}

std::optional<std::vector<TRational>> Linear3(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -3, 3, 2);
    const TRational B = Fraction(Random, -3, 3, 2);
    const TRational C = Fraction(Random, -3, 3, 2);
    // Three random start values, then each value combines the three before it.
    return Recurrence(Random, Count, 3, [A, B, C](const TKnown& F, int X) {
        return A * Back(F, X, 1) + B * Back(F, X, 2) + C * Back(F, X, 3);
    });
}

// Two sequences at odd and at even X, arithmetic (IA) or geometric (IG).
std::optional<std::vector<TRational>> Interleaved(std::mt19937& Random, int Count, bool Geometric) {
    // Geometric steps allow denominators up to 3, arithmetic steps up to 2.
    const TRational A = Fraction(Random, -9, 9, Geometric ? 3 : 2);
    const TRational B = Fraction(Random, -9, 9, Geometric ? 3 : 2);
    // A applies at odd X and B at even X. Each value reads F(X-2), so the odd and the even
    // positions form two independent sequences started by F(1) and F(2).
    return Recurrence(Random, Count, 2, [A, B, Geometric](const TKnown& F, int X) {
        const TRational& Step = X % 2 == 1 ? A : B;
        // Both branches are converted to TRational so that the conditional operator's operands
        // share one type.
        return Geometric ? TRational(Step * Back(F, X, 2)) : TRational(Back(F, X, 2) + Step);
    });
}

// a*F(X-1) + b at even X, c*F(X-1) + d at odd X.
std::optional<std::vector<TRational>> TwoSteps(std::mt19937& Random, int Count) {
    const TRational A = Fraction(Random, -3, 3, 2);
    const TRational B = Fraction(Random, -9, 9, 2);
    const TRational C = Fraction(Random, -3, 3, 2);
    const TRational D = Fraction(Random, -9, 9, 2);
    // X = 1 is random, so X = 2 is the first step and uses A and B. Odd X from 3 on use C and D.
    return Recurrence(Random, Count, 1, [=](const TKnown& F, int X) {
        return X % 2 == 0 ? A * Back(F, X, 1) + B : C * Back(F, X, 1) + D;
    });
}

// a*b^X + c*X^2 + d*X + e.
std::optional<std::vector<TRational>> PowerPlusPolynomial(std::mt19937& Random, int Count) {
    // The base's size is 2 .. 10 and its sign is random.
    const std::int32_t Base = Uniform(Random, 2, 10) * (Uniform(Random, 0, 1) == 0 ? 1 : -1);
    // About one time in three, A is divided by the base, so the power term equals a*b^(X-1).
    const TRational A = Fraction(Random, -5, 5, 3) / (Uniform(Random, 0, 2) == 0 ? Base : 1);
    const TRational C = Fraction(Random, -5, 5, 2);
    const TRational D = Fraction(Random, -20, 20, 2);
    const TRational E = Fraction(Random, -50, 50, 3);
    std::vector<TRational> F;
    // Power starts at A and is multiplied by Base before each use, so at X it holds A*Base^X. For
    // example, A = 1/2 and Base = -2 give -1, 2, -4.
    TRational Power = A;
    for (int X = 1; X <= Count; ++X) {
        Power *= Base;
        F.push_back(Power + C * X * X + D * X + E);
    }
    return F;
}

struct TFamilyCase {
    const char* Name;
    TRuleFamily Family;
    // Returns F(1) .. F(Count), or nothing where the drawn parameters leave the family.
    TGenerator Generate;
};

// The given values as whole 32-bit numbers, all values scaled by the least common multiple of the
// given ones' denominators; nothing where a given value leaves the range.
std::optional<std::pair<std::vector<std::int32_t>, std::vector<TRational>>> Scaled(const std::vector<TRational>& F,
                                                                                   int N) {
    // Only the N given values set the scale. For example, 1/2 and 1/3 give Scale 6 and the values
    // 3 and 2.
    TInteger Scale = 1;
    for (int X = 1; X <= N; ++X) {
        Scale =
            boost::multiprecision::lcm(Scale, boost::multiprecision::denominator(F[static_cast<std::size_t>(X - 1)]));
    }
    std::vector<std::int32_t> Given;
    std::vector<TRational> Next;
    for (int X = 1; X <= static_cast<int>(F.size()); ++X) {
        const TRational Value = F[static_cast<std::size_t>(X - 1)] * TRational(Scale);
        // Continued values get the same scale but are not range-checked and may still be
        // fractions. They are kept as rationals for comparison with the rule's next ones.
        if (X > N) {
            Next.push_back(Value);
        } else if (Value > std::numeric_limits<std::int32_t>::max() ||
                   Value < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        } else {
            // After scaling every given value is whole, so its numerator is its value.
            Given.push_back(static_cast<std::int32_t>(boost::multiprecision::numerator(Value)));
        }
    }
    return std::pair{Given, Next};
}

class RuleTextFamily : public testing::TestWithParam<TFamilyCase> {};

// Of many random rules of the family, every one that the search finds (of the family or of another
// that fits the values) has texts that give the values and the next ones; of those of the family,
// the next ones are the generator's.
TEST_P(RuleTextFamily, EveryTextGivesTheValuesAndTheNextOnes) {
    const TFamilyCase& Case = GetParam();
    // Adding the family to the seed gives each family its own draws, and these are the same on
    // every run.
    std::mt19937 Random(20261218 + static_cast<unsigned>(Case.Family));
    constexpr int Trials = 1500;
    int Found = 0;
    int OfTheFamily = 0;
    int Faults = 0;
    for (int i = 0; i < Trials; ++i) {
        // L3 always gets 8 given values; the other families alternate between 7 and 8.
        const int N = Case.Family == TRuleFamily::L3 || i % 2 == 1 ? 8 : 7;
        // ContinuedCount extra values are generated, so that the generator's continuation can be
        // compared with the rule's next ones.
        const std::optional<std::vector<TRational>> F = Case.Generate(Random, N + Zelvanor2Impl1::ContinuedCount);
        // Trials whose parameters leave the family, or whose scaled given values leave the 32-bit
        // range, are skipped without being counted.
        const auto Line = F ? Scaled(*F, N) : std::nullopt;
        if (!Line) {
            continue;
        }
        const auto& [Given, Next] = *Line;
        const std::optional<TRule> Rule = Zelvanor2Impl1::FindRule(CalculatedValues(Given));
        if (!Rule) {
            continue;
        }
        ++Found;
        if (Rule->Family == Case.Family) {
            ++OfTheFamily;
            // std::equal takes its length from Next, so Rule->Next must hold at least
            // ContinuedCount values. Rules of another family are not compared here, because a
            // different rule that fits the same given values may continue differently.
            EXPECT_TRUE(std::equal(Next.begin(), Next.end(), Rule->Next.begin())) << LineText(Given);
        }
        // Only the first five faults are reported, to keep the output short. Faults still counts
        // all of them for the final check.
        if (const std::string Fault = TextFault(*Rule, Given); !Fault.empty() && ++Faults <= 5) {
            ADD_FAILURE() << LineText(Given) << ": " << Fault;
        }
    }
    std::printf("%s: %d of %d lines with a rule, %d of them of the family\n", Case.Name, Found, Trials, OfTheFamily);
    EXPECT_EQ(Faults, 0) << "of " << Found;
    // At least half of all trials, 750 of 1500, must give a rule of the family itself. This fails
    // a generator whose lines are mostly skipped or found under other families.
    EXPECT_GE(OfTheFamily, Trials / 2);
}

// The Factor and Interleaved generators take a third argument. The lambdas fix that argument so
// each one fits TGenerator.
INSTANTIATE_TEST_SUITE_P(
    Families, RuleTextFamily,
    testing::Values(TFamilyCase{"G", TRuleFamily::G, Geometric}, TFamilyCase{"A1", TRuleFamily::A1, Affine},
                    TFamilyCase{"H1", TRuleFamily::H1,
                                [](std::mt19937& Random, int Count) { return Factor(Random, Count, false); }},
                    TFamilyCase{"L2", TRuleFamily::L2, Linear2},
                    TFamilyCase{"H2", TRuleFamily::H2,
                                [](std::mt19937& Random, int Count) { return Factor(Random, Count, true); }},
                    TFamilyCase{"IA", TRuleFamily::IA,
                                [](std::mt19937& Random, int Count) { return Interleaved(Random, Count, false); }},
                    TFamilyCase{"IG", TRuleFamily::IG,
                                [](std::mt19937& Random, int Count) { return Interleaved(Random, Count, true); }},
                    TFamilyCase{"A2", TRuleFamily::A2, Affine2}, TFamilyCase{"P", TRuleFamily::P, PowerPlusPolynomial},
                    TFamilyCase{"T", TRuleFamily::T, TwoSteps}, TFamilyCase{"L3", TRuleFamily::L3, Linear3}),
    [](const testing::TestParamInfo<TFamilyCase>& Info) { return std::string(Info.param.Name); });

// Print's notation of the lines beside the rule's: names keep their hyphens, a minus becomes
// U+2212, and a power keeps its caret for the sheet to raise.
struct TPrintCase {
    const char* Name;
    const char* Text;
    // The expected result of PrintNotation for Text.
    const char* Printed;
};

class PrintNotationTable : public testing::TestWithParam<TPrintCase> {};

TEST_P(PrintNotationTable, WritesAsPrintDoes) {
    EXPECT_EQ(Zelvanor2Impl1::PrintNotation(GetParam().Text), GetParam().Printed);
}

// A hyphen between word characters is kept, including one before a digit as in "n-2" or one after
// a non-ASCII letter. A minus in a formula, or after a sign such as U+2260, becomes U+2212, and
// each * becomes U+00B7. A trailing caret with nothing to raise is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintNotationTable,
    testing::Values(TPrintCase{"Closed", "F(X) = -3*2^(X-1) - 1", "F(X) = \u22123\u00b72^(X\u22121) \u2212 1"},
                    TPrintCase{"Factor", "(-X+5)/(2*X)*F(X-1)", "(\u2212X+5)/(2\u00b7X)\u00b7F(X\u22121)"},
                    TPrintCase{"Powers", "2^X + X^2", "2^X + X^2"},
                    TPrintCase{"Hyphen", "Fibonacci-Folge", "Fibonacci-Folge"},
                    TPrintCase{"HyphenBeforeANumber", "Thue-Morse-Folge n-2", "Thue-Morse-Folge n-2"},
                    TPrintCase{"HyphenAfterAnAccentedLetter", "Gr\u00f6\u00dfe-2", "Gr\u00f6\u00dfe-2"},
                    TPrintCase{"MinusAfterASign", "\u2260-2", "\u2260\u22122"},
                    TPrintCase{"CaretAtTheEnd", "X^", "X^"}),
    [](const testing::TestParamInfo<TPrintCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
