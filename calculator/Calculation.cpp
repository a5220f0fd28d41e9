// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Calculation.h"

namespace Zelvanor2Impl1 {

std::int64_t NextValue(const TCalculation& Calculation) {
    // The N-th difference of a polynomial of degree below N is zero:
    // F(N+1) = sum over j of (-1)^(N-1-j) * C(N, j) * F(j+1).
    const int N = Calculation.N;
    std::int64_t Sum = 0;
    std::int64_t Binomial = 1;  // C(N, j)
    for (int j = 0; j < N; ++j) {
        const std::int64_t Term = Binomial * Calculation.Values[j];
        Sum += (N - 1 - j) % 2 == 0 ? Term : -Term;
        Binomial = Binomial * (N - j) / (j + 1);
    }
    return Sum;
}

double Evaluate(const TCalculation& Calculation, double X) {
    double Y = 0;
    for (int k = 0; k < Calculation.N; ++k) {
        const Math_u::TFraction& C = Calculation.Coefficients[k];
        Y = Y * X + static_cast<double>(C.Num) / static_cast<double>(C.Den);
    }
    return Y;
}

}  // namespace Zelvanor2Impl1
