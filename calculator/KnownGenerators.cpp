// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the table of well-known sequences: each computes its terms from its definition.
// Terms that outgrow 64 bits before the row has all it wants are computed with TInteger; every
// other row stays with 64-bit arithmetic, whose bounds its comment or its growth makes plain.
#include "calculator/KnownGenerators.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <numeric>
#include <string>
#include <vector>

namespace Zelvanor2Impl1 {

// Each term goes to Terms only while no term has yet gone to After, Terms holds fewer than
// MaxKnownTerms entries and the term fits in 32 bits. After the first term that misses any of
// these, every later term goes to After, even a small one. Terms is therefore an unbroken prefix
// of the sequence, and After holds the terms that come straight after it.
bool TTermSink::Add(std::int64_t Term) {
    if (AfterCount == 0 && Terms.size() < MaxKnownTerms && Term >= std::numeric_limits<std::int32_t>::min() &&
        Term <= std::numeric_limits<std::int32_t>::max()) {
        Terms.push_back(static_cast<std::int32_t>(Term));
        return true;
    }
    // at() throws std::out_of_range if a generator keeps adding after this method has returned
    // false.
    After.at(AfterCount++) = Term;
    // False once After holds KnownTermsAfter terms. Every generator below stops at its first
    // false, so this is what ends the endless loops of Each, Linear, Triangle and the rows' own
    // loops.
    return AfterCount < KnownTermsAfter;
}

// The same rules as the 64-bit overload. The comparisons with the 32-bit limits let a term far
// beyond 64 bits still be placed, in After.
bool TTermSink::Add(const TInteger& Term) {
    if (AfterCount == 0 && Terms.size() < MaxKnownTerms && Term >= std::numeric_limits<std::int32_t>::min() &&
        Term <= std::numeric_limits<std::int32_t>::max()) {
        Terms.push_back(static_cast<std::int32_t>(Term));
        return true;
    }
    After.at(AfterCount++) = Term;
    return AfterCount < KnownTermsAfter;
}

// Fills SmallestFactor[i] for 2 <= i < Limit and collects Primes in ascending order. Entries 0 and
// 1 stay 0.
TArithmetic::TArithmetic() : SmallestFactor(static_cast<std::size_t>(Limit), 0) {
    for (std::int64_t I = 2; I < Limit; ++I) {
        if (SmallestFactor[static_cast<std::size_t>(I)] == 0) {
            SmallestFactor[static_cast<std::size_t>(I)] = static_cast<std::int32_t>(I);
            Primes.push_back(I);
        }
        const std::int64_t Own = SmallestFactor[static_cast<std::size_t>(I)];
        // A linear sieve: each composite is struck once, by its smallest prime factor.
        for (const std::int64_t P : Primes) {
            // Stopping at P > Own makes P the smallest prime factor of P*I, so each composite gets
            // its entry from exactly one pair (P, I). For I = 12 (Own 2) only P = 2 runs, marking
            // 24. The check P * I >= Limit keeps the index inside the vector.
            if (P > Own || P * I >= Limit) {
                break;
            }
            SmallestFactor[static_cast<std::size_t>(P * I)] = static_cast<std::int32_t>(P);
        }
    }
}

// N must be below Limit, because SmallestFactor is indexed by it. For N of 1 or less the result is
// empty. Each pass strips the smallest remaining prime completely, so the pairs come in ascending
// order of prime. Example: 360 gives (2,3), (3,2), (5,1).
TFactors TArithmetic::Factor(std::int64_t N) const {
    TFactors Factors;
    while (N > 1) {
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

// Builds the divisors prime by prime. Count is fixed before the powers of P are added, so each new
// entry multiplies only a divisor that has no P in it. For 12 the list grows {1} -> {1,2,4} ->
// {1,2,4,3,6,12}, and the sort then gives 1,2,3,4,6,12.
std::vector<std::int64_t> TArithmetic::Divisors(std::int64_t N) const {
    std::vector<std::int64_t> Result{1};
    for (const auto& [P, E] : Factor(N)) {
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

// Power 0 makes PK 1, so each Sum is E+1 and the product is the divisor count. Example: Sigma(12,
// 1) = (1+2+4)(1+3) = 28, and Sigma(12, 0) = 3*2 = 6.
std::int64_t TArithmetic::Sigma(std::int64_t N, int Power) const {
    // Multiplicative: 1 + p^k + p^2k + ... for each prime power p^e that divides N exactly.
    std::int64_t Product = 1;
    for (const auto& [P, E] : Factor(N)) {
        std::int64_t PK = 1;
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

namespace {

using I64 = std::int64_t;
using TArith = TArithmetic;
using TSink = TTermSink;

// Feeds Term(From), Term(From+1), ... until the sink refuses a term.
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
    // Stops at TArith::Limit even if the sink would take more, because the properties passed in
    // may look up the sieve.
    for (I64 N = From; N < TArith::Limit; ++N) {
        if (Property(N) && !S.Add(N)) {
            return;
        }
    }
}

// Stops early when the sink is full. If the vector runs out first, the sink simply keeps what it
// got.
template <class T>
void All(TSink& S, const std::vector<T>& Terms) {
    for (const T& Term : Terms) {
        if (!S.Add(Term)) {
            return;
        }
    }
}

// a(n) = Coefficients[0]*a(n-1) + Coefficients[1]*a(n-2) + ... + Constant from the given start.
void Linear(TSink& S, std::vector<I64> A, const std::vector<I64>& Coefficients, I64 Constant = 0) {
    // A must start with at least Coefficients.size() terms, because A[N - 1 - I] reaches back that
    // far. Lucas ({2,1}, {1,1}): term 2 is 1*1 + 1*2 = 3. A001110 ({0,1}, {34,-1}, constant 2):
    // 34*1 - 0 + 2 = 36.
    for (std::size_t N = 0;; ++N) {
        if (N >= A.size()) {
            I64 Next = Constant;
            for (std::size_t I = 0; I < Coefficients.size(); ++I) {
                Next += Coefficients[I] * A[N - 1 - I];
            }
            A.push_back(Next);
        }
        if (!S.Add(A[N])) {
            return;
        }
    }
}

// A triangle read by rows: T(n, k) for n from FirstRow on and k from FirstColumn to n.
template <class F>
void Triangle(TSink& S, I64 FirstRow, I64 FirstColumn, F T) {
    // Yields the triangle row after row, so the sink sees T(FirstRow, FirstColumn), ...,
    // T(FirstRow, FirstRow), then the next row.
    for (I64 N = FirstRow;; ++N) {
        for (I64 K = FirstColumn; K <= N; ++K) {
            if (!S.Add(T(N, K))) {
                return;
            }
        }
    }
}

// Rows whose triangle grows row by row from the one before: Next(row before, n) gives row n.
template <class F>
void TriangleRows(TSink& S, std::vector<I64> Row, I64 N, F Next) {
    // Row is row N. Next receives the index of the row it has to build.
    for (;; ++N) {
        for (const I64 T : Row) {
            if (!S.Add(T)) {
                return;
            }
        }
        Row = Next(Row, N + 1);
    }
}

// After each step R equals C(N-K+I, I), so every division is exact. Taking the smaller K shortens
// the loop. Example: C(5,2) runs 1*4/1 = 4, then 4*5/2 = 10. Outside 0 <= K <= N the result is 0.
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

// The same running product as Binomial, in TInteger and without the swap to the smaller K.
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

// N <= 1 leaves the empty product 1.
TInteger Factorial(I64 N) {
    TInteger R = 1;
    for (I64 I = 2; I <= N; ++I) {
        R *= I;
    }
    return R;
}

// Plain repeated multiplication: an Exponent of 0 or less gives 1.
I64 Power(I64 Base, I64 Exponent) {
    I64 R = 1;
    for (I64 I = 0; I < Exponent; ++I) {
        R *= Base;
    }
    return R;
}

// Counts R up while (R+1)^2 still fits, so the time grows with the square root of N. N <= 0 gives
// 0.
I64 SquareRoot(I64 N) {
    I64 R = 0;
    while ((R + 1) * (R + 1) <= N) {
        ++R;
    }
    return R;
}

// The double estimate may miss by one either way for large N. The two loops correct it down and
// then up to the exact floor of the square root.
I64 FastSquareRoot(I64 N) {
    auto R = static_cast<I64>(std::sqrt(static_cast<double>(N)));
    while (R * R > N) {
        --R;
    }
    while ((R + 1) * (R + 1) <= N) {
        ++R;
    }
    return R;
}

// Counts the ones of N's 64-bit two's complement form, so a negative N would count its sign bits
// as well.
int PopCount(I64 N) { return std::popcount(static_cast<std::uint64_t>(N)); }

// Decimal digit sum of a positive N; 0 and negative N give 0.
I64 DigitSum(I64 N) {
    I64 Sum = 0;
    for (; N > 0; N /= 10) {
        Sum += N % 10;
    }
    return Sum;
}

// Reverses the decimal digits, dropping the zeros that end up leading: 120 gives 21. 0 gives 0.
I64 Reversed(I64 N) {
    I64 R = 0;
    for (; N > 0; N /= 10) {
        R = R * 10 + N % 10;
    }
    return R;
}

// 0 as soon as a prime divides N twice, otherwise -1 to the number of distinct primes. Factor(1)
// is empty, so Moebius(1) is 1.
int Moebius(const TArith& Ar, I64 N) {
    int Mu = 1;
    for (const auto& [P, E] : Ar.Factor(N)) {
        if (E > 1) {
            return 0;
        }
        Mu = -Mu;
    }
    return Mu;
}

// Divides before multiplying. P still divides Phi at that point, because the earlier steps only
// removed other primes. Example: 12 -> 12/2*1 = 6 -> 6/3*2 = 4.
I64 Totient(const TArith& Ar, I64 N) {
    I64 Phi = N;
    for (const auto& [P, E] : Ar.Factor(N)) {
        Phi = Phi / P * (P - 1);
    }
    return Phi;
}

// Prime factors counted with multiplicity: 12 = 2^2 * 3 gives 3.
int BigOmega(const TArith& Ar, I64 N) {
    int Count = 0;
    for (const auto& [P, E] : Ar.Factor(N)) {
        Count += E;
    }
    return Count;
}

// The sum over the odd divisors d of n of (-1)^((d-1)/2): a quarter of the ways to write n as
// a sum of two squares. Multiplicative: e+1 for p^e with p = 1 mod 4, 1 or 0 for an even or odd
// power of p = 3 mod 4, and 1 for a power of 2.
I64 QuarterSquareSums(const TArith& Ar, I64 N) {
    // Example: 25 = 5^2 gives 2+1 = 3, a quarter of the 12 signed ways to write 25 as a sum of two
    // squares. Any 3 mod 4 prime with an odd exponent ends the loop at once with 0. The prime 2
    // changes nothing.
    I64 Product = 1;
    for (const auto& [P, E] : Ar.Factor(N)) {
        if (P % 4 == 1) {
            Product *= E + 1;
        } else if (P % 4 == 3 && E % 2 == 1) {
            return 0;
        }
    }
    return Product;
}

// Shifts out all factors of 2, so 12 gives 3. The callers here pass N >= 1.
I64 OddPart(I64 N) { return N >> std::countr_zero(static_cast<std::uint64_t>(N)); }

// The divisors of the odd part are exactly the odd divisors of N. For 12 the odd part is 3, giving
// 1+3 = 4.
I64 OddDivisorSum(const TArith& Ar, I64 N) { return Ar.Sigma(OddPart(N), 1); }

// The sum over d | n of phi(d) * 2^(n/d): n times the number of binary necklaces.
I64 NecklaceSum(const TArith& Ar, I64 N) {
    // Example N = 3: phi(1)*2^3 + phi(3)*2^1 = 8+4 = 12, and 12/3 = 4 necklaces.
    I64 Sum = 0;
    for (const I64 D : Ar.Divisors(N)) {
        Sum += Totient(Ar, D) * Power(2, N / D);
    }
    return Sum;
}

// The partition numbers p(0) .. p(Count-1).
std::vector<I64> Partitions(std::size_t Count) {
    // Counting with parts K = 1, 2, ... in turn. Walking J upwards lets P[J-K] already include
    // part K, so a part may repeat. The result is p(4) = 5.
    std::vector<I64> P(Count, 0);
    P[0] = 1;
    for (std::size_t K = 1; K < Count; ++K) {
        for (std::size_t J = K; J < Count; ++J) {
            P[J] += P[J - K];
        }
    }
    return P;
}

// The Euler zigzag numbers E(0) .. E(Count-1), from the boustrophedon triangle.
std::vector<I64> Zigzag(std::size_t Count) {
    // Each row of the boustrophedon adds the row before, read backwards, to a running sum that
    // starts at 0. Its last entry is the next number: rows {1}, {0,1}, {0,1,1}, {0,1,2,2} give E =
    // 1,1,1,2.
    std::vector<I64> E{1};
    std::vector<I64> Row{1};
    for (std::size_t N = 1; N < Count; ++N) {
        std::vector<I64> Next(N + 1, 0);
        for (std::size_t K = 1; K <= N; ++K) {
            Next[K] = Next[K - 1] + Row[N - K];
        }
        Row = Next;
        E.push_back(Row[N]);
    }
    return E;
}

// The numbers of unlabelled rooted trees r(0) .. r(Count-1), r(0) = 0.
std::vector<TInteger> RootedTrees(std::size_t Count) {
    // Uses r(n+1) = (1/n) sum over k of (sum of d*r(d) over d | k) * r(n-k+1). Count must be at
    // least 2, because A[1] is set. Example: A[2] = 1*1 = 1 and A[3] = (1*1 + 3*1)/2 = 2. Each
    // division by N is exact.
    std::vector<TInteger> A(Count, 0);
    A[1] = 1;
    std::vector<TInteger> DivisorWeights(Count, 0);
    for (std::size_t N = 1; N + 1 < Count; ++N) {
        DivisorWeights[N] = 0;
        for (std::size_t D = 1; D <= N; ++D) {
            if (N % D == 0) {
                DivisorWeights[N] += TInteger(D) * A[D];
            }
        }
        TInteger Sum = 0;
        for (std::size_t K = 1; K <= N; ++K) {
            Sum += DivisorWeights[K] * A[N - K + 1];
        }
        A[N + 1] = Sum / N;
    }
    return A;
}

// The coefficients up to x^(Count-1) of the multisets of the objects that Items counts (Items[0]
// = 0): the Euler transform, one coefficient at a time, so that Items may depend on it.
class TEulerTransform {
public:
    // Values[0] = 1 for the empty multiset. Next must be called with N = 1, 2, 3, ... in that
    // order, once each. It reads Weights[K] and Values[N-K] from earlier calls, and a second call
    // for the same N would add to Weights[N] again.
    explicit TEulerTransform(std::size_t Count) : Weights(Count, 0), Values(Count, 0) { Values[0] = 1; }

    // The transform's coefficient N, once Items[1] .. Items[N] are known.
    const TInteger& Next(const std::vector<TInteger>& Items, std::size_t N) {
        // Weights[N] is the sum of d * Items[d] over the divisors d of N. Items[N] must already be
        // set.
        for (std::size_t D = 1; D <= N; ++D) {
            if (N % D == 0) {
                Weights[N] += TInteger(D) * Items[D];
            }
        }
        TInteger Sum = 0;
        for (std::size_t K = 1; K <= N; ++K) {
            Sum += Weights[K] * Values[N - K];
        }
        Values[N] = Sum / N;
        return Values[N];
    }

    std::vector<TInteger> Weights;
    std::vector<TInteger> Values;
};

// The product truncated to A's length. B must be at least as long as A.
std::vector<TInteger> Multiply(const std::vector<TInteger>& A, const std::vector<TInteger>& B) {
    std::vector<TInteger> C(A.size(), 0);
    for (std::size_t I = 0; I < A.size(); ++I) {
        for (std::size_t J = 0; I + J < A.size(); ++J) {
            C[I + J] += A[I] * B[J];
        }
    }
    return C;
}

std::vector<TInteger> Stretched(const std::vector<TInteger>& A, std::size_t Factor) {
    std::vector<TInteger> C(A.size(), 0);
    for (std::size_t I = 0; I * Factor < A.size(); ++I) {
        C[I * Factor] = A[I];
    }
    return C;
}

// The sum over the cycle types of the permutations of n points of (number of such permutations)
// * 2^(orbits on the pairs), divided by n!: unlabelled graphs (Directed: ordered pairs).
TInteger PolyaGraphs(int N, bool Directed) {
    // Burnside over the cycle types. Example N = 3: type 3 gives 2 permutations * 2^1, type 2+1
    // gives 3 * 2^2, type 1+1+1 gives 1 * 2^3. The total is 24, and 24/3! = 4 graphs.
    TInteger Sum = 0;
    std::vector<int> Parts;
    const TInteger NFactorial = Factorial(N);
    // Each partition of N into parts of at most Largest, largest first.
    const auto Visit = [&](auto&& Self, int Left, int Largest) -> void {
        if (Left == 0) {
            I64 Orbits = 0;
            for (std::size_t I = 0; I < Parts.size(); ++I) {
                // Within a cycle of length p the unordered pairs form p/2 orbits, rounded down,
                // and the ordered ones p-1. Between cycles of lengths p and q they form gcd(p, q)
                // orbits, or twice that for ordered pairs.
                Orbits += Directed ? Parts[I] - 1 : Parts[I] / 2;
                for (std::size_t J = I + 1; J < Parts.size(); ++J) {
                    Orbits += I64{Directed ? 2 : 1} * std::gcd(Parts[I], Parts[J]);
                }
            }
            // The product of p^m * m! over the part sizes p occurring m times. N! over it is the
            // number of permutations of this cycle type. Parts come largest first, so equal parts
            // sit together.
            TInteger Centraliser = 1;
            for (std::size_t I = 0; I < Parts.size();) {
                std::size_t J = I;
                while (J < Parts.size() && Parts[J] == Parts[I]) {
                    Centraliser *= Parts[I];
                    ++J;
                }
                Centraliser *= Factorial(static_cast<I64>(J - I));
                I = J;
            }
            Sum += NFactorial / Centraliser * (TInteger(1) << static_cast<unsigned>(Orbits));
            return;
        }
        for (int Part = std::min(Left, Largest); Part >= 1; --Part) {
            Parts.push_back(Part);
            Self(Self, Left - Part, Part);
            Parts.pop_back();
        }
    };
    Visit(Visit, N, N);
    return Sum / NFactorial;
}

// The decimal digits of the integer part of Scaled, which holds a constant times 10^(digits).
void Digits(TSink& S, const TInteger& Scaled) {
    // Scaled must not be negative, since each character is taken as a digit.
    for (const char C : Scaled.str()) {
        if (!S.Add(static_cast<I64>(C - '0'))) {
            return;
        }
    }
}

// arctan(1/X) * Scale, truncated in each term.
TInteger ArcTangentOfInverse(I64 X, const TInteger& Scale) {
    // Power runs through Scale / X^(2k+1), and each term of the alternating series is Power /
    // (2k+1). The loop ends once Power truncates to 0, so each term loses less than one unit of
    // Scale's last place.
    TInteger Power = Scale / X;
    TInteger Sum = 0;
    const I64 XSquared = X * X;
    for (I64 K = 0; Power != 0; ++K) {
        const TInteger Term = Power / (2 * K + 1);
        Sum += K % 2 == 0 ? Term : TInteger(-Term);
        Power /= XSquared;
    }
    return Sum;
}

// The number of ordered factorizations of a number with the given exponents into K factors > 1.
I64 OrderedFactorizations(const std::vector<int>& Exponents, I64 K) {
    I64 Sum = 0;
    for (I64 I = 0; I < K; ++I) {
        I64 Product = Binomial(K, I);
        for (const int U : Exponents) {
            Product *= Binomial(U + K - I - 1, U);
        }
        Sum += I % 2 == 0 ? Product : -Product;
    }
    return Sum;
}

// The Bell numbers B(0) .. B(Count-1), from the Bell triangle.
std::vector<I64> BellNumbers(std::size_t Count) {
    // Each row starts with the last entry of the row before and adds the row's entries in turn.
    // Its first entry is the next Bell number: rows {1}, {1,2}, {2,3,5}, {5,7,10,15} give 1,1,2,5.
    std::vector<I64> B;
    std::vector<I64> Row{1};
    while (B.size() < Count) {
        B.push_back(Row.front());
        std::vector<I64> Next{Row.back()};
        for (const I64 T : Row) {
            Next.push_back(Next.back() + T);
        }
        Row = Next;
    }
    return B;
}

// The unordered factorizations into factors > 1 of 0 .. Count-1 (none of 0), counted as coins:
// the factors d = 2, 3, ... in turn, each any number of times.
std::vector<I64> FactorizationCounts(std::size_t Count) {
    // Walking M upwards within one D lets the same factor D repeat, and taking the Ds in turn
    // keeps factors in non-decreasing order, so each factorization counts once. Example: 12 ends
    // at 4, namely 12, 2*6, 3*4 and 2*2*3.
    std::vector<I64> Ways(Count, 0);
    Ways[1] = 1;
    for (std::size_t D = 2; D < Count; ++D) {
        for (std::size_t M = D; M < Count; M += D) {
            Ways[M] += Ways[M / D];
        }
    }
    return Ways;
}

// The products of prime powers with exponents that do not increase along the primes, up to Limit.
void PrimorialProducts(const TArith& Ar, I64 Value, std::size_t Prime, int MaxExponent, I64 Limit,
                       std::vector<I64>& Out) {
    // A depth-first walk. Out takes every Value it reaches, unsorted. The exponent of
    // Primes[Prime] is at most MaxExponent, the exponent chosen for the prime before. Testing V <=
    // Limit / P before multiplying keeps V*P within Limit without overflow.
    Out.push_back(Value);
    const I64 P = Ar.Primes[Prime];
    I64 V = Value;
    for (int E = 1; E <= MaxExponent && V <= Limit / P; ++E) {
        V *= P;
        PrimorialProducts(Ar, V, Prime + 1, E, Limit, Out);
    }
}

// Reads runs of equal digits as count then digit: "1211" gives "111221".
std::string LookAndSay(const std::string& Digits) {
    std::string Next;
    for (std::size_t I = 0; I < Digits.size();) {
        std::size_t J = I;
        while (J < Digits.size() && Digits[J] == Digits[I]) {
            ++J;
        }
        Next += std::to_string(J - I);
        Next += Digits[I];
        I = J;
    }
    return Next;
}

// The ordered factorizations of 0 .. Count-1 (none of 0): each n is the sum over its divisors below it.
std::vector<I64> OrderedFactorizationCounts(std::size_t Count) {
    // A[M] gets A[D] for every proper divisor D. Taking D in ascending order means A[D] is
    // complete before it is passed on. Example: A[4] = A[1]+A[2] = 2 and A[6] = A[1]+A[2]+A[3] =
    // 3.
    std::vector<I64> A(Count, 0);
    A[1] = 1;
    for (std::size_t D = 1; D < A.size(); ++D) {
        for (std::size_t M = 2 * D; M < A.size(); M += D) {
            A[M] += A[D];
        }
    }
    return A;
}

// Example: 19 gives 1 + 81 = 82.
I64 DigitSquareSum(I64 N) {
    I64 Sum = 0;
    for (; N > 0; N /= 10) {
        Sum += (N % 10) * (N % 10);
    }
    return Sum;
}

// Every unhappy number reaches the cycle through 4. The answers below 1000 are kept: one step
// takes any number of up to twelve digits there.
class THappiness {
public:
    // Small[0] stays false. Each N below 1000 is iterated until it reaches 1, or 4 on the unhappy
    // cycle.
    THappiness() : Small(1000, false) {
        for (I64 N = 1; N < 1000; ++N) {
            I64 M = N;
            while (M != 1 && M != 4) {
                M = DigitSquareSum(M);
            }
            Small[static_cast<std::size_t>(N)] = M == 1;
        }
    }
    [[nodiscard]] bool operator()(I64 N) const {
        // For N of 1000 or more one DigitSquareSum lands below 1000, up to twelve digits (12*81 =
        // 972), and happiness does not change along the iteration.
        return Small[static_cast<std::size_t>(N < 1000 ? N : DigitSquareSum(N))];
    }

private:
    std::vector<bool> Small;
};

// Every prime of the given residue modulo M divides N to an even power.
bool EvenPowers(const TArith& Ar, I64 N, I64 Modulus, I64 Residue) {
    // Example modulo 4, residue 3: 21 = 3*7 gives false, 9 = 3^2 gives true.
    for (const auto& [P, E] : Ar.Factor(N)) {
        if (P % Modulus == Residue && E % 2 == 1) {
            return false;
        }
    }
    return true;
}

// The rows in a few arrays rather than one: a single initializer of all of them takes some
// compilers deeper than their default stack.
const TKnownDefinition Definitions1[] = {
    {"A000002", "Kolakoski-Folge", 1,
     [](TSink& S, const TArith&) {
         // Read points at the term that gives the length of the next run, and runs alternate
         // between 1 and 2. Read starts at 2 because the first three terms already describe
         // themselves. From {1,2,2} the loop appends 1,1 (A[2] = 2), then 2, then 1, then 2,2,
         // giving 1,2,2,1,1,2,1,2,2.
         std::vector<I64> A{1, 2, 2};
         for (std::size_t N = 0, Read = 2;; ++N) {
             while (N >= A.size()) {
                 const I64 Symbol = A.back() == 1 ? 2 : 1;
                 for (I64 I = 0; I < A[Read]; ++I) {
                     A.push_back(Symbol);
                 }
                 ++Read;
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A000004", "Nullfolge", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64) { return 0; }); }},
    {"A000005", "Teileranzahlfunktion", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 0); }); }},
    {"A000007", "Charakteristische Funktion von {0}", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N == 0 ? 1 : 0; }); }},
    {"A000009", "Partitionen in verschiedene Summanden", 0,
     [](TSink& S, const TArith&) {
         // Walking J downwards means Q[J-K] does not yet include part K, so each part is used at
         // most once. This is the difference from Partitions. The vector holds 240 terms.
         std::vector<I64> Q(240, 0);
         Q[0] = 1;
         for (std::size_t K = 1; K < Q.size(); ++K) {
             for (std::size_t J = Q.size() - 1; J >= K; --J) {
                 Q[J] += Q[J - K];
             }
         }
         All(S, Q);
     }},
    {"A000010", "Eulersche Phi-Funktion", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Totient(Ar, N); }); }},
    {"A000012", "Konstante Folge 1", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64) { return 1; }); }},
    {"A000014", "Reihenreduzierte Bäume mit n Knoten", 0,
     [](TSink& S, const TArith&) {
         // Planted trees whose nodes have no single child, then Otter's count of the unrooted ones:
         // rooted at a node of degree other than 2, less the trees rooted at an edge between two
         // different planted trees.
         const std::size_t Count = 46;
         // R[N] counts planted trees of N nodes with no node of one child. It is the multiset
         // transform at N-1 less R[N-1], the trees whose root has a single child. Multisets.Next
         // is called for N-1 = 1, 2, ... in order, as it requires.
         std::vector<TInteger> R(Count, 0);
         TEulerTransform Multisets(Count);
         R[1] = 1;
         for (std::size_t N = 2; N < Count; ++N) {
             R[N] = Multisets.Next(R, N - 1) - R[N - 1];
         }
         const std::vector<TInteger> Square = Multiply(R, R);
         const std::vector<TInteger> Doubled = Stretched(R, 2);
         if (!S.Add(0)) {
             return;
         }
         for (std::size_t N = 1; N < Count; ++N) {
             // Unordered pairs of planted trees: the square plus the diagonal, halved.
             const TInteger Pairs = (Square[N - 1] + Doubled[N - 1]) / 2;
             const TInteger Rooted = Multisets.Values[N - 1] - Pairs;
             // Subtracts the trees rooted at an edge between two different planted trees, (square
             // less diagonal)/2 at N.
             if (!S.Add(TInteger(Rooted - (Square[N] - Doubled[N]) / 2))) {
                 return;
             }
         }
     }},
    {"A000027", "Natürliche Zahlen", 1, [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return N; }); }},
    {"A000029", "Armbänder mit n Perlen in 2 Farben", 0,
     [](TSink& S, const TArith& Ar) {
         // Bracelets are the average of necklaces and their reflections. Example N = 4: necklaces
         // (16+4+2*2)/4 = 6, reflections 3*2^1 = 6, giving (6+6)/2 = 6.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             const I64 Reflections = N % 2 == 1 ? Power(2, (N + 1) / 2) : 3 * Power(2, N / 2 - 1);
             return (NecklaceSum(Ar, N) / N + Reflections) / 2;
         });
     }},
    {"A000031", "Halsketten mit n Perlen in 2 Farben", 0,
     [](TSink& S, const TArith& Ar) { Each(S, 0, [&Ar](I64 N) { return N == 0 ? 1 : NecklaceSum(Ar, N) / N; }); }},
    {"A000032", "Lucas-Folge", 0,
     [](TSink& S, const TArith&) {
         // 2, 1, then each term the sum of the two before: 3, 4, 7, ...
         Linear(S, {2, 1}, {1, 1});
     }},
    {"A000035", "n mod 2", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N % 2; }); }},
    {"A000037", "Nicht-Quadratzahlen", 1,
     [](TSink& S, const TArith&) { Where(S, 1, [](I64 N) { return SquareRoot(N) * SquareRoot(N) != N; }); }},
    {"A000040", "Primzahlen", 1, [](TSink& S, const TArith& Ar) { All(S, Ar.Primes); }},
    {"A000041", "Partitionsfunktion p(n)", 0, [](TSink& S, const TArith&) { All(S, Partitions(130)); }},
    {"A000045", "Fibonacci-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {1, 1});
     }},
    {"A000048", "Primitive Halsketten mit n Perlen, Farben vertauschbar", 0,
     [](TSink& S, const TArith& Ar) {
         // Only odd divisors count, and the sum is divided by 2N. Example N = 3: (2^3 - 2^1)/6 =
         // 1.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             I64 Sum = 0;
             for (const I64 D : Ar.Divisors(N)) {
                 Sum += D % 2 == 1 ? Moebius(Ar, D) * Power(2, N / D) : 0;
             }
             return Sum / (2 * N);
         });
     }},
    {"A000051", "2^n + 1", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N) + 1; }); }},
    {"A000055", "Bäume mit n unmarkierten Knoten", 0,
     [](TSink& S, const TArith&) {
         // Otter: trees = rooted trees less the unordered pairs of rooted trees whose sizes add up
         // to n. The pairs are taken from the convolution, less the middle term for even n, and
         // halved.
         const std::vector<TInteger> R = RootedTrees(34);
         if (!S.Add(1)) {
             return;
         }
         for (std::size_t N = 1; N < R.size(); ++N) {
             TInteger Pairs = 0;
             for (std::size_t K = 0; K <= N; ++K) {
                 Pairs += R[K] * R[N - K];
             }
             if (N % 2 == 0) {
                 Pairs -= R[N / 2];
             }
             if (!S.Add(TInteger(R[N] - Pairs / 2))) {
                 return;
             }
         }
     }},
    {"A000069", "Odiöse Zahlen (ungerade viele Einsen binär)", 0,
     [](TSink& S, const TArith&) { Where(S, 0, [](I64 N) { return PopCount(N) % 2 == 1; }); }},
    {"A000073", "Tribonacci-Folge", 0,
     [](TSink& S, const TArith&) {
         // Starts 0, 0, 1, and each term is the sum of the three before.
         Linear(S, {0, 0, 1}, {1, 1, 1});
     }},
    {"A000078", "Tetranacci-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 0, 0, 1}, {1, 1, 1, 1});
     }},
    {"A000079", "Zweierpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N); }); }},
    {"A000081", "Gewurzelte Bäume mit n Knoten", 0, [](TSink& S, const TArith&) { All(S, RootedTrees(32)); }},
};

const TKnownDefinition Definitions2[] = {
    {"A000085", "Involutionen (selbstinverse Permutationen)", 0,
     [](TSink& S, const TArith&) {
         // a(n) = a(n-1) + (n-1) a(n-2): 1, 1, 2, 4, 10, ... The list ends after 24 terms.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 24; ++N) {
             A.push_back(A.back() + (N - 1) * A[static_cast<std::size_t>(N - 2)]);
         }
         All(S, A);
     }},
    {"A000088", "Einfache Graphen mit n Knoten", 0,
     [](TSink& S, const TArith&) {
         // Every N is passed to PolyaGraphs until the sink is full, and each call enumerates all
         // the partitions of N afresh.
         for (int N = 0;; ++N) {
             if (!S.Add(PolyaGraphs(N, false))) {
                 return;
             }
         }
     }},
    {"A000108", "Catalan-Zahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(2 * N, N) / (N + 1); }); }},
    {"A000110", "Bellsche Zahlen", 0, [](TSink& S, const TArith&) { All(S, BellNumbers(20)); }},
    {"A000111", "Euler-Zickzack-Zahlen", 0, [](TSink& S, const TArith&) { All(S, Zigzag(22)); }},
    {"A000120", "Binäre Quersumme", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(PopCount(N)); }); }},
    {"A000123", "Binäre Partitionen von 2n", 0,
     [](TSink& S, const TArith&) {
         // a(n) = a(n-1) + a(n/2 rounded down): 1, 2, 4, 6, ...
         std::vector<I64> A{1};
         for (std::size_t N = 0;; ++N) {
             if (N >= A.size()) {
                 A.push_back(A[N - 1] + A[N / 2]);
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A000124", "Zentrale Polygonalzahlen (Pfannkuchenteilung)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) / 2 + 1; }); }},
    {"A000125", "Kuchenzahlen (Würfel mit n ebenen Schnitten)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return (N * N * N + 5 * N + 6) / 6; }); }},
    {"A000127", "Kreisteilung (Mosers Kreisproblem)", 1,
     [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return Binomial(N, 4) + Binomial(N, 2) + 1; }); }},
    {"A000129", "Pell-Folge", 0,
     [](TSink& S, const TArith&) {
         // Each term is twice the one before plus the one before that: 0, 1, 2, 5, 12.
         Linear(S, {0, 1}, {2, 1});
     }},
    {"A000140", "Kendall-Mann-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // The largest number of permutations of n elements with the same number of inversions.
         std::vector<I64> Counts{1};
         // Counts holds, for N elements, how many permutations have each number of inversions.
         // Multiplying by 1 + x + ... + x^(N-1) adds the Nth element. For N = 3 it is {1,2,2,1},
         // and the largest entry, 2, is the term.
         for (I64 N = 1;; ++N) {
             std::vector<I64> Next(Counts.size() + static_cast<std::size_t>(N) - 1, 0);
             for (std::size_t I = 0; I < Counts.size(); ++I) {
                 for (std::size_t J = 0; J < static_cast<std::size_t>(N); ++J) {
                     Next[I + J] += Counts[I];
                 }
             }
             Counts = Next;
             if (!S.Add(*std::max_element(Counts.begin(), Counts.end()))) {
                 return;
             }
         }
     }},
    {"A000142", "Fakultät", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(Factorial(N)); }); }},
    {"A000161", "Zerlegungen von n in zwei Quadratzahlen", 0,
     [](TSink& S, const TArith&) {
         // Counts pairs X <= Y with X^2 + Y^2 = N: the bound 2X^2 <= N keeps X at most Y. Example:
         // 25 counts 0+25 and 9+16, giving 2.
         Each(S, 0, [](I64 N) {
             I64 Count = 0;
             for (I64 X = 0; 2 * X * X <= N; ++X) {
                 const I64 Y = FastSquareRoot(N - X * X);
                 Count += Y * Y == N - X * X ? 1 : 0;
             }
             return Count;
         });
     }},
    {"A000166", "Subfakultät (fixpunktfreie Permutationen)", 0,
     [](TSink& S, const TArith&) {
         // Derangements: a(n) = (n-1)(a(n-1) + a(n-2)) from 1, 0, giving 1, 2, 9, 44.
         std::vector<I64> A{1, 0};
         for (I64 N = 2; N < 18; ++N) {
             A.push_back((N - 1) * (A[static_cast<std::size_t>(N - 1)] + A[static_cast<std::size_t>(N - 2)]));
         }
         All(S, A);
     }},
    {"A000169", "Gewurzelte markierte Bäume: n^(n-1)", 1,
     [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return Power(N, N - 1); }); }},
    {"A000182", "Tangenszahlen", 1,
     [](TSink& S, const TArith&) {
         // The tangent numbers are the zigzag numbers of odd index.
         const std::vector<I64> E = Zigzag(24);
         for (std::size_t N = 1;; ++N) {
             if (!S.Add(E[2 * N - 1])) {
                 return;
             }
         }
     }},
    {"A000196", "Ganzzahlige Quadratwurzel", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return SquareRoot(N); }); }},
    {"A000203", "Teilersummenfunktion sigma(n)", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1); }); }},
    {"A000204", "Lucas-Zahlen (ab 1)", 1,
     [](TSink& S, const TArith&) {
         // Lucas numbers without the first 2: 1, 3, 4, 7.
         Linear(S, {1, 3}, {1, 1});
     }},
    {"A000217", "Dreieckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) / 2; }); }},
    {"A000219", "Ebene Partitionen von n", 0,
     [](TSink& S, const TArith& Ar) {
         // a(n) = (1/n) sum over k of sigma_2(k) a(n-k), the logarithmic derivative of the product
         // over k of (1-x^k)^-k. Each division by N is exact.
         std::vector<I64> A{1};
         for (I64 N = 1; N < 52; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K <= N; ++K) {
                 Sum += Ar.Sigma(K, 2) * A[static_cast<std::size_t>(N - K)];
             }
             A.push_back(Sum / N);
         }
         All(S, A);
     }},
    {"A000225", "Mersenne-Zahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N) - 1; }); }},
    {"A000244", "Dreierpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(3, N); }); }},
    {"A000262", "Mengen von Listen", 0,
     [](TSink& S, const TArith&) {
         // a(n) = (2n-1) a(n-1) - (n-1)(n-2) a(n-2): a(2) = 3, a(3) = 5*3 - 2*1*1 = 13.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 16; ++N) {
             A.push_back((2 * N - 1) * A[static_cast<std::size_t>(N - 1)] -
                         (N - 1) * (N - 2) * A[static_cast<std::size_t>(N - 2)]);
         }
         All(S, A);
     }},
};

const TKnownDefinition Definitions3[] = {
    {"A000272", "Formel von Cayley", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N <= 1 ? 1 : Power(N, N - 2); }); }},
    {"A000273", "Gerichtete Graphen mit n Knoten", 0,
     [](TSink& S, const TArith&) {
         // The same Burnside count as the simple graphs, with ordered pairs.
         for (int N = 0;; ++N) {
             if (!S.Add(PolyaGraphs(N, true))) {
                 return;
             }
         }
     }},
    {"A000290", "Quadratzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N; }); }},
    {"A000292", "Tetraederzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) * (N + 2) / 6; }); }},
    {"A000302", "Viererpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(4, N); }); }},
    {"A000311", "Schröders viertes Problem", 0,
     [](TSink& S, const TArith&) {
         // From A'(x) * (1 + x - 2 A(x)) = 1, the derivative of exp(A) = 2A - x + 1.
         std::vector<I64> A{0, 1};
         // Trace: a(2) = (2-1)*1 + 0 = 1, and a(3) = 0*a(2) + 2*C(2,1)*1*1 = 4, giving 0, 1, 1, 4,
         // 26.
         for (I64 N = 1; N < 14; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K < N; ++K) {
                 Sum += Binomial(N, K) * A[static_cast<std::size_t>(K)] * A[static_cast<std::size_t>(N + 1 - K)];
             }
             A.push_back((2 - N) * A[static_cast<std::size_t>(N)] + 2 * Sum);
         }
         All(S, A);
     }},
    {"A000312", "n^n (Abbildungen)", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(N, N); }); }},
    {"A000326", "Fünfeckszahlen (Pentagonalzahlen)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (3 * N - 1) / 2; }); }},
    {"A000330", "Quadratische Pyramidalzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) * (2 * N + 1) / 6; }); }},
    {"A000332", "Pentatopzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(N, 4); }); }},
    {"A000351", "Fünferpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(5, N); }); }},
    {"A000364", "Sekanszahlen (Euler-Zahlen)", 0,
     [](TSink& S, const TArith&) {
         // The secant numbers are the zigzag numbers of even index.
         const std::vector<I64> E = Zigzag(22);
         for (std::size_t N = 0;; ++N) {
             if (!S.Add(E[2 * N])) {
                 return;
             }
         }
     }},
    {"A000384", "Sechseckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (2 * N - 1); }); }},
    {"A000566", "Siebeneckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (5 * N - 3) / 2; }); }},
    {"A000567", "Achteckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (3 * N - 2); }); }},
    {"A000578", "Kubikzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N * N; }); }},
    {"A000583", "Biquadratzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N * N * N; }); }},
    {"A000593", "Summe der ungeraden Teiler von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return OddDivisorSum(Ar, N); }); }},
    {"A000594", "Ramanujansche Tau-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         // The coefficients f of prod (1-q^n)^24 from the logarithmic derivative:
         // n f(n) = -24 sum sigma(k) f(n-k).
         std::vector<I64> F{1};
         // f(1) = -24*1*1/1 = -24. Each division by N is exact, and the list ends after 52 terms.
         for (I64 N = 1; N < 52; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K <= N; ++K) {
                 Sum += Ar.Sigma(K, 1) * F[static_cast<std::size_t>(N - K)];
             }
             F.push_back(-24 * Sum / N);
         }
         All(S, F);
     }},
    {"A000602", "Alkane C(n)H(2n+2)", 0,
     [](TSink& S, const TArith&) {
         // Planted trees whose nodes have at most three children (r(0) = 1 for the empty one),
         // r = 1 + x Z(S3; r); the trees with nodes of degree at most 4 by Otter's count.
         const std::size_t Count = 36;
         // R[N] is the coefficient at N-1 of the cycle index of S3 in R: (r^3 + 3 r(x) r(x^2) + 2
         // r(x^3))/6. Mixed and Third are the r(x) r(x^2) and r(x^3) parts at M = N-1. Square and
         // Cube at M are complete once R[0..M] are.
         std::vector<TInteger> R(Count, 0);
         std::vector<TInteger> Square(Count, 0);
         std::vector<TInteger> Cube(Count, 0);
         R[0] = 1;
         for (std::size_t N = 1; N < Count; ++N) {
             const std::size_t M = N - 1;
             for (std::size_t I = 0; I <= M; ++I) {
                 Square[M] += R[I] * R[M - I];
             }
             for (std::size_t I = 0; I <= M; ++I) {
                 Cube[M] += R[I] * Square[M - I];
             }
             TInteger Mixed = 0;
             for (std::size_t I = 0; 2 * I <= M; ++I) {
                 Mixed += R[I] * R[M - 2 * I];
             }
             const TInteger Third = M % 3 == 0 ? R[M / 3] : TInteger(0);
             R[N] = (Cube[M] + 3 * Mixed + 2 * Third) / 6;
         }
         const std::vector<TInteger> R2 = Stretched(R, 2);
         const std::vector<TInteger> R3 = Stretched(R, 3);
         const std::vector<TInteger> R4 = Stretched(R, 4);
         const std::vector<TInteger> Sq = Multiply(R, R);
         const std::vector<TInteger> Fourth = Multiply(Sq, Sq);
         const std::vector<TInteger> SqR2 = Multiply(Sq, R2);
         const std::vector<TInteger> R2R2 = Multiply(R2, R2);
         const std::vector<TInteger> RR3 = Multiply(R, R3);
         std::vector<TInteger> Planted = R;
         Planted[0] = 0;
         const std::vector<TInteger> PlantedSquare = Multiply(Planted, Planted);
         const std::vector<TInteger> PlantedDoubled = Stretched(Planted, 2);
         if (!S.Add(1)) {
             return;
         }
         for (std::size_t N = 1; N < Count; ++N) {
             const std::size_t M = N - 1;
             // The cycle index of S4 at N-1: (r^4 + 6 r^2 r(x^2) + 3 r(x^2)^2 + 8 r r(x^3) + 6
             // r(x^4))/24, the carbons rooted at a node.
             const TInteger Rooted = (Fourth[M] + 6 * SqR2[M] + 3 * R2R2[M] + 8 * RR3[M] + 6 * R4[M]) / 24;
             // Less the trees rooted at an edge between two different non-empty planted trees.
             // Planted has r(0) set to 0 so that the empty tree takes no part in these pairs.
             if (!S.Add(TInteger(Rooted - (PlantedSquare[N] - PlantedDoubled[N]) / 2))) {
                 return;
             }
         }
     }},
    {"A000668", "Mersenne-Primzahlen", 1,
     [](TSink& S, const TArith& Ar) {
         // The Lucas-Lehmer test for 2^p - 1 with p an odd prime; 2^2 - 1 = 3 is prime.
         for (const I64 P : Ar.Primes) {
             // M = 2^P - 1 in TInteger, since P soon passes 64. The test squares P-2 times modulo
             // M, so the work grows quickly with P. Primes are taken in ascending order until the
             // sink is full.
             const TInteger M = (TInteger(1) << static_cast<unsigned>(P)) - 1;
             bool Prime = P == 2;
             if (P > 2) {
                 TInteger L = 4;
                 for (I64 I = 0; I < P - 2; ++I) {
                     L = (L * L - 2) % M;
                 }
                 Prime = L == 0;
             }
             if (Prime && !S.Add(M)) {
                 return;
             }
         }
     }},
    {"A000670", "Fubini-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // Ordered set partitions: a(n) = sum over k >= 1 of C(n,k) a(n-k): 1, 1, 3, 13.
         std::vector<I64> A{1};
         for (I64 N = 1; N < 16; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K <= N; ++K) {
                 Sum += Binomial(N, K) * A[static_cast<std::size_t>(N - K)];
             }
             A.push_back(Sum);
         }
         All(S, A);
     }},
    {"A000688", "Anzahl der abelschen Gruppen der Ordnung n", 1,
     [](TSink& S, const TArith& Ar) {
         // Multiplicative: p(e) for each prime power p^e. Example: 8 = 2^3 gives p(3) = 3.
         const std::vector<I64> P = Partitions(20);
         Each(S, 1, [&](I64 N) {
             I64 Product = 1;
             for (const auto& [Prime, E] : Ar.Factor(N)) {
                 Product *= P[static_cast<std::size_t>(E)];
             }
             return Product;
         });
     }},
    {"A000720", "Primzahlfunktion pi(n)", 1,
     [](TSink& S, const TArith& Ar) {
         // Count carries over between calls, so each term is the running number of primes up to N.
         // This relies on Each passing N = 1, 2, ... in order.
         I64 Count = 0;
         Each(S, 1, [&](I64 N) { return Count += Ar.IsPrime(N) ? 1 : 0; });
     }},
    {"A000793", "Landau-Funktion", 0,
     [](TSink& S, const TArith& Ar) {
         // The largest product of powers of different primes whose sum is at most n.
         const std::size_t Count = 120;
         // A knapsack over the primes. Each Sum either keeps its best or takes one power Q of P,
         // with Q <= Sum, times the best of Sum - Q. Walking Sum downwards keeps every prime to at
         // most one power. Example: Best[7] = 3*4 = 12.
         std::vector<I64> Best(Count, 1);
         for (const I64 P : Ar.Primes) {
             if (P >= static_cast<I64>(Count)) {
                 break;
             }
             for (auto Sum = static_cast<I64>(Count) - 1; Sum >= P; --Sum) {
                 for (I64 Q = P; Q <= Sum; Q *= P) {
                     Best[static_cast<std::size_t>(Sum)] =
                         std::max(Best[static_cast<std::size_t>(Sum)], Q * Best[static_cast<std::size_t>(Sum - Q)]);
                 }
             }
         }
         All(S, Best);
     }},
};

const TKnownDefinition Definitions4[] = {
    {"A000796", "Kreiszahl Pi (Dezimalziffern)", 1,
     [](TSink& S, const TArith&) {
         // Machin's formula with twenty guard digits beyond the ones the row takes.
         const TInteger Scale = boost::multiprecision::pow(TInteger(10), 1024);
         // 16 atan(1/5) - 4 atan(1/239) is pi scaled by 10^1024. Dividing by 10 leaves the digits
         // 3, 1, 4, 1, ... from its decimal string.
         Digits(S, (16 * ArcTangentOfInverse(5, Scale) - 4 * ArcTangentOfInverse(239, Scale)) / TInteger(10));
     }},
    {"A000930", "Narayanas Kühe", 0,
     [](TSink& S, const TArith&) {
         // From 1, 1, 1, each term is the one before plus the one three back.
         Linear(S, {1, 1, 1}, {1, 0, 1});
     }},
    {"A000931", "Padovan-Folge", 0,
     [](TSink& S, const TArith&) {
         // a(n) = a(n-2) + a(n-3) from 1, 0, 0: the next terms are 1, 0, 1, 1, 1, 2.
         Linear(S, {1, 0, 0}, {0, 1, 1});
     }},
    {"A000959", "Glückliche Zahlen", 1,
     [](TSink& S, const TArith&) {
         // Starts from the odd numbers below 10000, already the result of the first sieve step.
         std::vector<I64> L;
         for (I64 N = 1; N < 10000; N += 2) {
             L.push_back(N);
         }
         // Each step removes every K-th remaining number, with K the number at position Step. The
         // first pass takes K = 3 and drops 5, 11, 17, ... The steps end once K exceeds the list's
         // length, when nothing more could be removed.
         for (std::size_t Step = 1; Step < L.size() && static_cast<std::size_t>(L[Step]) <= L.size(); ++Step) {
             const auto K = static_cast<std::size_t>(L[Step]);
             std::size_t Kept = 0;
             for (std::size_t I = 0; I < L.size(); ++I) {
                 if ((I + 1) % K != 0) {
                     L[Kept++] = L[I];
                 }
             }
             L.resize(Kept);
         }
         All(S, L);
     }},
    {"A000961", "Primzahlpotenzen (mit 1)", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Ar.Factor(N).size() <= 1; }); }},
    {"A000984", "Zentrale Binomialkoeffizienten", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(2 * N, N); }); }},
    {"A001003", "Kleine Schröder-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // a(n) = (3(2n-1) a(n-1) - (n-2) a(n-2))/(n+1): a(2) = 9/3 = 3, giving 1, 1, 3, 11.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 20; ++N) {
             A.push_back(
                 (3 * (2 * N - 1) * A[static_cast<std::size_t>(N - 1)] - (N - 2) * A[static_cast<std::size_t>(N - 2)]) /
                 (N + 1));
         }
         All(S, A);
     }},
    {"A001006", "Motzkin-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // a(n) = ((2n+1) a(n-1) + 3(n-1) a(n-2))/(n+2): a(2) = (5+3)/4 = 2.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 28; ++N) {
             A.push_back(
                 ((2 * N + 1) * A[static_cast<std::size_t>(N - 1)] + 3 * (N - 1) * A[static_cast<std::size_t>(N - 2)]) /
                 (N + 2));
         }
         All(S, A);
     }},
    {"A001037", "Binäre Lyndon-Wörter der Länge n", 0,
     [](TSink& S, const TArith& Ar) {
         // Moebius inversion over the divisors, then divided by N. Example N = 4: (16 - 4)/4 = 3.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             I64 Sum = 0;
             for (const I64 D : Ar.Divisors(N)) {
                 Sum += Moebius(Ar, D) * Power(2, N / D);
             }
             return Sum / N;
         });
     }},
    {"A001045", "Jacobsthal-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {1, 2});
     }},
    {"A001055", "Multiplikative Partitionen von n", 1,
     [](TSink& S, const TArith&) {
         // Drops index 0, so the row starts with n = 1 and 1009 terms.
         const std::vector<I64> Ways = FactorizationCounts(1010);
         All(S, std::vector<I64>(Ways.begin() + 1, Ways.end()));
     }},
    {"A001057", "Aufzählung der ganzen Zahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N % 2 == 1 ? (N + 1) / 2 : -N / 2; }); }},
    {"A001065", "Echte Teilersumme (Aliquotsumme)", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1) - N; }); }},
    {"A001097", "Primzahlzwillinge", 1,
     [](TSink& S, const TArith& Ar) {
         // N - 2 or N + 2 prime.
         Where(S, 2, [&Ar](I64 N) { return Ar.IsPrime(N) && (Ar.IsPrime(N - 2) || Ar.IsPrime(N + 2)); });
     }},
    {"A001110", "Quadratische Dreieckszahlen", 0,
     [](TSink& S, const TArith&) {
         // a(n) = 34 a(n-1) - a(n-2) + 2: 0, 1, 36, 1225.
         Linear(S, {0, 1}, {34, -1}, 2);
     }},
    {"A001113", "Eulersche Zahl e (Dezimalziffern)", 1,
     [](TSink& S, const TArith&) {
         // Term runs through 10^1024/k!, truncated at each division, which gives the same value as
         // a single floor. The sum is e scaled by 10^1024.
         TInteger Term = boost::multiprecision::pow(TInteger(10), 1024);
         TInteger Sum = 0;
         for (I64 K = 1; Term != 0; ++K) {
             Sum += Term;
             Term /= K;
         }
         Digits(S, Sum / TInteger(10));
     }},
    {"A001147", "Doppelfakultät ungerader Zahlen", 0,
     [](TSink& S, const TArith&) {
         // Product carries over between calls. N = 0 multiplies by 1, then by 1, 3, 5, ...: term 3
         // is 15.
         I64 Product = 1;
         Each(S, 0, [&](I64 N) { return Product *= N == 0 ? 1 : 2 * N - 1; });
     }},
    {"A001157", "Summe der Quadrate der Teiler von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 2); }); }},
    {"A001190", "Wedderburn-Etherington-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // A[0] is 0. Splits n into two subtrees of sizes i < n-i, plus the unordered pairs of
         // equal halves a(n/2)(a(n/2)+1)/2 for even n. Example: a(4) = a(1)a(3) + 1*2/2 = 2.
         std::vector<I64> A{0, 1};
         for (std::size_t N = 2; N < 36; ++N) {
             const std::size_t M = (N + 1) / 2;
             I64 Sum = N % 2 == 0 ? A[M] * (A[M] + 1) / 2 : 0;
             for (std::size_t I = 1; I < M; ++I) {
                 Sum += A[I] * A[N - I];
             }
             A.push_back(Sum);
         }
         All(S, A);
     }},
    {"A001221", "Anzahl der verschiedenen Primfaktoren von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return static_cast<I64>(Ar.Factor(N).size()); }); }},
    {"A001222", "Anzahl der Primfaktoren von n mit Vielfachheit", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return static_cast<I64>(BigOmega(Ar, N)); }); }},
    {"A001223", "Primzahllücken", 1,
     [](TSink& S, const TArith& Ar) {
         // Consecutive differences of the sieve's primes: 1, 2, 2, 4.
         for (std::size_t I = 0;; ++I) {
             if (!S.Add(Ar.Primes[I + 1] - Ar.Primes[I])) {
                 return;
             }
         }
     }},
    {"A001227", "Anzahl der ungeraden Teiler von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(OddPart(N), 0); }); }},
    {"A001263", "Narayana-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // N(n,k) = C(n,k) C(n,k-1)/n, read by rows from n = 1 and k = 1 to n.
         Triangle(S, 1, 1, [](I64 N, I64 K) { return Binomial(N, K) * Binomial(N, K - 1) / N; });
     }},
    {"A001285", "Thue-Morse-Folge (1,2)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 1 + static_cast<I64>(PopCount(N) % 2); }); }},
};

const TKnownDefinition Definitions5[] = {
    {"A001333", "Zähler der Näherungsbrüche von Wurzel 2", 0,
     [](TSink& S, const TArith&) {
         // Each term is twice the one before plus the one before that, from 1, 1: 3, 7, 17.
         Linear(S, {1, 1}, {2, 1});
     }},
    {"A001349", "Zusammenhängende Graphen mit n Knoten", 0,
     [](TSink& S, const TArith& Ar) {
         // The inverse Euler transform of the graphs: c(n) = n b(n) - sum c(k) b(n-k), then
         // a(n) = (1/n) sum mu(n/d) c(d).
         const std::size_t Count = 16;
         // B holds the graphs of 0 .. 15 nodes, computed once.
         std::vector<TInteger> B(Count, 0);
         std::vector<TInteger> C(Count, 0);
         for (std::size_t N = 0; N < Count; ++N) {
             B[N] = PolyaGraphs(static_cast<int>(N), false);
         }
         if (!S.Add(1)) {
             return;
         }
         for (std::size_t N = 1; N < Count; ++N) {
             C[N] = TInteger(N) * B[N];
             for (std::size_t K = 1; K < N; ++K) {
                 C[N] -= C[K] * B[N - K];
             }
             TInteger Sum = 0;
             for (const I64 D : Ar.Divisors(static_cast<I64>(N))) {
                 Sum += Moebius(Ar, static_cast<I64>(N) / D) * C[static_cast<std::size_t>(D)];
             }
             if (!S.Add(TInteger(Sum / N))) {
                 return;
             }
         }
     }},
    {"A001358", "Semiprimzahlen (Halbprimzahlen)", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 2, [&Ar](I64 N) { return BigOmega(Ar, N) == 2; }); }},
    {"A001405", "Binomialkoeffizient C(n, n/2 abgerundet)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(N, N / 2); }); }},
    {"A001462", "Golomb-Folge", 1,
     [](TSink& S, const TArith&) {
         // A[0] is 0 and only fills the index. a(n) = 1 + a(n - a(a(n-1))): a(2) = 1 + a(1) = 2.
         std::vector<I64> A{0, 1};
         for (std::size_t N = 1;; ++N) {
             if (N >= A.size()) {
                 A.push_back(1 + A[N - static_cast<std::size_t>(A[static_cast<std::size_t>(A[N - 1])])]);
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A001477", "Natürliche Zahlen mit Null", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N; }); }},
    {"A001478", "Negative ganze Zahlen", 1, [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return -N; }); }},
    {"A001481", "Summen zweier Quadratzahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 0, [&Ar](I64 N) { return N == 0 || EvenPowers(Ar, N, 4, 3); }); }},
    {"A001489", "Nichtpositive ganze Zahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return -N; }); }},
    {"A001511", "Linealfunktion", 1,
     [](TSink& S, const TArith&) {
         // One more than the number of factors of 2 in N: 1, 2, 1, 3.
         Each(S, 1, [](I64 N) { return 1 + static_cast<I64>(std::countr_zero(static_cast<std::uint64_t>(N))); });
     }},
    {"A001519", "Fibonacci-Zahlen mit ungeradem Index", 0,
     [](TSink& S, const TArith&) {
         // a(n) = 3a(n-1) - a(n-2) from 1, 1, giving 2, 5, 13.
         Linear(S, {1, 1}, {3, -1});
     }},
    {"A001597", "Perfekte Potenzen", 1,
     [](TSink& S, const TArith&) {
         // Every power M^k with k >= 2 up to 2^22. Numbers such as 16 = 2^4 = 4^2 arise twice,
         // hence the sort and unique.
         const I64 Limit = I64{1} << 22;
         std::vector<I64> Powers{1};
         for (I64 M = 2; M * M <= Limit; ++M) {
             for (I64 P = M * M; P <= Limit; P *= M) {
                 Powers.push_back(P);
             }
         }
         std::sort(Powers.begin(), Powers.end());
         Powers.erase(std::unique(Powers.begin(), Powers.end()), Powers.end());
         All(S, Powers);
     }},
    {"A001608", "Perrin-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {3, 0, 2}, {0, 1, 1});
     }},
    {"A001615", "Dedekindsche Psi-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         // N times (1 + 1/p) for each distinct prime p, dividing first as in Totient: 12 -> 18 ->
         // 24.
         Each(S, 1, [&Ar](I64 N) {
             I64 Psi = N;
             for (const auto& [P, E] : Ar.Factor(N)) {
                 Psi = Psi / P * (P + 1);
             }
             return Psi;
         });
     }},
    {"A001699", "Binärbäume der Höhe n", 0,
     [](TSink& S, const TArith&) {
         // A tree of height n+1 has a root with one subtree of height n and the other lower,
         // either way round, or both of height n. Below sums the counts of height below n. The
         // result is 0, 1, 1, 3, 21.
         std::vector<TInteger> A{0, 1};
         TInteger Below = 0;
         for (std::size_t N = 1; N < 10; ++N) {
             A.push_back(2 * A[N] * Below + A[N] * A[N]);
             Below += A[N];
         }
         All(S, A);
     }},
    {"A001700", "Binomialkoeffizient C(2n+1, n+1)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(2 * N + 1, N + 1); }); }},
    {"A001764", "Ternäre Bäume", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(3 * N, N) / (2 * N + 1); }); }},
    {"A001844", "Zentrierte Quadratzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 2 * N * (N + 1) + 1; }); }},
    {"A001906", "Fibonacci-Zahlen mit geradem Index", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {3, -1});
     }},
    {"A001969", "Böse Zahlen (gerade viele Einsen binär)", 0,
     [](TSink& S, const TArith&) { Where(S, 0, [](I64 N) { return PopCount(N) % 2 == 0; }); }},
    {"A002024", "n kommt n-mal vor", 1,
     [](TSink& S, const TArith&) {
         // Each N is added N times: 1, 2, 2, 3, 3, 3.
         for (I64 N = 1;; ++N) {
             for (I64 I = 0; I < N; ++I) {
                 if (!S.Add(N)) {
                     return;
                 }
             }
         }
     }},
    {"A002033", "Perfekte Partitionen von n", 0,
     [](TSink& S, const TArith&) {
         // Starts at index 1, so the row's term n is the count of n+1.
         const std::vector<I64> A = OrderedFactorizationCounts(1100);
         All(S, std::vector<I64>(A.begin() + 1, A.end()));
     }},
    {"A002083", "Narayana-Zidek-Capell-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // A[0] is 0 and is dropped. Even n doubles a(n-1). Odd n doubles it and subtracts a(n/2),
         // rounded down.
         std::vector<I64> A{0, 1, 1, 1};
         for (std::size_t N = 4; N < 40; ++N) {
             A.push_back(N % 2 == 0 ? 2 * A[N - 1] : 2 * A[N - 1] - A[N / 2]);
         }
         All(S, std::vector<I64>(A.begin() + 1, A.end()));
     }},
    {"A002110", "Primfakultät (Primorial)", 0,
     [](TSink& S, const TArith& Ar) {
         // The product is added before the next prime joins it, so the row starts with 1, 2, 6.
         I64 Product = 1;
         for (std::size_t I = 0;; ++I) {
             if (!S.Add(Product)) {
                 return;
             }
             Product *= Ar.Primes[I];
         }
     }},
    {"A002113", "Zahlenpalindrome", 0,
     [](TSink& S, const TArith&) {
         // Each length's palindromes in order, from the first half of their digits.
         if (!S.Add(0)) {
             return;
         }
         // For each length, Half runs through all numbers with (Length+1)/2 digits. Its digits are
         // mirrored onto it, leaving out the middle one for odd lengths. Example: length 3, Half
         // 12 gives 121. 0 is added first because Half never takes the value 0.
         for (int Length = 1;; ++Length) {
             const I64 From = Power(10, (Length - 1) / 2);
             for (I64 Half = From; Half < 10 * From; ++Half) {
                 I64 Value = Half;
                 for (I64 Rest = Length % 2 == 1 ? Half / 10 : Half; Rest > 0; Rest /= 10) {
                     Value = Value * 10 + Rest % 10;
                 }
                 if (!S.Add(Value)) {
                     return;
                 }
             }
         }
     }},
};

const TKnownDefinition Definitions6[] = {
    {"A002203", "Pell-Lucas-Folge", 0,
     [](TSink& S, const TArith&) {
         // From 2, 2, each term is twice the one before plus the one before that: 6, 14.
         Linear(S, {2, 2}, {2, 1});
     }},
    {"A002275", "Repunits (Einserzahlen)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return (Power(10, N) - 1) / 9; }); }},
    {"A002322", "Carmichael-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         // lambda(2^e) is e for e <= 2 and 2^(e-2) above. An odd p^e gives p^(e-1)(p-1). The parts
         // are combined by lcm: 8 gives 2 and 15 gives lcm(2, 4) = 4.
         Each(S, 1, [&Ar](I64 N) {
             I64 Lambda = 1;
             for (const auto& [P, E] : Ar.Factor(N)) {
                 const I64 Part = P == 2 ? (E <= 2 ? E : Power(2, E - 2)) : Power(P, E - 1) * (P - 1);
                 Lambda = std::lcm(Lambda, Part);
             }
             return Lambda;
         });
     }},
    {"A002378", "Rechteckszahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1); }); }},
    {"A002426", "Zentrale Trinomialkoeffizienten", 0,
     [](TSink& S, const TArith&) {
         // a(n) = ((2n-1) a(n-1) + 3(n-1) a(n-2))/n: a(2) = (3+3)/2 = 3.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 26; ++N) {
             A.push_back(
                 ((2 * N - 1) * A[static_cast<std::size_t>(N - 1)] + 3 * (N - 1) * A[static_cast<std::size_t>(N - 2)]) /
                 N);
         }
         All(S, A);
     }},
    {"A002487", "Stern-Brocot-Folge", 0,
     [](TSink& S, const TArith&) {
         // a(2n) = a(n) and a(2n+1) = a(n) + a(n+1). The terms are appended as N reaches them, and
         // both indexes are already there.
         std::vector<I64> A{0, 1};
         for (std::size_t N = 0;; ++N) {
             if (N >= A.size()) {
                 A.push_back(N % 2 == 0 ? A[N / 2] : A[N / 2] + A[N / 2 + 1]);
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A002530", "Nenner der Näherungsbrüche von Wurzel 3", 0,
     [](TSink& S, const TArith&) {
         // Each step adds the term before times 1 or times 2 by the parity of N, plus the one
         // before that: 0, 1, 1, 3, 4, 11.
         std::vector<I64> A{0, 1};
         for (std::size_t N = 2; N < 40; ++N) {
             A.push_back(N % 2 == 0 ? A[N - 1] + A[N - 2] : 2 * A[N - 1] + A[N - 2]);
         }
         All(S, A);
     }},
    {"A002531", "Zähler der Näherungsbrüche von Wurzel 3", 0,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{1, 1};
         for (std::size_t N = 2; N < 40; ++N) {
             A.push_back(N % 2 == 0 ? A[N - 1] + A[N - 2] : 2 * A[N - 1] + A[N - 2]);
         }
         All(S, A);
     }},
    {"A002572", "Zerlegungen von 1 in n Zweierpotenzbrüche", 1,
     [](TSink& S, const TArith&) {
         // Level by level: of the Open places at a level, some take a part 1/2^level and each of
         // the others splits into two places one level down. Ways[Open][Parts] counts the ways to
         // end with exactly Parts more parts.
         const std::size_t Count = 46;
         // Filled by Parts ascending. Ways[Next][Parts - Taken] is then known, because Taken >= 1
         // lowers Parts, and Taken = 0 with Open >= 1 gives Next = 2*Open <= Parts only for a
         // larger Open, which was handled first because Open runs downwards. Ways[0][0] is the
         // only way to finish with no open places.
         std::vector<std::vector<I64>> Ways(Count, std::vector<I64>(Count, 0));
         Ways[0][0] = 1;
         for (std::size_t Parts = 1; Parts < Count; ++Parts) {
             for (std::size_t Open = Parts; Open >= 1; --Open) {
                 I64 Sum = 0;
                 for (std::size_t Taken = 0; Taken <= Open; ++Taken) {
                     const std::size_t Next = 2 * (Open - Taken);
                     if (Next <= Parts - Taken) {
                         Sum += Ways[Next][Parts - Taken];
                     }
                 }
                 Ways[Open][Parts] = Sum;
             }
         }
         for (std::size_t N = 1; N < Count; ++N) {
             // One open place at the top stands for the whole 1.
             if (!S.Add(Ways[1][N])) {
                 return;
             }
         }
     }},
    {"A002620", "Viertelquadrate", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N / 4; }); }},
    {"A002654", "Darstellungen von n als Summe zweier Quadrate, geviertelt", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return QuarterSquareSums(Ar, N); }); }},
    {"A002658", "Ungeordnete Binärbäume der Höhe n", 0,
     [](TSink& S, const TArith&) {
         std::vector<TInteger> A{1, 1};
         TInteger Below = 1;
         for (std::size_t N = 1; N < 10; ++N) {
             A.push_back(A[N] * Below + A[N] * (A[N] + 1) / 2);
             Below += A[N];
         }
         All(S, A);
     }},
    {"A002808", "Zusammengesetzte Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 4, [&Ar](I64 N) { return !Ar.IsPrime(N); }); }},
    {"A002858", "Ulam-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // Sums[v] counts, up to 2, the ways to write v as a sum of two different earlier terms.
         std::vector<I64> U{1, 2};
         // Starts with 1 + 2 = 3 counted once.
         std::vector<std::uint8_t> Sums(64, 0);
         Sums[3] = 1;
         for (std::size_t N = 0;; ++N) {
             if (N >= U.size()) {
                 I64 Next = U.back() + 1;
                 // The next term is the smallest number above the last one with exactly one
                 // representation.
                 while (Sums[static_cast<std::size_t>(Next)] != 1) {
                     ++Next;
                 }
                 // The new sums T + Next reach at most 2*Next - 1, so the table grows to 4*Next +
                 // 1 whenever it is shorter than 2*Next + 1.
                 if (Sums.size() < static_cast<std::size_t>(2 * Next + 1)) {
                     Sums.resize(static_cast<std::size_t>(4 * Next + 1), 0);
                 }
                 for (const I64 T : U) {
                     auto& Ways = Sums[static_cast<std::size_t>(T + Next)];
                     Ways = static_cast<std::uint8_t>(std::min(Ways + 1, 2));
                 }
                 U.push_back(Next);
             }
             if (!S.Add(U[N])) {
                 return;
             }
         }
     }},
    {"A003136", "Loeschian-Zahlen x^2+xy+y^2", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 0, [&Ar](I64 N) { return N == 0 || EvenPowers(Ar, N, 3, 2); }); }},
    {"A003215", "Zentrierte Sechseckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 3 * N * (N + 1) + 1; }); }},
    {"A003418", "kgV(1..n)", 0,
     [](TSink& S, const TArith&) {
         I64 L = 1;
         // L carries the running lcm between calls, so term N is lcm(1..N), with 1 for N = 0.
         Each(S, 0, [&](I64 N) { return L = N == 0 ? 1 : std::lcm(L, N); });
     }},
    {"A003484", "Radon-Hurwitz-Funktion", 1,
     [](TSink& S, const TArith&) {
         Each(S, 1, [](I64 N) {
             // For N = 2^(4a+b) times an odd number the value is 8a + 2^b. Example: 16 gives 8*1 +
             // 1 = 9.
             const int V = std::countr_zero(static_cast<std::uint64_t>(N));
             return I64{8} * (V / 4) + Power(2, V % 4);
         });
     }},
    {"A004011", "Thetareihe des D4-Gitters", 0,
     [](TSink& S, const TArith& Ar) { Each(S, 0, [&Ar](I64 N) { return N == 0 ? 1 : 24 * OddDivisorSum(Ar, N); }); }},
    {"A004018", "Thetareihe des Quadratgitters", 0,
     [](TSink& S, const TArith& Ar) {
         // r2(n) = 4 times the quarter count: 5 gives 4*2 = 8.
         Each(S, 0, [&Ar](I64 N) { return N == 0 ? 1 : 4 * QuarterSquareSums(Ar, N); });
     }},
    {"A004086", "Spiegelzahl (Ziffernumkehr)", 0, [](TSink& S, const TArith&) { Each(S, 0, Reversed); }},
    {"A004526", "n/2 abgerundet", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N / 2; }); }},
    {"A005036", "Zerlegungen eines Vielecks in n Vierecke", 1,
     [](TSink& S, const TArith&) {
         // The dissections up to rotation and reflection by Burnside's lemma, in closed form.
         for (I64 N = 1;; ++N) {
             // Each summand is a TRational, so the parts for the rotations of order 2 and 4 may be
             // fractions until the total is halved. The numerator of the halved sum is the count.
             TRational Sum(BigBinomial(3 * N, N), TInteger((2 * N + 1) * (2 * N + 2)));
             if (N % 2 == 1) {
                 Sum += TRational(5 * BigBinomial((3 * N - 1) / 2, (N - 1) / 2), TInteger(2 * N + 2));
             } else {
                 Sum += TRational(3 * BigBinomial(3 * N / 2, N / 2), TInteger(2 * N + 2));
             }
             if ((N - 1) % 4 == 0) {
                 Sum += TRational(2 * BigBinomial((3 * N + 1) / 4, (N - 1) / 4), TInteger(3 * N + 1));
             }
             if (!S.Add(TInteger(boost::multiprecision::numerator(TRational(Sum / 2))))) {
                 return;
             }
         }
     }},
    {"A005100", "Defiziente Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1) < 2 * N; }); }},
    {"A005101", "Abundante Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1) > 2 * N; }); }},
};

const TKnownDefinition Definitions7[] = {
    {"A005117", "Quadratfreie Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Moebius(Ar, N) != 0; }); }},
    {"A005130", "Robbins-Zahlen (alternierende Vorzeichenmatrizen)", 0,
     [](TSink& S, const TArith&) {
         for (I64 N = 0;; ++N) {
             // prod over k < n of (3k+1)!/(n+k)!: N = 2 gives (1! * 4!)/(2! * 3!) = 24/12 = 2.
             // Only the final division is taken.
             TInteger Numerator = 1;
             TInteger Denominator = 1;
             for (I64 K = 0; K < N; ++K) {
                 Numerator *= Factorial(3 * K + 1);
                 Denominator *= Factorial(N + K);
             }
             if (!S.Add(TInteger(Numerator / Denominator))) {
                 return;
             }
         }
     }},
    {"A005132", "Recamán-Folge", 0,
     [](TSink& S, const TArith&) {
         // A step goes down by N when the result stays above 0 and has not been seen, else up by
         // N.
         std::vector<bool> Seen(1 << 16, false);
         I64 A = 0;
         Seen[0] = true;
         for (I64 N = 0;; ++N) {
             if (N > 0) {
                 const I64 Down = A - N;
                 A = Down > 0 && !Seen[static_cast<std::size_t>(Down)] ? Down : A + N;
                 Seen[static_cast<std::size_t>(A)] = true;
             }
             if (!S.Add(A)) {
                 return;
             }
         }
     }},
    {"A005150", "Look-and-say-Folge", 1,
     [](TSink& S, const TArith&) {
         // Each term is the digit string itself read as a number, so TInteger is needed after a
         // few steps.
         for (std::string Digits = "1";; Digits = LookAndSay(Digits)) {
             if (!S.Add(TInteger(Digits))) {
                 return;
             }
         }
     }},
    {"A005230", "Sterns Folge (Summe der m vorigen Glieder)", 1,
     [](TSink& S, const TArith&) {
         // A and Prefix start with a 0 that is dropped at the end. The next term is the sum of the
         // last M terms, with M the smallest number whose triangle number M(M+1)/2 reaches N.
         // Prefix sums give that sum as one difference: 1, 1, 2, 3, 6.
         std::vector<I64> A{0, 1};
         std::vector<I64> Prefix{0, 1};
         for (I64 N = 1; N < 40; ++N) {
             I64 M = 1;
             while (M * (M + 1) / 2 < N) {
                 ++M;
             }
             A.push_back(Prefix[static_cast<std::size_t>(N)] - Prefix[static_cast<std::size_t>(N - M)]);
             Prefix.push_back(Prefix.back() + A.back());
         }
         All(S, std::vector<I64>(A.begin() + 1, A.end()));
     }},
    {"A005349", "Harshad-Zahlen (Niven-Zahlen)", 1,
     [](TSink& S, const TArith&) { Where(S, 1, [](I64 N) { return N % DigitSum(N) == 0; }); }},
    {"A005408", "Ungerade Zahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 2 * N + 1; }); }},
    {"A005448", "Zentrierte Dreieckszahlen", 1,
     [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return 3 * N * (N - 1) / 2 + 1; }); }},
    {"A005811", "Anzahl der Blöcke in der Binärdarstellung von n", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(PopCount(N ^ (N >> 1))); }); }},
    {"A005843", "Gerade Zahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 2 * N; }); }},
    {"A005891", "Zentrierte Fünfeckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return (5 * N * N + 5 * N + 2) / 2; }); }},
    {"A005900", "Oktaederzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (2 * N * N + 1) / 3; }); }},
    {"A006003", "Magische Konstanten (magische Quadrate)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N * N + 1) / 2; }); }},
    {"A006318", "Große Schröder-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // The recurrence of the small Schröder numbers, from 1, 2: a(2) = 9*2/3 = 6.
         std::vector<I64> A{1, 2};
         for (I64 N = 2; N < 20; ++N) {
             A.push_back(
                 (3 * (2 * N - 1) * A[static_cast<std::size_t>(N - 1)] - (N - 2) * A[static_cast<std::size_t>(N - 2)]) /
                 (N + 1));
         }
         All(S, A);
     }},
    {"A006530", "Größter Primfaktor", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return N == 1 ? 1 : Ar.Factor(N).back().first; }); }},
    {"A006577", "Collatz-Problem: Anzahl der Schritte bis 1", 1,
     [](TSink& S, const TArith&) {
         // Counts the steps n -> n/2 or 3n+1 until 1: 6 -> 3 -> 10 -> 5 -> 16 -> 8 -> 4 -> 2 -> 1
         // is 8.
         Each(S, 1, [](I64 N) {
             I64 Steps = 0;
             for (; N != 1; ++Steps) {
                 N = N % 2 == 0 ? N / 2 : 3 * N + 1;
             }
             return Steps;
         });
     }},
    {"A006882", "Doppelfakultät", 0,
     [](TSink& S, const TArith&) {
         // n!! = n (n-2)!!, from 0!! = 1!! = 1.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 24; ++N) {
             A.push_back(N * A[static_cast<std::size_t>(N - 2)]);
         }
         All(S, A);
     }},
    {"A006894", "Gepflanzte 3-Bäume der Höhe unter n", 1,
     [](TSink& S, const TArith&) {
         // a(n+1) = a(n)(a(n)+1)/2 + 1: 1, 2, 4, 11, 67.
         for (TInteger A = 1;; A = A * (A + 1) / 2 + 1) {
             if (!S.Add(A)) {
                 return;
             }
         }
     }},
    {"A007088", "Binärdarstellung", 0,
     [](TSink& S, const TArith&) {
         // The binary digits written as a decimal number: 5 gives 101.
         Each(S, 0, [](I64 N) {
             I64 Digits = 0;
             for (I64 Place = 1; N > 0; N /= 2, Place *= 10) {
                 Digits += (N % 2) * Place;
             }
             return Digits;
         });
     }},
    {"A007304", "Sphenische Zahlen", 1,
     [](TSink& S, const TArith& Ar) {
         // Three distinct primes, each exactly once.
         Where(S, 2, [&Ar](I64 N) { return Ar.Factor(N).size() == 3 && BigOmega(Ar, N) == 3; });
     }},
    {"A007318", "Pascalsches Dreieck", 0, [](TSink& S, const TArith&) { Triangle(S, 0, 0, Binomial); }},
    {"A007770", "Fröhliche Zahlen", 1, [](TSink& S, const TArith&) { Where(S, 1, THappiness()); }},
    {"A007953", "Quersumme", 0, [](TSink& S, const TArith&) { Each(S, 0, DigitSum); }},
    {"A008275", "Stirling-Zahlen erster Art", 1,
     [](TSink& S, const TArith&) {
         // Signed first kind: s(n,k) = s(n-1,k-1) - (n-1) s(n-1,k). Row 1 {1} gives row 2 {-1, 1}.
         TriangleRows(S, {1}, 1, [](const std::vector<I64>& Row, I64 N) {
             std::vector<I64> Next(Row.size() + 1, 0);
             for (std::size_t K = 0; K < Next.size(); ++K) {
                 Next[K] = (K > 0 ? Row[K - 1] : 0) - (K < Row.size() ? (N - 1) * Row[K] : 0);
             }
             return Next;
         });
     }},
    {"A008277", "Stirling-Zahlen zweiter Art", 1,
     [](TSink& S, const TArith&) {
         // S(n,k) = S(n-1,k-1) + k S(n-1,k), k from 1: {1} -> {1,1} -> {1,3,1}.
         TriangleRows(S, {1}, 1, [](const std::vector<I64>& Row, I64) {
             std::vector<I64> Next(Row.size() + 1, 0);
             for (std::size_t K = 0; K < Next.size(); ++K) {
                 Next[K] = (K > 0 ? Row[K - 1] : 0) + (K < Row.size() ? static_cast<I64>(K + 1) * Row[K] : 0);
             }
             return Next;
         });
     }},
};

const TKnownDefinition Definitions8[] = {
    {"A008279", "Fallende Faktorielle (Dreieck)", 0,
     [](TSink& S, const TArith&) {
         // n(n-1)...(n-k+1) with k factors; k = 0 gives 1.
         Triangle(S, 0, 0, [](I64 N, I64 K) {
             I64 Product = 1;
             for (I64 I = 0; I < K; ++I) {
                 Product *= N - I;
             }
             return Product;
         });
     }},
    {"A008292", "Euler-Zahlen (Dreieck)", 1,
     [](TSink& S, const TArith&) {
         // Rows {1}, {1,1}, {1,4,1}: the middle entry of row 3 is 2*1 + 2*1.
         TriangleRows(S, {1}, 1, [](const std::vector<I64>& Row, I64 N) {
             // A(n, k) = k A(n-1, k) + (n-k+1) A(n-1, k-1), k from 1.
             std::vector<I64> Next(Row.size() + 1, 0);
             for (std::size_t I = 0; I < Next.size(); ++I) {
                 const auto K = static_cast<I64>(I + 1);
                 Next[I] = (I < Row.size() ? K * Row[I] : 0) + (I > 0 ? (N - K + 1) * Row[I - 1] : 0);
             }
             return Next;
         });
     }},
    {"A008585", "Vielfache von 3", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 3 * N; }); }},
    {"A008683", "Möbiusfunktion", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return static_cast<I64>(Moebius(Ar, N)); }); }},
    {"A010060", "Thue-Morse-Folge", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return static_cast<I64>(PopCount(N) % 2); }); }},
    {"A010888", "Iterierte Quersumme (digitale Wurzel)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N == 0 ? 0 : 1 + (N - 1) % 9; }); }},
    {"A011557", "Zehnerpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(10, N); }); }},
    {"A014551", "Jacobsthal-Lucas-Folge", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N) + (N % 2 == 0 ? 1 : -1); }); }},
    {"A016777", "3n + 1", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 3 * N + 1; }); }},
    {"A018252", "Nichtprimzahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return !Ar.IsPrime(N); }); }},
    {"A020639", "Kleinster Primfaktor", 1,
     [](TSink& S, const TArith& Ar) {
         // N = 1 is given 1, since the sieve leaves its entry 0.
         Each(S, 1, [&Ar](I64 N) { return N == 1 ? I64{1} : Ar.SmallestFactor[static_cast<std::size_t>(N)]; });
     }},
    {"A020652", "Zähler der Abzählung der positiven Brüche", 1,
     [](TSink& S, const TArith&) {
         for (I64 Sum = 2;; ++Sum) {
             for (I64 M = 1; M < Sum; ++M) {
                 if (std::gcd(M, Sum - M) == 1 && !S.Add(M)) {
                     return;
                 }
             }
         }
     }},
    {"A020653", "Nenner der Abzählung der positiven Brüche", 1,
     [](TSink& S, const TArith&) {
         for (I64 Sum = 2;; ++Sum) {
             for (I64 M = 1; M < Sum; ++M) {
                 if (std::gcd(M, Sum - M) == 1 && !S.Add(Sum - M)) {
                     return;
                 }
             }
         }
     }},
    {"A025487", "Produkte von Primfakultäten", 1,
     [](TSink& S, const TArith& Ar) {
         // Exponents at most 40 and products up to 2^36, unsorted until the sort.
         std::vector<I64> Products;
         PrimorialProducts(Ar, 1, 0, 40, I64{1} << 36, Products);
         std::sort(Products.begin(), Products.end());
         All(S, Products);
     }},
    {"A027641", "Bernoulli-Zahlen (Zähler)", 0,
     [](TSink& S, const TArith&) {
         // B_m = -1/(m+1) sum_{k<m} C(m+1, k) B_k.
         std::vector<TRational> B{TRational(1)};
         // This recurrence gives B_1 = -1/2: Sum = C(2,0)*1, so the numerator is -1. Odd m > 1
         // give 0.
         for (I64 M = 0;; ++M) {
             if (M > 0) {
                 TRational Sum = 0;
                 for (I64 K = 0; K < M; ++K) {
                     Sum += TRational(BigBinomial(M + 1, K)) * B[static_cast<std::size_t>(K)];
                 }
                 B.push_back(-Sum / (M + 1));
             }
             if (!S.Add(TInteger(boost::multiprecision::numerator(B.back())))) {
                 return;
             }
         }
     }},
    {"A027642", "Bernoulli-Zahlen (Nenner)", 0,
     [](TSink& S, const TArith& Ar) {
         // The theorem of von Staudt and Clausen.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             // For even N the product of the primes p with p - 1 dividing N. Example: 4 gives
             // 2*3*5 = 30.
             if (N == 0) {
                 return 1;
             }
             if (N == 1) {
                 return 2;
             }
             if (N % 2 == 1) {
                 return 1;
             }
             I64 Product = 1;
             for (const I64 D : Ar.Divisors(N)) {
                 Product *= Ar.IsPrime(D + 1) ? D + 1 : 1;
             }
             return Product;
         });
     }},
    {"A035099", "McKay-Thompson-Reihe der Klasse 2B", -1,
     [](TSink& S, const TArith& Ar) {
         // prod (1+q^n)^-24 from its logarithmic derivative: n f(n) = -24 sum c(k) f(n-k) with
         // c(k) = sum over d | k of d (-1)^(k/d+1).
         std::vector<I64> F{1};
         // c(1) = 1, so f(1) = -24 at first.
         for (I64 N = 1; N < 24; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K <= N; ++K) {
                 I64 C = 0;
                 for (const I64 D : Ar.Divisors(K)) {
                     C += (K / D) % 2 == 1 ? D : -D;
                 }
                 Sum += C * F[static_cast<std::size_t>(N - K)];
             }
             F.push_back(-24 * Sum / N);
         }
         // F[0] is the coefficient of q^-1, and F[1] the constant term. Adding 64 turns the
         // product's -24 there into 40.
         F[1] += 64;
         All(S, F);
     }},
    {"A038566", "Zähler der Abzählung der Brüche bis 1", 1,
     [](TSink& S, const TArith&) {
         // The fractions M/D below 1 in lowest terms, ordered by D, after an initial 1.
         if (!S.Add(1)) {
             return;
         }
         for (I64 D = 2;; ++D) {
             for (I64 M = 1; M < D; ++M) {
                 if (std::gcd(M, D) == 1 && !S.Add(M)) {
                     return;
                 }
             }
         }
     }},
    {"A038567", "Nenner der Abzählung der Brüche bis 1", 0,
     [](TSink& S, const TArith&) {
         // The denominators of the same enumeration, one per fraction, after an initial 1.
         if (!S.Add(1)) {
             return;
         }
         for (I64 D = 2;; ++D) {
             for (I64 M = 1; M < D; ++M) {
                 if (std::gcd(M, D) == 1 && !S.Add(D)) {
                     return;
                 }
             }
         }
     }},
    {"A038568", "Zähler der Abzählung der Brüche mit Kehrwerten", 0,
     [](TSink& S, const TArith&) {
         // Each reduced M/D below 1 is followed by its reciprocal D/M, and both numerators are
         // added.
         if (!S.Add(1)) {
             return;
         }
         for (I64 D = 2;; ++D) {
             for (I64 M = 1; M < D; ++M) {
                 if (std::gcd(M, D) == 1 && (!S.Add(M) || !S.Add(D))) {
                     return;
                 }
             }
         }
     }},
    {"A038569", "Nenner der Abzählung der Brüche mit Kehrwerten", 0,
     [](TSink& S, const TArith&) {
         // The denominators of the same pairs, D then M, after an initial 1.
         if (!S.Add(1)) {
             return;
         }
         for (I64 D = 2;; ++D) {
             for (I64 M = 1; M < D; ++M) {
                 if (std::gcd(M, D) == 1 && (!S.Add(D) || !S.Add(M))) {
                     return;
                 }
             }
         }
     }},
    {"A049310", "Koeffizienten der Tschebyschow-Polynome S(n,x)", 0,
     [](TSink& S, const TArith&) {
         // Before holds the row two steps back and is updated inside Next. The rows must therefore
         // be built in order, as TriangleRows does. {1} -> {0,1} -> {-1,0,1}.
         std::vector<I64> Before;
         TriangleRows(S, {1}, 0, [&Before](const std::vector<I64>& Row, I64) {
             // S(n, x) = x S(n-1, x) - S(n-2, x).
             std::vector<I64> Next(Row.size() + 1, 0);
             for (std::size_t K = 0; K < Next.size(); ++K) {
                 Next[K] = (K > 0 ? Row[K - 1] : 0) - (K < Before.size() ? Before[K] : 0);
             }
             Before = Row;
             return Next;
         });
     }},
    {"A070939", "Anzahl der Binärstellen", 0,
     [](TSink& S, const TArith&) {
         // Binary length, with 0 counted as one digit.
         Each(S, 0, [](I64 N) { return N == 0 ? 1 : static_cast<I64>(std::bit_width(static_cast<std::uint64_t>(N))); });
     }},
    {"A074206", "Geordnete Faktorisierungen von n (Kalmár)", 0,
     [](TSink& S, const TArith&) { All(S, OrderedFactorizationCounts(1100)); }},
    {"A104725", "Komplementäre Systeme von Teilmengen von {0..n-1}", 0,
     [](TSink& S, const TArith& Ar) {
         // Sum over k of the ordered factorizations of n into k factors times Bell(k-1).
         const std::vector<I64> Bell = BellNumbers(16);
         // N = 0 and N = 1 give themselves.
         Each(S, 0, [&](I64 N) -> I64 {
             if (N <= 1) {
                 return N;
             }
             std::vector<int> Exponents;
             for (const auto& [P, E] : Ar.Factor(N)) {
                 Exponents.push_back(E);
             }
             I64 Sum = 0;
             // N cannot have more factors above 1 than BigOmega(N).
             for (I64 K = 1; K <= BigOmega(Ar, N); ++K) {
                 Sum += OrderedFactorizations(Exponents, K) * Bell[static_cast<std::size_t>(K - 1)];
             }
             return Sum;
         });
     }},
};

const TKnownDefinition Definitions9[] = {
    {"A226898", "Hooleys Delta-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         // The most divisors in an interval (u, e u]: one that starts at a divisor is as good.
         Each(S, 1, [&Ar](I64 N) {
             // Counts the divisors from each D[I] up to, but not including, e times it, and keeps
             // the largest count. The divisors are sorted, so J only moves forward.
             const std::vector<I64> D = Ar.Divisors(N);
             I64 Most = 0;
             for (std::size_t I = 0; I < D.size(); ++I) {
                 std::size_t J = I;
                 while (J < D.size() && static_cast<double>(D[J]) < std::numbers::e * static_cast<double>(D[I])) {
                     ++J;
                 }
                 Most = std::max(Most, static_cast<I64>(J - I));
             }
             return Most;
         });
     }},
    {"A246655", "Primzahlpotenzen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 2, [&Ar](I64 N) { return Ar.Factor(N).size() == 1; }); }},
};

}  // namespace

// Built on first call into one static vector: the nine arrays in order, each row in its written
// order. The span stays valid for the rest of the program.
std::span<const TKnownDefinition> KnownDefinitions() {
    static const std::vector<TKnownDefinition> Rows = [] {
        std::vector<TKnownDefinition> All;
        for (const std::span<const TKnownDefinition> Part :
             {std::span<const TKnownDefinition>(Definitions1), std::span<const TKnownDefinition>(Definitions2),
              std::span<const TKnownDefinition>(Definitions3), std::span<const TKnownDefinition>(Definitions4),
              std::span<const TKnownDefinition>(Definitions5), std::span<const TKnownDefinition>(Definitions6),
              std::span<const TKnownDefinition>(Definitions7), std::span<const TKnownDefinition>(Definitions8),
              std::span<const TKnownDefinition>(Definitions9)}) {
            // The rows are copied, so the arrays themselves are not referred to afterwards.
            All.insert(All.end(), Part.begin(), Part.end());
        }
        return All;
    }();
    return Rows;
}

}  // namespace Zelvanor2Impl1
