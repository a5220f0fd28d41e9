// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PolynomialText.h"

#include <string_view>

namespace Zelvanor2Impl1 {

std::string FormatPolynomial(const Math_u::TVector& Coefficients, int N) {
    std::string Line = "F(X) = ";
    const std::size_t Start = Line.size();
    Line.reserve(160);
    PolynomialTerms(Coefficients, N, [&Line](const TTerm& Term) {
        Line += Math_u::FracToStr(Term.Coefficient);
        if (Term.Power >= 2) {
            Line += "*X^";
            Line += std::to_string(Term.Power);
        } else if (Term.Power == 1) {
            Line += "*X";
        }
        if (Term.NextIsNonZero) {
            Line += ' ';
        }
    });
    if (Line.size() == Start) {
        Line += '0';
    }
    return Line;
}

std::string FormatLatex(const Math_u::TVector& Coefficients, int N) {
    std::string Line = "F(X) = ";
    bool First = true;
    PolynomialTerms(Coefficients, N, [&Line, &First](const TTerm& Term) {
        // The signed text "+p/q" or "-p" carries both magnitudes, INT64_MIN's included.
        const std::string Text = Math_u::FracToStr(Term.Coefficient);
        const bool Negative = Text.front() == '-';
        if (First) {
            Line += Negative ? "-" : "";
        } else {
            Line += Negative ? " - " : " + ";
        }
        First = false;
        const std::string_view Magnitude = std::string_view(Text).substr(1);
        const std::size_t Slash = Magnitude.find('/');
        if (Slash != std::string_view::npos) {
            Line += "\\frac{";
            Line += Magnitude.substr(0, Slash);
            Line += "}{";
            Line += Magnitude.substr(Slash + 1);
            Line += '}';
        } else if (Magnitude != "1" || Term.Power == 0) {
            Line += Magnitude;
        }
        if (Term.Power >= 2) {
            Line += "X^{" + std::to_string(Term.Power) + '}';
        } else if (Term.Power == 1) {
            Line += 'X';
        }
    });
    if (First) {
        Line += '0';
    }
    return Line;
}

}  // namespace Zelvanor2Impl1
