// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PolynomialText.h"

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

}  // namespace Zelvanor2Impl1
