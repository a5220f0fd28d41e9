// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Zelvanor2Impl1 {

// Arithmetic modulo the prime 2^31 - 1: a product of two residues fits in 64 bits, and folding
// the bits above 31 back in reduces it without a division. A determinant or a product that is not
// zero modulo the prime is not zero at all, which settles most inputs without any wide arithmetic.
class TResidue {
public:
    static constexpr std::uint64_t Prime = 0x7FFFFFFFU;

    TResidue() = default;
    // Pre: |V| <= 15 * 2^31, as for every entry of an equation; 16 primes lift it above zero.
    explicit TResidue(std::int64_t V) : Value(Fold(static_cast<std::uint64_t>(V + Lift))) {}
    friend TResidue operator*(TResidue A, TResidue B) { return Raw(A.Value * B.Value); }
    friend TResidue operator+(TResidue A, TResidue B) { return Small(A.Value + B.Value); }
    friend TResidue operator-(TResidue A, TResidue B) { return Small(A.Value + Prime - B.Value); }
    friend TResidue operator-(TResidue A) { return Small(Prime - A.Value); }
    // A * B - C * D with one reduction: the sum of the two products is below 2^63.
    friend TResidue ProductDifference(TResidue A, TResidue B, TResidue C, TResidue D) {
        return Raw(A.Value * B.Value + (Prime - C.Value) * D.Value);
    }
    friend bool IsZero(TResidue A) { return A.Value == 0; }

private:
    static constexpr std::int64_t Lift = 16 * static_cast<std::int64_t>(Prime);

    // 2^31 is 1 modulo the prime, so the high bits count as ones: for any V, after the first fold
    // V < 2^34, after the second V < 2^31 + 8, which one subtraction brings below the prime.
    static std::uint64_t Fold(std::uint64_t V) {
        V = (V & Prime) + (V >> 31U);
        V = (V & Prime) + (V >> 31U);
        return V >= Prime ? V - Prime : V;
    }
    static TResidue Raw(std::uint64_t V) {
        TResidue R;
        R.Value = Fold(V);
        return R;
    }
    // A sum or difference of two residues, below twice the prime, needs no more than one
    // subtraction.
    static TResidue Small(std::uint64_t V) {
        TResidue R;
        R.Value = V >= Prime ? V - Prime : V;
        return R;
    }
    // Left unset by the default constructor, as for a built-in integer: the elimination's
    // scratch rows are many and mostly unused.
    std::uint64_t Value;
};

// Up to four rows of up to four residues, as the rule search's equations have.
using TResidueRows = std::array<std::array<TResidue, 4>, 4>;

// The determinant modulo the prime of Rows[0..Width-1], 2 <= Width <= 4, through the 2 x 2 minors
// of its first two and of its last two rows (Laplace's expansion).
inline TResidue ResidueDeterminant(const TResidueRows& Rows, int Width) {
    const auto Minor = [&Rows](std::size_t Top, std::size_t I, std::size_t J) {
        return ProductDifference(Rows[Top][I], Rows[Top + 1][J], Rows[Top][J], Rows[Top + 1][I]);
    };
    if (Width == 2) {
        return Minor(0, 0, 1);
    }
    if (Width == 3) {
        return ProductDifference(Rows[0][0], Minor(1, 1, 2), Rows[0][1], Minor(1, 0, 2)) + Rows[0][2] * Minor(1, 0, 1);
    }
    // The minor of the first two rows at columns I and J goes with the one of the last two at the
    // other columns, with the sign of (-1)^(I+J+1).
    return ProductDifference(Minor(0, 0, 1), Minor(2, 2, 3), Minor(0, 0, 2), Minor(2, 1, 3)) +
           ProductDifference(Minor(0, 0, 3), Minor(2, 1, 2), Minor(0, 1, 3), Minor(2, 0, 2)) +
           ProductDifference(Minor(0, 1, 2), Minor(2, 0, 3), -Minor(0, 2, 3), Minor(2, 0, 1));
}

}  // namespace Zelvanor2Impl1
