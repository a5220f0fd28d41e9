// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The analysis over whole families of sequences rather than single cases: for every member it
// returns, and every continuation it shows is the one its own rule, or the polynomial, gives.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/Rule.h"
#include "tests/calculator/RecordingHost.h"
#include "tests/calculator/RuleCheck.h"

namespace {

using Zelvanor2Impl1::TRational;
using TValues = std::vector<std::int32_t>;

// What is wrong with the analysis of the values, or an empty text.
std::string AnalysisFault(const TValues& Values) {
    std::vector<std::string> Texts;
    for (const std::int32_t V : Values) {
        Texts.push_back(std::to_string(V));
    }
    try {
        const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::Analyse(TestSupport::Calculated(Texts));
        if (TRational(Analysis.Next) != TestSupport::PolynomialNext(Values)) {
            return "the polynomial's next value is wrong";
        }
        return Analysis.Rule ? TestSupport::RuleFault(Values, *Analysis.Rule) : std::string();
    } catch (const std::exception& Error) {
        return std::string("throws ") + Error.what();
    }
}

std::string Text(const TValues& Values) {
    std::string Result;
    for (const std::int32_t V : Values) {
        Result += std::to_string(V) + ' ';
    }
    return Result;
}

// Checks every member of a family and reports the first few faults with their values.
class TFamilyCheck {
public:
    void operator()(const TValues& Values) {
        ++Members;
        if (const std::string Fault = AnalysisFault(Values); !Fault.empty() && ++Faults <= 5) {
            ADD_FAILURE() << Text(Values) << ": " << Fault;
        }
    }
    ~TFamilyCheck() {
        EXPECT_EQ(Faults, 0) << "of " << Members;
        EXPECT_GT(Members, 0);
    }

private:
    int Members = 0;
    int Faults = 0;
};

// The values of F(1) .. F(N) as whole 32-bit numbers, the rationals scaled by the least common
// multiple of their denominators; nothing if they leave the range.
std::optional<TValues> Whole(const std::vector<TRational>& F) {
    Zelvanor2Impl1::TInteger Scale = 1;
    for (const TRational& V : F) {
        Scale = boost::multiprecision::lcm(Scale, boost::multiprecision::denominator(V));
    }
    TValues Values;
    for (const TRational& V : F) {
        const TRational Scaled = V * TRational(Scale);
        if (Scaled > std::numeric_limits<std::int32_t>::max() || Scaled < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        }
        Values.push_back(static_cast<std::int32_t>(boost::multiprecision::numerator(Scaled)));
    }
    return Values;
}

// F(X) = (aX+b)/(cX+d) * F(X-1) for every sign pattern of small a, b, c, d, the factor's
// denominator negative, positive or changing sign among the values or after them (d reaches far
// enough for cX + d to be negative at F(N+1) .. F(N+3) without a pole at a whole X).
TEST(RuleProperty, FactorsOfEverySignPattern) {
    TFamilyCheck Check;
    for (const int N : {7, 8}) {
        for (int A = -3; A <= 3; ++A) {
            for (int B = -3; B <= 3; ++B) {
                for (int C = -3; C <= 3; ++C) {
                    for (int D = -27; D <= 27; ++D) {
                        std::vector<TRational> F{1};
                        for (int X = 2; X <= N && !F.empty(); ++X) {
                            if (C * X + D == 0) {
                                F.clear();
                            } else {
                                F.push_back(TRational(A * X + B) / (C * X + D) * F.back());
                            }
                        }
                        if (const auto Values = F.empty() ? std::nullopt : Whole(F)) {
                            Check(*Values);
                        }
                    }
                }
            }
        }
    }
}

// (-1)^X * (a + bX) and a * (-r)^(X-1) + c: the alternating arithmetic and geometric sequences.
TEST(RuleProperty, AlternatingSequences) {
    TFamilyCheck Check;
    for (const int N : {7, 8}) {
        for (int A = -40; A <= 40; ++A) {
            for (int B = -9; B <= 9; ++B) {
                TValues Values;
                for (int X = 1; X <= N; ++X) {
                    Values.push_back((X % 2 == 0 ? 1 : -1) * (A + B * X));
                }
                Check(Values);
            }
        }
        for (int A = -6; A <= 6; ++A) {
            for (int R = 1; R <= 9; ++R) {
                for (int C = -3; C <= 3; ++C) {
                    TValues Values;
                    std::int32_t Power = 1;
                    for (int X = 1; X <= N; ++X, Power *= -R) {
                        Values.push_back(A * Power + C);
                    }
                    Check(Values);
                }
            }
        }
    }
}

// Seven and eight values of a small range at random, where rules of every family turn up by chance.
TEST(RuleProperty, RandomSmallValues) {
    TFamilyCheck Check;
    std::mt19937 Random(20261217);
    std::uniform_int_distribution<std::int32_t> Value(-4, 4);
    for (int i = 0; i < 20000; ++i) {
        TValues Values(i % 2 == 0 ? 7 : 8);
        for (std::int32_t& V : Values) {
            V = Value(Random);
        }
        Check(Values);
    }
}

// The new families from random parameters. Each generator gives F(1) .. F(N+5) exactly, or nothing
// where its parameters are a case of a simpler family or leave the values undetermined (which the
// family's conditions exclude), or where a given value is not a whole 32-bit number.
using TGenerator = std::optional<std::vector<TRational>> (*)(std::mt19937& Random, int Count);

std::int32_t Uniform(std::mt19937& Random, std::int32_t Low, std::int32_t High) {
    return std::uniform_int_distribution<std::int32_t>(Low, High)(Random);
}

// a*b^X + c*X^2 + d*X + e with a = p/q.
std::optional<std::vector<TRational>> PowerPlusPolynomial(std::mt19937& Random, int Count) {
    std::int32_t Base = Uniform(Random, 2, 10) * (Uniform(Random, 0, 1) == 0 ? 1 : -1);
    const TRational A(Uniform(Random, -5, 5), Uniform(Random, 1, 3));
    const TRational C(Uniform(Random, -5, 5), Uniform(Random, 1, 2));
    const TRational D(Uniform(Random, -20, 20), Uniform(Random, 1, 2));
    const TRational E = Uniform(Random, -50, 50);
    if (A == 0 || (C == 0 && D == 0)) {
        return std::nullopt;
    }
    std::vector<TRational> F;
    TRational Power = A;
    for (int X = 1; X <= Count; ++X) {
        Power *= Base;
        F.push_back(Power + C * X * X + D * X + E);
    }
    return F;
}

// F(X) = p*F(X-1) + q at even X, r*F(X-1) + s at odd X.
std::optional<std::vector<TRational>> TwoSteps(std::mt19937& Random, int Count) {
    const TRational P(Uniform(Random, -3, 3), Uniform(Random, 1, 2));
    const TRational Q = Uniform(Random, -9, 9);
    const TRational R(Uniform(Random, -3, 3), Uniform(Random, 1, 2));
    const TRational S = Uniform(Random, -9, 9);
    if (P == 0 || R == 0 || (P == R && Q == S)) {
        return std::nullopt;
    }
    std::vector<TRational> F{TRational(Uniform(Random, -20, 20))};
    for (int X = 2; X <= Count; ++X) {
        F.push_back(X % 2 == 0 ? P * F.back() + Q : R * F.back() + S);
    }
    if (F[0] == F[2] || F[1] == F[3]) {
        return std::nullopt;
    }
    return F;
}

// Two arithmetic sequences, or two geometric ones, at odd and at even X.
std::optional<std::vector<TRational>> Interleaved(std::mt19937& Random, int Count) {
    const bool Geometric = Uniform(Random, 0, 1) == 1;
    const TRational U = Uniform(Random, -30, 30);
    const TRational V = Uniform(Random, -30, 30);
    const TRational A(Uniform(Random, -9, 9), Geometric ? Uniform(Random, 1, 2) : 1);
    const TRational B(Uniform(Random, -9, 9), Geometric ? Uniform(Random, 1, 2) : 1);
    if (Geometric ? U == 0 || V == 0 || A == 0 || B == 0 || A == B : A == 0 && B == 0) {
        return std::nullopt;
    }
    std::vector<TRational> F{U, V};
    for (int X = 3; X <= Count; ++X) {
        const TRational Step = X % 2 == 1 ? A : B;
        const TRational Before = F[static_cast<std::size_t>(X - 3)];
        F.push_back(Geometric ? TRational(Before * Step) : TRational(Before + Step));
    }
    return F;
}

struct TFamilyCase {
    const char* Name;
    TGenerator Generate;
    // The parameter count of the generator's family.
    int ParameterCount;
};

class NewFamilyProperty : public testing::TestWithParam<TFamilyCase> {};

Zelvanor2Impl1::TCalculation CalculatedValues(const TValues& Values) {
    std::vector<std::string> Texts;
    for (const std::int32_t V : Values) {
        Texts.push_back(std::to_string(V));
    }
    return TestSupport::Calculated(Texts);
}

// Members of the family are found, with the family's own continuation once five further values
// rule out every other reading; without them a rule that goes on otherwise is at most as complex.
// The same values with one of them one off give no rule that continues like the family.
TEST_P(NewFamilyProperty, FindsTheFamilyAndNotItsNearMisses) {
    const TFamilyCase& Case = GetParam();
    std::mt19937 Random(20261218);
    int Members = 0;
    int NearMisses = 0;
    for (int i = 0; i < 3000; ++i) {
        const int N = i % 2 == 0 ? 7 : 8;
        const auto F = Case.Generate(Random, N + 5);
        if (!F) {
            continue;
        }
        const std::vector<TRational> Given(F->begin(), F->begin() + N);
        const auto Values = Whole(Given);
        const bool AllWhole = std::all_of(
            F->begin(), F->end(), [](const TRational& V) { return boost::multiprecision::denominator(V) == 1; });
        if (!Values || !AllWhole || TRational((*Values)[0]) != Given[0]) {
            continue;
        }
        const int Degree = TestSupport::PolynomialDegree(*Values);
        if (Degree <= N - 3 && Degree + 1 <= Case.ParameterCount) {
            // The polynomial is as simple: no rule is shown.
            continue;
        }
        ++Members;
        const Zelvanor2Impl1::TCalculation Calculation = CalculatedValues(*Values);
        std::vector<Zelvanor2Impl1::TInteger> Checks;
        for (auto V = F->begin() + N; V != F->end(); ++V) {
            Checks.push_back(boost::multiprecision::numerator(*V));
        }
        const auto Checked = Zelvanor2Impl1::FindRule(Calculation, Checks);
        ASSERT_TRUE(Checked) << Text(*Values);
        EXPECT_TRUE(std::equal(Checked->Next.begin(), Checked->Next.end(), F->begin() + N)) << Text(*Values);
        EXPECT_EQ(TestSupport::RuleFault(*Values, *Checked), "") << Text(*Values);
        const auto Plain = Zelvanor2Impl1::FindRule(Calculation);
        if (Plain && !std::equal(Plain->Next.begin(), Plain->Next.end(), F->begin() + N)) {
            EXPECT_LE(Zelvanor2Impl1::RuleFamilyFacts(Plain->Family).ParameterCount, Case.ParameterCount)
                << Text(*Values);
        }
        TValues Missed = *Values;
        Missed[static_cast<std::size_t>(Uniform(Random, 0, N - 1))] += Uniform(Random, 0, 1) == 0 ? 1 : -1;
        const auto Miss = Zelvanor2Impl1::FindRule(CalculatedValues(Missed));
        if (Miss) {
            ++NearMisses;
            EXPECT_FALSE(std::equal(Miss->Next.begin(), Miss->Next.end(), F->begin() + N)) << Text(Missed);
            EXPECT_EQ(TestSupport::RuleFault(Missed, *Miss), "") << Text(Missed);
        }
    }
    EXPECT_GT(Members, 500);
    std::printf("%s: %d members, %d near misses with some other rule\n", Case.Name, Members, NearMisses);
}

INSTANTIATE_TEST_SUITE_P(Families, NewFamilyProperty,
                         testing::Values(TFamilyCase{"PowerPlusPolynomial", &PowerPlusPolynomial, 5},
                                         TFamilyCase{"TwoSteps", &TwoSteps, 5},
                                         TFamilyCase{"Interleaved", &Interleaved, 4}),
                         [](const testing::TestParamInfo<TFamilyCase>& Info) { return std::string(Info.param.Name); });

// How often the new families find a rule in random values, which no rule made: 100,000 sequences
// of seven values in -50 .. 50, and as many of the full 32-bit range. Every rule must still be
// right about the values; the new families may fit at most one sequence in 1,000 of the small
// range, and none of the full range.
TEST(RuleProperty, NewFamiliesRarelyFitRandomValues) {
    const auto IsNew = [](Zelvanor2Impl1::TRuleFamily Family) {
        using Zelvanor2Impl1::TRuleFamily;
        return Family == TRuleFamily::IA || Family == TRuleFamily::IG || Family == TRuleFamily::P ||
               Family == TRuleFamily::T;
    };
    std::mt19937 Random(4711);
    for (const bool FullRange : {false, true}) {
        const std::int32_t Low = FullRange ? std::numeric_limits<std::int32_t>::min() : -50;
        const std::int32_t High = FullRange ? std::numeric_limits<std::int32_t>::max() : 50;
        constexpr int Count = 100000;
        int Rules = 0;
        int NewRules = 0;
        for (int i = 0; i < Count; ++i) {
            TValues Values(7);
            for (std::int32_t& V : Values) {
                V = Uniform(Random, Low, High);
            }
            const auto Rule = Zelvanor2Impl1::FindRule(CalculatedValues(Values));
            if (Rule) {
                ++Rules;
                NewRules += IsNew(Rule->Family) ? 1 : 0;
                EXPECT_EQ(TestSupport::RuleFault(Values, *Rule), "") << Text(Values);
            }
        }
        std::printf("%s: %d of %d with a rule, %d of them of the new families\n",
                    FullRange ? "full range" : "-50 .. 50", Rules, Count, NewRules);
        EXPECT_LE(NewRules, FullRange ? 0 : Count / 1000);
    }
}

}  // namespace
