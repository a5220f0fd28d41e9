// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/PolynomialText.h"

#include <array>
#include <string_view>

#include "calculator/PrintNotation.h"

namespace Zelvanor2Impl1 {

void AppendPolynomial(std::string& Line, const Math_u::TVector& Coefficients, int N) {
    // Each term is at most a fraction's text, "*X^" and one digit, and a blank.
    constexpr std::size_t MaxTerm = Math_u::MaxFractionText + 5;
    // The 7 is the length of "F(X) = ", and at most MaxOrder terms of MaxTerm characters follow,
    // since N may not exceed MaxOrder; the whole line fits without any allocation until the final
    // append.
    std::array<char, 7 + Math_u::MaxOrder * MaxTerm> Buffer{};
    char* Out = Buffer.data();
    for (const char C : std::string_view("F(X) = ")) {
        *Out++ = C;
    }
    // Terms start here, so Out still equal to Start after the walk means no non-zero coefficient
    // was written.
    char* const Start = Out;
    PolynomialTerms(Coefficients, N, [&Out](const TTerm& Term) {
        // FracToChars writes the coefficient's signed text, sign included, and returns the
        // position after it, so even the first term begins with "+" or "-".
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
        // For X^2 + 3 (N = 3, coefficients 1, 0, 3) the X^2 term sees a zero next coefficient and
        // gets no blank, giving "F(X) = +1*X^2+3".
        if (Term.NextIsNonZero) {
            *Out++ = ' ';
        }
    });
    if (Out == Start) {
        *Out++ = '0';
    }
    // Everything goes into Line in one append, so a caller reusing Line only grows it when its
    // capacity is short.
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
        // FracToStr always puts a sign first, so its first character tells the sign; a leading "+"
        // is dropped for the first term and turned into " + " for later ones.
        const bool Negative = Text.front() == '-';
        if (First) {
            Line += Negative ? "-" : "";
        } else {
            Line += Negative ? " - " : " + ";
        }
        First = false;
        // Drops the sign character, leaving "p/q" or "p".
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
    // First still set means PolynomialTerms found no non-zero term.
    if (First) {
        Line += '0';
    }
    return Line;
}

namespace {

// One term as the school notation writes it: its sign before it, its magnitude's numerator and
// denominator (1 for a whole number), and its power.
struct TSchoolTerm {
    bool First;
    bool Negative;
    // Numerator and Denominator view the text built inside SchoolTerms for one term, so a
    // TSchoolTerm is valid only during its Visit call.
    std::string_view Numerator;
    std::string_view Denominator;
    int Power;

    // A magnitude of 1 is left out before a power of X.
    [[nodiscard]] bool ShowsMagnitude() const { return Numerator != "1" || Denominator != "1" || Power == 0; }
};

// Calls Visit(TSchoolTerm) for each non-zero term from the highest power down; returns whether
// there was one.
template <typename TVisit>
bool SchoolTerms(const Math_u::TVector& Coefficients, int N, TVisit&& Visit) {
    bool First = true;
    PolynomialTerms(Coefficients, N, [&](const TTerm& Term) {
        // The signed text "+p/q" or "-p" carries both magnitudes, INT64_MIN's included.
        const std::string Text = Math_u::FracToStr(Term.Coefficient);
        const std::string_view Magnitude = std::string_view(Text).substr(1);
        const std::size_t Slash = Magnitude.find('/');
        const bool Whole = Slash == std::string_view::npos;
        // A whole number gets the denominator "1", so ShowsMagnitude and MagnitudeText treat whole
        // numbers and fractions alike.
        Visit(TSchoolTerm{First, Text.front() == '-', Whole ? Magnitude : Magnitude.substr(0, Slash),
                          Whole ? std::string_view("1") : Magnitude.substr(Slash + 1), Term.Power});
        First = false;
    });
    // First is cleared by the first visited term, so its negation says whether any term existed.
    return !First;
}

// " + ", " − " between terms; "−" or nothing before the first.
std::string SignText(const TSchoolTerm& Term) {
    if (Term.First) {
        return Term.Negative ? std::string(PrintMinus) : std::string();
    }
    return Term.Negative ? " " + std::string(PrintMinus) + " " : " + ";
}

std::string MagnitudeText(const TSchoolTerm& Term) {
    std::string Text(Term.Numerator);
    if (Term.Denominator != "1") {
        Text.append("/").append(Term.Denominator);
    }
    return Text;
}

}  // namespace

std::string FormatSchool(const Math_u::TVector& Coefficients, int N) {
    std::string Line = "F(X) = ";
    const bool Any = SchoolTerms(Coefficients, N, [&Line](const TSchoolTerm& Term) {
        Line += SignText(Term);
        if (Term.ShowsMagnitude()) {
            Line += MagnitudeText(Term);
        }
        if (Term.Power >= 1) {
            // The dot joins a shown magnitude to X ("2·X"); a left-out magnitude of 1 leaves X
            // alone.
            Line += Term.ShowsMagnitude() ? std::string(PrintDot) + "X" : "X";
        }
        if (Term.Power >= 2) {
            // RaisedDigits writes the power as raised digits, as in "X⁶".
            Line += RaisedDigits(Term.Power);
        }
    });
    // The "0" is added only when no term was visited, giving "F(X) = 0".
    return Any ? Line : Line + '0';
}

std::string FormatSchoolHtml(const Math_u::TVector& Coefficients, int N) {
    std::string Line = "F(<i>X</i>) = ";
    const bool Any = SchoolTerms(Coefficients, N, [&Line](const TSchoolTerm& Term) {
        Line += SignText(Term);
        if (Term.ShowsMagnitude()) {
            Line += MagnitudeText(Term);
        }
        if (Term.Power >= 1) {
            Line += Term.ShowsMagnitude() ? std::string(PrintDot) + "<i>X</i>" : "<i>X</i>";
        }
        if (Term.Power >= 2) {
            // The HTML form raises the power with <sup> around its decimal text instead of raised
            // digits.
            Line += "<sup>" + std::to_string(Term.Power) + "</sup>";
        }
    });
    return Any ? Line : Line + '0';
}

std::string FormatMathMl(const Math_u::TVector& Coefficients, int N) {
    std::string Math =
        "<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mi>F</mi><mo>(</mo><mi>X</mi>"
        "<mo>)</mo><mo>=</mo>";
    const bool Any = SchoolTerms(Coefficients, N, [&Math](const TSchoolTerm& Term) {
        // No "+" operator precedes the first term, but a negative first term still gets its minus
        // as an <mo>.
        if (!Term.First || Term.Negative) {
            Math.append("<mo>").append(Term.Negative ? std::string(PrintMinus) : "+").append("</mo>");
        }
        if (Term.ShowsMagnitude()) {
            if (Term.Denominator == "1") {
                Math.append("<mn>").append(Term.Numerator).append("</mn>");
            } else {
                Math.append("<mfrac><mn>")
                    .append(Term.Numerator)
                    .append("</mn><mn>")
                    .append(Term.Denominator)
                    .append("</mn></mfrac>");
            }
            // The dot operator appears only between a shown magnitude and X, matching the school
            // text.
            if (Term.Power >= 1) {
                Math.append("<mo>").append(PrintDot).append("</mo>");
            }
        }
        if (Term.Power >= 2) {
            Math += "<msup><mi>X</mi><mn>" + std::to_string(Term.Power) + "</mn></msup>";
        } else if (Term.Power == 1) {
            Math += "<mi>X</mi>";
        }
    });
    if (!Any) {
        Math += "<mn>0</mn>";
    }
    return Math + "</mrow></math>";
}

}  // namespace Zelvanor2Impl1
