// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calculator/Calculation.h"
#include "calculator/Fields.h"
#include "calculator/Platform.h"
#include "calculator/Report.h"
#include "math/Math_u.h"

namespace Zelvanor2Impl1 {

// The eight input fields as the command sees them; entry i is the field that messages call
// number i+1.
using TFieldList = std::array<TEditField*, FieldCount>;

// The list of a host's own eight fields, in order.
template <typename TField>
TFieldList FieldPointers(std::array<TField, FieldCount>& Fields) {
    TFieldList List{};
    for (std::size_t i = 0; i < List.size(); ++i) {
        List[i] = &Fields[i];
    }
    return List;
}

// The calculation behind "Rechne": the values of fields 1..n (n = 7, or 8 when the eighth field
// holds any text) are taken as F(1) .. F(n) of a polynomial of degree at most n-1; the command
// finds its coefficients exactly and appends "Ergebnis:" and "F(X) = ..." to the result area, or
// shows one message about the first bad field and moves the focus there.
class TInterpolationCommand {
public:
    // Pre: no entry of Fields is null (else std::invalid_argument). The host and the fields must
    // outlive the command.
    TInterpolationCommand(TCommandHost& Host, const TFieldList& Fields);

    // Afterwards Result or Report holds how it went.
    void bRechneClick();

    // The calculation the last click finished; nothing before the first click and after a message.
    [[nodiscard]] const std::optional<TCalculation>& Result() const { return LastResult; }
    // What the last click's message was about; nothing before the first click and after a result.
    [[nodiscard]] const std::optional<TReport>& Report() const { return LastReport; }

    // The command's own state as the last click left it, to read: a test sees what it keeps from
    // one calculation to the next.
    struct TState {
        const std::int32_t& Anzahl;
        const Math_u::TMatrix& Matrix;
        const Math_u::TVector& Werte;
    };
    [[nodiscard]] TState State() const { return {Anzahl, Matrix, Werte}; }

    const TFieldList eFeld;

private:
    // Sets Anzahl, and Werte[0..Anzahl-1] (as fractions n/1) and Values[0..Anzahl-1] from the
    // fields; false, with Anzahl 0, after reporting a bad field.
    [[nodiscard]] bool WerteLesen();
    // Shows the message, keeps the report and sets Anzahl to 0.
    void Fail(const TReport& Report);
    // Pre: 2 <= N <= 8; Coefficients highest power first.
    void ErgebnisAusgeben(Math_u::TVector Coefficients, int N);

    // Values in use: 7 or 8 after a successful check, 0 after any failure.
    std::int32_t Anzahl = 0;
    // The power matrix of the last calculation.
    Math_u::TMatrix Matrix{};
    // The values of the last calculation; after the solve, its coefficients, highest power first.
    Math_u::TVector Werte{};
    TCommandHost& Host;
    std::optional<TCalculation> LastResult;
    std::optional<TReport> LastReport;
    // The values as WerteLesen reads them, for LastResult.
    std::array<std::int32_t, FieldCount> Values{};
    // The result line, kept from one calculation to the next so that its room is reused.
    std::string Line;
};

}  // namespace Zelvanor2Impl1
