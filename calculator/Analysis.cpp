// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Analysis.h"

#include <exception>
#include <span>
#include <stdexcept>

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
    const std::size_t From = Values.size() - ContinuedCount;
    for (std::size_t i = 0; i < Next.Values.size(); ++i) {
        Next.Values[i] = TRational(Values[From + i]);
    }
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
    const bool RuleWorked =
        (Parts.Rule || Parts.Known) && Run(TPart::Rule, [&] { Analysis.Rule = Steps.Rule(Calculation, Wanted); });
    if (RuleWorked && Analysis.Rule) {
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
    bool KnownWorked = !Parts.Known;
    if (Parts.Known) {
        KnownWorked = Run(TPart::Known, [&] {
            std::vector<std::int32_t> Values(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
            Values.insert(Values.end(), CheckValues.begin(), CheckValues.end());
            Analysis.Known = Steps.Known(Values);
        });
    }
    if (RuleWorked && KnownWorked && !Analysis.Rule && Analysis.Known.empty()) {
        Run(TPart::Near, [&] {
            std::vector<std::int32_t> Values(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
            Values.insert(Values.end(), CheckValues.begin(), CheckValues.end());
            Analysis.Near = Steps.Near(Values, Calculation.N);
            // A name that fits every value rules the hint out, whether or not it is shown; looked
            // up only for a hint, which few lines have.
            if (Analysis.Near && !Parts.Known && !Steps.Known(Values).empty()) {
                Analysis.Near.reset();
            }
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
        case TPart::Near:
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
        if (Part != TPart::Near) {
            FailedFlag(Failed, Part) = true;
        }
        return false;
    });
    Analysis.Failed = Failed;
    return Analysis;
}

namespace {

// Appends the polynomial's next Count values to Values from Last, the last entries of the scheme's
// rows (row k's at k, the values' row being row 0), each value the sum of the entries beside it
// below; false, with Values as it was, where Add finds a sum that leaves T's range.
template <class T, class TAdd>
bool ContinueScheme(std::vector<T> Last, std::size_t Count, std::vector<TInteger>& Values, TAdd Add) {
    const std::size_t Start = Values.size();
    for (std::size_t X = 0; X < Count; ++X) {
        for (std::size_t k = Last.size() - 1; k-- > 0;) {
            if (!Add(Last[k], Last[k + 1])) {
                Values.resize(Start);
                return false;
            }
        }
        Values.emplace_back(Last[0]);
    }
    return true;
}

// The last entries of the rows of the scheme of Calculation's values.
template <class T>
std::vector<T> LastEntries(const TCalculation& Calculation) {
    std::vector<T> Row(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
    std::vector<T> Last;
    Last.reserve(Row.size());
    while (!Row.empty()) {
        Last.push_back(Row.back());
        for (std::size_t i = 0; i + 1 < Row.size(); ++i) {
            Row[i] = Row[i + 1] - Row[i];
        }
        Row.pop_back();
    }
    return Last;
}

}  // namespace

std::vector<TInteger> PolynomialValues(const TCalculation& Calculation, std::size_t Count) {
    std::vector<TInteger> Values;
    Values.reserve(Count);
    // The scheme of 32-bit values has entries below 2^39 in size, so 64 bits hold it, and its
    // continuation stays there but for many check values far out, which the exact numbers then
    // continue afresh: the 64-bit sums spare every other line the exact numbers' cost.
    const bool Fits =
        ContinueScheme(LastEntries<std::int64_t>(Calculation), Count, Values, [](std::int64_t& Sum, std::int64_t Term) {
            // Two terms below 2^62 in size have a sum that fits.
            constexpr std::int64_t Bound = std::int64_t{1} << 62;
            if (Sum <= -Bound || Sum >= Bound || Term <= -Bound || Term >= Bound) {
                return false;
            }
            Sum += Term;
            return true;
        });
    if (!Fits) {
        ContinueScheme(LastEntries<TInteger>(Calculation), Count, Values, [](TInteger& Sum, const TInteger& Term) {
            Sum += Term;
            return true;
        });
    }
    return Values;
}

}  // namespace Zelvanor2Impl1
