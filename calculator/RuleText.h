// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/ContinuationText.h"
#include "calculator/Rule.h"

namespace Zelvanor2Impl1 {

// The rule's formula alone: "F(X) = 3*F(X-1) - 2*F(X-2) - 1". Coefficients reduced, 1 left out
// and -1 written "-", terms joined by " + " or " - ", the constant last; the factor of H1 and H2
// with whole coprime coefficients, as in "X*F(X-1)", "(-X+5)*F(X-1)", "(X+1)/2*F(X-1)",
// "(4*X-6)/X*F(X-1)" or "(X+3)/(2*X)*F(X-1)" (a denominator of two terms or a product in
// parentheses, so that the text reads as written); IA, IG and T with both of their formulas,
// "F(X) = F(X-1) + 2 für gerade X, 2*F(X-1) für ungerade X" (odd X first for IA and IG, whose
// F(1) is odd); P as its closed form, "F(X) = 2^X + X^2", "F(X) = -1/3*(-2)^(X-1) + 1/2*X^2 - X".
std::string RuleRecurrence(const TRule& Rule);

// The rule with its initial values: "F(X) = 3*F(X-1) - 2*F(X-2) - 1, F(1) = 1, F(2) = 3" (P has
// none).
std::string RuleFormula(const TRule& Rule);
// The rule's next values joined by ", ": "128, 256, 512".
std::string RuleContinuation(const TRule& Rule);

// The same in school notation, in UTF-8: "F(X) = 3·F(X−1) − 2·F(X−2) − 1, F(1) = 1, F(2) = 3",
// "F(X) = 2^X + X²", with a raised dot, real minus signs (U+2212) and X² (powers of a base keep
// their "^").
std::string RuleSchoolFormula(const TRule& Rule);

// What IA, IG and T do, in school notation, for a reader who does not think in recurrences:
// "abwechselnd +2 und ·2" (T's step to an even X first), "im Wechsel 1, 2, 3, … und 10, 20, 30, …"
// (IA and IG: the values at odd and at even X among the record's Opening); nothing for the other
// families.
std::optional<std::string> RuleInWords(const TRule& Rule);

// The closed form where the rule has one: ClosedFormFormula of G's and A1's, P's formula itself;
// nothing otherwise.
std::optional<std::string> RuleClosedForm(const TRule& Rule);

// "F(X) = 2^X - 1", "F(X) = (-2)^(X-1)", "F(X) = 2*(-1)^(X-1) + 1", "F(X) = 2^(X+1)".
std::string ClosedFormFormula(const TClosedForm& Form);

// The lines of every view of the rule, without line ends:
//   "Einfachere Regel: " and the formula,
//   "Kurz: " and the rule in words, where RuleInWords gives them,
//   "Nach dieser Regel geht es weiter mit " and the continuation as ContinuationText gives it,
//   "Geschlossene Form: " and the closed form, where the rule has one;
// or the single line "Keine einfachere Regel gefunden." for no rule. Without a continuation the
// rule's own, right after the fields.
std::vector<std::string> RuleLines(const std::optional<TRule>& Rule);
std::vector<std::string> RuleLines(const TRule& Rule, const TContinuation& Next);

// The rule's line in every view where it could not be worked out.
inline constexpr std::string_view RuleUnavailableLine = "Regel: nicht berechenbar";

// The rule on one line, for the window: "Einfachere Regel: F(X) = 2*F(X-1), F(1) = 1 – weiter mit
// 128, 256, 512" (with an en dash, UTF-8); T with its words in place of the formula, "Einfachere
// Regel: abwechselnd +2 und ·2 – weiter mit 38, 76, 78", and IA and IG with the step within each of
// their sequences, short enough for the continuation to stay in sight beside the fields that hold
// the sequences: "Einfachere Regel: zwei Folgen, +1 und +10 – weiter mit 40, 5, 50", "zwei Folgen,
// ·2 und ·3". Without a continuation the rule's own, right after the fields.
std::string RuleSummary(const TRule& Rule);
std::string RuleSummary(const TRule& Rule, const TContinuation& Next);

}  // namespace Zelvanor2Impl1
