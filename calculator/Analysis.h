// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/Differences.h"
#include "calculator/KnownSequences.h"
#include "calculator/Rule.h"

namespace Zelvanor2Impl1 {

// Everything the views and zelvanor-cli show of one result, worked out once when the result is
// new, so that no view computes a part of it again or decides about it on its own.
struct TAnalysis {
    TCalculation Calculation;
    // F(N+1) of the polynomial.
    std::int64_t Next = 0;
    TDifferenceScheme Scheme;
    std::optional<TRule> Rule;
    // The rule's F(N+1) where it is not the polynomial's, so that a view marks it apart.
    std::optional<TRational> RuleNext;
    // The well-known sequences that have the values as terms, the first to show first.
    std::vector<TKnownMatch> Known;
    // The first named sequence's next term where it is neither the polynomial's nor the rule's.
    std::optional<TInteger> KnownNext;
};

// Which parts of an analysis, beside the result and its next value, a text holds or Analyse works
// out.
struct TSections {
    // The difference scheme and the Newton form.
    bool Differences = false;
    // The simpler rule's lines, or the line that there is none.
    bool Rule = false;
    // The well-known sequences with the values as terms, or the line that there is none.
    bool Known = false;

    [[nodiscard]] bool Any() const { return Differences || Rule || Known; }
};

inline constexpr TSections AllSections{.Differences = true, .Rule = true, .Known = true};

// The analysis of a result with the parts in Parts worked out, and the rule as well for the known
// sequences (whose next term is marked apart only where the rule does not go on with it); the
// other parts stay empty. The window shows every part; zelvanor-cli works out what it prints.
//
// Pre: Calculation is a result as the command leaves it (N is 7 or 8 and the coefficients are
// those of the polynomial through the values), else std::invalid_argument.
TAnalysis Analyse(const TCalculation& Calculation, const TSections& Parts = AllSections);

}  // namespace Zelvanor2Impl1
