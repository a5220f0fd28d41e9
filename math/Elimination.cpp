// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/Elimination.h"

#include <array>

namespace Math_u {

TElimination EliminateMatrix(const TMatrix& Matrix, int N) {
    TElimination E;
    E.N = N;
    E.L = Matrix;
    TMatrix& L = E.L;
    std::array<TFraction, MaxOrder> Quotient;
    TFraction Term;
    for (int k = N - 1; k >= 1; --k) {
        const TFraction& Pivot = L[k][k];
        // Row k does not change while pivot k works, so each quotient of its entries by the
        // pivot is the same for every row above it and is formed once.
        for (int j = 0; j < k; ++j) {
            FracDiv(L[k][j], Pivot, Quotient[j]);
        }
        for (int i = 0; i < k; ++i) {
            FracDiv(L[i][k], Pivot, E.Factor[i][k]);
            for (int j = 0; j < k; ++j) {
                FracMul(L[i][k], Quotient[j], Term);
                FracSub(L[i][j], Term, L[i][j]);
            }
        }
    }
    return E;
}

namespace {

// Each step as its own fraction operations, in the order of the interleaved elimination: the
// value first, the factor second.
struct TFractionOps {
    static bool MulSub(TFraction& Target, const TFraction& V, const TFraction& F) {
        TFraction Term;
        FracMul(V, F, Term);
        FracSub(Target, Term, Target);
        return true;
    }
    static bool Div(TFraction& Target, const TFraction& F) {
        FracDiv(Target, F, Target);
        return true;
    }
};

}  // namespace

void ApplyElimination(const TElimination& E, TVector& X) { SweepRightHandSide(E, X, TFractionOps{}); }

}  // namespace Math_u
