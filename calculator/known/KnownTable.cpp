// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/known/KnownTable.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "calculator/known/KnownBuckets.h"
#include "calculator/known/KnownThemes.h"

namespace Zelvanor2Impl1 {

// Differences are taken in 64 bits, so terms near the 32-bit bounds cannot overflow. Fewer than
// three values always count as on a line. For example, 2, 5, 8 is on a line and 2, 5, 9 is not.
bool OnLine(const std::int32_t* Values, std::size_t Count) {
    for (std::size_t I = 2; I < Count; ++I) {
        if (std::int64_t{Values[I]} - Values[I - 1] != std::int64_t{Values[I - 1]} - Values[I - 2]) {
            return false;
        }
    }
    return true;
}

// Second equals First until a second value is seen, so it marks that slot as free. For example, 4,
// 4, 9, 4, 9 gives true, and 4, 9, 1 gives false at the 1. The function reads Values[0], so Count
// must be at least 1.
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

bool OnlyAtFirstTerm(const std::int32_t* Values, std::size_t Count) {
    return OnLine(Values, Count) || FewerThanThreeValues(Values, Count);
}

// Hashes exactly WindowLength values, whatever the query's length. Negative values enter modulo
// 2^32.
std::size_t KnownBucket(const std::int32_t* Values) {
    TBucketHash Hash;
    for (std::size_t I = 0; I < TKnownTable::WindowLength; ++I) {
        Hash.Add(static_cast<std::uint32_t>(Values[I]));
    }
    return Hash.Bucket(TKnownTable::BucketBits);
}

TComputedKnownTable::TComputedKnownTable() {
    const std::span<const TKnownDefinition> Definitions = KnownDefinitions();
    // Each row's end in Terms; the rows' spans are taken once no vector grows any more.
    std::vector<std::size_t> Ends;
    {
        const TArithmetic Arithmetic;
        for (const TKnownDefinition& Definition : Definitions) {
            TTermSink Sink;
            // Rows come in order of A-number and append to one shared Terms vector; Ends marks
            // where each row stops.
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
        // Ends of 1000 and 1030 give row 1 the terms at 1000 to 1029.
        const std::size_t Begin = R == 0 ? 0 : Ends[R - 1];
        TKnownRow Row{Definitions[R].Oeis,
                      Definitions[R].Name,
                      Definitions[R].Offset,
                      std::span<const std::int32_t>(Terms).subspan(Begin, Ends[R] - Begin),
                      {}};
        for (std::size_t I = 0; I < KnownTermsAfter; ++I) {
            // Row R's strings sit at R * KnownTermsAfter, so every definition must yield exactly
            // KnownTermsAfter of them. The pointers stay valid because After no longer grows.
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
            // Take the row 1, 2, 3, 4, 5, 6, 7, 9. At start 0 the seven values lie on a line but
            // the eight do not, so that window is indexed. A row's last window has no eighth term
            // to rescue it.
            if (OnlyAtFirstTerm(Window, Length) && (!Longer || OnlyAtFirstTerm(Window, Length + 1))) {
                continue;
            }
            Keys.push_back(static_cast<std::uint32_t>(KnownBucket(Window)));
            // Row and start are stored in 16 bits, so both must stay below 65536.
            Found.push_back({static_cast<std::uint16_t>(R), static_cast<std::uint16_t>(Start)});
        }
    }
    SortIntoBuckets<TKnownWindow>(Keys, Found, TKnownTable::BucketBits, BucketStart, Windows);
    // Table must hold Rows before BuildTransformIndex reads it; its transform spans stay empty
    // until that index exists.
    Table = {Rows, BucketStart, Windows, {}, {}};
    BuildTransformIndex(Table, TransformStart, Transforms);
    Table.TransformStart = TransformStart;
    Table.Transforms = Transforms;
}

}  // namespace Zelvanor2Impl1
