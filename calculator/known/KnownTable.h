// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "calculator/known/KnownGenerators.h"
#include "calculator/known/KnownMatch.h"

namespace Zelvanor2Impl1 {

struct TKnownRow {
    const char* Oeis;
    const char* Name;
    int Offset;
    // a(Offset), a(Offset+1), ...: the leading terms within the signed 32-bit range, at most
    // MaxKnownTerms of them.
    std::span<const std::int32_t> Terms;
    // The three terms after those, in decimal: they may exceed any fixed width.
    std::array<const char*, KnownTermsAfter> After;
};

// One place where a window of the index starts.
struct TKnownWindow {
    std::uint16_t Row;
    std::uint16_t Start;
};

// One window that a transform of a row may match: the row in the low bits and what is hashed
// (terms, differences or a multiple) above them.
struct TKnownTransformWindow {
    std::uint16_t RowAndKind;
    std::uint16_t Start;
};

// Every row with its terms, and an index of the windows by a hash of their first seven terms.
// Windows that a query of seven or eight values can match only at a row's first term (their
// values lie on a line, or take fewer than three values) are left out of the index.
struct TKnownTable {
    static constexpr std::size_t WindowLength = 7;
    static constexpr unsigned BucketBits = 17;

    std::span<const TKnownRow> Rows;
    // The windows of bucket b are Windows[BucketStart[b]] .. Windows[BucketStart[b+1]-1], by row
    // and start.
    std::span<const std::uint32_t> BucketStart;
    std::span<const TKnownWindow> Windows;
    // The windows that a transform may match, by the hash of what each hashes, in the same form.
    std::span<const std::uint32_t> TransformStart;
    std::span<const TKnownTransformWindow> Transforms;
};

// The bucket of the seven values at Values.
std::size_t KnownBucket(const std::int32_t* Values);

// Values on a line: constant or arithmetic, so the polynomial says all there is to say.
bool OnLine(const std::int32_t* Values, std::size_t Count);

bool FewerThanThreeValues(const std::int32_t* Values, std::size_t Count);

// Values that name a sequence only at its first term: on a line, or with fewer than three values.
bool OnlyAtFirstTerm(const std::int32_t* Values, std::size_t Count);

// The matches through a transform of Table's rows (FindKnownSequences), at most Limit of them.
// Pre: Values holds at least 7 values that are not on a line.
std::vector<TKnownMatch> FindTransformedSequences(const TKnownTable& Table, std::span<const std::int32_t> Values,
                                                  std::size_t Limit);

// Fills BucketStart and Windows with the index of the windows that a transform of Table's rows may
// match, which FindTransformedSequences looks them up in.
void BuildTransformIndex(const TKnownTable& Table, std::vector<std::uint32_t>& BucketStart,
                         std::vector<TKnownTransformWindow>& Windows);

// The table computed from the generators, with the storage that its spans point into; neither
// copied nor moved, so they stay valid.
class TComputedKnownTable {
public:
    TComputedKnownTable();
    TComputedKnownTable(const TComputedKnownTable&) = delete;
    TComputedKnownTable& operator=(const TComputedKnownTable&) = delete;

    TKnownTable Table;

private:
    std::vector<std::int32_t> Terms;
    std::vector<std::string> After;
    std::vector<TKnownRow> Rows;
    std::vector<std::uint32_t> BucketStart;
    std::vector<TKnownWindow> Windows;
    std::vector<std::uint32_t> TransformStart;
    std::vector<TKnownTransformWindow> Transforms;
};

// The table that the matching uses: the one TComputedKnownTable computes, compiled into the
// program (KnownTableData.cpp, written by write_known_table.cpp beside it), so that neither the
// window's first result nor zelvanor-cli waits for the generators or the transforms' index, and
// its pages stay on disk until a lookup reads them.
const TKnownTable& KnownTable();

}  // namespace Zelvanor2Impl1
