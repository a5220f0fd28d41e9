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

// Pre: Calculation is a result as the command leaves it (N is 7 or 8 and the coefficients are
// those of the polynomial through the values), else std::invalid_argument.
TAnalysis Analyse(const TCalculation& Calculation);

}  // namespace Zelvanor2Impl1
