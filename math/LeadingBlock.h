// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

#include "math/Matrix.h"

namespace Math_u {

// The leading N by N block of a matrix, copied and compared row by row. Each calculation copies
// one block and compares it with the block its solver was prepared for; with the order known at
// compile time, the compiler lays each one out inline, where a library call for each row of seven or
// eight fractions would cost more than the work itself.
namespace LeadingBlock {

// Entry by entry: a library copy per row (std::copy_n) would be a call for each.
template <std::size_t N>
void Copy(const TMatrix& From, TMatrix& To) {
    for (std::size_t r = 0; r < N; ++r) {
        for (std::size_t c = 0; c < N; ++c) {
            To[r][c] = From[r][c];
        }
    }
}

// Two fractions are == exactly when their bytes are equal, so rows are compared as memory; the
// whole matrix, when the block is all of it, in one comparison.
static_assert(std::has_unique_object_representations_v<TFraction>);

template <std::size_t N>
bool Same(const TMatrix& A, const TMatrix& B) {
    if constexpr (N == MaxOrder) {
        static_assert(sizeof(TMatrix) == std::size_t{MaxOrder} * MaxOrder * sizeof(TFraction));
        return std::memcmp(A.data(), B.data(), sizeof(TMatrix)) == 0;
    } else {
        for (std::size_t r = 0; r < N; ++r) {
            if (std::memcmp(A[r].data(), B[r].data(), N * sizeof(TFraction)) != 0) {
                return false;
            }
        }
        return true;
    }
}

template <std::size_t... N>
constexpr auto CopiesFor(std::index_sequence<N...> /*Orders*/) {
    return std::array{&Copy<N>...};
}

template <std::size_t... N>
constexpr auto ComparisonsFor(std::index_sequence<N...> /*Orders*/) {
    return std::array{&Same<N>...};
}

inline constexpr auto Copies = CopiesFor(std::make_index_sequence<MaxOrder + 1>{});
inline constexpr auto Comparisons = ComparisonsFor(std::make_index_sequence<MaxOrder + 1>{});

}  // namespace LeadingBlock

// Copies the leading N by N block of From into To; To's other entries stay. Pre: 0 <= N <= MaxOrder.
inline void CopyLeadingBlock(const TMatrix& From, TMatrix& To, int N) {
    LeadingBlock::Copies[static_cast<std::size_t>(N)](From, To);
}

// Whether the leading N by N blocks of A and B are equal, entry by entry. Pre: 0 <= N <= MaxOrder.
inline bool SameLeadingBlock(const TMatrix& A, const TMatrix& B, int N) {
    return LeadingBlock::Comparisons[static_cast<std::size_t>(N)](A, B);
}

}  // namespace Math_u
