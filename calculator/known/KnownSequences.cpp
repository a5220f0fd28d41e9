// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownSequences.h"

#include <algorithm>
#include <cstring>

#include "calculator/known/KnownTable.h"

namespace Zelvanor2Impl1 {

namespace {

// Compares B.size() values from A bytewise with B; every caller first checks that the row holds
// that many terms from A.
bool Equal(const std::int32_t* A, std::span<const std::int32_t> B) {
    return std::memcmp(A, B.data(), B.size_bytes()) == 0;
}

// First is the row's offset plus the window's start, so offset 1, start 3 and Count 7 give a(4) to
// a(10). The next terms read on from the window's end, first from Terms and then from the decimal
// After strings.
TKnownMatch MatchAt(const TKnownRow& Row, std::size_t Start, std::size_t Count) {
    TKnownMatch Match;
    Match.Oeis = Row.Oeis;
    Match.Name = Row.Name;
    Match.First = Row.Offset + static_cast<int>(Start);
    Match.Last = Match.First + static_cast<int>(Count) - 1;
    for (std::size_t I = 0; I < Match.Next.size(); ++I) {
        const std::size_t At = Start + Count + I;
        Match.Next[I] = At < Row.Terms.size() ? TInteger(Row.Terms[At]) : TInteger(Row.After.at(At - Row.Terms.size()));
    }
    return Match;
}

}  // namespace

std::vector<TKnownMatch> FindKnownSequences(std::span<const std::int32_t> Values) {
    const std::size_t Count = Values.size();
    // This check runs before KnownTable() is called, so values on a line never touch the table.
    if (OnLine(Values.data(), Count)) {
        return {};
    }
    const TKnownTable& Table = KnownTable();
    // The fields alone decide where a match may start, as they do without check values.
    const std::size_t Leading = std::min<std::size_t>(Count, FieldCount);
    // The row and start of each match, at most one per row.
    std::vector<std::pair<std::size_t, std::size_t>> Found;
    // Such windows are left out of the index, so they are sought only at start 0, by scanning
    // every row.
    if (OnlyAtFirstTerm(Values.data(), Leading)) {
        for (std::size_t R = 0; R < Table.Rows.size(); ++R) {
            const std::span<const std::int32_t> Terms = Table.Rows[R].Terms;
            if (Terms.size() >= Count && Equal(Terms.data(), Values)) {
                Found.emplace_back(R, 0);
            }
        }
    } else {
        // Only the first seven values pick the bucket. Its windows are grouped by row and start,
        // so a row's first hit is its earliest start. LastRow starts at no real row and then skips
        // that row's later windows.
        const std::size_t Bucket = KnownBucket(Values.data());
        std::size_t LastRow = Table.Rows.size();
        for (std::uint32_t I = Table.BucketStart[Bucket]; I < Table.BucketStart[Bucket + 1]; ++I) {
            const TKnownWindow Window = Table.Windows[I];
            const std::span<const std::int32_t> Terms = Table.Rows[Window.Row].Terms;
            // This drops bucket collisions, and windows too near the row's end to hold all Count
            // values.
            if (Window.Row != LastRow && Window.Start + Count <= Terms.size() &&
                Equal(Terms.data() + Window.Start, Values)) {
                Found.emplace_back(Window.Row, Window.Start);
                LastRow = Window.Row;
            }
        }
    }
    if (Found.empty()) {
        // Transforms are tried only when nothing matched plainly. They are never tried for values
        // that take fewer than three kinds across all Count values, not just the leading ones.
        return FewerThanThreeValues(Values.data(), Count) ? std::vector<TKnownMatch>{}
                                                          : FindTransformedSequences(Table, Values, MaxKnownMatches);
    }
    // Rows are in order of A-number, so a stable sort by the start alone leaves the rest in it.
    std::stable_sort(Found.begin(), Found.end(),
                     [](const auto& A, const auto& B) { return (A.second != 0) < (B.second != 0); });
    std::vector<TKnownMatch> Matches;
    for (std::size_t I = 0; I < Found.size() && I < MaxKnownMatches; ++I) {
        Matches.push_back(MatchAt(Table.Rows[Found[I].first], Found[I].second, Count));
    }
    return Matches;
}

TContinuation KnownContinuation(const TKnownMatch& Match, int First, bool AfterChecks) {
    TContinuation Next{.First = First, .AfterChecks = AfterChecks, .Values = {}};
    std::copy(Match.Next.begin(), Match.Next.end(), Next.Values.begin());
    return Next;
}

}  // namespace Zelvanor2Impl1
