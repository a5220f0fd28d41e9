// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownSequences.h"

#include <algorithm>
#include <cstring>

#include "calculator/known/KnownTable.h"

namespace Zelvanor2Impl1 {

bool OnLine(const std::int32_t* Values, std::size_t Count) {
    for (std::size_t I = 2; I < Count; ++I) {
        if (std::int64_t{Values[I]} - Values[I - 1] != std::int64_t{Values[I - 1]} - Values[I - 2]) {
            return false;
        }
    }
    return true;
}

bool FewerThanThreeValues(const std::int32_t* Values, std::size_t Count) {
    const std::int32_t First = Values[0];
    std::int32_t Second = First;
    for (std::size_t I = 1; I < Count; ++I) {
        if (Values[I] != First) {
            if (Second == First) {
                Second = Values[I];
            } else if (Values[I] != Second) {
                return false;
            }
        }
    }
    return true;
}

namespace {

bool OnlyAtFirstTerm(const std::int32_t* Values, std::size_t Count) {
    return OnLine(Values, Count) || FewerThanThreeValues(Values, Count);
}

bool Equal(const std::int32_t* A, std::span<const std::int32_t> B) {
    return std::memcmp(A, B.data(), B.size_bytes()) == 0;
}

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

std::size_t KnownBucket(const std::int32_t* Values) {
    std::uint64_t Hash = 0;
    for (std::size_t I = 0; I < TKnownTable::WindowLength; ++I) {
        Hash = (Hash ^ static_cast<std::uint32_t>(Values[I])) * 0x9E3779B97F4A7C15ULL;
        Hash ^= Hash >> 29U;
    }
    return static_cast<std::size_t>(Hash >> (64U - TKnownTable::BucketBits));
}

TComputedKnownTable::TComputedKnownTable() {
    const std::span<const TKnownDefinition> Definitions = KnownDefinitions();
    // Each row's end in Terms; the rows' spans are taken once no vector grows any more.
    std::vector<std::size_t> Ends;
    {
        const TArithmetic Arithmetic;
        for (const TKnownDefinition& Definition : Definitions) {
            TTermSink Sink;
            Definition.Generate(Sink, Arithmetic);
            Terms.insert(Terms.end(), Sink.Terms.begin(), Sink.Terms.end());
            Ends.push_back(Terms.size());
            for (const TInteger& Term : Sink.After) {
                After.push_back(Term.str());
            }
        }
    }
    Rows.reserve(Definitions.size());
    for (std::size_t R = 0; R < Definitions.size(); ++R) {
        const std::size_t Begin = R == 0 ? 0 : Ends[R - 1];
        TKnownRow Row{Definitions[R].Oeis,
                      Definitions[R].Name,
                      Definitions[R].Offset,
                      std::span<const std::int32_t>(Terms).subspan(Begin, Ends[R] - Begin),
                      {}};
        for (std::size_t I = 0; I < KnownTermsAfter; ++I) {
            Row.After.at(I) = After[R * KnownTermsAfter + I].c_str();
        }
        Rows.push_back(Row);
    }
    // A window goes into the index when a query of seven values, or of eight with the term after
    // it, may match it away from the row's first term.
    const std::size_t Length = TKnownTable::WindowLength;
    std::vector<std::uint32_t> Keys;
    std::vector<TKnownWindow> Found;
    for (std::size_t R = 0; R < Rows.size(); ++R) {
        const std::span<const std::int32_t> RowTerms = Rows[R].Terms;
        for (std::size_t Start = 0; Start + Length <= RowTerms.size(); ++Start) {
            const std::int32_t* Window = RowTerms.data() + Start;
            const bool Longer = Start + Length + 1 <= RowTerms.size();
            if (OnlyAtFirstTerm(Window, Length) && (!Longer || OnlyAtFirstTerm(Window, Length + 1))) {
                continue;
            }
            Keys.push_back(static_cast<std::uint32_t>(KnownBucket(Window)));
            Found.push_back({static_cast<std::uint16_t>(R), static_cast<std::uint16_t>(Start)});
        }
    }
    // A counting sort by bucket keeps each bucket's windows in the order of row and start.
    const std::size_t Buckets = std::size_t{1} << TKnownTable::BucketBits;
    BucketStart.assign(Buckets + 1, 0);
    for (const std::uint32_t Key : Keys) {
        ++BucketStart[Key + 1];
    }
    for (std::size_t B = 0; B < Buckets; ++B) {
        BucketStart[B + 1] += BucketStart[B];
    }
    Windows.resize(Found.size());
    std::vector<std::uint32_t> Next(BucketStart.begin(), BucketStart.end() - 1);
    for (std::size_t I = 0; I < Found.size(); ++I) {
        Windows[Next[Keys[I]]++] = Found[I];
    }
    Table = {Rows, BucketStart, Windows};
}

std::vector<TKnownMatch> FindKnownSequences(std::span<const std::int32_t> Values) {
    const std::size_t Count = Values.size();
    if (OnLine(Values.data(), Count)) {
        return {};
    }
    const TKnownTable& Table = KnownTable();
    // The fields alone decide where a match may start, as they do without check values.
    const std::size_t Leading = std::min<std::size_t>(Count, FieldCount);
    // The row and start of each match, at most one per row.
    std::vector<std::pair<std::size_t, std::size_t>> Found;
    if (OnlyAtFirstTerm(Values.data(), Leading)) {
        for (std::size_t R = 0; R < Table.Rows.size(); ++R) {
            const std::span<const std::int32_t> Terms = Table.Rows[R].Terms;
            if (Terms.size() >= Count && Equal(Terms.data(), Values)) {
                Found.emplace_back(R, 0);
            }
        }
    } else {
        const std::size_t Bucket = KnownBucket(Values.data());
        std::size_t LastRow = Table.Rows.size();
        for (std::uint32_t I = Table.BucketStart[Bucket]; I < Table.BucketStart[Bucket + 1]; ++I) {
            const TKnownWindow Window = Table.Windows[I];
            const std::span<const std::int32_t> Terms = Table.Rows[Window.Row].Terms;
            if (Window.Row != LastRow && Window.Start + Count <= Terms.size() &&
                Equal(Terms.data() + Window.Start, Values)) {
                Found.emplace_back(Window.Row, Window.Start);
                LastRow = Window.Row;
            }
        }
    }
    if (Found.empty()) {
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

}  // namespace Zelvanor2Impl1
