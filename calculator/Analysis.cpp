// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Analysis.h"

#include <algorithm>
#include <exception>
#include <span>
#include <stdexcept>

#include "calculator/known/KnownText.h"

namespace Zelvanor2Impl1 {

namespace {

TCheckCount CountOf(std::span<const std::int32_t> Wanted, std::size_t Given, const auto& Value, int N) {
    TCheckCount Count;
    for (std::size_t I = 0; I < Wanted.size(); ++I) {
        if (I < Given && Value(I) == Wanted[I]) {
            ++Count.Hits;
        } else if (!Count.FirstMiss) {
            Count.FirstMiss = N + 1 + static_cast<int>(I);
        }
    }
    return Count;
}

// The continuation in the last ContinuedCount of Values, which end at X = Given + ContinuedCount.
template <class TValue>
TContinuation Continued(const std::vector<TValue>& Values, int Given, bool AfterChecks) {
    TContinuation Next{.First = Given + 1, .AfterChecks = AfterChecks, .Values = {}};
    std::copy(Values.end() - ContinuedCount, Values.end(), Next.Values.begin());
    return Next;
}

// Works out the parts in Parts by Steps, each through Run(Part, Work), which does Work and says
// whether it finished; a part not finished stays empty.
template <class TRun>
TAnalysis AnalyseWith(const TCalculation& Calculation, const TSections& Parts, const TAnalysisSteps& Steps,
                      std::span<const std::int32_t> CheckValues, TRun&& Run) {
    // Checked before any part, so that the guard never takes a wrong call for a part's fault.
    if (Calculation.N != FieldCount - 1 && Calculation.N != FieldCount) {
        throw std::invalid_argument("Analyse: a result has seven or eight values");
    }
    if (CheckValues.size() > MaxCheckValues) {
        throw std::invalid_argument("Analyse: too many check values");
    }
    TAnalysis Analysis;
    Analysis.Calculation = Calculation;
    Analysis.Next = NextValue(Calculation);
    TChecks& Checks = Analysis.Checks;
    Checks.Values.assign(CheckValues.begin(), CheckValues.end());
    const int Given = Calculation.N + static_cast<int>(CheckValues.size());
    const bool AfterChecks = !CheckValues.empty();
    // One run of the scheme gives the check values' places and the three after them.
    std::vector<TInteger> Formula = PolynomialValues(Calculation, CheckValues.size() + ContinuedCount);
    Analysis.FormulaContinued = Continued(Formula, Given, AfterChecks);
    Formula.resize(CheckValues.size());
    Checks.Formula = std::move(Formula);
    Checks.FormulaCount = CountOf(
        CheckValues, Checks.Formula.size(), [&](std::size_t I) { return Checks.Formula[I]; }, Calculation.N);
    const std::vector<TInteger> Wanted(CheckValues.begin(), CheckValues.end());
    if (Parts.Differences) {
        Run(TPart::Differences, [&] { Analysis.Scheme = Steps.Scheme(Calculation); });
    }
    if ((Parts.Rule || Parts.Known) && Run(TPart::Rule, [&] { Analysis.Rule = Steps.Rule(Calculation, Wanted); }) &&
        Analysis.Rule) {
        if (AfterChecks) {
            std::vector<TRational> Values = RuleValues(*Analysis.Rule, Given + ContinuedCount);
            Analysis.RuleContinued = Continued(Values, Given, AfterChecks);
            Checks.Rule.assign(Values.begin() + Calculation.N, Values.begin() + Given);
            Checks.RuleCount = CountOf(
                CheckValues, Checks.Rule.size(), [&](std::size_t I) { return Checks.Rule[I]; }, Calculation.N);
        } else {
            Analysis.RuleContinued = FieldsContinuation(*Analysis.Rule);
        }
        const TRational& RuleFirst = Analysis.RuleContinued->Values[0];
        if (RuleFirst != Analysis.FormulaContinued.Values[0]) {
            Analysis.RuleNext = RuleFirst;
        }
    }
    if (Parts.Known) {
        Run(TPart::Known, [&] {
            std::vector<std::int32_t> Values(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
            Values.insert(Values.end(), CheckValues.begin(), CheckValues.end());
            Analysis.Known = Steps.Known(Values);
        });
    }
    // Matched on the fields and the check values together, a named sequence goes on after the
    // last of them.
    for (const TKnownMatch& Match : Analysis.Known) {
        Analysis.KnownContinued.push_back(KnownContinuation(Match, Given + 1, AfterChecks));
    }
    if (!Analysis.Known.empty()) {
        const TInteger& Next = Analysis.Known.front().Next[0];
        const bool ByRule = Analysis.RuleContinued && Analysis.RuleContinued->Values[0] == TRational(Next);
        if (TRational(Next) != Analysis.FormulaContinued.Values[0] && !ByRule) {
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

TAnalysis Analyse(const TCalculation& Calculation, const TSections& Parts, std::span<const std::int32_t> CheckValues) {
    return AnalyseWith(Calculation, Parts, LibrarySteps(), CheckValues, [](TPart /*Part*/, const auto& Work) {
        Work();
        return true;
    });
}

TAnalysis AnalyseGuarded(const TCalculation& Calculation, const TAnalysisSteps& Steps, const TPartFault& Fault,
                         std::span<const std::int32_t> CheckValues) {
    TSections Failed;
    TAnalysis Analysis = AnalyseWith(Calculation, AllSections, Steps, CheckValues, [&](TPart Part, const auto& Work) {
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

std::vector<TInteger> PolynomialValues(const TCalculation& Calculation, std::size_t Count) {
    const auto N = static_cast<std::size_t>(Calculation.N);
    // Differences[k]: the last entry of the scheme's row k, the values' row being row 0.
    std::vector<TInteger> Row(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
    std::vector<TInteger> Differences;
    for (std::size_t k = 0; k < N; ++k) {
        Differences.push_back(Row.back());
        for (std::size_t i = 0; i + 1 < Row.size(); ++i) {
            Row[i] = Row[i + 1] - Row[i];
        }
        Row.pop_back();
    }
    std::vector<TInteger> Values;
    Values.reserve(Count);
    for (std::size_t X = 0; X < Count; ++X) {
        for (std::size_t k = N - 1; k-- > 0;) {
            Differences[k] += Differences[k + 1];
        }
        Values.push_back(Differences[0]);
    }
    return Values;
}

}  // namespace Zelvanor2Impl1
