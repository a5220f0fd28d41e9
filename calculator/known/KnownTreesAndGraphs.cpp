// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows that count trees and graphs, most of the unlabelled ones by Polya's and Otter's counts.
#include "calculator/known/KnownThemes.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "calculator/known/KnownHelpers.h"

namespace Zelvanor2Impl1::Known {

namespace {

// The numbers of unlabelled rooted trees r(0) .. r(Count-1), r(0) = 0.
std::vector<TInteger> RootedTrees(std::size_t Count) {
    // Count must be at least 2, since A[1] is set unconditionally; A[0] stays 0, so the sums below
    // never pair anything with an empty tree.
    std::vector<TInteger> A(Count, 0);
    A[1] = 1;
    std::vector<TInteger> DivisorWeights(Count, 0);
    // a(N+1) = (1/N) sum over K of s(K) a(N-K+1), with s(K) = sum over divisors D of K of D a(D);
    // s(N) needs only a(1..N), so each step fills one more weight before using it. Trace: s(1)=1,
    // s(2)=3, s(3)=7 give a(2)=1, a(3)=4/2=2, a(4)=(2+3+7)/3=4.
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
    // Values[0] = 1 counts the empty multiset. Weights accumulate per index, so Next must be
    // called once for each N, in increasing order from 1; a second call for the same N adds its
    // divisor sum twice.
    explicit TEulerTransform(std::size_t Count) : Weights(Count, 0), Values(Count, 0) { Values[0] = 1; }

    // The transform's coefficient N, once Items[1] .. Items[N] are known.
    const TInteger& Next(const std::vector<TInteger>& Items, std::size_t N) {
        // This is the same recurrence as in RootedTrees, but convolved with Values[N-K] instead of
        // shifted by one, so Values[N] counts multisets of total size N. Only Items[1..N] are
        // read, which lets a caller define Items[N+1] from Values[N].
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
        // Values never grows after construction, so the returned reference stays valid as long as
        // the object does.
        return Values[N];
    }

    std::vector<TInteger> Weights;
    std::vector<TInteger> Values;
};

// This is a truncated product: the result keeps A's length and drops higher powers, and B is read
// at indices below A.size(), so B must be at least as long as A.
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
    TInteger Sum = 0;
    std::vector<int> Parts;
    const TInteger NFactorial = Factorial(N);
    // Each partition of N into parts of at most Largest, largest first.
    const auto Visit = [&](auto&& Self, int Left, int Largest) -> void {
        if (Left == 0) {
            // These are the type's orbits on pairs. A cycle of length p has floor(p/2) orbits on
            // its unordered pairs, or p-1 on ordered pairs of distinct points. Two cycles p and q
            // have gcd(p,q) orbits between them, twice that when the pairs are ordered.
            I64 Orbits = 0;
            for (std::size_t I = 0; I < Parts.size(); ++I) {
                Orbits += Directed ? Parts[I] - 1 : Parts[I] / 2;
                for (std::size_t J = I + 1; J < Parts.size(); ++J) {
                    Orbits += I64{Directed ? 2 : 1} * std::gcd(Parts[I], Parts[J]);
                }
            }
            // Builds prod p^(m_p) m_p! from runs of equal parts, which sit together because parts
            // come largest first; N!/Centraliser is the number of permutations of this cycle type.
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
            // Trace for N = 3, undirected: type 3 gives 6/3*2^1 = 4, type 2+1 gives 6/2*2^2 = 12,
            // and type 1+1+1 gives 6/6*2^3 = 8; 24/6 = 4 graphs.
            Sum += NFactorial / Centraliser * (TInteger(1) << static_cast<unsigned>(Orbits));
            return;
        }
        for (int Part = std::min(Left, Largest); Part >= 1; --Part) {
            Parts.push_back(Part);
            Self(Self, Left - Part, Part);
            Parts.pop_back();
        }
    };
    // With N = 0 only the empty partition is visited: one term with no parts and no orbits.
    Visit(Visit, N, N);
    return Sum / NFactorial;
}

// Each row holds a sequence id, a name, the offset of its first term and a generator that hands
// terms to the sink. S.Add returning false tells the generator to stop, so the endless loops of
// the graph rows and A006894 end only there.
const TKnownDefinition Rows[] = {
    {"A000014", "Reihenreduzierte Bäume mit n Knoten", 0,
     [](TSink& S, const TArith&) {
         // Planted trees whose nodes have no single child, then Otter's count of the unrooted ones:
         // rooted at a node of degree other than 2, less the trees rooted at an edge between two
         // different planted trees.
         const std::size_t Count = 46;
         std::vector<TInteger> R(Count, 0);
         TEulerTransform Multisets(Count);
         R[1] = 1;
         for (std::size_t N = 2; N < Count; ++N) {
             // A planted tree of N nodes is a root with any multiset of planted trees totalling N
             // - 1 nodes, less the R[N - 1] roots with a single child. Trace: Values[1] = 1 gives
             // R[2] = 0, and Values[2] = 1 gives R[3] = 1.
             R[N] = Multisets.Next(R, N - 1) - R[N - 1];
         }
         const std::vector<TInteger> Square = Multiply(R, R);
         const std::vector<TInteger> Doubled = Stretched(R, 2);
         if (!S.Add(0)) {
             return;
         }
         for (std::size_t N = 1; N < Count; ++N) {
             const TInteger Pairs = (Square[N - 1] + Doubled[N - 1]) / 2;
             // The loop above fills Values up to index Count - 2, exactly what N < Count needs.
             // Pairs counts the multisets of two planted trees, (r^2 + r(x^2))/2, that is, roots
             // of degree 2.
             const TInteger Rooted = Multisets.Values[N - 1] - Pairs;
             // Trace for N = 2: Rooted = Values[1] = 1 and Square[2] = Doubled[2] = 1, so the term
             // is 1 - 0 = 1.
             if (!S.Add(TInteger(Rooted - (Square[N] - Doubled[N]) / 2))) {
                 return;
             }
         }
     }},
    {"A000055", "Bäume mit n unmarkierten Knoten", 0,
     [](TSink& S, const TArith&) {
         const std::vector<TInteger> R = RootedTrees(34);
         if (!S.Add(1)) {
             return;
         }
         for (std::size_t N = 1; N < R.size(); ++N) {
             TInteger Pairs = 0;
             for (std::size_t K = 0; K <= N; ++K) {
                 Pairs += R[K] * R[N - K];
             }
             // For even N, the sum holds r(N/2)^2, which includes the pairs of a tree with itself;
             // removing them leaves an even total, whose half counts the unordered pairs of
             // different trees. Trace for N = 4: 2*1*2 + 1*1 = 5, less r(2) = 1, halved gives 2;
             // r(4) - 2 = 2.
             if (N % 2 == 0) {
                 Pairs -= R[N / 2];
             }
             if (!S.Add(TInteger(R[N] - Pairs / 2))) {
                 return;
             }
         }
     }},
    {"A000081", "Gewurzelte Bäume mit n Knoten", 0, [](TSink& S, const TArith&) { All(S, RootedTrees(32)); }},
    {"A000088", "Einfache Graphen mit n Knoten", 0,
     [](TSink& S, const TArith&) {
         for (int N = 0;; ++N) {
             if (!S.Add(PolyaGraphs(N, false))) {
                 return;
             }
         }
     }},
    {"A000169", "Gewurzelte markierte Bäume: n^(n-1)", 1,
     [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return Power(N, N - 1); }); }},
    {"A000272", "Formel von Cayley", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N <= 1 ? 1 : Power(N, N - 2); }); }},
    {"A000273", "Gerichtete Graphen mit n Knoten", 0,
     [](TSink& S, const TArith&) {
         for (int N = 0;; ++N) {
             if (!S.Add(PolyaGraphs(N, true))) {
                 return;
             }
         }
     }},
    {"A000602", "Alkane C(n)H(2n+2)", 0,
     [](TSink& S, const TArith&) {
         // Planted trees whose nodes have at most three children (r(0) = 1 for the empty one),
         // r = 1 + x Z(S3; r); the trees with nodes of degree at most 4 by Otter's count.
         const std::size_t Count = 36;
         std::vector<TInteger> R(Count, 0);
         std::vector<TInteger> Square(Count, 0);
         std::vector<TInteger> Cube(Count, 0);
         // R[0] = 1 counts the empty subtree, so a node with fewer than three children is counted
         // as three subtrees, some of them empty.
         R[0] = 1;
         for (std::size_t N = 1; N < Count; ++N) {
             // Each R[N] uses coefficient M = N - 1 of Z(S3; r); Square[M] and Cube[M] need R only
             // up to M, so they are filled one index per step. Trace: M = 0 gives (1 + 3 + 2)/6 =
             // 1; M = 1 gives Cube 3 and Mixed 1, so R[2] = 6/6 = 1.
             const std::size_t M = N - 1;
             for (std::size_t I = 0; I <= M; ++I) {
                 Square[M] += R[I] * R[M - I];
             }
             for (std::size_t I = 0; I <= M; ++I) {
                 Cube[M] += R[I] * Square[M - I];
             }
             TInteger Mixed = 0;
             for (std::size_t I = 0; 2 * I <= M; ++I) {
                 // Mixed is coefficient M of r(x) r(x^2); Third is that of r(x^3).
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
         // Dropping the empty tree means that only edges between two real subtrees are subtracted.
         Planted[0] = 0;
         const std::vector<TInteger> PlantedSquare = Multiply(Planted, Planted);
         const std::vector<TInteger> PlantedDoubled = Stretched(Planted, 2);
         if (!S.Add(1)) {
             return;
         }
         for (std::size_t N = 1; N < Count; ++N) {
             const std::size_t M = N - 1;
             // This is coefficient M of Z(S4; r): a root with up to four possibly empty subtrees.
             // For N = 1 every product is 1 at M = 0, so (1 + 6 + 3 + 8 + 6)/24 = 1.
             const TInteger Rooted = (Fourth[M] + 6 * SqR2[M] + 3 * R2R2[M] + 8 * RR3[M] + 6 * R4[M]) / 24;
             if (!S.Add(TInteger(Rooted - (PlantedSquare[N] - PlantedDoubled[N]) / 2))) {
                 return;
             }
         }
     }},
    {"A001190", "Wedderburn-Etherington-Zahlen", 0,
     [](TSink& S, const TArith&) {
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
    {"A001349", "Zusammenhängende Graphen mit n Knoten", 0,
     [](TSink& S, const TArith& Ar) {
         // The inverse Euler transform of the graphs: c(n) = n b(n) - sum c(k) b(n-k), then
         // a(n) = (1/n) sum mu(n/d) c(d).
         const std::size_t Count = 16;
         std::vector<TInteger> B(Count, 0);
         std::vector<TInteger> C(Count, 0);
         for (std::size_t N = 0; N < Count; ++N) {
             B[N] = PolyaGraphs(static_cast<int>(N), false);
         }
         if (!S.Add(1)) {
             return;
         }
         for (std::size_t N = 1; N < Count; ++N) {
             // Trace for N = 2: C[2] = 2*B[2] - C[1]*B[1] = 4 - 1 = 3, then mu(2)C[1] + mu(1)C[2]
             // = -1 + 3 = 2, halved to 1.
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
    {"A001699", "Binärbäume der Höhe n", 0,
     [](TSink& S, const TArith&) {
         std::vector<TInteger> A{0, 1};
         TInteger Below = 0;
         // Below holds A[1..N-1] here. A tree of height N + 1 has two subtrees of height N, or one
         // of height N and a lower one on either side. Trace: A[2] = 1, A[3] = 2*1*1 + 1 = 3, A[4]
         // = 2*3*2 + 9 = 21.
         for (std::size_t N = 1; N < 10; ++N) {
             A.push_back(2 * A[N] * Below + A[N] * A[N]);
             Below += A[N];
         }
         All(S, A);
     }},
    {"A001764", "Ternäre Bäume", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(3 * N, N) / (2 * N + 1); }); }},
    {"A002658", "Ungeordnete Binärbäume der Höhe n", 0,
     [](TSink& S, const TArith&) {
         std::vector<TInteger> A{1, 1};
         TInteger Below = 1;
         // Below starts at A[0] = 1, the lower subtree takes no factor 2, and the two subtrees of
         // height N form a multiset. Trace: A[2] = 1 + 1 = 2, A[3] = 2*2 + 3 = 7, A[4] = 7*4 + 28
         // = 56.
         for (std::size_t N = 1; N < 10; ++N) {
             A.push_back(A[N] * Below + A[N] * (A[N] + 1) / 2);
             Below += A[N];
         }
         All(S, A);
     }},
    {"A006894", "Gepflanzte 3-Bäume der Höhe unter n", 1,
     [](TSink& S, const TArith&) {
         // a(n+1) = a(n)(a(n)+1)/2 + 1, which gives 1, 2, 4, 11, 67.
         for (TInteger A = 1;; A = A * (A + 1) / 2 + 1) {
             if (!S.Add(A)) {
                 return;
             }
         }
     }},
};

}  // namespace

// Rows has static storage, so the returned span stays valid for the program's whole run.
std::span<const TKnownDefinition> TreesAndGraphs() { return Rows; }

}  // namespace Zelvanor2Impl1::Known
