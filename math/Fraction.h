// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "math/FractionError.h"

namespace Math_u {

// An exact fraction Num/Den of two signed 64-bit integers. Whole numbers are n/1. The sign is not
// normalised: every operation leaves it in the field where the arithmetic put it, so -3/4, 3/-4
// and -3/-4 are all possible, and only FracToStr moves it to the front. A zero is 0/1 or 0/-1.
struct TFraction {
    std::int64_t Num = 0;
    std::int64_t Den = 1;

    // Compares the stored fields, not the values: 1/-2 and -1/2 differ here although they are
    // equal numbers, and so do 2/4 and 1/2. The solver uses it to recognise a matrix it has seen
    // and the tests to check where the signs went; compare values through FracToStr of reduced
    // fractions.
    friend bool operator==(const TFraction&, const TFraction&) = default;
};

// Preconditions and errors, shared by every routine below:
// - Results are exact and reduced: numerator and denominator share no common divisor > 1.
// - A result that does not fit in the signed 64-bit fields throws TFractionOverflow; the
//   intermediate products are formed exactly, so no result is ever silently wrong.
// - A zero denominator, given or produced, throws TZeroDenominator.
// - On a throw the output record is left unchanged.
// - The operations on two fractions copy both operands first, so R may alias A or B.

// Greatest common divisor. Pre: A >= 0 and B > 0.
std::int64_t Gcd(std::int64_t A, std::int64_t B);

// Dst = Src divided through by the greatest common divisor of its fields; the signs stay where
// they were, and a zero becomes 0/1 or 0/-1.
void Reduce(const TFraction& Src, TFraction& Dst);

// R = (A.Num*B.Den - B.Num*A.Den) / (A.Den*B.Den), reduced.
void FracSub(const TFraction& A, const TFraction& B, TFraction& R);

// R = (A.Num*B.Num) / (A.Den*B.Den), reduced.
void FracMul(const TFraction& A, const TFraction& B, TFraction& R);

// R = (A.Num*B.Den) / (A.Den*B.Num), reduced; a negative B.Num leaves its sign in R.Den.
void FracDiv(const TFraction& A, const TFraction& B, TFraction& R);

// Base multiplied by itself Exp times; a count of zero or less gives 1. Throws TFractionOverflow
// when the power leaves 64 bits.
std::int64_t IntPower(std::int64_t Base, std::int32_t Exp);

// The signed text form of the stored fields, without reducing: "0" for any zero, else "+" or "-",
// the numerator's magnitude and, unless the denominator's magnitude is 1, "/" and that magnitude.
std::string FracToStr(const TFraction& F);

// The most characters FracToStr gives: a sign, two magnitudes of up to 20 digits and the slash.
inline constexpr std::size_t MaxFractionText = 42;

// Writes the text of FracToStr at Out, which has room for MaxFractionText characters, and
// returns the end of what it wrote.
char* FracToChars(const TFraction& F, char* Out);

}  // namespace Math_u
