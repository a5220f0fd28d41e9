// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows that recurrences define: the linear ones of the Fibonacci family and of the convergents
// of square roots, and the sequences that read their own terms to go on (Kolakoski, Golomb, Stern,
// Recaman, Ulam, the lucky numbers, Collatz).
#include "calculator/known/KnownThemes.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "calculator/known/KnownHelpers.h"

namespace Zelvanor2Impl1::Known {

namespace {

// a(n) = Coefficients[0]*a(n-1) + Coefficients[1]*a(n-2) + ... + Constant from the given start.
void Linear(TSink& S, std::vector<I64> A, const std::vector<I64>& Coefficients, I64 Constant = 0) {
    // A starts as the given start values, which are emitted first. Further terms are appended only
    // when N reaches the end.
    for (std::size_t N = 0;; ++N) {
        if (N >= A.size()) {
            I64 Next = Constant;
            for (std::size_t I = 0; I < Coefficients.size(); ++I) {
                // The start must hold at least as many values as there are coefficients. For
                // Fibonacci, N = 2 gives 1*A[1] + 1*A[0] = 1.
                Next += Coefficients[I] * A[N - 1 - I];
            }
            A.push_back(Next);
        }
        if (!S.Add(A[N])) {
            return;
        }
    }
}

const TKnownDefinition Rows[] = {
    {"A000002", "Kolakoski-Folge", 1,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{1, 2, 2};
         // Read starts at 2 because 1, 2, 2 already spell the runs of lengths 1 and 2.
         for (std::size_t N = 0, Read = 2;; ++N) {
             while (N >= A.size()) {
                 const I64 Symbol = A.back() == 1 ? 2 : 1;
                 // A[Read] is the length of the next run, and its symbol is the opposite of the
                 // last. For example, A[2] = 2 appends 1, 1 to give 1, 2, 2, 1, 1.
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
    {"A000032", "Lucas-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {2, 1}, {1, 1});
     }},
    {"A000045", "Fibonacci-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {1, 1});
     }},
    {"A000073", "Tribonacci-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 0, 1}, {1, 1, 1});
     }},
    {"A000078", "Tetranacci-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 0, 0, 1}, {1, 1, 1, 1});
     }},
    {"A000129", "Pell-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {2, 1});
     }},
    {"A000204", "Lucas-Zahlen (ab 1)", 1,
     [](TSink& S, const TArith&) {
         Linear(S, {1, 3}, {1, 1});
     }},
    {"A000930", "Narayanas Kühe", 0,
     [](TSink& S, const TArith&) {
         // The coefficients give a(n) = a(n-1) + a(n-3).
         Linear(S, {1, 1, 1}, {1, 0, 1});
     }},
    {"A000931", "Padovan-Folge", 0,
     [](TSink& S, const TArith&) {
         // The coefficients give a(n) = a(n-2) + a(n-3).
         Linear(S, {1, 0, 0}, {0, 1, 1});
     }},
    {"A000959", "Glückliche Zahlen", 1,
     [](TSink& S, const TArith&) {
         std::vector<I64> L;
         for (I64 N = 1; N < 10000; N += 2) {
             L.push_back(N);
         }
         // The sieve runs over the odd numbers below 10000, so the row is finite. It stops once
         // the step value exceeds the list's length.
         for (std::size_t Step = 1; Step < L.size() && static_cast<std::size_t>(L[Step]) <= L.size(); ++Step) {
             const auto K = static_cast<std::size_t>(L[Step]);
             std::size_t Kept = 0;
             for (std::size_t I = 0; I < L.size(); ++I) {
                 // Every K-th survivor is removed in place; Kept never passes I. For example, the
                 // first step with K = 3 drops 5 and 11.
                 if ((I + 1) % K != 0) {
                     L[Kept++] = L[I];
                 }
             }
             L.resize(Kept);
         }
         All(S, L);
     }},
    {"A001045", "Jacobsthal-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {1, 2});
     }},
    {"A001110", "Quadratische Dreieckszahlen", 0,
     [](TSink& S, const TArith&) {
         // The constant 2 gives a(n) = 34 a(n-1) - a(n-2) + 2, so 0, 1 is followed by 36.
         Linear(S, {0, 1}, {34, -1}, 2);
     }},
    {"A001333", "Zähler der Näherungsbrüche von Wurzel 2", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {1, 1}, {2, 1});
     }},
    {"A001462", "Golomb-Folge", 1,
     [](TSink& S, const TArith&) {
         // A[0] lets A[n] hold a(n), and output starts at N = 1.
         std::vector<I64> A{0, 1};
         for (std::size_t N = 1;; ++N) {
             if (N >= A.size()) {
                 // a(n) = 1 + a(n - a(a(n-1))), whose indices are all below N. For example, a(2) =
                 // 1 + a(1) = 2.
                 A.push_back(1 + A[N - static_cast<std::size_t>(A[static_cast<std::size_t>(A[N - 1])])]);
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A001519", "Fibonacci-Zahlen mit ungeradem Index", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {1, 1}, {3, -1});
     }},
    {"A001608", "Perrin-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {3, 0, 2}, {0, 1, 1});
     }},
    {"A001906", "Fibonacci-Zahlen mit geradem Index", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {0, 1}, {3, -1});
     }},
    {"A002083", "Narayana-Zidek-Capell-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // A[0] lets A[n] hold a(n). Forty entries are built and index 0 is dropped.
         std::vector<I64> A{0, 1, 1, 1};
         for (std::size_t N = 4; N < 40; ++N) {
             // Even n doubles the previous term, and odd n also subtracts a(n/2) with n/2 rounded
             // down.
             A.push_back(N % 2 == 0 ? 2 * A[N - 1] : 2 * A[N - 1] - A[N / 2]);
         }
         All(S, std::vector<I64>(A.begin() + 1, A.end()));
     }},
    {"A002203", "Pell-Lucas-Folge", 0,
     [](TSink& S, const TArith&) {
         Linear(S, {2, 2}, {2, 1});
     }},
    {"A002487", "Stern-Brocot-Folge", 0,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{0, 1};
         for (std::size_t N = 0;; ++N) {
             if (N >= A.size()) {
                 // a(2m) = a(m) and a(2m+1) = a(m) + a(m+1), both already present. For example,
                 // a(5) = a(2) + a(3) = 3.
                 A.push_back(N % 2 == 0 ? A[N / 2] : A[N / 2] + A[N / 2 + 1]);
             }
             if (!S.Add(A[N])) {
                 return;
             }
         }
     }},
    {"A002530", "Nenner der Näherungsbrüche von Wurzel 3", 0,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{0, 1};
         for (std::size_t N = 2; N < 40; ++N) {
             // The multipliers alternate 1 and 2, after the continued fraction of the square root
             // of 3; the start 0, 1 gives 0, 1, 1, 3, 4, 11.
             A.push_back(N % 2 == 0 ? A[N - 1] + A[N - 2] : 2 * A[N - 1] + A[N - 2]);
         }
         All(S, A);
     }},
    {"A002531", "Zähler der Näherungsbrüche von Wurzel 3", 0,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{1, 1};
         for (std::size_t N = 2; N < 40; ++N) {
             // The same recurrence from 1, 1 gives 1, 1, 2, 5, 7, 19.
             A.push_back(N % 2 == 0 ? A[N - 1] + A[N - 2] : 2 * A[N - 1] + A[N - 2]);
         }
         All(S, A);
     }},
    {"A002858", "Ulam-Zahlen", 1,
     [](TSink& S, const TArith&) {
         // Sums[v] counts, up to 2, the ways to write v as a sum of two different earlier terms.
         std::vector<I64> U{1, 2};
         std::vector<std::uint8_t> Sums(64, 0);
         // 3 = 1 + 2 is the one sum the start values give.
         Sums[3] = 1;
         for (std::size_t N = 0;; ++N) {
             if (N >= U.size()) {
                 I64 Next = U.back() + 1;
                 // The next term is the smallest value above the last with exactly one
                 // representation. For example, after 1, 2, 3, 4, the value 5 has two and 6 has
                 // only 2 + 4.
                 while (Sums[static_cast<std::size_t>(Next)] != 1) {
                     ++Next;
                 }
                 if (Sums.size() < static_cast<std::size_t>(2 * Next + 1)) {
                     // The table is grown to 4 Next + 1 so that every T + Next below 2 Next fits.
                     Sums.resize(static_cast<std::size_t>(4 * Next + 1), 0);
                 }
                 for (const I64 T : U) {
                     auto& Ways = Sums[static_cast<std::size_t>(T + Next)];
                     // Counts saturate at 2 so the uint8_t cannot wrap and the test for exactly 1
                     // stays valid. Next is new, so each sum pairs two different terms.
                     Ways = static_cast<std::uint8_t>(std::min(Ways + 1, 2));
                 }
                 U.push_back(Next);
             }
             if (!S.Add(U[N])) {
                 return;
             }
         }
     }},
    {"A005132", "Recamán-Folge", 0,
     [](TSink& S, const TArith&) {
         std::vector<bool> Seen(1 << 16, false);
         I64 A = 0;
         Seen[0] = true;
         for (I64 N = 0;; ++N) {
             if (N > 0) {
                 const I64 Down = A - N;
                 // The walk goes down only to a positive value not yet seen, otherwise up; for
                 // example, 0, 1, 3, 6, then 2.
                 A = Down > 0 && !Seen[static_cast<std::size_t>(Down)] ? Down : A + N;
                 Seen[static_cast<std::size_t>(A)] = true;
             }
             if (!S.Add(A)) {
                 return;
             }
         }
     }},
    {"A005230", "Sterns Folge (Summe der m vorigen Glieder)", 1,
     [](TSink& S, const TArith&) {
         std::vector<I64> A{0, 1};
         std::vector<I64> Prefix{0, 1};
         for (I64 N = 1; N < 40; ++N) {
             I64 M = 1;
             // M is the smallest value with M(M+1)/2 >= N.
             while (M * (M + 1) / 2 < N) {
                 ++M;
             }
             // The prefix difference is the sum of the M terms just before the new one. For
             // example, N = 2 gives M = 2 and A[1] + A[2] = 2.
             A.push_back(Prefix[static_cast<std::size_t>(N)] - Prefix[static_cast<std::size_t>(N - M)]);
             Prefix.push_back(Prefix.back() + A.back());
         }
         All(S, std::vector<I64>(A.begin() + 1, A.end()));
     }},
    {"A006577", "Collatz-Problem: Anzahl der Schritte bis 1", 1,
     [](TSink& S, const TArith&) {
         Each(S, 1, [](I64 N) {
             I64 Steps = 0;
             // N = 1 takes 0 steps; the loop runs until N reaches 1.
             for (; N != 1; ++Steps) {
                 N = N % 2 == 0 ? N / 2 : 3 * N + 1;
             }
             return Steps;
         });
     }},
    {"A014551", "Jacobsthal-Lucas-Folge", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N) + (N % 2 == 0 ? 1 : -1); }); }},
};

}  // namespace

// The span views the static table, which lives for the whole program.
std::span<const TKnownDefinition> Recurrences() { return Rows; }

}  // namespace Zelvanor2Impl1::Known
