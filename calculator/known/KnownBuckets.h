// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Zelvanor2Impl1 {

// The hash by which the indexes of the named sequences put a window of values into a bucket: each
// word is mixed in turn, and the top bits of the result name the bucket.
class TBucketHash {
public:
    // Start tells apart the kinds of window that share one index.
    explicit constexpr TBucketHash(std::uint64_t Start = 0) : Hash(Start) {}

    constexpr void Add(std::uint64_t Word) {
        Hash = (Hash ^ Word) * 0x9E3779B97F4A7C15ULL;
        Hash ^= Hash >> 29U;
    }

    // The bucket among 2^Bits, 0 < Bits < 64.
    [[nodiscard]] constexpr std::size_t Bucket(unsigned Bits) const {
        return static_cast<std::size_t>(Hash >> (64U - Bits));
    }

private:
    std::uint64_t Hash;
};

// Puts Entries into 2^Bits buckets, Keys[i] being the bucket of Entries[i]: the entries of
// bucket b are Sorted[BucketStart[b]] .. Sorted[BucketStart[b+1]-1], in the order that Entries
// gives them. A counting sort, so that where the windows come by row and start, a row's first
// window in a bucket is its first window of all.
template <class TEntry>
void SortIntoBuckets(std::span<const std::uint32_t> Keys, std::span<const TEntry> Entries, unsigned Bits,
                     std::vector<std::uint32_t>& BucketStart, std::vector<TEntry>& Sorted) {
    if (Keys.size() != Entries.size()) {
        throw std::invalid_argument("SortIntoBuckets: one key for each entry");
    }
    const std::size_t Buckets = std::size_t{1} << Bits;
    BucketStart.assign(Buckets + 1, 0);
    for (const std::uint32_t Key : Keys) {
        ++BucketStart.at(std::size_t{Key} + 1);
    }
    for (std::size_t B = 0; B < Buckets; ++B) {
        BucketStart[B + 1] += BucketStart[B];
    }
    Sorted.resize(Entries.size());
    std::vector<std::uint32_t> Next(BucketStart.begin(), BucketStart.end() - 1);
    for (std::size_t I = 0; I < Entries.size(); ++I) {
        Sorted[Next[Keys[I]]++] = Entries[I];
    }
}

}  // namespace Zelvanor2Impl1
