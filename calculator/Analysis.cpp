// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Analysis.h"

#include <exception>
#include <span>
#include <stdexcept>

namespace Zelvanor2Impl1 {

namespace {

// Works out the parts in Parts by Steps, each through Run(Part, Work), which does Work and says
// whether it finished; a part not finished stays empty.
template <class TRun>
TAnalysis AnalyseWith(const TCalculation& Calculation, const TSections& Parts, const TAnalysisSteps& Steps,
                      TRun&& Run) {
    // Checked before any part, so that the guard never takes a wrong call for a part's fault.
    if (Calculation.N != FieldCount - 1 && Calculation.N != FieldCount) {
        throw std::invalid_argument("Analyse: a result has seven or eight values");
    }
    TAnalysis Analysis;
    Analysis.Calculation = Calculation;
    Analysis.Next = NextValue(Calculation);
    if (Parts.Differences) {
        Run(TPart::Differences, [&] { Analysis.Scheme = Steps.Scheme(Calculation); });
    }
    if ((Parts.Rule || Parts.Known) && Run(TPart::Rule, [&] { Analysis.Rule = Steps.Rule(Calculation); })) {
        if (Analysis.Rule && Analysis.Rule->Next[0] != TRational(Analysis.Next)) {
            Analysis.RuleNext = Analysis.Rule->Next[0];
        }
    }
    if (Parts.Known) {
        Run(TPart::Known, [&] {
            Analysis.Known = Steps.Known(
                std::span<const std::int32_t>(Calculation.Values.data(), static_cast<std::size_t>(Calculation.N)));
        });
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

const TAnalysisSteps& LibrarySteps() {
    static const TAnalysisSteps Steps;
    return Steps;
}

bool& FailedFlag(TSections& Failed, TPart Part) {
    switch (Part) {
        case TPart::Differences:
            return Failed.Differences;
        case TPart::Rule:
            return Failed.Rule;
        case TPart::Known:
            break;
    }
    return Failed.Known;
}

}  // namespace

TAnalysis Analyse(const TCalculation& Calculation, const TSections& Parts) {
    return AnalyseWith(Calculation, Parts, LibrarySteps(), [](TPart /*Part*/, const auto& Work) {
        Work();
        return true;
    });
}

TAnalysis AnalyseGuarded(const TCalculation& Calculation, const TAnalysisSteps& Steps, const TPartFault& Fault) {
    TSections Failed;
    TAnalysis Analysis = AnalyseWith(Calculation, AllSections, Steps, [&](TPart Part, const auto& Work) {
        try {
            Work();
            return true;
        } catch (const std::exception& Error) {
            Fault(Part, Error.what());
        } catch (...) {
            Fault(Part, "unbekannte Ausnahme");
        }
        FailedFlag(Failed, Part) = true;
        return false;
    });
    Analysis.Failed = Failed;
    return Analysis;
}

}  // namespace Zelvanor2Impl1
