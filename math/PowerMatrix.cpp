// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/PowerMatrix.h"

#include <array>

#include "math/LeadingBlock.h"

namespace Math_u {

namespace {

// The leading N by N block of the power system of each order, built once.
const std::array<TMatrix, MaxOrder + 1>& PowerSystems() {
    static const std::array<TMatrix, MaxOrder + 1> Systems = [] {
        std::array<TMatrix, MaxOrder + 1> Result{};
        for (int N = 0; N <= MaxOrder; ++N) {
            for (int r = 0; r < N; ++r) {
                for (int c = 0; c < N; ++c) {
                    Result[N][r][c] = TFraction{IntPower(r + 1, N - 1 - c), 1};
                }
            }
        }
        return Result;
    }();
    return Systems;
}

}  // namespace

void FillPowerMatrix(TMatrix& Matrix, int N) {
    CopyLeadingBlock(PowerSystems()[static_cast<std::size_t>(N)], Matrix, N);
}

}  // namespace Math_u
