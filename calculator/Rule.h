// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/Continuation.h"
#include "calculator/ExactNumbers.h"

namespace Zelvanor2Impl1 {

// The families a simpler rule may come from, in the order they are tried; each holds for every X
// above its order (P, a closed form, for every X >= 1):
//   G   F(X) = a*F(X-1)                            a != 0
//   A1  F(X) = a*F(X-1) + b                        a != 0, b != 0
//   H1  F(X) = (aX+b)*F(X-1)                       a != 0
//   L2  F(X) = a*F(X-1) + b*F(X-2)                 b != 0
//   H2  F(X) = (aX+b)/(cX+d)*F(X-1)                c != 0, ad != bc, cX+d != 0 for whole X >= 2
//   IA  F(X) = F(X-2) + a for odd X,               a != 0 or b != 0
//       F(X) = F(X-2) + b for even X
//   IG  F(X) = a*F(X-2) for odd X,                 a != 0, b != 0, a != b
//       F(X) = b*F(X-2) for even X
//   A2  F(X) = a*F(X-1) + b*F(X-2) + c             b != 0, c != 0
//   P   F(X) = a*b^X + c*X^2 + d*X + e             b whole, 2 <= |b| <= 10, a != 0, c != 0 or d != 0
//   T   F(X) = a*F(X-1) + b for even X,            a != 0, c != 0, (a, b) != (c, d)
//       F(X) = c*F(X-1) + d for odd X
//   L3  F(X) = a*F(X-1) + b*F(X-2) + c*F(X-3)      c != 0
// IA and IG are the two kinds of two sequences interleaved, the values at odd and at even X each
// arithmetic or each geometric; T takes two steps in turn.
enum class TRuleFamily { G, A1, H1, L2, H2, IA, IG, A2, P, T, L3 };

inline constexpr int RuleFamilyCount = 11;

// What a family's rules look like, for the search and for their text.
struct TRuleFamilyFacts {
    TRuleFamily Family;
    // How many earlier values the rule's formula reaches back: 1, 2 or 3; 0 for P, which needs
    // none.
    int Order;
    // The number of values that determine a rule of the family: free coefficients plus initial
    // values.
    int ParameterCount;
    // H1 and H2: F(X-1) times a factor (aX+b)/(cX+d), not a sum of earlier values.
    bool HasFactor;
    // A1 and A2: a constant term, the last of the coefficients.
    bool HasConstant;
    // IA, IG and T: one formula for odd X and another for even X.
    bool ByParity;
};

// The facts of Family.
const TRuleFamilyFacts& RuleFamilyFacts(TRuleFamily Family);

// The factor (A*X + B) / (C*X + D) of F(X-1) in H1 and H2: all four whole and coprime, C*X + D's
// leading coefficient positive (H1: C = 0 and D > 0).
struct TRuleFactor {
    TInteger A;
    TInteger B;
    TInteger C;
    TInteger D;
};

// F(X) = Factor * Base^(X-1+Shift) + Constant, with Base -1 or |Base| >= 2 and no power of Base
// left in Factor (for Base -1: Factor > 0).
struct TClosedForm {
    TInteger Base;
    TInteger Factor;
    int Shift = 0;
    TInteger Constant;
};

// P's F(X) = Factor * Base^(X-1+Shift) + Square*X^2 + Linear*X + Constant, with 2 <= |Base| <= 10
// and no power of Base left in Factor's numerator or denominator; Square and Linear not both zero.
struct TPowerPlusPolynomial {
    TInteger Base;
    TRational Factor;
    int Shift = 0;
    TRational Square;
    TRational Linear;
    TRational Constant;
};

// How many of a rule's first values its record holds.
inline constexpr int RuleOpeningCount = 6;

struct TRule {
    TRuleFamily Family = TRuleFamily::G;
    // G, A1, L2, IA, IG, A2, T, L3: the coefficients a, b(, c, d) of the formula above, reduced
    // fractions; empty for H1, H2 and P.
    std::vector<TRational> Coefficients;
    // H1 and H2: the factor of F(X-1).
    TRuleFactor Factor;
    // P: its closed form.
    TPowerPlusPolynomial Power;
    // F(1) .. F(order), the given values the rule starts from; none for P.
    std::vector<std::int32_t> Initial;
    // The number of given values, 7 or 8.
    int N = 0;
    // F(N+1) .. F(N+ContinuedCount) by the rule, exactly.
    std::array<TRational, ContinuedCount> Next{};
    // F(1) .. F(RuleOpeningCount) by the rule, exactly: IA's and IG's texts show their two
    // sequences by these terms.
    std::vector<TRational> Opening;
    // Only for G and A1 with a whole base whose closed form has whole numbers.
    std::optional<TClosedForm> Closed;
};

// The rule to show beside the polynomial of Calculation, or nothing.
//
// A family yields a rule only on evidence: each X from its order + 1 to N gives one linear equation
// in its unknowns (H2 as (cX+d)*F(X) - (aX+b)*F(X-1) = 0); an equation that every rule of the
// family satisfies (all its entries zero) is void and left out. The informative equations but the
// last two must leave exactly one rule (H2: one up to a common factor) that meets the family's
// conditions, and that rule must satisfy the last two as well.
//
// IA, IG and T have two systems of such equations, one from the odd X and one from the even X,
// whose unknowns are apart (T: a and b at even X, c and d at odd X); the last equation of each is
// its evidence, and together they are the last two of all.
//
// P is found through the third differences of the values, which a rule of P makes a geometric
// sequence with ratio b: the values but the last two fix b and the rule, and the last two must
// agree.
//
// Of the rules found, the one with the smallest parameter count is the answer, but only if that
// count is smaller than the polynomial's: a polynomial of degree e counts as e+1 when e <= N-3 and
// is not counted otherwise. Of several rules with that count, the first in family order is the
// answer if they all continue with the same three values, and there is none if they do not.
//
// Pre: Calculation.N is 7 or 8 and Coefficients are those of the polynomial through Values[0..N-1]
// (highest power first), as a successful calculation leaves them; else std::invalid_argument for N.
std::optional<TRule> FindRule(const TCalculation& Calculation);

// The same, with values known beyond the fields: CheckValues[k] is F(N+1+k). A rule of a family
// that fits the fields but misses any check value is left out, as if its family had no rule, and
// the search goes on with the next family. No check values: as FindRule above.
std::optional<TRule> FindRule(const TCalculation& Calculation, std::span<const TInteger> CheckValues);

// F(1) .. F(Count) by the rule, from its initial values (P: from its closed form); fewer than the
// rule's order when Count is smaller. Pre: Rule is one FindRule gave, whose formula never divides
// by zero at a whole X >= 2.
std::vector<TRational> RuleValues(const TRule& Rule, int Count);

// The rule's own continuation, right after the fields: F(N+1) .. F(N+3).
TContinuation FieldsContinuation(const TRule& Rule);

// A value that a family's rule through all the other values gives in place of the one given.
struct TRuleRepair {
    TRuleFamily Family = TRuleFamily::G;
    // The X of the value, 1 for the first.
    int At = 0;
    // What the rule gives there, exactly; never the given value.
    TRational Value;
};

// For every family with at most MaxParameterCount parameters, the places X where the values F(1)
// .. F(Values.size()) but F(X) give a rule of the family as FindRule finds one (informative
// equations that leave one rule and the last two as its evidence), but the rule gives something
// else at X: for X among the first fifteen, the rule from the equations of the first fifteen that
// do not read F(X) (P's closed form, whose search reads every value, only for X beyond the first
// eight); for X beyond the first eight, also the rule through the first eight, where it misses
// exactly one value.
// The rule of a repair need not be the one FindRule gives for the repaired values.
// Pre: Values holds at least seven values.
std::vector<TRuleRepair> RuleRepairs(std::span<const std::int32_t> Values, int MaxParameterCount);

}  // namespace Zelvanor2Impl1
