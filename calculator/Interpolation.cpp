#include "Interpolation.h"

#include <string>

#include "StrToInt.h"

namespace Zelvanor2Impl1 {

using Math_u::FracToStr;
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

}  // namespace

TInterpolationCommand::TInterpolationCommand(TCommandHost& Host) : Host(Host) {}

void TInterpolationCommand::bRechneClick() {
    WerteLesen();
    if (Anzahl == 0) {
        return;
    }
    const int N = Anzahl;
    Math_u::FillPowerMatrix(Matrix, N);
    try {
        const TBusyCursor Busy(Host);
        Math_u::SolveSystem(Matrix, Werte, N);
    } catch (const Math_u::TFractionOverflow&) {
        Anzahl = 0;
        Host.ShowMessage("Ergebnis zu groß!");
        return;
    }
    ErgebnisAusgeben(Werte, N);
}

void TInterpolationCommand::WerteLesen() {
    Anzahl = eFeld[7]->Text().empty() ? 7 : 8;
    // Every field in use is checked for text before any is converted, so an empty field is
    // reported even when an earlier one holds no number.
    for (int i = 0; i < Anzahl; ++i) {
        if (eFeld[i]->Text().empty()) {
            Anzahl = 0;
            Host.ShowMessage("Feld Nr. " + std::to_string(i + 1) + " ist leer!");
            eFeld[i]->SetFocus();
            return;
        }
    }
    for (int j = 0; j < Anzahl; ++j) {
        const auto Value = StrToInt(eFeld[j]->Text());
        if (!Value) {
            Anzahl = 0;
            Host.ShowMessage("Ganze Zahl eingeben!");
            eFeld[j]->SetFocus();
            return;
        }
        Werte[j] = TFraction{*Value, 1};
    }
}

void TInterpolationCommand::ErgebnisAusgeben(Math_u::TVector Coefficients, int N) {
    // A term is followed by a blank only when the next lower coefficient is non-zero, so a term
    // after zero coefficients joins the previous one: X^2 + 3 prints as "+1*X^2+3".
    std::string S;
    S.reserve(160);
    for (int k = 0; k + 2 < N; ++k) {
        const std::string T = FracToStr(Coefficients[k]);
        if (T != "0") {
            S += T;
            S += "*X^";
            S += std::to_string(N - 1 - k);
            // The text form of a coefficient is "0" exactly when its numerator is zero.
            if (Coefficients[k + 1].Num != 0) {
                S += ' ';
            }
        }
    }
    const std::string T = FracToStr(Coefficients[N - 2]);
    const std::string V = FracToStr(Coefficients[N - 1]);
    if (T != "0") {
        S += T;
        S += "*X";
        if (V != "0") {
            S += ' ';
        }
    }
    if (V != "0") {
        S += V;
    }
    if (S.empty()) {
        S.push_back('0');
    }
    Host.AddResultLine("Ergebnis:");
    Host.AddResultLine("F(X) = " + S);
}

}  // namespace Zelvanor2Impl1
