// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "calculator/known/KnownGenerators.h"

namespace Zelvanor2Impl1::Known {

// What the rows of more than one theme compute with.
using I64 = std::int64_t;
using TArith = TArithmetic;
using TSink = TTermSink;

template <class F>
void Each(TSink& S, I64 From, F Term) {
    for (I64 N = From;; ++N) {
        if (!S.Add(Term(N))) {
            return;
        }
    }
}

// The numbers from From on below the sieve's limit that have the property.
template <class P>
void Where(TSink& S, I64 From, P Property) {
    for (I64 N = From; N < TArith::Limit; ++N) {
        if (Property(N) && !S.Add(N)) {
            return;
        }
    }
}

template <class T>
void All(TSink& S, const std::vector<T>& Terms) {
    for (const T& Term : Terms) {
        if (!S.Add(Term)) {
            return;
        }
    }
}

I64 Binomial(I64 N, I64 K);
TInteger BigBinomial(I64 N, I64 K);
TInteger Factorial(I64 N);
I64 Power(I64 Base, I64 Exponent);
int Moebius(const TArith& Ar, I64 N);
I64 Totient(const TArith& Ar, I64 N);

// The partition numbers p(0) .. p(Count-1).
std::vector<I64> Partitions(std::size_t Count);

// The Bell numbers B(0) .. B(Count-1), from the Bell triangle.
std::vector<I64> BellNumbers(std::size_t Count);

}  // namespace Zelvanor2Impl1::Known
