// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "math/Matrix.h"

namespace Math_u {

// Writes the leading N by N block of the system whose solution is the polynomial through the
// values at X = 1 .. N: row r stands for X = r+1 and column c holds (r+1)^(N-1-c), so the highest
// power comes first and the constant 1 last. Entries outside the block are left as they are.
// Pre: 0 <= N <= MaxOrder.
void FillPowerMatrix(TMatrix& Matrix, int N);

}  // namespace Math_u
