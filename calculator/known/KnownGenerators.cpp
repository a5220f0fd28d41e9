// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownGenerators.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace Zelvanor2Impl1 {

// A term joins Terms only while nothing has gone to After yet, Terms holds fewer than
// MaxKnownTerms and the value fits in 32 bits. Once one term misses, every later term goes to
// After, so Terms stays an unbroken prefix of the row.
bool TTermSink::Add(std::int64_t Term) {
    if (AfterCount == 0 && Terms.size() < MaxKnownTerms && Term >= std::numeric_limits<std::int32_t>::min() &&
        Term <= std::numeric_limits<std::int32_t>::max()) {
        Terms.push_back(static_cast<std::int32_t>(Term));
        return true;
    }
    // After.at throws if a generator keeps calling Add after false was returned. The result turns
    // false once After is full; with Terms already at 1000, for example, the 1001st term lands in
    // After[0].
    After.at(AfterCount++) = Term;
    return AfterCount < KnownTermsAfter;
}

bool TTermSink::Add(const TInteger& Term) {
    if (AfterCount == 0 && Terms.size() < MaxKnownTerms && Term >= std::numeric_limits<std::int32_t>::min() &&
        Term <= std::numeric_limits<std::int32_t>::max()) {
        Terms.push_back(static_cast<std::int32_t>(Term));
        return true;
    }
    After.at(AfterCount++) = Term;
    return AfterCount < KnownTermsAfter;
}

TArithmetic::TArithmetic() : SmallestFactor(static_cast<std::size_t>(Limit), 0) {
    for (std::int64_t I = 2; I < Limit; ++I) {
        if (SmallestFactor[static_cast<std::size_t>(I)] == 0) {
            SmallestFactor[static_cast<std::size_t>(I)] = static_cast<std::int32_t>(I);
            Primes.push_back(I);
        }
        const std::int64_t Own = SmallestFactor[static_cast<std::size_t>(I)];
        // A linear sieve: each composite is struck once, by its smallest prime factor.
        for (const std::int64_t P : Primes) {
            if (P > Own || P * I >= Limit) {
                break;
            }
            SmallestFactor[static_cast<std::size_t>(P * I)] = static_cast<std::int32_t>(P);
        }
    }
}

TFactors TArithmetic::Factor(std::int64_t N) const {
    TFactors Factors;
    while (N > 1) {
        // Dividing out the smallest factor each round yields the primes in increasing order. N = 1
        // gives no factors, and 360 gives 2^3, 3^2, 5.
        const std::int64_t P = SmallestFactor[static_cast<std::size_t>(N)];
        int E = 0;
        while (N % P == 0) {
            N /= P;
            ++E;
        }
        Factors.Add(P, E);
    }
    return Factors;
}

std::vector<std::int64_t> TArithmetic::Divisors(std::int64_t N) const {
    std::vector<std::int64_t> Result{1};
    for (const auto& [P, E] : Factor(N)) {
        // Count freezes the list, so each power of P multiplies only the divisors built from
        // earlier primes. For 12, {1} becomes {1, 2, 4} and then {1, 2, 4, 3, 6, 12} before
        // sorting.
        const std::size_t Count = Result.size();
        std::int64_t Power = 1;
        for (int I = 0; I < E; ++I) {
            Power *= P;
            for (std::size_t J = 0; J < Count; ++J) {
                Result.push_back(Result[J] * Power);
            }
        }
    }
    std::sort(Result.begin(), Result.end());
    return Result;
}

std::int64_t TArithmetic::Sigma(std::int64_t N, int Power) const {
    // Multiplicative: 1 + p^k + p^2k + ... for each prime power p^e that divides N exactly.
    std::int64_t Product = 1;
    for (const auto& [P, E] : Factor(N)) {
        std::int64_t PK = 1;
        // Power = 0 leaves PK = 1 and each Sum at E + 1, so the result is the divisor count. For
        // example, Sigma(12, 1) = (1 + 2 + 4)(1 + 3) = 28.
        for (int I = 0; I < Power; ++I) {
            PK *= P;
        }
        std::int64_t Sum = 1;
        std::int64_t Term = 1;
        for (int I = 0; I < E; ++I) {
            Term *= PK;
            Sum += Term;
        }
        Product *= Sum;
    }
    return Product;
}

}  // namespace Zelvanor2Impl1
