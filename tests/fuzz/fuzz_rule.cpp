// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Seven or eight values, either taken from the input as they are or grown by a recurrence whose
// coefficients and start the input gives, or by a power plus a polynomial, two steps in turn or two
// interleaved sequences, so that rules are found often. Any rule the search shows must give back
// every value after its initial ones, continue with its own next values, meet its family's
// conditions and be simpler than the polynomial; with the grown values after the fields as check
// values, it must give them too. Each of its texts, read as written, gives the values and the next
// ones. The search and its text must never throw.
#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calculator/Analysis.h"
#include "calculator/AnalysisText.h"
#include "calculator/Rule.h"
#include "calculator/RuleText.h"
#include "tests/calculator/RecordingHost.h"
#include "tests/calculator/RuleCheck.h"
#include "tests/calculator/RuleReading.h"

namespace {

using Zelvanor2Impl1::TRational;
using Zelvanor2Impl1::TRule;

[[noreturn]] void Fail(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "%s: %s\n", What, Detail.c_str());
    __builtin_trap();
}

// The values as whole 32-bit numbers, or nothing.
std::optional<std::vector<std::int32_t>> Whole(const std::vector<TRational>& F) {
    std::vector<std::int32_t> Values;
    for (const TRational& V : F) {
        if (boost::multiprecision::denominator(V) != 1 || V > std::numeric_limits<std::int32_t>::max() ||
            V < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        }
        Values.push_back(static_cast<std::int32_t>(V));
    }
    return Values;
}

// Reads the input a byte at a time, zeros once it is used up.
class TBytes {
public:
    TBytes(const std::uint8_t* Data, std::size_t Size) : Data(Data), Size(Size) {}
    std::uint8_t Byte() { return At < Size ? Data[At++] : 0; }
    std::int32_t Small() { return static_cast<std::int8_t>(Byte()) / 8; }
    std::int32_t Word() {
        std::uint32_t V = 0;
        for (int i = 0; i < 4; ++i) {
            V = V << 8U | Byte();
        }
        return static_cast<std::int32_t>(V);
    }

private:
    const std::uint8_t* Data;
    std::size_t Size;
    std::size_t At = 0;
};

// F(X) = (p*X + q) / (r*X + s) * F(X-1) + a*F(X-2) + b*F(X-3) + c from the given start of one to
// three values on, with small whole coefficients and values before X = 1 taken as zero: every family
// is a case of it. Nothing when a value leaves 32 bits or is not whole.
std::optional<std::vector<std::int32_t>> Grown(TBytes& In, int N, int Start) {
    const std::int32_t P = In.Small();
    const std::int32_t Q = In.Small();
    const std::int32_t R = In.Small();
    const std::int32_t S = In.Small();
    const std::int32_t A = In.Small();
    const std::int32_t B = In.Small();
    const std::int32_t C = In.Small();
    std::vector<TRational> F;
    F.reserve(static_cast<std::size_t>(N));
    for (int i = 0; i < Start; ++i) {
        F.emplace_back(In.Small());
    }
    const auto At = [&F](int Y) { return Y >= 1 ? F[static_cast<std::size_t>(Y - 1)] : TRational(0); };
    for (int X = Start + 1; X <= N; ++X) {
        const TRational Denominator = TRational(R) * X + S;
        if (Denominator == 0) {
            return std::nullopt;
        }
        F.push_back((TRational(P) * X + Q) / Denominator * At(X - 1) + A * At(X - 2) + B * At(X - 3) + C);
    }
    return Whole(F);
}

// F(1) .. F(Count) of one of the families that a single recurrence above does not cover: Kind 0
// a*b^X + c*X^2 + d*X + e, 1 two steps in turn, 2 and 3 two arithmetic or two geometric sequences
// interleaved, all with small whole parameters.
std::vector<TRational> GrownByParity(TBytes& In, int Count, int Kind) {
    const std::int32_t A = In.Small();
    const std::int32_t B = In.Small();
    const std::int32_t C = In.Small();
    const std::int32_t D = In.Small();
    const std::int32_t E = In.Small();
    std::vector<TRational> F;
    F.reserve(static_cast<std::size_t>(Count));
    for (int X = 1; X <= Count; ++X) {
        const auto At = [&F](int Y) { return F[static_cast<std::size_t>(Y - 1)]; };
        if (Kind == 0) {
            const TRational Power =
                boost::multiprecision::pow(Zelvanor2Impl1::TInteger(B % 11), static_cast<unsigned>(X));
            F.push_back(A * Power + C * X * X + D * X + E);
        } else if (X == 1) {
            F.emplace_back(A);
        } else if (Kind == 1) {
            F.push_back(X % 2 == 0 ? TRational(B * At(X - 1) + C) : TRational(D * At(X - 1) + E));
        } else if (X == 2) {
            F.emplace_back(B);
        } else {
            const std::int32_t Step = X % 2 == 1 ? C : D;
            F.push_back(Kind == 2 ? TRational(At(X - 2) + Step) : TRational(At(X - 2) * Step));
        }
    }
    return F;
}

// The analysis goes on after the last check value, by the rule's own values there, and its rule
// line says where; check values beyond the fields' range are not ones a user gives.
void CheckContinuation(const Zelvanor2Impl1::TCalculation& Calculation,
                       const std::vector<Zelvanor2Impl1::TInteger>& Checks) {
    std::vector<std::int32_t> Given;
    for (const Zelvanor2Impl1::TInteger& Check : Checks) {
        if (Check < std::numeric_limits<std::int32_t>::min() || Check > std::numeric_limits<std::int32_t>::max()) {
            return;
        }
        Given.push_back(Check.convert_to<std::int32_t>());
    }
    const Zelvanor2Impl1::TAnalysis Analysis = Zelvanor2Impl1::Analyse(Calculation, {.Rule = true}, Given);
    const int First = Calculation.N + static_cast<int>(Given.size()) + 1;
    if (Analysis.FormulaContinued.First != First) {
        Fail("the formula does not go on after the last value given", std::to_string(First));
    }
    if (!Analysis.RuleContinued) {
        return;
    }
    const std::vector<TRational> Values = Zelvanor2Impl1::RuleValues(*Analysis.Rule, First + 2);
    if (Analysis.RuleContinued->First != First ||
        !std::equal(Values.end() - 3, Values.end(), Analysis.RuleContinued->Values.begin())) {
        Fail("the rule does not go on after the last value given", Zelvanor2Impl1::RuleFormula(*Analysis.Rule));
    }
    const std::string Place = Given.empty() ? "mit " : "mit F(" + std::to_string(First) + ") = ";
    const std::string Text = Zelvanor2Impl1::AnalysisText(Analysis, {.Rule = true});
    if (Text.find("Nach dieser Regel geht es weiter " + Place) == std::string::npos) {
        Fail("the rule's continuation does not say where it starts", Text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TBytes In(Data, Size);
    const std::uint8_t Mode = In.Byte();
    const int N = (Mode & 1U) != 0 ? 8 : 7;
    std::vector<std::int32_t> Values;
    std::vector<Zelvanor2Impl1::TInteger> Checks;
    if ((Mode & 0x82U) == 0x82U) {
        const std::vector<TRational> F = GrownByParity(In, N + 4, static_cast<int>(Mode >> 5U & 3U));
        const auto Given = Whole({F.begin(), F.begin() + N});
        if (!Given) {
            return 0;
        }
        Values = *Given;
        for (auto V = F.begin() + N; V != F.end() && boost::multiprecision::denominator(*V) == 1; ++V) {
            Checks.push_back(boost::multiprecision::numerator(*V));
        }
    } else if ((Mode & 2U) != 0) {
        const auto Sequence = Grown(In, N, 1 + Mode / 8 % 3);
        if (!Sequence) {
            return 0;
        }
        Values = *Sequence;
    } else {
        for (int i = 0; i < N; ++i) {
            Values.push_back((Mode & 4U) != 0 ? In.Small() : In.Word());
        }
    }
    std::vector<std::string> Texts;
    Texts.reserve(Values.size());
    for (const std::int32_t V : Values) {
        Texts.push_back(std::to_string(V));
    }
    TestSupport::TRecordingWindow Window(Texts);
    Window.Command.bRechneClick();
    if (!Window.Command.Result()) {
        Fail("no result for valid input", Texts.front());
    }
    const std::optional<TRule> Rule = Zelvanor2Impl1::FindRule(*Window.Command.Result());
    const std::vector<std::string> Lines = Zelvanor2Impl1::RuleLines(Rule);
    if (Rule) {
        if (const std::string Fault = TestSupport::RuleFault(Values, *Rule); !Fault.empty()) {
            Fail(Fault.c_str(), Lines.front());
        }
        if (const std::string Fault = TestSupport::RuleReading::TextFault(*Rule, Values); !Fault.empty()) {
            Fail("a text does not read as the rule", Fault);
        }
    }
    if (const std::optional<TRule> Checked = Zelvanor2Impl1::FindRule(*Window.Command.Result(), Checks)) {
        if (const std::string Fault = TestSupport::RuleFault(Values, *Checked); !Fault.empty()) {
            Fail(Fault.c_str(), Zelvanor2Impl1::RuleFormula(*Checked));
        }
        const std::vector<TRational> Known = Zelvanor2Impl1::RuleValues(*Checked, N + static_cast<int>(Checks.size()));
        for (std::size_t k = 0; k < Checks.size(); ++k) {
            if (Known[static_cast<std::size_t>(N) + k] != TRational(Checks[k])) {
                Fail("rule misses a check value", Zelvanor2Impl1::RuleFormula(*Checked));
            }
        }
    }
    CheckContinuation(*Window.Command.Result(), Checks);
    return 0;
}
