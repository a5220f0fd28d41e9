// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/Continuation.h"
#include "calculator/Differences.h"
#include "calculator/NearPattern.h"
#include "calculator/Rule.h"
#include "calculator/known/KnownSequences.h"

namespace Zelvanor2Impl1 {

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

// One of the parts of an analysis that the result itself does not need; Near, the hint at a value
// that breaks a pattern, is left out where it cannot be worked out, and no text says so.
enum class TPart { Differences, Rule, Known, Near };

// How one way of going on fares against the check values.
struct TCheckCount {
    // The check values it gives, wherever they are.
    int Hits = 0;
    // The X of the first it does not give.
    std::optional<int> FirstMiss;
};

// Check values (Prüfwerte): F(N+1), F(N+2), … given beyond the fields, as a pasted sequence longer
// than the fields brings them. The polynomial stays the one through the fields; the check values
// only say how far it, the rule and the named sequences go on as the sequence does.
struct TChecks {
    std::vector<std::int32_t> Values;
    // The polynomial's values at X = N+1 .. N+Values.size(), exactly, and how they fare.
    std::vector<TInteger> Formula;
    TCheckCount FormulaCount;
    // The rule's values there and how they fare; nothing without a rule. A rule is only kept
    // where it gives every check value, so its count, where there is one, is always full.
    std::vector<TRational> Rule;
    std::optional<TCheckCount> RuleCount;
};

// At most this many check values are taken, beyond the fields.
inline constexpr std::size_t MaxCheckValues = 1000;

// Everything the views and zelvanor-cli show of one result, worked out once when the result is
// new, so that no view computes a part of it again or decides about it on its own.
struct TAnalysis {
    TCalculation Calculation;
    // F(N+1) of the polynomial, where its difference scheme goes on; what comes after the last
    // value given is FormulaContinued.
    std::int64_t Next = 0;
    TDifferenceScheme Scheme;
    std::optional<TRule> Rule;
    // The well-known sequences that have the values as terms, the first to show first.
    std::vector<TKnownMatch> Known;
    // How the polynomial, the rule and each named sequence (in the order of Known) go on after
    // the last value given, field or check value: from X = N+K+1 with K check values. Every view
    // and text of a next value reads these.
    TContinuation FormulaContinued;
    std::optional<TContinuation> RuleContinued;
    std::vector<TContinuation> KnownContinued;
    // The rule's first next value where it is not the polynomial's, so that a view marks it apart.
    std::optional<TRational> RuleNext;
    // The first named sequence's first next value where it is neither the polynomial's nor the
    // rule's.
    std::optional<TInteger> KnownNext;
    // The parts that could not be worked out (AnalyseGuarded): they hold nothing, and every text
    // of them says so.
    TSections Failed;
    // Empty without check values. The named sequences are matched on the fields and the check
    // values together, so each of them gives every check value.
    TChecks Checks;
    // Where neither a rule nor a named sequence fits the fields and the check values: a pattern that
    // all of them but one fit (FindNearPattern).
    std::optional<TNearPattern> Near;
};

// The analysis of a result with the parts in Parts worked out, and the rule as well for the known
// sequences (whose next term is marked apart only where the rule does not go on with it); the
// other parts stay empty. The window shows every part; zelvanor-cli works out what it prints.
// With the rule or the named sequences asked for, and neither fitting (the named sequences looked
// up for that even where they are not asked for), the near pattern too.
//
// CheckValues are F(N+1), F(N+2), … (TChecks): the rule must give them all, the named sequences
// are matched on the fields and them, and the polynomial is counted against them.
//
// Pre: Calculation is a result as the command leaves it (N is 7 or 8 and the coefficients are
// those of the polynomial through the values), and CheckValues holds at most MaxCheckValues, else
// std::invalid_argument.
TAnalysis Analyse(const TCalculation& Calculation, const TSections& Parts = AllSections,
                  std::span<const std::int32_t> CheckValues = {});

// The functions that work out the parts of an analysis, each of which a caller may replace (a test
// makes one throw).
struct TAnalysisSteps {
    std::function<TDifferenceScheme(const TCalculation&)> Scheme =
        static_cast<TDifferenceScheme (*)(const TCalculation&)>(&Differences);
    // Given the check values too, which the rule must give as well.
    std::function<std::optional<TRule>(const TCalculation&, std::span<const TInteger>)> Rule =
        static_cast<std::optional<TRule> (*)(const TCalculation&, std::span<const TInteger>)>(&FindRule);
    // Given the fields' values and the check values after them.
    std::function<std::vector<TKnownMatch>(std::span<const std::int32_t>)> Known = &FindKnownSequences;
    // Given the fields' values and the check values after them, and the number of fields.
    std::function<std::optional<TNearPattern>(std::span<const std::int32_t>, int)> Near = &FindNearPattern;
};

// Hears of a part that could not be worked out, with what its exception said.
using TPartFault = std::function<void(TPart Part, const std::string& What)>;

// The analysis with every part, as Analyse gives it, the parts worked out by Steps; but a part
// whose step throws stays empty, is marked in Failed and reported to Fault, and the other parts
// are worked out all the same. For the window, whose result stays on screen whatever a part does;
// the next value is the result's own and is not guarded. Pre: as Analyse's.
TAnalysis AnalyseGuarded(const TCalculation& Calculation, const TAnalysisSteps& Steps, const TPartFault& Fault,
                         std::span<const std::int32_t> CheckValues = {});

// The polynomial's values at X = N+1 .. N+Count, exactly: the difference scheme of the values
// continued, whose last row is constant.
std::vector<TInteger> PolynomialValues(const TCalculation& Calculation, std::size_t Count);

}  // namespace Zelvanor2Impl1
