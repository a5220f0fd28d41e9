// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Analysis.h"

namespace Zelvanor2Impl1 {

TAnalysis Analyse(const TCalculation& Calculation) {
    TAnalysis Analysis{Calculation, NextValue(Calculation), Differences(Calculation), FindRule(Calculation), {}};
    if (Analysis.Rule && Analysis.Rule->Next[0] != TRational(Analysis.Next)) {
        Analysis.RuleNext = Analysis.Rule->Next[0];
    }
    return Analysis;
}

}  // namespace Zelvanor2Impl1
