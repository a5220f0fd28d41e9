// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/ExactNumbers.h"

namespace Zelvanor2Impl1 {

// At most this many leading terms of a row take part in matching.
inline constexpr std::size_t MaxKnownTerms = 1000;
// The terms kept after the last in range: as many as every view continues a result with.
inline constexpr std::size_t KnownTermsAfter = ContinuedCount;

// Takes a row's terms in order: the leading ones within the signed 32-bit range, up to
// MaxKnownTerms, and then the three that follow them, which a window at the end continues with.
class TTermSink {
public:
    // False once the sink holds all it wants; the generator stops then.
    bool Add(std::int64_t Term);
    bool Add(const TInteger& Term);

    std::vector<std::int32_t> Terms;
    std::array<TInteger, KnownTermsAfter> After;

private:
    std::size_t AfterCount = 0;
};

// The prime factors of a number below TArithmetic::Limit with their exponents, smallest first; at
// most six, since 2*3*5*7*11*13*17 is beyond the limit.
class TFactors {
public:
    void Add(std::int64_t Prime, int Exponent) { Items.at(Count++) = {Prime, Exponent}; }
    [[nodiscard]] const std::pair<std::int64_t, int>* begin() const { return Items.data(); }
    [[nodiscard]] const std::pair<std::int64_t, int>* end() const { return Items.data() + Count; }
    [[nodiscard]] std::size_t size() const { return Count; }
    [[nodiscard]] const std::pair<std::int64_t, int>& back() const { return Items.at(Count - 1); }

private:
    std::array<std::pair<std::int64_t, int>, 6> Items{};
    std::size_t Count = 0;
};

// The smallest prime factor of every number below Limit, shared by the number-theoretic rows.
class TArithmetic {
public:
    static constexpr std::int64_t Limit = 1 << 16;
    TArithmetic();

    [[nodiscard]] bool IsPrime(std::int64_t N) const {
        return N >= 2 && SmallestFactor[static_cast<std::size_t>(N)] == N;
    }
    // The prime factors of 1 <= N < Limit with their exponents, smallest first.
    [[nodiscard]] TFactors Factor(std::int64_t N) const;
    // The divisors of 1 <= N < Limit in increasing order.
    [[nodiscard]] std::vector<std::int64_t> Divisors(std::int64_t N) const;
    // The sum of the Power-th powers of the divisors of 1 <= N < Limit.
    [[nodiscard]] std::int64_t Sigma(std::int64_t N, int Power) const;

    std::vector<std::int32_t> SmallestFactor;
    std::vector<std::int64_t> Primes;
};

using TKnownGenerator = void (*)(TTermSink& Sink, const TArithmetic& Arithmetic);

struct TKnownDefinition {
    const char* Oeis;
    const char* Name;
    int Offset;
    TKnownGenerator Generate;
};

}  // namespace Zelvanor2Impl1
