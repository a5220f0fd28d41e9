// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NearPattern.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "calculator/known/KnownBuckets.h"
#include "calculator/known/KnownTable.h"
#include "math/PowerMatrix.h"
#include "math/Solver.h"

namespace Zelvanor2Impl1 {

namespace {

// A named sequence's window is found through runs of this many consecutive values: of the first
// eight values, one of the runs 1 .. 4 and 5 .. 8 holds no odd value.
constexpr std::size_t RunLength = 4;
constexpr unsigned RunBucketBits = 16;
// The other values a named sequence needs: one more than a lookup takes.
constexpr std::size_t KnownOthers = TKnownTable::WindowLength + 1;
// The other values a rule needs beyond its parameters: FindRule's two of evidence and one more.
constexpr int RuleOthersBeyond = 3;

std::size_t RunBucket(const std::int32_t* Values) {
    TBucketHash Hash;
    for (std::size_t I = 0; I < RunLength; ++I) {
        Hash.Add(static_cast<std::uint32_t>(Values[I]));
    }
    return Hash.Bucket(RunBucketBits);
}

// Every run of RunLength terms of every row, by its hash, in buckets in the order of row and
// start; built from the compiled table the first time a near pattern is looked for.
class TRunIndex {
public:
    explicit TRunIndex(const TKnownTable& Table) {
        std::vector<std::uint32_t> Keys;
        std::vector<TKnownWindow> Found;
        for (std::size_t R = 0; R < Table.Rows.size(); ++R) {
            const std::span<const std::int32_t> Terms = Table.Rows[R].Terms;
            for (std::size_t Start = 0; Start + RunLength <= Terms.size(); ++Start) {
                Keys.push_back(static_cast<std::uint32_t>(RunBucket(Terms.data() + Start)));
                Found.push_back({static_cast<std::uint16_t>(R), static_cast<std::uint16_t>(Start)});
            }
        }
        SortIntoBuckets<TKnownWindow>(Keys, Found, RunBucketBits, BucketStart, Windows);
    }

    [[nodiscard]] std::span<const TKnownWindow> Bucket(const std::int32_t* Values) const {
        const std::size_t B = RunBucket(Values);
        return std::span<const TKnownWindow>(Windows).subspan(BucketStart[B], BucketStart[B + 1] - BucketStart[B]);
    }

private:
    std::vector<std::uint32_t> BucketStart;
    std::vector<TKnownWindow> Windows;
};

const TRunIndex& RunIndex() {
    static const TRunIndex Index(KnownTable());
    return Index;
}

// One value changed: the place (0 for the first) and the value put there.
struct TChange {
    std::size_t Place = 0;
    std::int32_t Value = 0;

    friend bool operator==(const TChange&, const TChange&) = default;
};

std::vector<std::int32_t> Changed(std::span<const std::int32_t> Values, const TChange& Change) {
    std::vector<std::int32_t> Result(Values.begin(), Values.end());
    Result[Change.Place] = Change.Value;
    return Result;
}

void AddOnce(std::vector<TChange>& Changes, const TChange& Change) {
    if (std::find(Changes.begin(), Changes.end(), Change) == Changes.end()) {
        Changes.push_back(Change);
    }
}

// The changes that make the values a window of a row: each window that holds one of the runs
// 1 .. 4 and 5 .. 8 of the values and all of them but one.
std::vector<TChange> KnownChanges(std::span<const std::int32_t> Values, const TKnownTable& Table) {
    std::vector<TChange> Changes;
    for (const std::size_t Run : {std::size_t{0}, RunLength}) {
        const std::int32_t* Probe = Values.data() + Run;
        for (const TKnownWindow Window : RunIndex().Bucket(Probe)) {
            const std::span<const std::int32_t> Terms = Table.Rows[Window.Row].Terms;
            if (Window.Start < Run || Window.Start - Run + Values.size() > Terms.size() ||
                !std::equal(Probe, Probe + RunLength, Terms.data() + Window.Start)) {
                continue;
            }
            const std::int32_t* Row = Terms.data() + (Window.Start - Run);
            std::optional<TChange> Change;
            bool Fits = true;
            for (std::size_t I = 0; I < Values.size() && Fits; ++I) {
                if (Values[I] != Row[I]) {
                    Fits = !Change;
                    Change = TChange{I, Row[I]};
                }
            }
            if (Fits && Change) {
                AddOnce(Changes, *Change);
            }
        }
    }
    return Changes;
}

std::optional<std::int32_t> Whole32(const TRational& Value) {
    if (boost::multiprecision::denominator(Value) != 1) {
        return std::nullopt;
    }
    const TInteger& Numerator = boost::multiprecision::numerator(Value);
    if (Numerator < std::numeric_limits<std::int32_t>::min() || Numerator > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(Numerator);
}

std::optional<std::int32_t> Whole32(const TInteger& Value) { return Whole32(TRational(Value)); }

// The calculation "Rechne" makes of the first N values.
TCalculation CalculationOf(std::span<const std::int32_t> Values, int N) {
    TCalculation Calculation;
    Calculation.N = N;
    std::copy(Values.begin(), Values.begin() + N, Calculation.Values.begin());
    Math_u::TMatrix Matrix{};
    Math_u::FillPowerMatrix(Matrix, N);
    for (int I = 0; I < N; ++I) {
        Calculation.Coefficients.at(static_cast<std::size_t>(I)) = {Values[static_cast<std::size_t>(I)], 1};
    }
    Math_u::SolveSystem(Matrix, Calculation.Coefficients, N);
    return Calculation;
}

TNearPattern PatternOf(TNearKind Kind, std::span<const std::int32_t> Values, const TChange& Change) {
    TNearPattern Pattern;
    Pattern.Kind = Kind;
    Pattern.At = static_cast<int>(Change.Place) + 1;
    Pattern.Given = Values[Change.Place];
    Pattern.Pattern = Change.Value;
    return Pattern;
}

// The one pattern of Found, or nothing where they are not all the same change.
std::optional<TNearPattern> TheOne(std::vector<TNearPattern>& Found) {
    if (Found.empty()) {
        return std::nullopt;
    }
    const bool Same = std::all_of(Found.begin(), Found.end(), [&](const TNearPattern& P) {
        return P.At == Found.front().At && P.Pattern == Found.front().Pattern;
    });
    return Same ? std::optional<TNearPattern>(std::move(Found.front())) : std::nullopt;
}

std::optional<TNearPattern> NearKnown(std::span<const std::int32_t> Values) {
    if (Values.size() < KnownOthers + 1) {
        return std::nullopt;
    }
    const TKnownTable& Table = KnownTable();
    std::vector<TChange> Changes = KnownChanges(Values, Table);
    // A transformed window only at the end: the values before the last name it, and its next
    // term is what the last would be.
    for (const TKnownMatch& Match : FindKnownSequences(Values.first(Values.size() - 1))) {
        const std::optional<std::int32_t> Last = Whole32(Match.Next[0]);
        if (Match.Transform && Last && *Last != Values.back()) {
            AddOnce(Changes, {Values.size() - 1, *Last});
        }
    }
    std::vector<TNearPattern> Found;
    for (const TChange& Change : Changes) {
        std::vector<TKnownMatch> Matches = FindKnownSequences(Changed(Values, Change));
        if (!Matches.empty()) {
            Found.push_back(PatternOf(TNearKind::Known, Values, Change));
            Found.back().Known = std::move(Matches.front());
        }
    }
    return TheOne(Found);
}

std::optional<TNearPattern> NearRule(std::span<const std::int32_t> Values, int N) {
    const int MaxParameterCount = static_cast<int>(Values.size()) - 1 - RuleOthersBeyond;
    // The changes, each with the families whose rule through the other values asks for it.
    std::vector<std::pair<TChange, std::vector<TRuleFamily>>> Changes;
    for (const TRuleRepair& Repair : RuleRepairs(Values, MaxParameterCount)) {
        const std::optional<std::int32_t> Value = Whole32(Repair.Value);
        if (!Value) {
            continue;
        }
        const TChange Change{static_cast<std::size_t>(Repair.At - 1), *Value};
        const auto Known =
            std::find_if(Changes.begin(), Changes.end(), [&](const auto& C) { return C.first == Change; });
        if (Known == Changes.end()) {
            Changes.emplace_back(Change, std::vector<TRuleFamily>{Repair.Family});
        } else {
            Known->second.push_back(Repair.Family);
        }
    }
    std::vector<TNearPattern> Found;
    for (const auto& [Change, Families] : Changes) {
        const std::vector<std::int32_t> Repaired = Changed(Values, Change);
        const std::span<const std::int32_t> Checks =
            std::span<const std::int32_t>(Repaired).subspan(static_cast<std::size_t>(N));
        const std::vector<TInteger> CheckValues(Checks.begin(), Checks.end());
        std::optional<TRule> Rule = FindRule(CalculationOf(Repaired, N), CheckValues);
        if (Rule && std::find(Families.begin(), Families.end(), Rule->Family) != Families.end()) {
            Found.push_back(PatternOf(TNearKind::Rule, Values, Change));
            Found.back().Rule = std::move(Rule);
        }
    }
    return TheOne(Found);
}

}  // namespace

std::optional<TNearPattern> FindNearPattern(std::span<const std::int32_t> Values, int N) {
    if ((N != FieldCount - 1 && N != FieldCount) || Values.size() < static_cast<std::size_t>(N)) {
        throw std::invalid_argument("FindNearPattern: seven or eight fields and their values");
    }
    if (std::optional<TNearPattern> Known = NearKnown(Values)) {
        return Known;
    }
    return NearRule(Values, N);
}

}  // namespace Zelvanor2Impl1
