// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/JsonLines.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/NearText.h"
#include "calculator/PolynomialText.h"
#include "calculator/RuleText.h"
#include "calculator/known/KnownText.h"

namespace ZelvanorCli {

namespace {

// Keeps the members in the order they are added, which is the order the help text names them.
using TJson = nlohmann::ordered_json;

// "-41/720", "65/48", "0": the fraction's text without the plus sign the result line gives it.
std::string CoefficientText(const Math_u::TFraction& Coefficient) {
    std::string Text = Math_u::FracToStr(Coefficient);
    if (Text.front() == '+') {
        Text.erase(0, 1);
    }
    return Text;
}

TJson DifferenceRows(const Zelvanor2Impl1::TDifferenceScheme& Scheme) {
    TJson Rows = TJson::array();
    for (const Zelvanor2Impl1::TDifferenceRow& Row : Scheme.Rows) {
        TJson Entries = TJson::array();
        for (const std::int64_t Entry : Row.Given) {
            Entries.push_back(std::to_string(Entry));
        }
        for (const std::int64_t Entry : Row.Continued) {
            Entries.push_back(std::to_string(Entry));
        }
        Rows.push_back(std::move(Entries));
    }
    return Rows;
}

// The rule as data: its formula without and its initial values apart, its closed form or null,
// its next three values after the last value given and the lines the text output prints.
TJson RuleObject(const Zelvanor2Impl1::TRule& Rule, const Zelvanor2Impl1::TContinuation& Continued) {
    TJson Object;
    Object["formula"] = Zelvanor2Impl1::RuleRecurrence(Rule);
    TJson Initial = TJson::array();
    for (const std::int32_t Value : Rule.Initial) {
        Initial.push_back(std::to_string(Value));
    }
    Object["initial"] = std::move(Initial);
    const std::optional<std::string> Closed = Zelvanor2Impl1::RuleClosedForm(Rule);
    Object["closed_form"] = Closed ? TJson(*Closed) : TJson(nullptr);
    TJson Next = TJson::array();
    for (const Zelvanor2Impl1::TRational& Value : Continued.Values) {
        Next.push_back(Zelvanor2Impl1::RationalText(Value));
    }
    Object["next"] = std::move(Next);
    Object["text"] = Zelvanor2Impl1::RuleLines(Rule, Continued);
    return Object;
}

// {"kind": "plus", "c": "1"}, {"kind": "times", "k": "2"}, {"kind": "partial_sums"}, or null.
TJson TransformObject(const std::optional<Zelvanor2Impl1::TKnownTransform>& Transform) {
    using Zelvanor2Impl1::TTransformKind;
    if (!Transform) {
        return nullptr;
    }
    TJson Object;
    switch (Transform->Kind) {
        case TTransformKind::Plus:
            Object["kind"] = "plus";
            Object["c"] = std::to_string(Transform->Parameter);
            break;
        case TTransformKind::Times:
            Object["kind"] = "times";
            Object["k"] = std::to_string(Transform->Parameter);
            break;
        case TTransformKind::PartialSums:
            Object["kind"] = "partial_sums";
            break;
        case TTransformKind::Differences:
            Object["kind"] = "differences";
            break;
    }
    return Object;
}

TJson CountObject(const Zelvanor2Impl1::TCheckCount& Count) {
    TJson Object;
    Object["hits"] = Count.Hits;
    Object["first_miss"] = Count.FirstMiss ? TJson(*Count.FirstMiss) : TJson(nullptr);
    return Object;
}

// The check values, how the formula and the rule fare, and the X where every "next" starts.
TJson ChecksObject(const Zelvanor2Impl1::TChecks& Checks, int NextAt) {
    TJson Object;
    TJson Values = TJson::array();
    for (const std::int32_t Value : Checks.Values) {
        Values.push_back(std::to_string(Value));
    }
    Object["values"] = std::move(Values);
    Object["formula"] = CountObject(Checks.FormulaCount);
    Object["rule"] = Checks.RuleCount ? CountObject(*Checks.RuleCount) : TJson(nullptr);
    Object["next_at"] = NextAt;
    return Object;
}

// {"kind": "known", "at": 9, "given": 520, "pattern": 512, "oeis": …, "name": …, "text": …}, for a
// rule "formula" in place of "oeis" and "name".
TJson NearObject(const Zelvanor2Impl1::TNearPattern& Near) {
    TJson Object;
    Object["kind"] = Near.Kind == Zelvanor2Impl1::TNearKind::Known ? "known" : "rule";
    Object["at"] = Near.At;
    Object["given"] = Near.Given;
    Object["pattern"] = Near.Pattern;
    if (Near.Known) {
        Object["oeis"] = Near.Known->Oeis;
        Object["name"] = Zelvanor2Impl1::KnownName(*Near.Known);
    }
    if (Near.Rule) {
        Object["formula"] = Zelvanor2Impl1::RuleRecurrence(*Near.Rule);
    }
    Object["text"] = Zelvanor2Impl1::NearLine(Near);
    return Object;
}

void AppendLine(std::string& Out, const TJson& Object) {
    // A refusal quotes the line it refuses, which need not be UTF-8; JSON must be, so a byte that
    // is not becomes U+FFFD.
    Out.append(Object.dump(-1, ' ', false, TJson::error_handler_t::replace));
    Out.push_back('\n');
}

}  // namespace

void AppendJsonResult(std::string& Out, const Zelvanor2Impl1::TAnalysis& Analysis,
                      const Zelvanor2Impl1::TSections& Sections) {
    const Zelvanor2Impl1::TCalculation& Calculation = Analysis.Calculation;
    const auto N = static_cast<std::size_t>(Calculation.N);
    TJson Object;
    Object["values"] =
        std::vector<std::int32_t>(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
    Object["formula"] = Zelvanor2Impl1::FormatPolynomial(Calculation.Coefficients, Calculation.N);
    TJson Coefficients = TJson::array();
    for (std::size_t k = 0; k < N; ++k) {
        Coefficients.push_back(CoefficientText(Calculation.Coefficients.at(k)));
    }
    Object["coefficients"] = std::move(Coefficients);
    Object["next"] = Zelvanor2Impl1::RationalText(Analysis.FormulaContinued.Values[0]);
    if (Sections.Differences) {
        Object["differences"] = DifferenceRows(Analysis.Scheme);
    }
    if (Sections.Rule) {
        Object["rule"] = Analysis.Rule ? RuleObject(*Analysis.Rule, *Analysis.RuleContinued) : TJson(nullptr);
    }
    if (Sections.Known) {
        TJson Known = TJson::array();
        for (const Zelvanor2Impl1::TKnownMatch& Match : Analysis.Known) {
            TJson Entry;
            Entry["oeis"] = Match.Oeis;
            Entry["name"] = Match.Name;
            Entry["first"] = Match.First;
            TJson Next = TJson::array();
            for (const Zelvanor2Impl1::TInteger& Term : Match.Next) {
                Next.push_back(Term.str());
            }
            Entry["next"] = std::move(Next);
            Entry["transform"] = TransformObject(Match.Transform);
            Known.push_back(std::move(Entry));
        }
        Object["known"] = std::move(Known);
    }
    if (Sections.Rule || Sections.Known) {
        Object["near"] = Analysis.Near ? NearObject(*Analysis.Near) : TJson(nullptr);
    }
    if (!Analysis.Checks.Values.empty()) {
        Object["checks"] = ChecksObject(Analysis.Checks, Analysis.FormulaContinued.First);
    }
    AppendLine(Out, Object);
}

void AppendJsonError(std::string& Out, std::string_view Message, int Field) {
    TJson Object;
    Object["error"] = Message;
    Object["field"] = Field != 0 ? TJson(Field) : TJson(nullptr);
    AppendLine(Out, Object);
}

void AppendJsonComment(std::string& Out, std::string_view Line) {
    TJson Object;
    Object["comment"] = Line;
    AppendLine(Out, Object);
}

}  // namespace ZelvanorCli
