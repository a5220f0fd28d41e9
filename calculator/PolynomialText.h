// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "math/Matrix.h"

namespace Zelvanor2Impl1 {

// One non-zero term of a polynomial, met on the walk from the highest power down.
struct TTerm {
    const Math_u::TFraction& Coefficient;
    int Power;
    // Whether the coefficient of the next lower power is non-zero; the result line puts a blank
    // between two terms only then.
    bool NextIsNonZero;
};

// A coefficient is zero when its numerator is, whatever its denominator; FracToStr prints exactly
// those as "0".
constexpr bool IsZero(const Math_u::TFraction& F) { return F.Num == 0; }

// Calls Visit(TTerm) for each non-zero entry of Coefficients[0..N-1], which hold the powers N-1
// down to 0. Pre: 0 <= N <= MaxOrder.
template <typename TVisit>
void PolynomialTerms(const Math_u::TVector& Coefficients, int N, TVisit&& Visit) {
    for (int k = 0; k < N; ++k) {
        if (!IsZero(Coefficients[k])) {
            Visit(TTerm{Coefficients[k], N - 1 - k, k + 1 < N && !IsZero(Coefficients[k + 1])});
        }
    }
}

// The result line: "F(X) = " and each term as its signed fraction text with "*X^p", "*X" or
// nothing, joined by a blank where the next lower coefficient is non-zero and directly otherwise
// (X^2 + 3 is "F(X) = +1*X^2+3"); "F(X) = 0" when no term is left. Pre: 0 <= N <= MaxOrder.
std::string FormatPolynomial(const Math_u::TVector& Coefficients, int N);

// Appends the same line to Line, which a caller may reuse from one result to the next.
void AppendPolynomial(std::string& Line, const Math_u::TVector& Coefficients, int N);

// The same polynomial for LaTeX: "F(X) = " and the terms joined by " + " or " - " (the first
// with a "-" only if negative), each magnitude as \frac{p}{q} or p, left out when it is 1 before
// a power of X, then X^{k} or X; "F(X) = 0" when no term is left. Pre: 0 <= N <= MaxOrder.
std::string FormatLatex(const Math_u::TVector& Coefficients, int N);

// The same polynomial as a school book writes it, in UTF-8, for the graph's title and the
// worksheet: "F(X) = " and the terms joined by " + " or " − " (a real minus sign, U+2212; the
// first term with "−" only if negative), each magnitude as p/q or p, left out when it is 1 before
// a power of X, then "·X" with the power raised ("·X⁶") or "X" alone for a magnitude of 1;
// "F(X) = 0" when no term is left. Pre: 0 <= N <= MaxOrder.
std::string FormatSchool(const Math_u::TVector& Coefficients, int N);

// The school notation as HTML for a word processor: the same text with each X in italics and its
// power raised with <sup>, "F(<i>X</i>) = 2·<i>X</i><sup>6</sup> − 1/2·<i>X</i> + 1"; a fraction
// stays p/q. Pre: 0 <= N <= MaxOrder.
std::string FormatSchoolHtml(const Math_u::TVector& Coefficients, int N);

// The school notation as a MathML <math> element for formula editors and browsers: numbers as
// <mn>, fractions as <mfrac>, powers as <msup>, the signs and "·" as <mo>. Pre: 0 <= N <= MaxOrder.
std::string FormatMathMl(const Math_u::TVector& Coefficients, int N);

}  // namespace Zelvanor2Impl1
