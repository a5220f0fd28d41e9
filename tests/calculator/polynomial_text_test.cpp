// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calculator/PolynomialText.h"

namespace {

using Math_u::TFraction;
using Math_u::TVector;

// Each case pairs one coefficient list with the text that every renderer must give for it, and its
// Name becomes the test's name. The coefficients are copied into the front of a TVector, and the
// renderers receive the list's length as N. Entry i then stands for the power N-1-i. In "Squares",
// eight entries with the 1 at index 5 give 8-1-5 = 2, so the result is X^2.
struct TFormatCase {
    const char* Name;
    std::vector<TFraction> Coefficients;  // highest power first
    // The command's line writes every coefficient with its sign (as in "+1*X^2"), joins it to X
    // with "*" and writes powers with "^". A term that follows a nonzero term is preceded by a
    // blank.
    const char* Line;
    // The backslashes are doubled only for the C++ literal, so the rendered LaTeX contains single
    // ones. A coefficient whose magnitude is one disappears before X here, while the command's
    // line keeps it as "+1*X".
    const char* Latex;
    // UTF-8, as the graph's title and the worksheet write it.
    const char* School;
};

// The fixture is empty, and each run takes its case from the Examples instantiation below.
class PolynomialText : public testing::TestWithParam<TFormatCase> {};

// The renderers walk the same terms: the result line as the command prints it, LaTeX and the
// school book's notation.
TEST_P(PolynomialText, RendersTheResultLineAndLatex) {
    const TFormatCase& C = GetParam();
    // V is value-initialised and only its first N entries are overwritten. The copy therefore
    // needs V to hold at least as many entries as the longest list, which is eight here.
    TVector V{};
    std::copy(C.Coefficients.begin(), C.Coefficients.end(), V.begin());
    // The renderers see only V and N, so N alone decides the highest power. In "TwoValues", N = 2
    // makes {2,-1} the coefficient of X and {-1,-1} the constant.
    const int N = static_cast<int>(C.Coefficients.size());
    EXPECT_EQ(Zelvanor2Impl1::FormatPolynomial(V, N), C.Line);
    EXPECT_EQ(Zelvanor2Impl1::FormatLatex(V, N), C.Latex);
    EXPECT_EQ(Zelvanor2Impl1::FormatSchool(V, N), C.School);
    // AppendPolynomial must add to the text it is given and not replace it. The "kept " prefix
    // checks that it appends exactly the text FormatPolynomial returns.
    std::string Appended = "kept ";
    Zelvanor2Impl1::AppendPolynomial(Appended, V, N);
    EXPECT_EQ(Appended, std::string("kept ") + C.Line);
}

// Cases use O for a zero coefficient. Some of them put {0,-1} in its place to show that a zero
// with a negative denominator is also left out.
const TFraction O{0, 1};

// "Zero" shows that an all-zero polynomial still prints "0". "OnlyX" gives {-1,-1} as +1 and drops
// the zero constant {0,-1}. "SignInTheDenominator" takes {3,-2} as -3/2. "Minimum" needs the
// magnitude 9223372036854775808, which is one more than INT64_MAX, printed after the minus sign.
// The lambda at the end turns each Name into the test's name, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Examples, PolynomialText,
    testing::Values(
        TFormatCase{
            "Seven",
            {{-41, 720}, {65, 48}, {-1807, 144}, {921, 16}, {-24461, 180}, {1867, 12}, {-65, 1}},
            "F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65",
            "F(X) = -\\frac{41}{720}X^{6} + \\frac{65}{48}X^{5} - \\frac{1807}{144}X^{4} + \\frac{921}{16}X^{3} - "
            "\\frac{24461}{180}X^{2} + \\frac{1867}{12}X - 65",
            "F(X) = \u221241/720\u00b7X\u2076 + 65/48\u00b7X\u2075 \u2212 1807/144\u00b7X\u2074 + 921/16\u00b7X\u00b3 "
            "\u2212 24461/180\u00b7X\u00b2 + 1867/12\u00b7X \u2212 65"},
        TFormatCase{"Squares", {O, O, O, O, O, {1, 1}, O, O}, "F(X) = +1*X^2", "F(X) = X^{2}", "F(X) = X\u00b2"},
        TFormatCase{"Zero", {O, {0, -1}, O, O, O, O, O}, "F(X) = 0", "F(X) = 0", "F(X) = 0"},
        TFormatCase{"OnlyConstant", {O, O, O, O, O, O, {1, 1}}, "F(X) = +1", "F(X) = 1", "F(X) = 1"},
        TFormatCase{"NegativeConstantOnly", {O, O, O, O, O, O, {-7, 1}}, "F(X) = -7", "F(X) = -7", "F(X) = \u22127"},
        TFormatCase{"OnlyX", {O, O, O, O, O, {-1, -1}, {0, -1}}, "F(X) = +1*X", "F(X) = X", "F(X) = X"},
        TFormatCase{"HighestOnly", {{1, 1}, O, O, O, O, O, O, O}, "F(X) = +1*X^7", "F(X) = X^{7}", "F(X) = X\u2077"},
        // A term after zero coefficients joins the previous one without a blank.
        TFormatCase{"ZerosInTheMiddle",
                    {O, O, O, O, {1, 1}, O, {3, 1}},
                    "F(X) = +1*X^2+3",
                    "F(X) = X^{2} + 3",
                    "F(X) = X\u00b2 + 3"},
        TFormatCase{"XAfterAGap",
                    {O, O, O, {2, 1}, O, {-5, 3}, {7, 1}},
                    "F(X) = +2*X^3-5/3*X +7",
                    "F(X) = 2X^{3} - \\frac{5}{3}X + 7",
                    "F(X) = 2\u00b7X\u00b3 \u2212 5/3\u00b7X + 7"},
        // A magnitude of one is left out before a power of X, not as the constant.
        TFormatCase{"Ones",
                    {O, O, O, O, {-1, 1}, {1, -1}, {-1, -1}},
                    "F(X) = -1*X^2 -1*X +1",
                    "F(X) = -X^{2} - X + 1",
                    "F(X) = \u2212X\u00b2 \u2212 X + 1"},
        TFormatCase{"SignInTheDenominator",
                    {O, O, O, O, {3, -2}, {1, 1}, O},
                    "F(X) = -3/2*X^2 +1*X",
                    "F(X) = -\\frac{3}{2}X^{2} + X",
                    "F(X) = \u22123/2\u00b7X\u00b2 + X"},
        TFormatCase{"SignInTheDenominatorBeforeAGap",
                    {O, O, O, O, {3, -2}, O, {5, 1}},
                    "F(X) = -3/2*X^2+5",
                    "F(X) = -\\frac{3}{2}X^{2} + 5",
                    "F(X) = \u22123/2\u00b7X\u00b2 + 5"},
        TFormatCase{"WholeCoefficient", {O, O, O, O, O, {12, 1}, O}, "F(X) = +12*X", "F(X) = 12X", "F(X) = 12\u00b7X"},
        TFormatCase{"TwoValues", {{2, -1}, {-1, -1}}, "F(X) = -2*X +1", "F(X) = -2X + 1", "F(X) = \u22122\u00b7X + 1"},
        TFormatCase{"Minimum",
                    {{INT64_MIN, 3}, O},
                    "F(X) = -9223372036854775808/3*X",
                    "F(X) = -\\frac{9223372036854775808}{3}X",
                    "F(X) = \u22129223372036854775808/3\u00b7X"}),
    [](const testing::TestParamInfo<TFormatCase>& Info) { return std::string(Info.param.Name); });

// MathMl holds only the terms. The test wraps them in the math element and the leading F(X) = that
// every case shares.
struct TMarkupCase {
    const char* Name;
    std::vector<TFraction> Coefficients;  // highest power first
    const char* Html;
    const char* MathMl;
};

// The fixture is empty, and its cases come from the instantiation below.
class PolynomialMarkup : public testing::TestWithParam<TMarkupCase> {};

// The school notation for a word processor (HTML with raised powers) and a formula editor
// (MathML), which keep the plain text's signs, fractions and powers.
TEST_P(PolynomialMarkup, RendersHtmlAndMathMl) {
    // The setup is the same as in RendersTheResultLineAndLatex: entry i of the first N stands for
    // the power N-1-i.
    const TMarkupCase& C = GetParam();
    TVector V{};
    std::copy(C.Coefficients.begin(), C.Coefficients.end(), V.begin());
    const int N = static_cast<int>(C.Coefficients.size());
    EXPECT_EQ(Zelvanor2Impl1::FormatSchoolHtml(V, N), C.Html);
    // The envelope is built here once, so a renderer that gets the math element, the mrow or the
    // F(X) = prefix wrong fails every case.
    EXPECT_EQ(Zelvanor2Impl1::FormatMathMl(V, N),
              std::string("<math xmlns=\"http://www.w3.org/1998/Math/MathML\"><mrow><mi>F</mi><mo>(</mo><mi>X</mi>"
                          "<mo>)</mo><mo>=</mo>") +
                  C.MathMl + "</mrow></math>");
}

// In "Mixed", five entries give the powers 4 down to 0. The 0 for X^3 is skipped, -1 at X appears
// as a bare minus before X, and -1/2 becomes an mfrac after a separate minus operator. "Smallest"
// prints INT64_MIN's magnitude as a single mn.
INSTANTIATE_TEST_SUITE_P(
    Examples, PolynomialMarkup,
    testing::Values(
        TMarkupCase{"Mixed",
                    {{-1, 2}, O, {3, 1}, {-1, 1}, {-7, 1}},
                    "F(<i>X</i>) = \u22121/2\u00b7<i>X</i><sup>4</sup> + 3\u00b7<i>X</i><sup>2</sup> \u2212 <i>X</i> "
                    "\u2212 7",
                    "<mo>\u2212</mo><mfrac><mn>1</mn><mn>2</mn></mfrac><mo>\u00b7</mo><msup><mi>X</mi><mn>4</mn></msup>"
                    "<mo>+</mo><mn>3</mn><mo>\u00b7</mo><msup><mi>X</mi><mn>2</mn></msup><mo>\u2212</mo><mi>X</mi>"
                    "<mo>\u2212</mo><mn>7</mn>"},
        TMarkupCase{"Squares",
                    {O, O, O, O, O, {1, 1}, O, O},
                    "F(<i>X</i>) = <i>X</i><sup>2</sup>",
                    "<msup><mi>X</mi><mn>2</mn></msup>"},
        TMarkupCase{"Zero", {O, {0, -1}, O, O, O, O, O}, "F(<i>X</i>) = 0", "<mn>0</mn>"},
        TMarkupCase{"Constant", {O, O, O, O, O, O, {-5, 1}}, "F(<i>X</i>) = \u22125", "<mo>\u2212</mo><mn>5</mn>"},
        TMarkupCase{"Smallest",
                    {{INT64_MIN, 1}, O, O, O, O, O, O},
                    "F(<i>X</i>) = \u22129223372036854775808\u00b7<i>X</i><sup>6</sup>",
                    "<mo>\u2212</mo><mn>9223372036854775808</mn><mo>\u00b7</mo><msup><mi>X</mi><mn>6</mn></msup>"}),
    [](const testing::TestParamInfo<TMarkupCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
