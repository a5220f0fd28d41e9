// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What any rule the search shows must satisfy, checked apart from the search: it gives back every
// value after its initial ones by its own formula, continues with its own next values, meets its
// family's conditions and is simpler than the polynomial. Shared by the rule fuzzer and the rule's
// property tests.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculator/Rule.h"
#include "calculator/RuleText.h"

namespace TestSupport {

// The rule's formula for F(X), from the values before X; nothing where it would divide by zero.
inline std::optional<Zelvanor2Impl1::TRational> RuleValue(const Zelvanor2Impl1::TRule& Rule,
                                                          const std::vector<Zelvanor2Impl1::TRational>& F, int X) {
    using Zelvanor2Impl1::TRational;
    using Zelvanor2Impl1::TRuleFamily;
    const auto At = [&F](int Y) { return F.at(static_cast<std::size_t>(Y - 1)); };
    const auto& C = Rule.Coefficients;
    switch (Rule.Family) {
        case TRuleFamily::G:
            return C.at(0) * At(X - 1);
        case TRuleFamily::A1:
            return C.at(0) * At(X - 1) + C.at(1);
        case TRuleFamily::H1:
        case TRuleFamily::H2: {
            const Zelvanor2Impl1::TRuleFactor& W = Rule.Factor;
            if (W.C * X + W.D == 0) {
                return std::nullopt;
            }
            return TRational(W.A * X + W.B) / TRational(W.C * X + W.D) * At(X - 1);
        }
        case TRuleFamily::L2:
            return C.at(0) * At(X - 1) + C.at(1) * At(X - 2);
        case TRuleFamily::A2:
            return C.at(0) * At(X - 1) + C.at(1) * At(X - 2) + C.at(2);
        case TRuleFamily::L3:
            return C.at(0) * At(X - 1) + C.at(1) * At(X - 2) + C.at(2) * At(X - 3);
        case TRuleFamily::IA:
            return At(X - 2) + C.at(X % 2 == 1 ? 0 : 1);
        case TRuleFamily::IG:
            return C.at(X % 2 == 1 ? 0 : 1) * At(X - 2);
        case TRuleFamily::T:
            return X % 2 == 0 ? C.at(0) * At(X - 1) + C.at(1) : C.at(2) * At(X - 1) + C.at(3);
        case TRuleFamily::P: {
            const Zelvanor2Impl1::TPowerPlusPolynomial& P = Rule.Power;
            TRational Power = P.Factor;
            for (int k = 0; k < X - 1 + P.Shift; ++k) {
                Power *= TRational(P.Base);
            }
            for (int k = X - 1 + P.Shift; k < 0; ++k) {
                Power /= TRational(P.Base);
            }
            return Power + P.Square * X * X + P.Linear * X + P.Constant;
        }
    }
    return std::nullopt;
}

inline bool MeetsConditions(const Zelvanor2Impl1::TRule& Rule) {
    using Zelvanor2Impl1::TRuleFamily;
    const auto& C = Rule.Coefficients;
    const Zelvanor2Impl1::TRuleFactor& W = Rule.Factor;
    switch (Rule.Family) {
        case TRuleFamily::G:
            return C.size() == 1 && C[0] != 0;
        case TRuleFamily::A1:
            return C.size() == 2 && C[0] != 0 && C[1] != 0;
        case TRuleFamily::H1:
            return C.empty() && W.A != 0 && W.C == 0 && W.D > 0;
        case TRuleFamily::L2:
            return C.size() == 2 && C[1] != 0;
        case TRuleFamily::H2:
            return C.empty() && W.C > 0 && W.A * W.D != W.B * W.C;
        case TRuleFamily::A2:
            return C.size() == 3 && C[1] != 0 && C[2] != 0;
        case TRuleFamily::L3:
            return C.size() == 3 && C[2] != 0;
        case TRuleFamily::IA:
            return C.size() == 2 && (C[0] != 0 || C[1] != 0);
        case TRuleFamily::IG:
            return C.size() == 2 && C[0] != 0 && C[1] != 0 && C[0] != C[1];
        case TRuleFamily::T:
            return C.size() == 4 && C[0] != 0 && C[2] != 0 && (C[0] != C[2] || C[1] != C[3]);
        case TRuleFamily::P: {
            const Zelvanor2Impl1::TPowerPlusPolynomial& P = Rule.Power;
            const auto Magnitude = P.Base < 0 ? Zelvanor2Impl1::TInteger(-P.Base) : P.Base;
            const bool FactorFree = boost::multiprecision::numerator(P.Factor) % P.Base != 0 &&
                                    boost::multiprecision::denominator(P.Factor) % P.Base != 0;
            return C.empty() && Rule.Initial.empty() && Magnitude >= 2 && Magnitude <= 10 && P.Factor != 0 &&
                   FactorFree && (P.Square != 0 || P.Linear != 0);
        }
    }
    return false;
}

// The difference table of the values: row k holds the k-th differences.
inline std::vector<std::vector<Zelvanor2Impl1::TRational>> DifferenceRows(const std::vector<std::int32_t>& Values) {
    std::vector<std::vector<Zelvanor2Impl1::TRational>> Rows{{Values.begin(), Values.end()}};
    while (Rows.back().size() > 1) {
        const auto& Row = Rows.back();
        std::vector<Zelvanor2Impl1::TRational> Next;
        for (std::size_t i = 0; i + 1 < Row.size(); ++i) {
            Next.push_back(Row[i + 1] - Row[i]);
        }
        Rows.push_back(std::move(Next));
    }
    return Rows;
}

// The degree of the polynomial through the values: the number of difference rows until one is
// constant (zero values count as degree 0).
inline int PolynomialDegree(const std::vector<std::int32_t>& Values) {
    const auto Rows = DifferenceRows(Values);
    for (std::size_t Degree = 0;; ++Degree) {
        bool Constant = true;
        for (const auto& V : Rows[Degree]) {
            Constant = Constant && V == Rows[Degree].front();
        }
        if (Constant) {
            return static_cast<int>(Degree);
        }
    }
}

// F(N+1) of the polynomial through the values: the sum of the last entries of the difference rows.
inline Zelvanor2Impl1::TRational PolynomialNext(const std::vector<std::int32_t>& Values) {
    Zelvanor2Impl1::TRational Sum = 0;
    for (const auto& Row : DifferenceRows(Values)) {
        Sum += Row.back();
    }
    return Sum;
}

// What is wrong with the rule shown for the values, or an empty text.
inline std::string RuleFault(const std::vector<std::int32_t>& Values, const Zelvanor2Impl1::TRule& Rule) {
    const int N = static_cast<int>(Values.size());
    if (!MeetsConditions(Rule) || Rule.N != N) {
        return "rule breaks its family's conditions";
    }
    const Zelvanor2Impl1::TRuleFamilyFacts& Facts = Zelvanor2Impl1::RuleFamilyFacts(Rule.Family);
    const int Degree = PolynomialDegree(Values);
    if (Degree <= N - 3 && Facts.ParameterCount > Degree) {
        return "rule not simpler than the polynomial";
    }
    std::vector<Zelvanor2Impl1::TRational> F(Values.begin(), Values.begin() + Facts.Order);
    for (int i = 0; i < Facts.Order; ++i) {
        if (Rule.Initial.at(static_cast<std::size_t>(i)) != Values[static_cast<std::size_t>(i)]) {
            return "initial values differ";
        }
    }
    for (int X = Facts.Order + 1; X <= N + Zelvanor2Impl1::ContinuedCount; ++X) {
        const std::optional<Zelvanor2Impl1::TRational> Value = RuleValue(Rule, F, X);
        if (!Value) {
            return "rule divides by zero at X = " + std::to_string(X);
        }
        F.push_back(*Value);
        if (X <= N && F.back() != Values[static_cast<std::size_t>(X - 1)]) {
            return "rule misses a given value";
        }
        if (X > N && F.back() != Rule.Next.at(static_cast<std::size_t>(X - N - 1))) {
            return "next value is not the rule's";
        }
    }
    const std::vector<std::string> Lines = Zelvanor2Impl1::RuleLines(Rule);
    // A rule said in words has them in place of the formula.
    const std::string Summary = Zelvanor2Impl1::RuleSummary(Rule);
    const std::string Start = Zelvanor2Impl1::RuleInWords(Rule) ? std::string("Einfachere Regel: ") : Lines.front();
    const std::string& NextLine = Lines.at(Lines.size() - (Rule.Closed ? 2 : 1));
    const std::string Next = NextLine.substr(NextLine.rfind(" mit ") + 5);
    if (Summary.rfind(Start, 0) != 0 || Summary.size() < Next.size() ||
        Summary.compare(Summary.size() - Next.size(), Next.size(), Next) != 0) {
        return "one-line form differs from the rule's line";
    }
    const std::vector<Zelvanor2Impl1::TRational> Given = Zelvanor2Impl1::RuleValues(Rule, N);
    if (Given.size() != static_cast<std::size_t>(N) || !std::equal(Given.begin(), Given.end(), F.begin())) {
        return "RuleValues differs from the rule's formula";
    }
    return {};
}

}  // namespace TestSupport
