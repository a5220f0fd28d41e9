// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/PowerMatrix.h"

namespace Math_u {

void FillPowerMatrix(TMatrix& Matrix, int N) {
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            Matrix[r][c] = TFraction{IntPower(r + 1, N - 1 - c), 1};
        }
    }
}

}  // namespace Math_u
