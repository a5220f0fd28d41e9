// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of a plain formula in n: figurate numbers, powers, constants, parity and the whole numbers.
#include "calculator/known/KnownThemes.h"

#include <span>

#include "calculator/known/KnownHelpers.h"

namespace Zelvanor2Impl1::Known {

namespace {

// Counts R up from 0, so a call takes about sqrt(N) steps. It returns the largest R with R*R at
// most N, and 0 for N below 1. Example: N = 10 stops at R = 3 because 16 > 10.
I64 SquareRoot(I64 N) {
    I64 R = 0;
    // Testing (R+1) squared, not R squared, lets the loop end with R itself as the answer and no
    // correction after it.
    while ((R + 1) * (R + 1) <= N) {
        ++R;
    }
    return R;
}

// Most entries give Each a closed formula in n or give Where a test, and the third field agrees
// with the first n passed to them. Every division in these formulas is whole for integer n: (N*N*N
// + 5N + 6)/6 gives 1, 2, 4, 8, and N*N/4 rounds down to 0, 0, 1, 2, 4. A001057 maps 0, 1, 2, 3, 4
// to 0, 1, -1, 2, -2, and A000037 keeps 2, 3, 5, 6, 7, 8, 10.
const TKnownDefinition Rows[] = {
    {"A000004", "Nullfolge", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64) { return 0; }); }},
    {"A000007", "Charakteristische Funktion von {0}", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N == 0 ? 1 : 0; }); }},
    {"A000012", "Konstante Folge 1", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64) { return 1; }); }},
    {"A000027", "Natürliche Zahlen", 1, [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return N; }); }},
    {"A000035", "n mod 2", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N % 2; }); }},
    {"A000037", "Nicht-Quadratzahlen", 1,
     [](TSink& S, const TArith&) { Where(S, 1, [](I64 N) { return SquareRoot(N) * SquareRoot(N) != N; }); }},
    {"A000051", "2^n + 1", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N) + 1; }); }},
    {"A000079", "Zweierpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N); }); }},
    {"A000124", "Zentrale Polygonalzahlen (Pfannkuchenteilung)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) / 2 + 1; }); }},
    {"A000125", "Kuchenzahlen (Würfel mit n ebenen Schnitten)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return (N * N * N + 5 * N + 6) / 6; }); }},
    {"A000127", "Kreisteilung (Mosers Kreisproblem)", 1,
     [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return Binomial(N, 4) + Binomial(N, 2) + 1; }); }},
    {"A000196", "Ganzzahlige Quadratwurzel", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return SquareRoot(N); }); }},
    {"A000217", "Dreieckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) / 2; }); }},
    {"A000225", "Mersenne-Zahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(2, N) - 1; }); }},
    {"A000244", "Dreierpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(3, N); }); }},
    {"A000290", "Quadratzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N; }); }},
    {"A000292", "Tetraederzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) * (N + 2) / 6; }); }},
    {"A000302", "Viererpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(4, N); }); }},
    {"A000312", "n^n (Abbildungen)", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(N, N); }); }},
    {"A000326", "Fünfeckszahlen (Pentagonalzahlen)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (3 * N - 1) / 2; }); }},
    {"A000330", "Quadratische Pyramidalzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1) * (2 * N + 1) / 6; }); }},
    {"A000332", "Pentatopzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Binomial(N, 4); }); }},
    {"A000351", "Fünferpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(5, N); }); }},
    {"A000384", "Sechseckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (2 * N - 1); }); }},
    {"A000566", "Siebeneckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (5 * N - 3) / 2; }); }},
    {"A000567", "Achteckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (3 * N - 2); }); }},
    {"A000578", "Kubikzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N * N; }); }},
    {"A000583", "Biquadratzahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N * N * N; }); }},
    {"A001057", "Aufzählung der ganzen Zahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N % 2 == 1 ? (N + 1) / 2 : -N / 2; }); }},
    {"A001477", "Natürliche Zahlen mit Null", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N; }); }},
    {"A001478", "Negative ganze Zahlen", 1, [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return -N; }); }},
    {"A001489", "Nichtpositive ganze Zahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return -N; }); }},
    {"A001844", "Zentrierte Quadratzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 2 * N * (N + 1) + 1; }); }},
    {"A002024", "n kommt n-mal vor", 1,
     [](TSink& S, const TArith&) {
         // A002024 has no one-line formula here, so it loops by itself: value N is sent N times,
         // giving 1, 2, 2, 3, 3, 3. The first refused Add returns from both loops.
         for (I64 N = 1;; ++N) {
             for (I64 I = 0; I < N; ++I) {
                 if (!S.Add(N)) {
                     return;
                 }
             }
         }
     }},
    {"A002378", "Rechteckszahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N + 1); }); }},
    {"A002620", "Viertelquadrate", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * N / 4; }); }},
    {"A003215", "Zentrierte Sechseckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 3 * N * (N + 1) + 1; }); }},
    {"A004526", "n/2 abgerundet", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N / 2; }); }},
    {"A005408", "Ungerade Zahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 2 * N + 1; }); }},
    {"A005448", "Zentrierte Dreieckszahlen", 1,
     [](TSink& S, const TArith&) { Each(S, 1, [](I64 N) { return 3 * N * (N - 1) / 2 + 1; }); }},
    {"A005843", "Gerade Zahlen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 2 * N; }); }},
    {"A005891", "Zentrierte Fünfeckszahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return (5 * N * N + 5 * N + 2) / 2; }); }},
    {"A005900", "Oktaederzahlen", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (2 * N * N + 1) / 3; }); }},
    {"A006003", "Magische Konstanten (magische Quadrate)", 0,
     [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return N * (N * N + 1) / 2; }); }},
    {"A008585", "Vielfache von 3", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 3 * N; }); }},
    {"A011557", "Zehnerpotenzen", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return Power(10, N); }); }},
    {"A016777", "3n + 1", 0, [](TSink& S, const TArith&) { Each(S, 0, [](I64 N) { return 3 * N + 1; }); }},
};

}  // namespace

// The span views the static table, which lasts for the whole program.
std::span<const TKnownDefinition> Figurate() { return Rows; }

}  // namespace Zelvanor2Impl1::Known
