// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownHelpers.h"

#include <algorithm>
#include <vector>

namespace Zelvanor2Impl1::Known {

I64 Binomial(I64 N, I64 K) {
    if (K < 0 || K > N) {
        return 0;
    }
    K = std::min(K, N - K);
    I64 R = 1;
    for (I64 I = 1; I <= K; ++I) {
        R = R * (N - K + I) / I;
    }
    return R;
}

TInteger BigBinomial(I64 N, I64 K) {
    if (K < 0 || K > N) {
        return 0;
    }
    TInteger R = 1;
    for (I64 I = 1; I <= K; ++I) {
        R = R * (N - K + I) / I;
    }
    return R;
}

TInteger Factorial(I64 N) {
    TInteger R = 1;
    for (I64 I = 2; I <= N; ++I) {
        R *= I;
    }
    return R;
}

I64 Power(I64 Base, I64 Exponent) {
    I64 R = 1;
    for (I64 I = 0; I < Exponent; ++I) {
        R *= Base;
    }
    return R;
}

int Moebius(const TArith& Ar, I64 N) {
    int Mu = 1;
    for (const auto& [P, E] : Ar.Factor(N)) {
        if (E > 1) {
            return 0;
        }
        // Each distinct prime flips the sign, and any repeated prime ends with 0. For example, 30
        // gives -1 and 12 gives 0.
        Mu = -Mu;
    }
    return Mu;
}

I64 Totient(const TArith& Ar, I64 N) {
    I64 Phi = N;
    for (const auto& [P, E] : Ar.Factor(N)) {
        // Dividing before multiplying keeps Phi exact: 12 becomes 6 and then 4.
        Phi = Phi / P * (P - 1);
    }
    return Phi;
}

std::vector<I64> Partitions(std::size_t Count) {
    std::vector<I64> P(Count, 0);
    P[0] = 1;
    for (std::size_t K = 1; K < Count; ++K) {
        for (std::size_t J = K; J < Count; ++J) {
            // Parts of size K are added in turn, as with coins, so each partition is counted once.
            // Count must be at least 1.
            P[J] += P[J - K];
        }
    }
    return P;
}

std::vector<I64> BellNumbers(std::size_t Count) {
    std::vector<I64> B;
    std::vector<I64> Row{1};
    while (B.size() < Count) {
        B.push_back(Row.front());
        // Each row of the Bell triangle starts with the last entry of the row before, and its
        // first entry is the next Bell number. Rows {1}, {1, 2}, {2, 3, 5} give 1, 1, 2.
        std::vector<I64> Next{Row.back()};
        for (const I64 T : Row) {
            Next.push_back(Next.back() + T);
        }
        Row = Next;
    }
    return B;
}

}  // namespace Zelvanor2Impl1::Known
