// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "calculator/Rule.h"
#include "calculator/known/KnownSequences.h"

namespace Zelvanor2Impl1 {

// What kind of pattern all values but one fit.
enum class TNearKind { Rule, Known };

// A rule or a named sequence that every value but one fits, with that one value and what the
// pattern has in its place: most likely a value mistyped.
struct TNearPattern {
    TNearKind Kind = TNearKind::Rule;
    // The X of the odd value, counted over the fields and the check values together.
    int At = 0;
    std::int32_t Given = 0;
    // What the pattern has at At; never Given.
    std::int32_t Pattern = 0;
    // Kind Rule: the rule FindRule gives for the values with Pattern in place of Given.
    std::optional<TRule> Rule;
    // Kind Known: the first named sequence FindKnownSequences gives for those values.
    std::optional<TKnownMatch> Known;
};

// The pattern that Values (the N fields' values, then the check values) fit but for one value, or
// nothing. The values with that one replaced must give a rule (FindRule, with the fields and the
// check values as they split) or a named sequence (FindKnownSequences, through a transform only
// where the odd value is the last), and the other values alone must carry the pattern's evidence
// and at least one more value: for a rule of p parameters p + 3 other values, from which its search
// finds it without the odd one; for a named sequence eight, one more than a lookup takes. A named
// sequence goes before a rule, which a person recognises less readily; where two places or values
// would do, which one is odd is not clear, and there is no pattern.
//
// For values that no rule and no named sequence fits as they are: otherwise a pattern that fits
// them all but one may still be found beside the one that fits them all.
// Pre: N is 7 or 8 and Values holds at least N values, else std::invalid_argument.
std::optional<TNearPattern> FindNearPattern(std::span<const std::int32_t> Values, int N);

}  // namespace Zelvanor2Impl1
