// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Rule.h"

namespace Zelvanor2Impl1 {

// An exact value as the rule's texts write it: "-3", "1/2", "-5/4".
std::string RationalText(const TRational& Value);

// The rule with its initial values: "F(X) = 3*F(X-1) - 2*F(X-2) - 1, F(1) = 1, F(2) = 3".
// Coefficients reduced, 1 left out and -1 written "-", terms joined by " + " or " - ", the
// constant last; the factor of H1 and H2 with whole coprime coefficients, as in "X*F(X-1)",
// "(-X+5)*F(X-1)", "(X+1)/2*F(X-1)" or "(4*X-6)/X*F(X-1)".
std::string RuleFormula(const TRule& Rule);
// The same without the initial values: "F(X) = 3*F(X-1) - 2*F(X-2) - 1".
std::string RuleRecurrence(const TRule& Rule);
// The rule's next values joined by ", ": "128, 256, 512".
std::string RuleContinuation(const TRule& Rule);

// "F(X) = 2^X - 1", "F(X) = (-2)^(X-1)", "F(X) = 2*(-1)^(X-1) + 1", "F(X) = 2^(X+1)".
std::string ClosedFormFormula(const TClosedForm& Form);

// The lines of every view of the rule, without line ends:
//   "Einfachere Regel: " and the formula,
//   "Nach dieser Regel geht es weiter mit " and F(N+1), F(N+2), F(N+3) joined by ", ",
//   "Geschlossene Form: " and the closed form, where the rule has one;
// or the single line "Keine einfachere Regel gefunden." for no rule.
std::vector<std::string> RuleLines(const std::optional<TRule>& Rule);

// The rule's line in every view where it could not be worked out.
inline constexpr std::string_view RuleUnavailableLine = "Regel: nicht berechenbar";

// The rule on one line, for the window: "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 – weiter mit
// 128, 256, 512" (with an en dash, UTF-8).
std::string RuleSummary(const TRule& Rule);

}  // namespace Zelvanor2Impl1
