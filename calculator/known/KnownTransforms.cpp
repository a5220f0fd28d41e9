// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <vector>

#include "calculator/known/KnownBuckets.h"
#include "calculator/known/KnownMatch.h"
#include "calculator/known/KnownTable.h"

namespace Zelvanor2Impl1 {

namespace {

// What an index window hashes: six of a row's terms (for partial sums, whose values' differences
// are terms), six of its first differences (for a constant added, and for the differences
// themselves), or seven terms divided by their gcd (for a multiple).
enum class TIndexKind : std::uint16_t { Terms, Differences, Normalised };

constexpr std::size_t HashedLength = 6;
constexpr std::size_t NormalisedLength = 7;
// The values a transform is judged on at least: the fields' seven.
constexpr std::size_t LeastCount = 7;
// A transformed window starts at one of a row's first two terms, not counting the zeros that it
// starts with (the tetranacci numbers' three, the pentatope numbers' four): deeper inside, the
// dense rows (palindromes, composite numbers, pi(n)) shifted or scaled fit almost any run of small
// steps.
constexpr std::size_t EarlyStarts = 2;
// As many values as this, the fields and check values together, confirm a window further out, up
// to MaxTransformStart; the index holds the windows that far.
constexpr std::size_t ConfirmingCount = 12;
constexpr std::size_t MaxTransformStart = 32;
// A row window that counts through RunLength consecutive whole numbers is never transformed: it is
// a line there, and shifted or scaled it gives a line with a value or two changed, which is what a
// person types when mistyping one. Four, since the starts of the Fibonacci numbers (1, 2, 3), the
// partitions and the quarter squares (0, 1, 2) count through three and are transformed rightly.
constexpr std::size_t RunLength = 4;
constexpr unsigned BucketBits = 14;
constexpr unsigned KindShift = 14;

template <class TValues>
std::size_t Bucket(TIndexKind Kind, const TValues& Values, std::size_t Length) {
    TBucketHash Hash(static_cast<std::uint64_t>(Kind) + 1);
    for (std::size_t I = 0; I < Length; ++I) {
        Hash.Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(Values[I])));
    }
    return Hash.Bucket(BucketBits);
}

// Values divided by the gcd of their absolute values and signed so that the first that is not
// zero is positive; false where all are zero.
bool Normalise(const std::int64_t* Values, std::size_t Count, std::array<std::int64_t, NormalisedLength>& Out) {
    std::int64_t Divisor = 0;
    std::int64_t Sign = 0;
    for (std::size_t I = 0; I < Count; ++I) {
        Divisor = std::gcd(Divisor, Values[I] < 0 ? -Values[I] : Values[I]);
        if (Sign == 0 && Values[I] != 0) {
            Sign = Values[I] < 0 ? -1 : 1;
        }
    }
    if (Divisor == 0) {
        return false;
    }
    for (std::size_t I = 0; I < Count; ++I) {
        Out.at(I) = Values[I] / Divisor * Sign;
    }
    return true;
}

// Calls Visit(Row, Start) for the windows of Kind in Table's transform bucket Key, in order of row
// and start.
template <class TVisit>
void ForEachWindow(const TKnownTable& Table, std::size_t Key, TIndexKind Kind, TVisit&& Visit) {
    for (std::uint32_t I = Table.TransformStart[Key]; I < Table.TransformStart[Key + 1]; ++I) {
        const TKnownTransformWindow Entry = Table.Transforms[I];
        if (static_cast<TIndexKind>(Entry.RowAndKind >> KindShift) == Kind) {
            Visit(std::size_t{Entry.RowAndKind} & ((std::size_t{1} << KindShift) - 1), std::size_t{Entry.Start});
        }
    }
}

// Whether Terms count through RunLength consecutive whole numbers somewhere.
bool HoldsRun(std::span<const std::int32_t> Terms) {
    std::size_t Run = 1;
    for (std::size_t I = 1; I < Terms.size(); ++I) {
        Run = std::int64_t{Terms[I]} - Terms[I - 1] == 1 ? Run + 1 : 1;
        if (Run == RunLength) {
            return true;
        }
    }
    return false;
}

// a(Offset + At): a term within range, or one of the three kept after them.
TInteger TermAt(const TKnownRow& Row, std::size_t At) {
    return At < Row.Terms.size() ? TInteger(Row.Terms[At]) : TInteger(Row.After.at(At - Row.Terms.size()));
}

// A candidate: the row, where its window starts and how it gives the values.
struct TCandidate {
    std::size_t Row;
    std::size_t Start;
    TKnownTransform Transform;
};

TKnownMatch MatchOf(const TKnownTable& Table, const TCandidate& Candidate, std::span<const std::int32_t> Values) {
    const TKnownRow& Row = Table.Rows[Candidate.Row];
    const std::size_t Count = Values.size();
    const std::size_t End = Candidate.Start + Count;
    TKnownMatch Match;
    Match.Oeis = Row.Oeis;
    Match.Name = Row.Name;
    Match.First = Row.Offset + static_cast<int>(Candidate.Start);
    Match.Last = Match.First + static_cast<int>(Count) - 1;
    Match.Transform = Candidate.Transform;
    TInteger Sum(Values.back());
    for (std::size_t I = 0; I < Match.Next.size(); ++I) {
        switch (Candidate.Transform.Kind) {
            case TTransformKind::Plus:
                Match.Next[I] = TermAt(Row, End + I) + TInteger(Candidate.Transform.Parameter);
                break;
            case TTransformKind::Times:
                Match.Next[I] = TermAt(Row, End + I) * TInteger(Candidate.Transform.Parameter);
                break;
            case TTransformKind::PartialSums:
                Sum += TermAt(Row, End + I);
                Match.Next[I] = Sum;
                break;
            case TTransformKind::Differences:
                Match.Next[I] = TermAt(Row, End + I + 1) - TermAt(Row, End + I);
                break;
        }
    }
    return Match;
}

// Each test below is handed a window of the index whose hash agrees and checks every value.
struct TSearch {
    const TKnownTable& Table;
    std::span<const std::int32_t> Values;
    // Whether there are values enough to confirm a window further out than the row's first terms.
    bool Confirmed;
    std::vector<std::int64_t> ValueDifferences;
    std::vector<TCandidate> Found;

    // Where the windows of a row with these terms may start: before this.
    [[nodiscard]] std::size_t StartLimit(std::span<const std::int32_t> Terms) const {
        if (Confirmed) {
            return MaxTransformStart;
        }
        std::size_t Zeros = 0;
        while (Zeros < Terms.size() && Zeros < MaxTransformStart && Terms[Zeros] == 0) {
            ++Zeros;
        }
        return Zeros + EarlyStarts;
    }

    // The row's Length terms from Start that a transform reads, or none where the window starts too
    // far out or runs past the row's terms.
    [[nodiscard]] std::span<const std::int32_t> Window(std::size_t Row, std::size_t Start, std::size_t Length) const {
        const std::span<const std::int32_t> Terms = Table.Rows[Row].Terms;
        if (Start >= StartLimit(Terms) || Start + Length > Terms.size()) {
            return {};
        }
        return Terms.subspan(Start, Length);
    }

    // Keeps a transform that gives the values from the window W, unless W holds a run; that is
    // looked at last, as few windows get this far.
    void Keep(std::size_t Row, std::size_t Start, std::span<const std::int32_t> W, TKnownTransform Transform) {
        if (!HoldsRun(W)) {
            Found.push_back({Row, Start, Transform});
        }
    }

    void Plus(std::size_t Row, std::size_t Start) {
        const std::span<const std::int32_t> W = Window(Row, Start, Values.size());
        if (W.empty()) {
            return;
        }
        for (std::size_t I = 0; I < ValueDifferences.size(); ++I) {
            if (std::int64_t{W[I + 1]} - W[I] != ValueDifferences[I]) {
                return;
            }
        }
        const std::int64_t Shift = std::int64_t{Values[0]} - W[0];
        // A shift as large as the window's spread of values or larger says more than the row does.
        const auto [Low, High] = std::minmax_element(W.begin(), W.end());
        const std::int64_t Spread = std::int64_t{*High} - *Low;
        if (Shift != 0 && (Shift < 0 ? -Shift : Shift) < Spread) {
            Keep(Row, Start, W, {TTransformKind::Plus, Shift});
        }
    }

    void Times(std::size_t Row, std::size_t Start) {
        const std::span<const std::int32_t> W = Window(Row, Start, Values.size());
        if (W.empty()) {
            return;
        }
        const auto NonZero = std::find_if(W.begin(), W.end(), [](std::int32_t Term) { return Term != 0; });
        const auto At = static_cast<std::size_t>(NonZero - W.begin());
        const std::int64_t Factor = std::int64_t{Values[At]} / *NonZero;
        if (Factor == 0 || Factor == 1 || Factor == -1) {
            return;
        }
        for (std::size_t I = 0; I < Values.size(); ++I) {
            if (Factor * W[I] != Values[I]) {
                return;
            }
        }
        Keep(Row, Start, W, {TTransformKind::Times, Factor});
    }

    void PartialSums(std::size_t Row, std::size_t Start) {
        const std::span<const std::int32_t> W = Window(Row, Start, Values.size());
        if (W.empty()) {
            return;
        }
        for (std::size_t I = 0; I < ValueDifferences.size(); ++I) {
            if (W[I + 1] != ValueDifferences[I]) {
                return;
            }
        }
        // At most a thousand 32-bit terms: the sum stays far inside 64 bits.
        const std::span<const std::int32_t> Terms = Table.Rows[Row].Terms;
        const std::int64_t Sum =
            std::accumulate(Terms.begin(), Terms.begin() + static_cast<std::ptrdiff_t>(Start + 1), std::int64_t{0});
        if (Sum == Values[0]) {
            Keep(Row, Start, W, {TTransformKind::PartialSums, 0});
        }
    }

    void Differences(std::size_t Row, std::size_t Start) {
        const std::span<const std::int32_t> W = Window(Row, Start, Values.size() + 1);
        if (W.empty()) {
            return;
        }
        for (std::size_t I = 0; I < Values.size(); ++I) {
            if (std::int64_t{W[I + 1]} - W[I] != Values[I]) {
                return;
            }
        }
        Keep(Row, Start, W, {TTransformKind::Differences, 0});
    }
};

}  // namespace

std::vector<TKnownMatch> FindTransformedSequences(const TKnownTable& Table, std::span<const std::int32_t> Values,
                                                  std::size_t Limit) {
    TSearch Search{Table, Values, Values.size() >= ConfirmingCount, {}, {}};
    for (std::size_t I = 0; I + 1 < Values.size(); ++I) {
        Search.ValueDifferences.push_back(std::int64_t{Values[I + 1]} - Values[I]);
    }
    ForEachWindow(Table, Bucket(TIndexKind::Differences, Search.ValueDifferences, HashedLength),
                  TIndexKind::Differences, [&](std::size_t Row, std::size_t Start) { Search.Plus(Row, Start); });
    std::array<std::int64_t, NormalisedLength> Wide{};
    std::copy_n(Values.begin(), NormalisedLength, Wide.begin());
    std::array<std::int64_t, NormalisedLength> Normalised{};
    if (Normalise(Wide.data(), NormalisedLength, Normalised)) {
        ForEachWindow(Table, Bucket(TIndexKind::Normalised, Normalised, NormalisedLength), TIndexKind::Normalised,
                      [&](std::size_t Row, std::size_t Start) { Search.Times(Row, Start); });
    }
    ForEachWindow(Table, Bucket(TIndexKind::Terms, Search.ValueDifferences, HashedLength), TIndexKind::Terms,
                  [&](std::size_t Row, std::size_t Start) { Search.PartialSums(Row, Start); });
    ForEachWindow(Table, Bucket(TIndexKind::Differences, Values, HashedLength), TIndexKind::Differences,
                  [&](std::size_t Row, std::size_t Start) { Search.Differences(Row, Start); });
    // One match a row, its first kind and window; then by row, which is the order of A-numbers.
    std::stable_sort(Search.Found.begin(), Search.Found.end(),
                     [](const TCandidate& A, const TCandidate& B) { return A.Row < B.Row; });
    std::vector<TKnownMatch> Matches;
    for (std::size_t I = 0; I < Search.Found.size() && Matches.size() < Limit; ++I) {
        if (I == 0 || Search.Found[I].Row != Search.Found[I - 1].Row) {
            Matches.push_back(MatchOf(Table, Search.Found[I], Values));
        }
    }
    return Matches;
}

void BuildTransformIndex(const TKnownTable& Table, std::vector<std::uint32_t>& BucketStart,
                         std::vector<TKnownTransformWindow>& Windows) {
    std::vector<std::uint32_t> Keys;
    std::vector<TKnownTransformWindow> Found;
    const auto Add = [&](std::size_t Key, std::size_t Row, TIndexKind Kind, std::size_t Start) {
        Keys.push_back(static_cast<std::uint32_t>(Key));
        Found.push_back({static_cast<std::uint16_t>(Row | (static_cast<std::size_t>(Kind) << KindShift)),
                         static_cast<std::uint16_t>(Start)});
    };
    std::array<std::int64_t, NormalisedLength + 1> Window{};
    std::array<std::int64_t, NormalisedLength> Normalised{};
    for (std::size_t R = 0; R < Table.Rows.size(); ++R) {
        const std::span<const std::int32_t> Terms = Table.Rows[R].Terms;
        if (Terms.size() < LeastCount + 1 || OnLine(Terms.data(), Terms.size())) {
            continue;
        }
        for (std::size_t Start = 0; Start < MaxTransformStart && Start + LeastCount <= Terms.size(); ++Start) {
            if (FewerThanThreeValues(Terms.data() + Start, LeastCount)) {
                continue;
            }
            for (std::size_t I = 0; I < LeastCount; ++I) {
                Window.at(I) = Terms[Start + I];
            }
            Add(Bucket(TIndexKind::Terms, Window.data() + 1, HashedLength), R, TIndexKind::Terms, Start);
            if (Start + LeastCount < Terms.size()) {
                Window.at(LeastCount) = Terms[Start + LeastCount];
                std::array<std::int64_t, HashedLength> Differences{};
                for (std::size_t I = 0; I < HashedLength; ++I) {
                    Differences.at(I) = Window.at(I + 1) - Window.at(I);
                }
                Add(Bucket(TIndexKind::Differences, Differences, HashedLength), R, TIndexKind::Differences, Start);
            }
            if (Normalise(Window.data(), NormalisedLength, Normalised)) {
                Add(Bucket(TIndexKind::Normalised, Normalised, NormalisedLength), R, TIndexKind::Normalised, Start);
            }
        }
    }
    SortIntoBuckets<TKnownTransformWindow>(Keys, Found, BucketBits, BucketStart, Windows);
}

}  // namespace Zelvanor2Impl1
