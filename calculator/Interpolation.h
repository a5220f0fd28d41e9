#pragma once

#include <array>
#include <cstdint>

#include "Math_u.h"
#include "Platform.h"

namespace Zelvanor2Impl1 {

inline constexpr int FieldCount = Math_u::MaxOrder;

// The calculation behind "Rechne": the values of fields 1..n (n = 7, or 8 when the eighth field
// holds any text) are taken as F(1) .. F(n) of a polynomial of degree at most n-1; the command
// finds its coefficients exactly and appends "Ergebnis:" and "F(X) = ..." to the result area, or
// shows one message about the first bad field and moves the focus there.
class TInterpolationCommand {
public:
    // The host must outlive the command.
    explicit TInterpolationCommand(TCommandHost& Host);

    // Pre: every entry of eFeld is set.
    void bRechneClick();

    // Filled by the window when it creates its fields; eFeld[i] is the field that messages call
    // number i+1. The fields must outlive the command's use of them.
    std::array<TEditField*, FieldCount> eFeld{};
    // Values in use: 7 or 8 after a successful check, 0 after any failure.
    std::int32_t Anzahl = 0;
    // The power matrix of the last calculation.
    Math_u::TMatrix Matrix{};
    // The values of the last calculation; after the solve, its coefficients, highest power first.
    Math_u::TVector Werte{};

private:
    void WerteLesen();
    // Pre: 2 <= N <= 8; Coefficients highest power first.
    void ErgebnisAusgeben(Math_u::TVector Coefficients, int N);

    TCommandHost& Host;
};

}  // namespace Zelvanor2Impl1
