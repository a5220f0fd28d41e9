// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "calculator/PolynomialText.h"

namespace {

using Math_u::TFraction;
using Math_u::TVector;
using Zelvanor2Impl1::FormatPolynomial;

struct TFormatCase {
    const char* Name;
    std::vector<TFraction> Coefficients;  // highest power first
    const char* Line;
};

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
    EXPECT_EQ(FormatPolynomial(Vector(C.Coefficients), static_cast<int>(C.Coefficients.size())), C.Line);
}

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

}  // namespace
