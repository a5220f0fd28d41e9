// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of number theory: primes, divisors and the arithmetic functions, factorizations, sums of
// squares, the series of modular forms and the enumerations of the fractions.
#include "calculator/known/KnownThemes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

#include "calculator/known/KnownHelpers.h"

namespace Zelvanor2Impl1::Known {

namespace {

I64 FastSquareRoot(I64 N) {
    // The double estimate may be off by one either way; the two loops correct it to the exact
    // floor of the root.
    auto R = static_cast<I64>(std::sqrt(static_cast<double>(N)));
    while (R * R > N) {
        --R;
    }
    while ((R + 1) * (R + 1) <= N) {
        ++R;
    }
    return R;
}

int BigOmega(const TArith& Ar, I64 N) {
    int Count = 0;
    // Exponents are counted with multiplicity, so 12 = 2^2 * 3 gives 3.
    for (const auto& [P, E] : Ar.Factor(N)) {
        Count += E;
    }
    return Count;
}

// The sum over the odd divisors d of n of (-1)^((d-1)/2): a quarter of the ways to write n as
// a sum of two squares. Multiplicative: e+1 for p^e with p = 1 mod 4, 1 or 0 for an even or odd
// power of p = 3 mod 4, and 1 for a power of 2.
I64 QuarterSquareSums(const TArith& Ar, I64 N) {
    I64 Product = 1;
    for (const auto& [P, E] : Ar.Factor(N)) {
        // Primes of 2 mod 4 (only 2) leave the product unchanged. For example, 25 = 5^2 gives 3,
        // matching its four-times-three representations 0+25 and 9+16 with signs and order.
        if (P % 4 == 1) {
            Product *= E + 1;
        } else if (P % 4 == 3 && E % 2 == 1) {
            // One odd power of a prime of 3 mod 4 makes the whole product 0.
            return 0;
        }
    }
    return Product;
}

// Shifting by the count of trailing zero bits removes every factor 2, so 12 gives 3. N must be
// positive.
I64 OddPart(I64 N) { return N >> std::countr_zero(static_cast<std::uint64_t>(N)); }

// The odd divisors of N are exactly the divisors of its odd part, so 12 gives Sigma(3, 1) = 4.
I64 OddDivisorSum(const TArith& Ar, I64 N) { return Ar.Sigma(OddPart(N), 1); }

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

// The unordered factorizations into factors > 1 of 0 .. Count-1 (none of 0), counted as coins:
// the factors d = 2, 3, ... in turn, each any number of times.
std::vector<I64> FactorizationCounts(std::size_t Count) {
    std::vector<I64> Ways(Count, 0);
    // Ways[1] = 1 is the empty product; Count must be at least 2.
    Ways[1] = 1;
    for (std::size_t D = 2; D < Count; ++D) {
        for (std::size_t M = D; M < Count; M += D) {
            // M / D is below M and is updated earlier in the same pass, so D may repeat. For 12
            // this yields 12, 2*6, 3*4 and 2*2*3, which is 4.
            Ways[M] += Ways[M / D];
        }
    }
    return Ways;
}

// The products of prime powers with exponents that do not increase along the primes, up to Limit.
void PrimorialProducts(const TArith& Ar, I64 Value, std::size_t Prime, int MaxExponent, I64 Limit,
                       std::vector<I64>& Out) {
    // Every product is pushed exactly once, unsorted; the caller sorts.
    Out.push_back(Value);
    const I64 P = Ar.Primes[Prime];
    I64 V = Value;
    // The V <= Limit / P test keeps V * P within Limit without overflowing. E is passed down as
    // the cap, so exponents never grow along the primes.
    for (int E = 1; E <= MaxExponent && V <= Limit / P; ++E) {
        V *= P;
        PrimorialProducts(Ar, V, Prime + 1, E, Limit, Out);
    }
}

// The ordered factorizations of 0 .. Count-1 (none of 0): each n is the sum over its divisors below it.
std::vector<I64> OrderedFactorizationCounts(std::size_t Count) {
    std::vector<I64> A(Count, 0);
    // A[1] = 1 counts 1 itself, and A[0] stays 0.
    A[1] = 1;
    for (std::size_t D = 1; D < A.size(); ++D) {
        for (std::size_t M = 2 * D; M < A.size(); M += D) {
            // Each D is complete before it is used, because all its proper divisors are smaller.
            // For example, 6 gets A[1] + A[2] + A[3] = 3.
            A[M] += A[D];
        }
    }
    return A;
}

// Every prime of the given residue modulo M divides N to an even power.
bool EvenPowers(const TArith& Ar, I64 N, I64 Modulus, I64 Residue) {
    for (const auto& [P, E] : Ar.Factor(N)) {
        if (P % Modulus == Residue && E % 2 == 1) {
            return false;
        }
    }
    return true;
}

const TKnownDefinition Rows[] = {
    {"A000005", "Teileranzahlfunktion", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 0); }); }},
    {"A000010", "Eulersche Phi-Funktion", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Totient(Ar, N); }); }},
    {"A000040", "Primzahlen", 1, [](TSink& S, const TArith& Ar) { All(S, Ar.Primes); }},
    {"A000161", "Zerlegungen von n in zwei Quadratzahlen", 0,
     [](TSink& S, const TArith&) {
         Each(S, 0, [](I64 N) {
             I64 Count = 0;
             // 2 X^2 <= N keeps X <= Y, so each unordered pair counts once. For example, 25 gives
             // 0+25 and 9+16, which is 2, and 0 gives 1.
             for (I64 X = 0; 2 * X * X <= N; ++X) {
                 const I64 Y = FastSquareRoot(N - X * X);
                 Count += Y * Y == N - X * X ? 1 : 0;
             }
             return Count;
         });
     }},
    {"A000203", "Teilersummenfunktion sigma(n)", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1); }); }},
    {"A000593", "Summe der ungeraden Teiler von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return OddDivisorSum(Ar, N); }); }},
    {"A000594", "Ramanujansche Tau-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         // The coefficients f of prod (1-q^n)^24 from the logarithmic derivative:
         // n f(n) = -24 sum sigma(k) f(n-k).
         std::vector<I64> F{1};
         // F[0] .. F[51] are computed, and F[n] is tau(n + 1). The division by N is exact.
         for (I64 N = 1; N < 52; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K <= N; ++K) {
                 Sum += Ar.Sigma(K, 1) * F[static_cast<std::size_t>(N - K)];
             }
             F.push_back(-24 * Sum / N);
         }
         All(S, F);
     }},
    {"A000668", "Mersenne-Primzahlen", 1,
     [](TSink& S, const TArith& Ar) {
         // The Lucas-Lehmer test for 2^p - 1 with p an odd prime; 2^2 - 1 = 3 is prime.
         for (const I64 P : Ar.Primes) {
             // M is 2^P - 1. Each test costs P - 2 squarings modulo M, and the loop ends only when
             // the sink is full.
             const TInteger M = (TInteger(1) << static_cast<unsigned>(P)) - 1;
             bool Prime = P == 2;
             if (P > 2) {
                 TInteger L = 4;
                 for (I64 I = 0; I < P - 2; ++I) {
                     // For P = 3, M = 7 and L = 4 gives 14 % 7 = 0, so 7 is prime.
                     L = (L * L - 2) % M;
                 }
                 Prime = L == 0;
             }
             if (Prime && !S.Add(M)) {
                 return;
             }
         }
     }},
    {"A000688", "Anzahl der abelschen Gruppen der Ordnung n", 1,
     [](TSink& S, const TArith& Ar) {
         // Exponents below 2^16 stay under 16, so p(0) .. p(19) suffice. The count of groups is
         // the product of p(e); for example, 8 = 2^3 gives 3.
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
         I64 Count = 0;
         // Count is captured by reference and Each calls N = 1, 2, ... in order, so the running
         // count is pi(N).
         Each(S, 1, [&](I64 N) { return Count += Ar.IsPrime(N) ? 1 : 0; });
     }},
    {"A000793", "Landau-Funktion", 0,
     [](TSink& S, const TArith& Ar) {
         // The largest product of powers of different primes whose sum is at most n.
         const std::size_t Count = 120;
         std::vector<I64> Best(Count, 1);
         for (const I64 P : Ar.Primes) {
             if (P >= static_cast<I64>(Count)) {
                 break;
             }
             // A descending Sum keeps Best[Sum - Q] free of P, so each prime is used at most once.
             // For example, n = 5 gives max(5, 2*3) = 6.
             for (auto Sum = static_cast<I64>(Count) - 1; Sum >= P; --Sum) {
                 for (I64 Q = P; Q <= Sum; Q *= P) {
                     Best[static_cast<std::size_t>(Sum)] =
                         std::max(Best[static_cast<std::size_t>(Sum)], Q * Best[static_cast<std::size_t>(Sum - Q)]);
                 }
             }
         }
         // Best covers n = 0 .. 119, starting from 1 for sums with no prime powers.
         All(S, Best);
     }},
    {"A000961", "Primzahlpotenzen (mit 1)", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Ar.Factor(N).size() <= 1; }); }},
    {"A001055", "Multiplikative Partitionen von n", 1,
     [](TSink& S, const TArith&) {
         const std::vector<I64> Ways = FactorizationCounts(1010);
         // Dropping index 0 makes the first term the count for 1.
         All(S, std::vector<I64>(Ways.begin() + 1, Ways.end()));
     }},
    {"A001065", "Echte Teilersumme (Aliquotsumme)", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1) - N; }); }},
    {"A001097", "Primzahlzwillinge", 1,
     [](TSink& S, const TArith& Ar) {
         // From 2 keeps N - 2 at 0 or more, and IsPrime rejects 0 and 1.
         Where(S, 2, [&Ar](I64 N) { return Ar.IsPrime(N) && (Ar.IsPrime(N - 2) || Ar.IsPrime(N + 2)); });
     }},
    {"A001157", "Summe der Quadrate der Teiler von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 2); }); }},
    {"A001221", "Anzahl der verschiedenen Primfaktoren von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return static_cast<I64>(Ar.Factor(N).size()); }); }},
    {"A001222", "Anzahl der Primfaktoren von n mit Vielfachheit", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return static_cast<I64>(BigOmega(Ar, N)); }); }},
    {"A001223", "Primzahllücken", 1,
     [](TSink& S, const TArith& Ar) {
         for (std::size_t I = 0;; ++I) {
             // The sink must stop before I + 1 runs past the sieved primes.
             if (!S.Add(Ar.Primes[I + 1] - Ar.Primes[I])) {
                 return;
             }
         }
     }},
    {"A001227", "Anzahl der ungeraden Teiler von n", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return Ar.Sigma(OddPart(N), 0); }); }},
    {"A001358", "Semiprimzahlen (Halbprimzahlen)", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 2, [&Ar](I64 N) { return BigOmega(Ar, N) == 2; }); }},
    {"A001481", "Summen zweier Quadratzahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 0, [&Ar](I64 N) { return N == 0 || EvenPowers(Ar, N, 4, 3); }); }},
    {"A001597", "Perfekte Potenzen", 1,
     [](TSink& S, const TArith&) {
         const I64 Limit = I64{1} << 22;
         std::vector<I64> Powers{1};
         // Every power M^k with k >= 2 up to 2^22 is listed. Duplicates such as 16 = 2^4 = 4^2 are
         // removed after sorting, and 1 is included.
         for (I64 M = 2; M * M <= Limit; ++M) {
             for (I64 P = M * M; P <= Limit; P *= M) {
                 Powers.push_back(P);
             }
         }
         std::sort(Powers.begin(), Powers.end());
         Powers.erase(std::unique(Powers.begin(), Powers.end()), Powers.end());
         All(S, Powers);
     }},
    {"A001615", "Dedekindsche Psi-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         Each(S, 1, [&Ar](I64 N) {
             I64 Psi = N;
             for (const auto& [P, E] : Ar.Factor(N)) {
                 // Dividing first keeps N times the product of (1 + 1/p) exact; for example, 12
                 // gives 24.
                 Psi = Psi / P * (P + 1);
             }
             return Psi;
         });
     }},
    {"A002033", "Perfekte Partitionen von n", 0,
     [](TSink& S, const TArith&) {
         const std::vector<I64> A = OrderedFactorizationCounts(1100);
         // Dropping index 0 makes position k hold the count for k + 1.
         All(S, std::vector<I64>(A.begin() + 1, A.end()));
     }},
    {"A002110", "Primfakultät (Primorial)", 0,
     [](TSink& S, const TArith& Ar) {
         I64 Product = 1;
         for (std::size_t I = 0;; ++I) {
             // The product is emitted before it is multiplied, so the terms begin 1, 2, 6, 30.
             if (!S.Add(Product)) {
                 return;
             }
             Product *= Ar.Primes[I];
         }
     }},
    {"A002322", "Carmichael-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         Each(S, 1, [&Ar](I64 N) {
             I64 Lambda = 1;
             for (const auto& [P, E] : Ar.Factor(N)) {
                 // For 2^e the part is 1 or 2 when e is at most 2, and 2^(e-2) above that; odd
                 // prime powers give p^(e-1)(p-1). For example, 72 gives lcm(2, 6) = 6.
                 const I64 Part = P == 2 ? (E <= 2 ? E : Power(2, E - 2)) : Power(P, E - 1) * (P - 1);
                 Lambda = std::lcm(Lambda, Part);
             }
             return Lambda;
         });
     }},
    {"A002654", "Darstellungen von n als Summe zweier Quadrate, geviertelt", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return QuarterSquareSums(Ar, N); }); }},
    {"A002808", "Zusammengesetzte Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 4, [&Ar](I64 N) { return !Ar.IsPrime(N); }); }},
    {"A003136", "Loeschian-Zahlen x^2+xy+y^2", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 0, [&Ar](I64 N) { return N == 0 || EvenPowers(Ar, N, 3, 2); }); }},
    {"A003418", "kgV(1..n)", 0,
     [](TSink& S, const TArith&) {
         I64 L = 1;
         // L carries the running lcm across calls, and N = 0 gives 1.
         Each(S, 0, [&](I64 N) { return L = N == 0 ? 1 : std::lcm(L, N); });
     }},
    {"A003484", "Radon-Hurwitz-Funktion", 1,
     [](TSink& S, const TArith&) {
         Each(S, 1, [](I64 N) {
             const int V = std::countr_zero(static_cast<std::uint64_t>(N));
             // V is the exponent of 2 in N; for example, 16 has V = 4 and gives 8 + 1 = 9.
             return I64{8} * (V / 4) + Power(2, V % 4);
         });
     }},
    {"A004011", "Thetareihe des D4-Gitters", 0,
     [](TSink& S, const TArith& Ar) { Each(S, 0, [&Ar](I64 N) { return N == 0 ? 1 : 24 * OddDivisorSum(Ar, N); }); }},
    {"A004018", "Thetareihe des Quadratgitters", 0,
     [](TSink& S, const TArith& Ar) {
         Each(S, 0, [&Ar](I64 N) { return N == 0 ? 1 : 4 * QuarterSquareSums(Ar, N); });
     }},
    {"A005100", "Defiziente Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1) < 2 * N; }); }},
    {"A005101", "Abundante Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Ar.Sigma(N, 1) > 2 * N; }); }},
    {"A005117", "Quadratfreie Zahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return Moebius(Ar, N) != 0; }); }},
    {"A006530", "Größter Primfaktor", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return N == 1 ? 1 : Ar.Factor(N).back().first; }); }},
    {"A007304", "Sphenische Zahlen", 1,
     [](TSink& S, const TArith& Ar) {
         // Three distinct primes with total multiplicity 3 means each prime appears once.
         Where(S, 2, [&Ar](I64 N) { return Ar.Factor(N).size() == 3 && BigOmega(Ar, N) == 3; });
     }},
    {"A008683", "Möbiusfunktion", 1,
     [](TSink& S, const TArith& Ar) { Each(S, 1, [&Ar](I64 N) { return static_cast<I64>(Moebius(Ar, N)); }); }},
    {"A018252", "Nichtprimzahlen", 1,
     [](TSink& S, const TArith& Ar) { Where(S, 1, [&Ar](I64 N) { return !Ar.IsPrime(N); }); }},
    {"A020639", "Kleinster Primfaktor", 1,
     [](TSink& S, const TArith& Ar) {
         // 1 is handled apart, because the sieve leaves SmallestFactor[1] at 0.
         Each(S, 1, [&Ar](I64 N) { return N == 1 ? I64{1} : Ar.SmallestFactor[static_cast<std::size_t>(N)]; });
     }},
    {"A020652", "Zähler der Abzählung der positiven Brüche", 1,
     [](TSink& S, const TArith&) {
         for (I64 Sum = 2;; ++Sum) {
             for (I64 M = 1; M < Sum; ++M) {
                 // Fractions are walked by diagonals of constant numerator plus denominator,
                 // skipping unreduced ones. Sum = 4 gives 1/3 and 3/1, but not 2/2.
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
         std::vector<I64> Products;
         // A cap of 40 exceeds any exponent 2^36 allows, so only Limit bounds the products.
         PrimorialProducts(Ar, 1, 0, 40, I64{1} << 36, Products);
         std::sort(Products.begin(), Products.end());
         All(S, Products);
     }},
    {"A027641", "Bernoulli-Zahlen (Zähler)", 0,
     [](TSink& S, const TArith&) {
         // B_m = -1/(m+1) sum_{k<m} C(m+1, k) B_k.
         std::vector<TRational> B{TRational(1)};
         for (I64 M = 0;; ++M) {
             if (M > 0) {
                 TRational Sum = 0;
                 for (I64 K = 0; K < M; ++K) {
                     // Every step sums over all earlier B, so term M costs M exact rational
                     // products. B_1 comes out as -1/2.
                     Sum += TRational(BigBinomial(M + 1, K)) * B[static_cast<std::size_t>(K)];
                 }
                 B.push_back(-Sum / (M + 1));
             }
             // M = 0 emits the numerator of B_0 = 1 before anything is pushed.
             if (!S.Add(TInteger(boost::multiprecision::numerator(B.back())))) {
                 return;
             }
         }
     }},
    {"A027642", "Bernoulli-Zahlen (Nenner)", 0,
     [](TSink& S, const TArith& Ar) {
         // The theorem of von Staudt and Clausen.
         Each(S, 0, [&Ar](I64 N) -> I64 {
             if (N == 0) {
                 return 1;
             }
             if (N == 1) {
                 return 2;
             }
             // Odd N above 1 has B_N = 0, whose reduced denominator is 1.
             if (N % 2 == 1) {
                 return 1;
             }
             I64 Product = 1;
             for (const I64 D : Ar.Divisors(N)) {
                 // The product runs over the primes p with p - 1 dividing N; for example, N = 2
                 // gives 2 * 3 = 6.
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
         for (I64 N = 1; N < 24; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K <= N; ++K) {
                 I64 C = 0;
                 for (const I64 D : Ar.Divisors(K)) {
                     // D is added when K / D is odd and subtracted when it is even, as in c(k).
                     C += (K / D) % 2 == 1 ? D : -D;
                 }
                 Sum += C * F[static_cast<std::size_t>(N - K)];
             }
             F.push_back(-24 * Sum / N);
         }
         // F[0] is the coefficient of q^-1, matching offset -1; F[1], the q^0 coefficient, is
         // raised by 64.
         F[1] += 64;
         All(S, F);
     }},
    {"A038566", "Zähler der Abzählung der Brüche bis 1", 1,
     [](TSink& S, const TArith&) {
         // The first term stands for the fraction with denominator 1, and the reduced M / D follow
         // by increasing D. For example, D = 4 gives 1 and 3.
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
         // The denominators run in step with the numerators of A038566.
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
         if (!S.Add(1)) {
             return;
         }
         for (I64 D = 2;; ++D) {
             for (I64 M = 1; M < D; ++M) {
                 // Each reduced M / D is followed by its reciprocal D / M. The || skips the second
                 // Add once the first returns false, so the full sink is not fed again.
                 if (std::gcd(M, D) == 1 && (!S.Add(M) || !S.Add(D))) {
                     return;
                 }
             }
         }
     }},
    {"A038569", "Nenner der Abzählung der Brüche mit Kehrwerten", 0,
     [](TSink& S, const TArith&) {
         if (!S.Add(1)) {
             return;
         }
         for (I64 D = 2;; ++D) {
             for (I64 M = 1; M < D; ++M) {
                 // The same pairs as A038568, with each half in the opposite order.
                 if (std::gcd(M, D) == 1 && (!S.Add(D) || !S.Add(M))) {
                     return;
                 }
             }
         }
     }},
    {"A074206", "Geordnete Faktorisierungen von n (Kalmár)", 0,
     [](TSink& S, const TArith&) { All(S, OrderedFactorizationCounts(1100)); }},
    {"A104725", "Komplementäre Systeme von Teilmengen von {0..n-1}", 0,
     [](TSink& S, const TArith& Ar) {
         // Sum over k of the ordered factorizations of n into k factors times Bell(k-1).
         const std::vector<I64> Bell = BellNumbers(16);
         Each(S, 0, [&](I64 N) -> I64 {
             if (N <= 1) {
                 // a(0) = 0 and a(1) = 1 are set directly.
                 return N;
             }
             std::vector<int> Exponents;
             for (const auto& [P, E] : Ar.Factor(N)) {
                 Exponents.push_back(E);
             }
             I64 Sum = 0;
             // More factors than BigOmega are impossible. Below 2^16 BigOmega is at most 15, so
             // Bell(0) .. Bell(15) suffice.
             for (I64 K = 1; K <= BigOmega(Ar, N); ++K) {
                 Sum += OrderedFactorizations(Exponents, K) * Bell[static_cast<std::size_t>(K - 1)];
             }
             return Sum;
         });
     }},
    {"A226898", "Hooleys Delta-Funktion", 1,
     [](TSink& S, const TArith& Ar) {
         // The most divisors in an interval (u, e u]: one that starts at a divisor is as good.
         Each(S, 1, [&Ar](I64 N) {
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

// The span views the static table, which lives for the whole program.
std::span<const TKnownDefinition> NumberTheory() { return Rows; }

}  // namespace Zelvanor2Impl1::Known
