// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Interpolation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "calculator/PolynomialText.h"
#include "calculator/StrToInt.h"

namespace Zelvanor2Impl1 {

using Math_u::TFraction;

namespace {

// Restores the normal pointer however the solve ends.
class TBusyCursor {
public:
    explicit TBusyCursor(TCommandHost& Host) : Host(Host) { Host.SetScreenCursor(TCursor::crHourGlass); }
    ~TBusyCursor() { Host.SetScreenCursor(TCursor::crDefault); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    TCommandHost& Host;
};

const TFieldList& CheckedFields(const TFieldList& Fields) {
    if (std::find(Fields.begin(), Fields.end(), nullptr) != Fields.end()) {
        throw std::invalid_argument("the command needs all eight fields");
    }
    return Fields;
}

}  // namespace

TInterpolationCommand::TInterpolationCommand(TCommandHost& Host, const TFieldList& Fields)
    : eFeld(CheckedFields(Fields)), Host(Host) {}

void TInterpolationCommand::bRechneClick() {
    LastResult.reset();
    LastReport.reset();
    if (!WerteLesen()) {
        return;
    }
    const int N = Anzahl;
    Math_u::FillPowerMatrix(Matrix, N);
    try {
        const TBusyCursor Busy(Host);
        Math_u::SolveSystem(Matrix, Werte, N);
    } catch (const Math_u::TFractionOverflow&) {
        // A guard only: the solver proves, for each power matrix, that no value of the elimination
        // leaves 64 bits for any 32-bit input, so this message cannot appear with values from
        // the fields. Should the proof ever fail, the user gets this instead of a wrong formula.
        Fail({TProblem::ResultTooLarge});
        return;
    }
    // TZeroDenominator is not caught: the pivots of a power matrix are never zero, so one would
    // be a fault in the arithmetic, which must not pass as a message about the input.
    LastResult = TCalculation{N, Values, Werte};
    ErgebnisAusgeben(Werte, N);
}

void TInterpolationCommand::Fail(const TReport& Report) {
    Anzahl = 0;
    LastReport = Report;
    Host.ShowMessage(MessageText(Report, TFieldMention::WindowWording));
}

bool TInterpolationCommand::WerteLesen() {
    // Only the eighth field decides whether there are seven values or eight.
    Anzahl = eFeld[FieldCount - 1]->Text().empty() ? FieldCount - 1 : FieldCount;
    // Every field in use is checked for text before any is converted, so an empty field is
    // reported even when an earlier one holds no number.
    for (int i = 0; i < Anzahl; ++i) {
        if (eFeld[i]->Text().empty()) {
            Fail({TProblem::EmptyField, i + 1});
            eFeld[i]->SetFocus();
            return false;
        }
    }
    for (int j = 0; j < Anzahl; ++j) {
        const auto Value = StrToInt(eFeld[j]->Text());
        if (!Value) {
            Fail({TProblem::NotAWholeNumber, j + 1});
            eFeld[j]->SetFocus();
            return false;
        }
        Values[j] = *Value;
        Werte[j] = TFraction{*Value, 1};
    }
    return true;
}

void TInterpolationCommand::ErgebnisAusgeben(Math_u::TVector Coefficients, int N) {
    Host.AddResultLine("Ergebnis:");
    Line.clear();
    AppendPolynomial(Line, Coefficients, N);
    Host.AddResultLine(Line);
}

}  // namespace Zelvanor2Impl1
