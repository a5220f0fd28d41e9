// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Analysis.h"

#include <span>

namespace Zelvanor2Impl1 {

TAnalysis Analyse(const TCalculation& Calculation, const TSections& Parts) {
    TAnalysis Analysis;
    Analysis.Calculation = Calculation;
    Analysis.Next = NextValue(Calculation);
    if (Parts.Differences) {
        Analysis.Scheme = Differences(Calculation);
    }
    if (Parts.Rule || Parts.Known) {
        Analysis.Rule = FindRule(Calculation);
        if (Analysis.Rule && Analysis.Rule->Next[0] != TRational(Analysis.Next)) {
            Analysis.RuleNext = Analysis.Rule->Next[0];
        }
    }
    if (Parts.Known) {
        Analysis.Known = FindKnownSequences(
            std::span<const std::int32_t>(Calculation.Values.data(), static_cast<std::size_t>(Calculation.N)));
    }
    if (!Analysis.Known.empty()) {
        const TInteger& Next = Analysis.Known.front().Next[0];
        const bool ByRule = Analysis.Rule && Analysis.Rule->Next[0] == TRational(Next);
        if (Next != Analysis.Next && !ByRule) {
            Analysis.KnownNext = Next;
        }
    }
    return Analysis;
}

}  // namespace Zelvanor2Impl1
