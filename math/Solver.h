// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "math/Matrix.h"

namespace Math_u {

// Solves Matrix * x = Vector exactly over fractions: Gaussian elimination without pivot search,
// from the last column towards the first, then substitution from the first row down. Uses the
// leading N by N block of Matrix and the first N entries of Vector, which become the solution;
// the matrix and entries N..7 are left as they are.
//
// Pre: 0 <= N <= MaxOrder (else std::invalid_argument). Throws TZeroDenominator on a zero pivot
// and TFractionOverflow when a value of the elimination leaves 64 bits; Vector is then unchanged.
//
// The elimination of the last matrix seen for each N is kept per thread and reused while the
// matrix stays the same; the results are field by field those of a full elimination.
void SolveSystem(const TMatrix& Matrix, TVector& Vector, int N);

}  // namespace Math_u
