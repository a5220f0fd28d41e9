// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PolynomialText.h"

#include <array>
#include <string_view>

namespace Zelvanor2Impl1 {

void AppendPolynomial(std::string& Line, const Math_u::TVector& Coefficients, int N) {
    // Each term is at most a fraction's text, "*X^" and one digit, and a blank.
    constexpr std::size_t MaxTerm = Math_u::MaxFractionText + 5;
    std::array<char, 7 + Math_u::MaxOrder * MaxTerm> Buffer{};
    char* Out = Buffer.data();
    for (const char C : std::string_view("F(X) = ")) {
        *Out++ = C;
    }
    char* const Start = Out;
    PolynomialTerms(Coefficients, N, [&Out](const TTerm& Term) {
        Out = Math_u::FracToChars(Term.Coefficient, Out);
        if (Term.Power >= 1) {
            *Out++ = '*';
            *Out++ = 'X';
        }
        if (Term.Power >= 2) {
            // Powers stay below MaxOrder, a single digit.
            *Out++ = '^';
            *Out++ = static_cast<char>('0' + Term.Power);
        }
        if (Term.NextIsNonZero) {
            *Out++ = ' ';
        }
    });
    if (Out == Start) {
        *Out++ = '0';
    }
    Line.append(Buffer.data(), Out);
}

std::string FormatPolynomial(const Math_u::TVector& Coefficients, int N) {
    std::string Line;
    AppendPolynomial(Line, Coefficients, N);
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

std::string FormatSchool(const Math_u::TVector& Coefficients, int N) {
    // Powers stay below MaxOrder, a single digit each.
    constexpr std::array<const char*, 10> Raised{"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                                 "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    const std::string Minus = "\u2212";
    std::string Line = "F(X) = ";
    bool First = true;
    PolynomialTerms(Coefficients, N, [&](const TTerm& Term) {
        const std::string Text = Math_u::FracToStr(Term.Coefficient);
        const bool Negative = Text.front() == '-';
        if (First) {
            Line += Negative ? Minus : "";
        } else {
            Line += Negative ? " " + Minus + " " : " + ";
        }
        First = false;
        const std::string_view Magnitude = std::string_view(Text).substr(1);
        const bool One = Magnitude == "1";
        if (!One || Term.Power == 0) {
            Line += Magnitude;
        }
        if (Term.Power >= 1) {
            Line += One ? "X" : "\u00b7X";
        }
        if (Term.Power >= 2) {
            Line += Raised.at(static_cast<std::size_t>(Term.Power));
        }
    });
    if (First) {
        Line += '0';
    }
    return Line;
}

}  // namespace Zelvanor2Impl1
