// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "math/Matrix.h"

namespace Math_u {

// Gaussian elimination without pivot search, from the last column towards the first, split into
// the part that depends on the matrix alone and the part that carries the right-hand side along.
// Running EliminateMatrix and then ApplyElimination performs exactly the operations of the
// interleaved elimination, with the same operands in the same order, so the results agree field
// by field, signs included; the split lets a solver reuse the first part for an unchanged matrix.
struct TElimination {
    int N = 0;
    // The lower-triangular working matrix after elimination; the entries right of the diagonal
    // are stale and never read.
    TMatrix L{};
    // Factor[i][k] = L[i][k] / L[k][k] at the moment pivot k eliminates row i (i < k).
    TMatrix Factor{};
};

// Pre: 0 <= N <= MaxOrder, which SolveSystem checks for every caller. Throws TZeroDenominator on a zero pivot,
// TFractionOverflow when an entry leaves 64 bits.
TElimination EliminateMatrix(const TMatrix& Matrix, int N);

// The right-hand side's part of the elimination and the substitution, over any value type that
// can be scaled by a fraction: the solver runs it on fractions, and its plan on linear forms in
// the inputs. Ops supplies
//   bool MulSub(TValue& Target, const TValue& V, const TFraction& F)   Target -= V * F
//   bool Div(TValue& Target, const TFraction& F)                        Target /= F
// and a false from either stops the sweep, which then returns false.
template <typename TValue, typename TOps>
bool SweepRightHandSide(const TElimination& E, std::array<TValue, MaxOrder>& X, TOps&& Ops) {
    for (int k = E.N - 1; k >= 1; --k) {
        for (int i = 0; i < k; ++i) {
            if (!Ops.MulSub(X[i], X[k], E.Factor[i][k])) {
                return false;
            }
        }
    }
    for (int i = 0; i < E.N; ++i) {
        for (int j = 0; j < i; ++j) {
            if (!Ops.MulSub(X[i], X[j], E.L[i][j])) {
                return false;
            }
        }
        if (!Ops.Div(X[i], E.L[i][i])) {
            return false;
        }
    }
    return true;
}

// Carries the right-hand side X through the elimination and solves by substitution from the first
// row down; X[0..N-1] becomes the solution. Throws as the fraction operations do, X then being
// partly updated.
void ApplyElimination(const TElimination& Elimination, TVector& X);

}  // namespace Math_u
