#include "Elimination.h"

#include <array>
#include <stdexcept>

namespace Math_u {

TElimination EliminateMatrix(const TMatrix& Matrix, int N) {
    if (N < 0 || N > MaxOrder) {
        throw std::invalid_argument("system order outside 0..8");
    }
    TElimination E;
    E.N = N;
    E.L = Matrix;
    TMatrix& L = E.L;
    std::array<TFraction, MaxOrder> Quotient;
    TFraction Term;
    for (int k = N - 1; k >= 1; --k) {
        const TFraction& Pivot = L[k][k];
        // Row k does not change while pivot k works, so each quotient of its entries by the
        // pivot is the same for every row below and is formed once.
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

void ApplyElimination(const TElimination& E, TVector& X) {
    const int N = E.N;
    TFraction Term;
    for (int k = N - 1; k >= 1; --k) {
        for (int i = 0; i < k; ++i) {
            FracMul(X[k], E.Factor[i][k], Term);
            FracSub(X[i], Term, X[i]);
        }
    }
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < i; ++j) {
            FracMul(X[j], E.L[i][j], Term);
            FracSub(X[i], Term, X[i]);
        }
        FracDiv(X[i], E.L[i][i], X[i]);
    }
}

}  // namespace Math_u
