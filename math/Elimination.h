#pragma once

#include "Matrix.h"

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

// Pre: 0 <= N <= MaxOrder. Throws TZeroDenominator on a zero pivot, TFractionOverflow when an
// entry leaves 64 bits.
TElimination EliminateMatrix(const TMatrix& Matrix, int N);

// Carries the right-hand side X through the elimination and solves by substitution from the first
// row down; X[0..N-1] becomes the solution. Throws as the fraction operations do, X then being
// partly updated.
void ApplyElimination(const TElimination& Elimination, TVector& X);

}  // namespace Math_u
