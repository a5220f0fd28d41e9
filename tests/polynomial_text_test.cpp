// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "calculator/PolynomialText.h"

namespace {

using Math_u::TFraction;
using Math_u::TVector;
using Zelvanor2Impl1::FormatLatex;
using Zelvanor2Impl1::FormatPolynomial;

// One table row: a name that gtest uses as the test's own name, the coefficients, and the exact
// line FormatPolynomial must return.
struct TFormatCase {
    const char* Name;
    std::vector<TFraction> Coefficients;  // highest power first
    const char* Line;
};

// Copies the listed coefficients into the first slots of a value-initialised TVector and leaves
// the remaining slots at their default value. The loop relies on the list fitting in TVector; the
// longest case here has eight entries.
TVector Vector(const std::vector<TFraction>& Coefficients) {
    TVector V{};
    for (std::size_t i = 0; i < Coefficients.size(); ++i) {
        V[i] = Coefficients[i];
    }
    return V;
}

class FormatPolynomialTable : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatPolynomialTable, PrintsTheResultLine) {
    const TFormatCase& C = GetParam();
    // The count passed is the length of the case's list, so only the entries the case gave are
    // read. For example, TwoValues has {2,-1} and {-1,-1}: 2/-1 gives -2 for X, and -1/-1 gives +1
    // for the constant, which yields "F(X) = -2*X +1".
    EXPECT_EQ(FormatPolynomial(Vector(C.Coefficients), static_cast<int>(C.Coefficients.size())), C.Line);
}

// Every nonzero term carries its sign, and a coefficient of one is written out, as in "+1*X" and
// "+1*X^7". OnlyX shows that {-1,-1} counts as +1. The Zero case has an entry written as {0,-1}
// and still prints a bare 0. SignInTheDenominator moves the minus of 3/-2 to the front. In
// XAfterAGap the blank appears before "+7", because that term follows a nonzero term.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatPolynomialTable,
    testing::Values(
        TFormatCase{"Seven",
                    {{-41, 720}, {65, 48}, {-1807, 144}, {921, 16}, {-24461, 180}, {1867, 12}, {-65, 1}},
                    "F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65"},
        TFormatCase{"Zero", {{0, 1}, {0, -1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, "F(X) = 0"},
        TFormatCase{"OnlyConstant", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}}, "F(X) = +1"},
        TFormatCase{"OnlyX", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {-1, -1}, {0, -1}}, "F(X) = +1*X"},
        TFormatCase{"HighestOnly", {{1, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, "F(X) = +1*X^7"},
        // A term after zero coefficients joins the previous one without a blank.
        TFormatCase{"ZerosInTheMiddle", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {3, 1}}, "F(X) = +1*X^2+3"},
        TFormatCase{"XAfterAGap", {{0, 1}, {0, 1}, {0, 1}, {2, 1}, {0, 1}, {-5, 3}, {7, 1}}, "F(X) = +2*X^3-5/3*X +7"},
        TFormatCase{
            "SignInTheDenominator", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {3, -2}, {1, 1}, {0, 1}}, "F(X) = -3/2*X^2 +1*X"},
        TFormatCase{"TwoValues", {{2, -1}, {-1, -1}}, "F(X) = -2*X +1"}),
    [](const testing::TestParamInfo<TFormatCase>& Info) { return std::string(Info.param.Name); });

// Same shape as TFormatCase, holding the LaTeX text that is expected instead of the plain line.
struct TLatexCase {
    const char* Name;
    std::vector<TFraction> Coefficients;  // highest power first
    const char* Latex;
};

class FormatLatexTable : public testing::TestWithParam<TLatexCase> {};

TEST_P(FormatLatexTable, WritesTheFormulaForLatex) {
    const TLatexCase& C = GetParam();
    // The coefficients are passed with their count, in the same way as for FormatPolynomial, so
    // both formatters read the same entries from the same TVector.
    EXPECT_EQ(FormatLatex(Vector(C.Coefficients), static_cast<int>(C.Coefficients.size())), C.Latex);
}

// The LaTeX form puts blanks around every sign and uses \frac only for magnitudes that are not
// whole. In Minimum the numerator is INT64_MIN, and its magnitude 9223372036854775808 is printed
// in full. That value is one past the largest int64, so the magnitude must be formed without
// negating in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatLatexTable,
    testing::Values(
        TLatexCase{
            "Seven",
            {{-41, 720}, {65, 48}, {-1807, 144}, {921, 16}, {-24461, 180}, {1867, 12}, {-65, 1}},
            "F(X) = -\\frac{41}{720}X^{6} + \\frac{65}{48}X^{5} - \\frac{1807}{144}X^{4} + \\frac{921}{16}X^{3} - "
            "\\frac{24461}{180}X^{2} + \\frac{1867}{12}X - 65"},
        TLatexCase{"Squares", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {1, 1}, {0, 1}, {0, 1}}, "F(X) = X^{2}"},
        TLatexCase{"Zero", {{0, 1}, {0, -1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, "F(X) = 0"},
        // A magnitude of one is left out before a power of X, not as the constant.
        TLatexCase{"Ones", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {-1, 1}, {1, -1}, {-1, -1}}, "F(X) = -X^{2} - X + 1"},
        TLatexCase{"NegativeConstantOnly", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {-7, 1}}, "F(X) = -7"},
        TLatexCase{"SignInTheDenominator",
                   {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {3, -2}, {0, 1}, {5, 1}},
                   "F(X) = -\\frac{3}{2}X^{2} + 5"},
        TLatexCase{"WholeCoefficient", {{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {12, 1}, {0, 1}}, "F(X) = 12X"},
        TLatexCase{"Minimum", {{INT64_MIN, 3}, {0, 1}}, "F(X) = -\\frac{9223372036854775808}{3}X"}),
    [](const testing::TestParamInfo<TLatexCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
