// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of combinatorics: partitions, permutations and set partitions, Catalan's family of paths,
// trees and dissections, and the triangles of binomial, Stirling and Euler numbers.
#include "calculator/known/KnownThemes.h"

#include <algorithm>
#include <span>
#include <vector>

#include "calculator/known/KnownHelpers.h"

namespace Zelvanor2Impl1::Known {

namespace {

// A triangle read by rows: T(n, k) for n from FirstRow on and k from FirstColumn to n.
template <class F>
void Triangle(TSink& S, I64 FirstRow, I64 FirstColumn, F T) {
    // Rows run without end, so only the sink's refusal stops the walk. Example: FirstRow 0 and
    // FirstColumn 0 give T(0,0), T(1,0), T(1,1), T(2,0) and so on, and the first false from Add
    // returns from both loops.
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
    // The row in hand is sent before the next is built, so N is always the index of the row being
    // sent and Next gets N + 1, the index of the row it must return. The caller's Row must
    // therefore be row N itself.
    for (;; ++N) {
        for (const I64 T : Row) {
            if (!S.Add(T)) {
                return;
            }
        }
        Row = Next(Row, N + 1);
    }
}

// The Euler zigzag numbers E(0) .. E(Count-1), from the boustrophedon triangle.
std::vector<I64> Zigzag(std::size_t Count) {
    // Row N of the boustrophedon is the running sum of row N-1 read backwards, and its last entry
    // is E(N). Example: {1} gives {0,1}, then {0,1,1}, {0,1,2,2} and {0,2,4,5,5}, so E runs 1, 1,
    // 1, 2, 5.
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

// Each entry holds the row's id, its title, a number that agrees with the n its generator starts
// from (1 for A000140, whose loop begins at N = 1), and a generator that feeds terms to the sink
// until Add returns false.
const TKnownDefinition Rows[] = {
    {"A000009", "Partitionen in verschiedene Summanden", 0,
     [](TSink& S, const TArith&) {
         // Q becomes the product of (1 + x^K) for K from 1 to 239, cut off after 240 coefficients.
         // Example: after K = 1 and K = 2, Q begins 1, 1, 1, 1, 0, because 3 = 1 + 2 is the only
         // way to write 3 with parts up to 2 taken at most once.
         std::vector<I64> Q(240, 0);
         Q[0] = 1;
         for (std::size_t K = 1; K < Q.size(); ++K) {
             // J runs downward so that Q[J - K] still holds its value from before part K was
             // allowed, which lets each part be used at most once.
             for (std::size_t J = Q.size() - 1; J >= K; --J) {
                 Q[J] += Q[J - K];
             }
         }
         All(S, Q);
     }},
    {"A000041", "Partitionsfunktion p(n)", 0, [](TSink& S, const TArith&) { All(S, Partitions(130)); }},
    {"A000085", "Involutionen (selbstinverse Permutationen)", 0,
     [](TSink& S, const TArith&) {
         // a(n) = a(n-1) + (n-1) a(n-2): element n is either fixed or swapped with one of the
         // other n-1. From 1, 1 this gives 2, 4, 10, 26.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 24; ++N) {
             A.push_back(A.back() + (N - 1) * A[static_cast<std::size_t>(N - 2)]);
         }
         All(S, A);
     }},
    {"A000108", "Catalan-Zahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(2 * N, N) / (N + 1); }); }},
    {"A000110", "Bellsche Zahlen", 0, [](TSink& S, const TArith&) { All(S, BellNumbers(20)); }},
    {"A000111", "Euler-Zickzack-Zahlen", 0, [](TSink& S, const TArith&) { All(S, Zigzag(22)); }},
    {"A000123", "Binäre Partitionen von 2n", 0,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{1};
         // A grows only as far as the sink asks. a(n) = a(n-1) + a(n/2 rounded down), and both
         // indices are below N for N of at least 1, so they already exist. Example: 1, 2, 4, 6,
         // 10.
         for (std::size_t N = 0;; ++N) {
             if (N >= A.size()) {
                 A.push_back(A[N - 1] + A[N / 2]);
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A000140", "Kendall-Mann-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // The largest number of permutations of n elements with the same number of inversions.
         std::vector<I64> Counts{1};
         // Counts holds, as polynomial coefficients, how many permutations of N-1 elements have
         // each number of inversions. Multiplying by 1 + x + ... + x^(N-1) inserts element N,
         // which adds 0 to N-1 inversions. Example: N = 3 turns {1,1} into {1,2,2,1}, and its
         // largest entry, 2, is sent.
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
    {"A000166", "Subfakultät (fixpunktfreie Permutationen)", 0,
     [](TSink& S, const TArith&) {
         // d(n) = (n-1)(d(n-1) + d(n-2)) from d(0) = 1 and d(1) = 0 gives 1, 2, 9, 44.
         std::vector<I64> A{1, 0};
         for (I64 N = 2; N < 18; ++N) {
             A.push_back((N - 1) * (A[static_cast<std::size_t>(N - 1)] + A[static_cast<std::size_t>(N - 2)]));
         }
         All(S, A);
     }},
    {"A000182", "Tangenszahlen", 1,
     [](TSink& S, const TArith&) {
         // Tangent numbers are the zigzag numbers at odd indices E(1), E(3), E(5), which gives 1,
         // 2, 16.
         const std::vector<I64> E = Zigzag(24);
         for (std::size_t N = 1;; ++N) {
             if (!S.Add(E[2 * N - 1])) {
                 return;
             }
         }
     }},
    {"A000219", "Ebene Partitionen von n", 0,
     [](TSink& S, const TArith& Ar) {
         // Each new term is the sum of all earlier terms, weighting the term K places back by
         // Ar.Sigma(K, 2), and that sum divided by N.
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
    {"A000262", "Mengen von Listen", 0,
     [](TSink& S, const TArith&) {
         // a(n) = (2n-1) a(n-1) - (n-1)(n-2) a(n-2) from 1, 1 gives a(2) = 3 and a(3) = 5*3 - 2*1
         // = 13.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 16; ++N) {
             A.push_back((2 * N - 1) * A[static_cast<std::size_t>(N - 1)] -
                         (N - 1) * (N - 2) * A[static_cast<std::size_t>(N - 2)]);
         }
         All(S, A);
     }},
    {"A000311", "Schröders viertes Problem", 0,
     [](TSink& S, const TArith&) {
         // From A'(x) * (1 + x - 2 A(x)) = 1, the derivative of exp(A) = 2A - x + 1.
         std::vector<I64> A{0, 1};
         // Pass N adds a(N+1) from a(1) to a(N). This gives a(2) = 1, a(3) = 0*1 + 2*2 = 4, and
         // a(4) = -1*4 + 2*(3*1*4 + 3*1*1) = 26.
         for (I64 N = 1; N < 14; ++N) {
             I64 Sum = 0;
             for (I64 K = 1; K < N; ++K) {
                 Sum += Binomial(N, K) * A[static_cast<std::size_t>(K)] * A[static_cast<std::size_t>(N + 1 - K)];
             }
             A.push_back((2 - N) * A[static_cast<std::size_t>(N)] + 2 * Sum);
         }
         All(S, A);
     }},
    {"A000364", "Sekanszahlen (Euler-Zahlen)", 0,
     [](TSink& S, const TArith&) {
         // Secant numbers are the zigzag numbers at even indices E(0), E(2), E(4), which gives 1,
         // 1, 5.
         const std::vector<I64> E = Zigzag(22);
         for (std::size_t N = 0;; ++N) {
             if (!S.Add(E[2 * N])) {
                 return;
             }
         }
     }},
    {"A000670", "Fubini-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // a(n) is the sum of C(n,k) a(n-k): choose the k items ranked first, then order the rest.
         // This gives a(2) = 2 + 1 = 3 and a(3) = 3*3 + 3*1 + 1 = 13.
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
    {"A000984", "Zentrale Binomialkoeffizienten", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(2 * N, N); }); }},
    {"A001003", "Kleine Schröder-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // (n+1) a(n) = 3(2n-1) a(n-1) - (n-2) a(n-2), divided exactly. The large Schröder row
         // uses the same rule with a different start. From 1, 1 here: a(2) = 9/3 = 3 and a(3) =
         // (45 - 1)/4 = 11.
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
         // (n+2) a(n) = (2n+1) a(n-1) + 3(n-1) a(n-2), and each division is exact. This gives a(2)
         // = (5 + 3)/4 = 2 and a(3) = (14 + 6)/5 = 4.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 28; ++N) {
             A.push_back(
                 ((2 * N + 1) * A[static_cast<std::size_t>(N - 1)] + 3 * (N - 1) * A[static_cast<std::size_t>(N - 2)]) /
                 (N + 2));
         }
         All(S, A);
     }},
    {"A001147", "Doppelfakultät ungerader Zahlen", 0,
     [](TSink& S, const TArith&) {
         // Product lives outside the lambda and is multiplied on every call, so the terms 1, 1, 3,
         // 15 come out right only if Each calls it once for each N in rising order.
         I64 Product = 1;
         Each(S, 0, [&](I64 N) { return Product *= N == 0 ? 1 : 2 * N - 1; });
     }},
    {"A001263", "Narayana-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // The product of both binomials is formed before dividing by N, and the quotient is
         // whole. Row 3: 3*1/3, 3*3/3, 1*3/3, which is 1, 3, 1.
         Triangle(S, 1, 1, [](I64 N, I64 K) { return Binomial(N, K) * Binomial(N, K - 1) / N; });
     }},
    {"A001405", "Binomialkoeffizient C(n, n/2 abgerundet)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(N, N / 2); }); }},
    {"A001700", "Binomialkoeffizient C(2n+1, n+1)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(2 * N + 1, N + 1); }); }},
    {"A002426", "Zentrale Trinomialkoeffizienten", 0,
     [](TSink& S, const TArith&) {
         // n a(n) = (2n-1) a(n-1) + 3(n-1) a(n-2) gives a(2) = (3 + 3)/2 = 3 and a(3) = (15 + 6)/3
         // = 7.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 26; ++N) {
             A.push_back(
                 ((2 * N - 1) * A[static_cast<std::size_t>(N - 1)] + 3 * (N - 1) * A[static_cast<std::size_t>(N - 2)]) /
                 N);
         }
         All(S, A);
     }},
    {"A002572", "Zerlegungen von 1 in n Zweierpotenzbrüche", 1,
     [](TSink& S, const TArith&) {
         // Level by level: of the Open places at a level, some take a part 1/2^level and each of
         // the others splits into two places one level down. Ways[Open][Parts] counts the ways to
         // end with exactly Parts more parts.
         const std::size_t Count = 46;
         // Rows with Open above Parts stay 0, since every open place needs at least one part. The
         // test Next <= Parts - Taken skips lookups that would be 0 anyway.
         std::vector<std::vector<I64>> Ways(Count, std::vector<I64>(Count, 0));
         Ways[0][0] = 1;
         for (std::size_t Parts = 1; Parts < Count; ++Parts) {
             // Open runs downward because taking nothing looks up Ways[2*Open][Parts] in the same
             // column, which must already be filled. Every other lookup uses fewer Parts. Example:
             // Ways[2][2] = 1 (both places take a half), so Ways[1][2] = 1.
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
         // A single open place at the top level is the whole 1, so Ways[1][N] counts its splits
         // into N parts: 1, 1, 1, 2 for N = 1 to 4.
         for (std::size_t N = 1; N < Count; ++N) {
             if (!S.Add(Ways[1][N])) {
                 return;
             }
         }
     }},
    {"A005036", "Zerlegungen eines Vielecks in n Vierecke", 1,
     [](TSink& S, const TArith&) {
         // The dissections up to rotation and reflection by Burnside's lemma, in closed form.
         for (I64 N = 1;; ++N) {
             // Sum is kept as an exact rational so that no Burnside term is rounded before the
             // final halving. The first term appears for every N. The parity term and, for N = 1,
             // 5, 9 and so on, the third term are added to it.
             TRational Sum(BigBinomial(3 * N, N), TInteger((2 * N + 1) * (2 * N + 2)));
             if (N % 2 == 1) {
                 Sum += TRational(5 * BigBinomial((3 * N - 1) / 2, (N - 1) / 2), TInteger(2 * N + 2));
             } else {
                 Sum += TRational(3 * BigBinomial(3 * N / 2, N / 2), TInteger(2 * N + 2));
             }
             if ((N - 1) % 4 == 0) {
                 Sum += TRational(2 * BigBinomial((3 * N + 1) / 4, (N - 1) / 4), TInteger(3 * N + 1));
             }
             // The halved rational is whole, so its reduced numerator is the term. Example: N = 1
             // gives 1/4 + 5/4 + 1/2 = 2, and 2/2 = 1.
             if (!S.Add(TInteger(boost::multiprecision::numerator(TRational(Sum / 2))))) {
                 return;
             }
         }
     }},
    {"A005130", "Robbins-Zahlen (alternierende Vorzeichenmatrizen)", 0,
     [](TSink& S, const TArith&) {
         // The product over K < N of (3K+1)!/(N+K)! is built as one numerator and one denominator
         // and divided once, giving a whole quotient. Example: N = 2 gives (1!*4!)/(2!*3!) = 24/12
         // = 2, and N = 0 gives the empty product 1.
         for (I64 N = 0;; ++N) {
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
    {"A006318", "Große Schröder-Zahlen", 0,
     [](TSink& S, const TArith&) {
         // The same recurrence as the small Schröder row, started at 1, 2, gives a(2) = 18/3 = 6
         // and a(3) = (90 - 2)/4 = 22.
         std::vector<I64> A{1, 2};
         for (I64 N = 2; N < 20; ++N) {
             A.push_back(
                 (3 * (2 * N - 1) * A[static_cast<std::size_t>(N - 1)] - (N - 2) * A[static_cast<std::size_t>(N - 2)]) /
                 (N + 1));
         }
         All(S, A);
     }},
    {"A006882", "Doppelfakultät", 0,
     [](TSink& S, const TArith&) {
         // n!! = n (n-2)!! with 0!! = 1!! = 1 gives 2, 3, 8, 15.
         std::vector<I64> A{1, 1};
         for (I64 N = 2; N < 24; ++N) {
             A.push_back(N * A[static_cast<std::size_t>(N - 2)]);
         }
         All(S, A);
     }},
    {"A007318", "Pascalsches Dreieck", 0, [](TSink& S, const TArith&) { Triangle(S, 0, 0, Binomial); }},
    {"A008275", "Stirling-Zahlen erster Art", 1,
     [](TSink& S, const TArith&) {
         // Entry K of a row is s(n, K+1), and s(n,k) = s(n-1,k-1) - (n-1) s(n-1,k). Row 2 is -1, 1
         // and row 3 is 2, -3, 1.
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
         // S(n,k) = S(n-1,k-1) + k S(n-1,k). Entry K stands for k = K+1, hence the factor K + 1,
         // and the row index goes unused. Row 3: 1, 3, 1.
         TriangleRows(S, {1}, 1, [](const std::vector<I64>& Row, I64) {
             std::vector<I64> Next(Row.size() + 1, 0);
             for (std::size_t K = 0; K < Next.size(); ++K) {
                 Next[K] = (K > 0 ? Row[K - 1] : 0) + (K < Row.size() ? static_cast<I64>(K + 1) * Row[K] : 0);
             }
             return Next;
         });
     }},
    {"A008279", "Fallende Faktorielle (Dreieck)", 0,
     [](TSink& S, const TArith&) {
         // The product n(n-1)...(n-k+1) is 1 for k = 0, so row 3 reads 1, 3, 6, 6.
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
    {"A049310", "Koeffizienten der Tschebyschow-Polynome S(n,x)", 0,
     [](TSink& S, const TArith&) {
         // Before holds the row two back. It is captured by reference so it keeps its value
         // between calls to Next, and it starts empty, so row 1 is just x times row 0. Rows 0 to
         // 2: 1; 0, 1; -1, 0, 1.
         std::vector<I64> Before;
         TriangleRows(S, {1}, 0, [&Before](const std::vector<I64>& Row, I64) {
             // S(n, x) = x S(n-1, x) - S(n-2, x).
             std::vector<I64> Next(Row.size() + 1, 0);
             for (std::size_t K = 0; K < Next.size(); ++K) {
                 Next[K] = (K > 0 ? Row[K - 1] : 0) - (K < Before.size() ? Before[K] : 0);
             }
             // Before is replaced only after it has been read, so the next call sees this call's
             // Row as the row two back.
             Before = Row;
             return Next;
         });
     }},
};

}  // namespace

// The span views the static table, which lasts for the whole program.
std::span<const TKnownDefinition> Combinatorics() { return Rows; }

}  // namespace Zelvanor2Impl1::Known
