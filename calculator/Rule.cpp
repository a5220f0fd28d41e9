// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Rule.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "calculator/Residue.h"

namespace Zelvanor2Impl1 {

namespace {

// Each family's equations are rows E with E . w = 0 for the unknown vector w, whose last entry is
// the constant 1 for every family but H2 (G: E = (F(X-1), -F(X)) and w = (a, 1)). A rule exists
// exactly when the rows leave a one-dimensional space of w, so every family but P is handled alike;
// IA, IG and T as two such systems, one for odd X and one for even X, whose unknowns are apart.
constexpr int MaxWidth = 4;
// The near pattern's search reads up to this many values, where the fields' search reads eight.
constexpr int MaxSeriesLength = 15;
constexpr int MaxEquations = MaxSeriesLength - 1;

// Entries are values, X times values, differences of two values, or 1: |entry| <= 15 * 2^31, well
// inside 64 bits.
using TRow = std::array<std::int64_t, MaxWidth>;

// Consecutive values F(1), F(2), ...: the fields', or up to MaxSeriesLength for a near pattern.
using TSeries = std::span<const std::int32_t>;

bool IsZero(const TInteger& A) { return A.is_zero(); }

TInteger ProductDifference(const TInteger& A, const TInteger& B, const TInteger& C, const TInteger& D) {
    return A * B - C * D;
}

template <typename T>
using TVectorOf = std::array<T, MaxWidth>;

// The row's first Width entries; those beyond are no entries of the family's rows and left zero.
template <typename T>
TVectorOf<T> Convert(const TRow& Row, int Width) {
    TVectorOf<T> Result{T(0), T(0), T(0), T(0)};
    for (int j = 0; j < Width; ++j) {
        Result[static_cast<std::size_t>(j)] = T(Row[static_cast<std::size_t>(j)]);
    }
    return Result;
}

// Consecutive values with their residues, taken once for the equations of every family.
struct TValues {
    explicit TValues(TSeries Exact) : Exact(Exact) {
        for (std::size_t i = 0; i < Exact.size(); ++i) {
            Residues[i] = TResidue(Exact[i]);
        }
    }
    // The first Count of Whole's values.
    TValues(const TValues& Whole, std::size_t Count) : Exact(Whole.Exact.first(Count)), Residues(Whole.Residues) {}

    [[nodiscard]] std::size_t size() const { return Exact.size(); }

    TSeries Exact;
    // F(Y)'s at Y - 1; those beyond the values are zero.
    std::array<TResidue, MaxSeriesLength> Residues{};
};

// A family as the search treats it. Its equations are rows E with E . w = 0, w being the
// unknowns a, b, ... followed by the constant 1 (H2: a, b, c, d, defined up to a factor).
struct TFamily {
    TRuleFamilyFacts Facts;
    // The number of entries of w.
    int Width;
    // The row of the equation at X, with F(Y) the given value at Y.
    TRow (*Row)(TSeries Values, int X);
    // The same row's residues, read from the values' residues alone.
    TVectorOf<TResidue> (*ResidueRow)(const TValues& Values, int X);
    // The entry of w made positive when w is normalised: the constant's (c for H2).
    std::size_t SignEntry;
    // H1 and H2: the entries of w that are A, B, C and D of the factor; -1 for one that is 0.
    std::array<int, 4> FactorEntries;
    // The family's conditions on a rule it found, as in Rule.h.
    bool (*Meets)(const TRule& Rule);
    // P: its own search in place of the equations, Width, Row, SignEntry and Meets being unused.
    // IA, IG and T: Width, Row and SignEntry are those of the system at odd X and of the one at
    // even X alike.
    std::optional<TRule> (*Find)(const TCalculation& Calculation);
};

std::int64_t F(TSeries Values, int X) { return Values[static_cast<std::size_t>(X - 1)]; }

TSeries SeriesOf(const TCalculation& Calculation) {
    return TSeries(Calculation.Values).first(static_cast<std::size_t>(Calculation.N));
}

std::int64_t F(const TCalculation& Calculation, int X) { return F(SeriesOf(Calculation), X); }

bool IsNonZero(const TRational& R) { return R != 0; }

bool IsOdd(int X) { return X % 2 != 0; }

std::optional<TRule> PowerPlusPolynomialRule(const TCalculation& Calculation);

// Each family's equation at X, written once for any number type T: At(Y) is F(Y) and Xv is X as
// a T, so that the residues of an equation are those of its exact entries by construction.
constexpr auto GRow = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> { return {At(X - 1), -At(X)}; };
constexpr auto A1Row = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> { return {At(X - 1), T(1), -At(X)}; };
constexpr auto H1Row = []<typename T>(const auto& At, int X, T Xv) -> TVectorOf<T> {
    return {Xv * At(X - 1), At(X - 1), -At(X)};
};
constexpr auto L2Row = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> {
    return {At(X - 1), At(X - 2), -At(X)};
};
constexpr auto H2Row = []<typename T>(const auto& At, int X, T Xv) -> TVectorOf<T> {
    return {Xv * At(X - 1), At(X - 1), -Xv * At(X), -At(X)};
};
constexpr auto IARow = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> { return {T(1), At(X - 2) - At(X)}; };
constexpr auto IGRow = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> { return {At(X - 2), -At(X)}; };
constexpr auto A2Row = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> {
    return {At(X - 1), At(X - 2), T(1), -At(X)};
};
constexpr auto L3Row = []<typename T>(const auto& At, int X, T) -> TVectorOf<T> {
    return {At(X - 1), At(X - 2), At(X - 3), -At(X)};
};

template <typename Formula>
TRow ExactRow(TSeries Values, int X) {
    return Formula{}([&Values](int Y) { return F(Values, Y); }, X, std::int64_t{X});
}

template <typename Formula>
TVectorOf<TResidue> ResidueRow(const TValues& Values, int X) {
    return Formula{}([&Values](int Y) { return Values.Residues[static_cast<std::size_t>(Y - 1)]; }, X, TResidue(X));
}

// The families in the order they are tried, each with the conditions that keep it from being a
// case of an earlier one.
constexpr std::array<TFamily, RuleFamilyCount> Families{{
    {{TRuleFamily::G, 1, 2, false, false, false},
     2,
     ExactRow<decltype(GRow)>,
     ResidueRow<decltype(GRow)>,
     1,
     {},
     [](const TRule& R) { return IsNonZero(R.Coefficients[0]); },
     nullptr},
    {{TRuleFamily::A1, 1, 3, false, true, false},
     3,
     ExactRow<decltype(A1Row)>,
     ResidueRow<decltype(A1Row)>,
     2,
     {},
     [](const TRule& R) { return IsNonZero(R.Coefficients[0]) && IsNonZero(R.Coefficients[1]); },
     nullptr},
    {{TRuleFamily::H1, 1, 3, true, false, false},
     3,
     ExactRow<decltype(H1Row)>,
     ResidueRow<decltype(H1Row)>,
     2,
     {0, 1, -1, 2},
     [](const TRule& R) { return !R.Factor.A.is_zero(); },
     nullptr},
    {{TRuleFamily::L2, 2, 4, false, false, false},
     3,
     ExactRow<decltype(L2Row)>,
     ResidueRow<decltype(L2Row)>,
     2,
     {},
     [](const TRule& R) { return IsNonZero(R.Coefficients[1]); },
     nullptr},
    {{TRuleFamily::H2, 1, 4, true, false, false},
     4,
     ExactRow<decltype(H2Row)>,
     ResidueRow<decltype(H2Row)>,
     2,
     {0, 1, 2, 3},
     [](const TRule& R) {
         // c > 0 here; cX + d = 0 at a whole X >= 2 exactly when d = -kc for a whole k >= 2.
         const TRuleFactor& W = R.Factor;
         const bool PoleAtWholeX = W.D % W.C == 0 && -W.D / W.C >= 2;
         return W.A * W.D != W.B * W.C && !PoleAtWholeX;
     },
     nullptr},
    // w = (a, 1) at odd X, (b, 1) at even X: a + F(X-2) - F(X) = 0.
    {{TRuleFamily::IA, 2, 4, false, false, true},
     2,
     ExactRow<decltype(IARow)>,
     ResidueRow<decltype(IARow)>,
     1,
     {},
     [](const TRule& R) { return IsNonZero(R.Coefficients[0]) || IsNonZero(R.Coefficients[1]); },
     nullptr},
    // Equal ratios would make it L2's F(X) = a*F(X-2).
    {{TRuleFamily::IG, 2, 4, false, false, true},
     2,
     ExactRow<decltype(IGRow)>,
     ResidueRow<decltype(IGRow)>,
     1,
     {},
     [](const TRule& R) {
         const auto& C = R.Coefficients;
         return IsNonZero(C[0]) && IsNonZero(C[1]) && C[0] != C[1];
     },
     nullptr},
    {{TRuleFamily::A2, 2, 5, false, true, false},
     4,
     ExactRow<decltype(A2Row)>,
     ResidueRow<decltype(A2Row)>,
     3,
     {},
     [](const TRule& R) { return IsNonZero(R.Coefficients[1]) && IsNonZero(R.Coefficients[2]); },
     nullptr},
    // a, b and the three coefficients of the polynomial, with b one of eighteen whole numbers.
    {{TRuleFamily::P, 0, 5, false, false, false}, 0, nullptr, nullptr, 0, {}, nullptr, &PowerPlusPolynomialRule},
    // w = (a, b, 1) at even X, (c, d, 1) at odd X, A1's equations at each; equal steps would make
    // it A1.
    {{TRuleFamily::T, 1, 5, false, false, true},
     3,
     ExactRow<decltype(A1Row)>,
     ResidueRow<decltype(A1Row)>,
     2,
     {},
     [](const TRule& R) {
         const auto& C = R.Coefficients;
         return IsNonZero(C[0]) && IsNonZero(C[2]) && (C[0] != C[2] || C[1] != C[3]);
     },
     nullptr},
    {{TRuleFamily::L3, 3, 6, false, false, false},
     4,
     ExactRow<decltype(L3Row)>,
     ResidueRow<decltype(L3Row)>,
     3,
     {},
     [](const TRule& R) { return IsNonZero(R.Coefficients[2]); },
     nullptr},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < Families.size(); ++i) {
            if (Families[i].Facts.Family != static_cast<TRuleFamily>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "the families are listed in the order of TRuleFamily");

const TFamily& FamilyOf(TRuleFamily Family) { return Families[static_cast<std::size_t>(Family)]; }

// Which X give equations: all above the family's order, or only the odd or the even ones.
enum class TParity { All, Odd, Even };

// The informative equations of a family for F(1) .. F(N), in the order of X, and how many of the
// last ones are the evidence: two, or one for each of the two systems of IA, IG and T, whose last
// equations are together the last two of all. Only the first Count rows are set: each line's
// search builds seven of these, and clearing the unused rows as well took longer than filling
// the others.
struct TEquations {
    // Skipped: the X of a value to leave out with every equation that reads it, or 0.
    TEquations(const TFamily& Family, TSeries Values, TParity Parity, int Skipped = 0)
        : Width(Family.Width), Evidence(Parity == TParity::All ? 2 : 1) {
        for (int X = Family.Facts.Order + 1; X <= static_cast<int>(Values.size()); ++X) {
            if ((Parity == TParity::Odd && !IsOdd(X)) || (Parity == TParity::Even && IsOdd(X))) {
                continue;
            }
            if (Skipped != 0 && X - Family.Facts.Order <= Skipped && Skipped <= X) {
                continue;
            }
            const TRow Row = Family.Row(Values, X);
            if (std::any_of(Row.begin(), Row.end(), [](std::int64_t V) { return V != 0; })) {
                Rows[static_cast<std::size_t>(Count++)] = Row;
            }
        }
    }

    int Width;
    int Evidence;
    int Count = 0;
    std::array<TRow, MaxEquations> Rows;
};

// The determinant of the Size x Size matrix of Rows[0..Size-1] at the columns Columns[0..Size-1].
template <typename T>
T Determinant(const std::array<TVectorOf<T>, MaxWidth>& Rows, const std::array<int, MaxWidth>& Columns, int Size,
              int FirstRow = 0) {
    if (Size == 1) {
        return Rows[static_cast<std::size_t>(FirstRow)][static_cast<std::size_t>(Columns[0])];
    }
    // Expansion along the first row; Size is at most 3, so this is a few products.
    T Sum(0);
    for (int j = 0; j < Size; ++j) {
        std::array<int, MaxWidth> Rest{};
        for (int k = 0, Next = 0; k < Size; ++k) {
            if (k != j) {
                Rest[static_cast<std::size_t>(Next++)] = Columns[static_cast<std::size_t>(k)];
            }
        }
        const T Term = Rows[static_cast<std::size_t>(FirstRow)][static_cast<std::size_t>(Columns[j])] *
                       Determinant(Rows, Rest, Size - 1, FirstRow + 1);
        if (j % 2 == 0) {
            Sum = Sum + Term;
        } else {
            Sum = Sum - Term;
        }
    }
    return Sum;
}

template <typename T>
struct TExamination {
    // The rank of the equations but the evidence, counted up to Width.
    int Rank = 0;
    // For Rank == Width - 1: a non-zero solution w of those equations ...
    TVectorOf<T> Solution{T(0), T(0), T(0), T(0)};
    // ... and whether the evidence holds for it too.
    bool EvidenceHolds = false;
};

// Reduces Row against the first Rank rows of Reduced, whose leading entries stand at Pivot; gives
// the place of its first entry that is left not zero, or Width where none is.
template <typename T>
int Reduce(TVectorOf<T>& Row, const std::array<TVectorOf<T>, MaxWidth>& Reduced, const std::array<int, MaxWidth>& Pivot,
           int Rank, int Width) {
    for (int b = 0; b < Rank; ++b) {
        const auto& Base = Reduced[static_cast<std::size_t>(b)];
        const auto P = static_cast<std::size_t>(Pivot[static_cast<std::size_t>(b)]);
        const T Factor = Row[P];
        if (IsZero(Factor)) {
            continue;
        }
        for (int j = 0; j < Width; ++j) {
            const auto J = static_cast<std::size_t>(j);
            Row[J] = ProductDifference(Base[P], Row[J], Factor, Base[J]);
        }
    }
    int Lead = 0;
    while (Lead < Width && IsZero(Row[static_cast<std::size_t>(Lead)])) {
        ++Lead;
    }
    return Lead;
}

// Eliminates the equations but the last two in turn, keeping those that add to the rank, and stops
// at full rank, where only w = 0 is left. At rank Width - 1 the kept rows determine w up to a
// factor: its entries are their signed maximal minors.
template <typename T>
TExamination<T> Examine(const TEquations& E) {
    TExamination<T> Result;
    const int Width = E.Width;
    // Only the first Rank rows of these are set and read.
    std::array<TVectorOf<T>, MaxWidth> Reduced;
    std::array<int, MaxWidth> Pivot;
    std::array<TVectorOf<T>, MaxWidth> Kept;
    for (int i = 0; i + E.Evidence < E.Count; ++i) {
        TVectorOf<T> Row = Convert<T>(E.Rows[static_cast<std::size_t>(i)], Width);
        const TVectorOf<T> Original = Row;
        const int Lead = Reduce(Row, Reduced, Pivot, Result.Rank, Width);
        if (Lead == Width) {
            continue;
        }
        const auto R = static_cast<std::size_t>(Result.Rank);
        Reduced[R] = Row;
        Pivot[R] = Lead;
        Kept[R] = Original;
        if (++Result.Rank == Width) {
            return Result;
        }
    }
    if (Result.Rank != Width - 1) {
        return Result;
    }
    for (int j = 0; j < Width; ++j) {
        std::array<int, MaxWidth> Columns{};
        for (int k = 0, Next = 0; k < Width; ++k) {
            if (k != j) {
                Columns[static_cast<std::size_t>(Next++)] = k;
            }
        }
        const T Minor = Determinant(Kept, Columns, Width - 1);
        Result.Solution[static_cast<std::size_t>(j)] = j % 2 == 0 ? Minor : T(T(0) - Minor);
    }
    Result.EvidenceHolds = true;
    for (int i = std::max(E.Count - E.Evidence, 0); i < E.Count; ++i) {
        const TVectorOf<T> Row = Convert<T>(E.Rows[static_cast<std::size_t>(i)], Width);
        T Dot(0);
        for (int j = 0; j < Width; ++j) {
            Dot = Dot + Row[static_cast<std::size_t>(j)] * Result.Solution[static_cast<std::size_t>(j)];
        }
        Result.EvidenceHolds = Result.EvidenceHolds && IsZero(Dot);
    }
    return Result;
}

// Whether the residues already show that the family has no rule. If the equations but the last two
// have full rank modulo the prime, they have it exactly. If their rank modulo the prime is Width-1,
// the kept rows are independent exactly too; were the exact rank Width-1 as well, they would span
// the exact solutions, whose minors are then the residue solution's, so a last equation that fails
// modulo the prime fails exactly.
bool RuledOutByResidues(const TEquations& E) {
    const TExamination<TResidue> Residues = Examine<TResidue>(E);
    return Residues.Rank == E.Width || (Residues.Rank == E.Width - 1 && !Residues.EvidenceHolds);
}

// The rank modulo the prime of rows taken in one at a time, up to full rank. The first Width rows
// are only held: their determinant tells at once whether they already have full rank, as those of
// most lines do, and only where it is zero are they and the rows after them eliminated one by one.
// Width rows have full rank modulo the prime exactly when their determinant is not zero there, so
// either way a Take answers as the elimination of every row would.
class TResidueRank {
public:
    explicit TResidueRank(int Width) : Width(Width) {}

    // Takes Row in; whether the rows taken so far have full rank.
    bool Take(const TVectorOf<TResidue>& Row) {
        if (Full) {
            return true;
        }
        if (Held < Width) {
            First[static_cast<std::size_t>(Held++)] = Row;
            if (Held < Width) {
                return false;
            }
            Full = !IsZero(ResidueDeterminant(First, Width));
            for (int i = 0; i < Width && !Full; ++i) {
                Eliminate(First[static_cast<std::size_t>(i)]);
            }
            return Full;
        }
        Eliminate(Row);
        return Full;
    }

private:
    void Eliminate(TVectorOf<TResidue> Row) {
        const int Lead = Reduce(Row, Reduced, Pivot, Rank, Width);
        if (Lead < Width) {
            Reduced[static_cast<std::size_t>(Rank)] = Row;
            Pivot[static_cast<std::size_t>(Rank)] = Lead;
            ++Rank;
        }
        Full = Rank == Width;
    }

    int Width;
    int Held = 0;
    int Rank = 0;
    bool Full = false;
    // Only the first Held rows of First and the first Rank rows of Reduced are set and read.
    std::array<TVectorOf<TResidue>, MaxWidth> First;
    std::array<TVectorOf<TResidue>, MaxWidth> Reduced;
    std::array<int, MaxWidth> Pivot{};
};

// Which of a family's systems over the values with one left out can have a rule, told modulo the
// prime before any is solved: equations of full rank modulo the prime have full rank exactly and
// leave no rule, with any others beside them. A gap at F(Y) drops the equations at X = Y .. Y +
// Order and keeps all those before and after, so where either of these runs alone has full rank
// the gap's system needs no look at all; a line without a near pattern is mostly settled so, and
// the few gaps left by the residues of their own equations. Every gap is told once, when the
// filter is made, and an equation's residues are taken only when a run or a gap first reads it:
// most lines are settled by the shortest runs from the first and from the last equation alone.
class TGapFilter {
public:
    // For P, whose search does not go through equations, it rules nothing out.
    TGapFilter(const TFamily& Family, const TValues& Values)
        : Family(Family), Values(Values), Order(Family.Facts.Order) {
        if (Family.Row == nullptr) {
            Open = ~std::uint32_t{0};
            return;
        }
        if (Family.Facts.ByParity) {
            Fill(Systems[SystemCount++], TParity::Odd);
            Fill(Systems[SystemCount++], TParity::Even);
        } else {
            Fill(Systems[SystemCount++], TParity::All);
        }
        // A gap beyond a system's run from the first equation, or before its run to the last, is
        // ruled out by that run alone.
        int First = 1;
        int Last = static_cast<int>(Values.size());
        for (int k = 0; k < SystemCount; ++k) {
            First = std::max(First, Systems[static_cast<std::size_t>(k)].FromLast - Order);
            Last = std::min(Last, Systems[static_cast<std::size_t>(k)].FromFirst);
        }
        for (int Skipped = First; Skipped <= Last; ++Skipped) {
            const bool Out = std::any_of(Systems.begin(), Systems.begin() + SystemCount,
                                         [&](TSystem& S) { return RulesOut(S, Skipped); });
            Open |= Out ? 0U : std::uint32_t{1} << static_cast<unsigned>(Skipped);
        }
    }

    // Whether the equations of F(1) .. F(Count) leave no rule.
    [[nodiscard]] bool RulesOutFirst(int Count) const {
        return std::any_of(Systems.begin(), Systems.begin() + SystemCount,
                           [&](const TSystem& S) { return S.FromFirst <= Count; });
    }

    // Whether the equations that do not read F(Skipped) leave no rule: a run of full rank among
    // them, too few of them for the evidence, or full rank of them all.
    [[nodiscard]] bool RulesOutGap(int Skipped) const { return (Open >> static_cast<unsigned>(Skipped) & 1U) == 0; }

private:
    // One system: the X of its first and last equation, the step between them and the residues
    // of the equations taken so far; the X of the last equation of the shortest run from the first
    // equation that has full rank (beyond the values where none has) and of the first of the
    // shortest run to the last (0 where none has); how many equations a rule needs, those that fix
    // it and the evidence.
    struct TSystem {
        int FirstX = 0;
        int LastX = 0;
        int Step = 1;
        // Only the rows whose bit is set in Taken are set and read.
        std::array<TVectorOf<TResidue>, MaxEquations> Rows;
        std::uint32_t Taken = 0;
        int FromFirst = 0;
        int FromLast = 0;
        int Needed = 0;
    };

    const TVectorOf<TResidue>& Row(TSystem& S, int X) const {
        const int Offset = X - S.FirstX;
        const auto Index = static_cast<unsigned>(S.Step == 1 ? Offset : Offset / 2);
        if ((S.Taken >> Index & 1U) == 0) {
            S.Rows[Index] = Family.ResidueRow(Values, X);
            S.Taken |= std::uint32_t{1} << Index;
        }
        return S.Rows[Index];
    }

    bool RulesOut(TSystem& S, int Skipped) const {
        if (S.FromFirst < Skipped || S.FromLast > Skipped + Order) {
            return true;
        }
        const auto Reads = [&](int X) { return Skipped <= X && X <= Skipped + Order; };
        int Kept = 0;
        for (int X = S.FirstX; X <= S.LastX; X += S.Step) {
            Kept += Reads(X) ? 0 : 1;
        }
        if (Kept < S.Needed) {
            return true;
        }
        TResidueRank Rank(Family.Width);
        for (int X = S.FirstX; X <= S.LastX; X += S.Step) {
            if (!Reads(X) && Rank.Take(Row(S, X))) {
                return true;
            }
        }
        return false;
    }

    void Fill(TSystem& S, TParity Parity) const {
        const auto Count = static_cast<int>(Values.size());
        S.FirstX = Order + 1;
        S.LastX = Count;
        if (Parity != TParity::All) {
            S.Step = 2;
            S.FirstX += IsOdd(S.FirstX) == (Parity == TParity::Odd) ? 0 : 1;
            S.LastX -= IsOdd(S.LastX) == (Parity == TParity::Odd) ? 0 : 1;
        }
        S.Needed = Family.Width - 1 + (Parity == TParity::All ? 2 : 1);
        S.FromFirst = Count + 1;
        TResidueRank Forward(Family.Width);
        for (int X = S.FirstX; X <= S.LastX; X += S.Step) {
            if (Forward.Take(Row(S, X))) {
                S.FromFirst = X;
                break;
            }
        }
        TResidueRank Backward(Family.Width);
        for (int X = S.LastX; X >= S.FirstX; X -= S.Step) {
            if (Backward.Take(Row(S, X))) {
                S.FromLast = X;
                break;
            }
        }
    }

    const TFamily& Family;
    const TValues& Values;
    int Order;
    int SystemCount = 0;
    std::array<TSystem, 2> Systems;
    // Bit Y set: the gap at F(Y) is not ruled out.
    std::uint32_t Open = 0;
};

// Whether the equations that TEquations would keep have full rank modulo the prime, and so no
// rule: most systems have it in their first Width equations, told before the others are built.
bool FullRankByResidues(const TFamily& Family, const TValues& Values, TParity Parity, int Skipped) {
    TResidueRank Rank(Family.Width);
    for (int X = Family.Facts.Order + 1; X <= static_cast<int>(Values.size()); ++X) {
        if ((Parity == TParity::Odd && !IsOdd(X)) || (Parity == TParity::Even && IsOdd(X)) ||
            (Skipped != 0 && X - Family.Facts.Order <= Skipped && Skipped <= X)) {
            continue;
        }
        if (Rank.Take(Family.ResidueRow(Values, X))) {
            return true;
        }
    }
    return false;
}

TInteger Gcd(const TVectorOf<TInteger>& V) {
    TInteger G = 0;
    for (const TInteger& Entry : V) {
        G = boost::multiprecision::gcd(G, Entry);
    }
    return G;
}

// Base^Exponent for any whole exponent. Pre: Base != 0.
TRational Power(const TInteger& Base, int Exponent) {
    const TInteger Magnitude = boost::multiprecision::pow(Base, static_cast<unsigned>(std::abs(Exponent)));
    return Exponent >= 0 ? TRational(Magnitude) : Quotient(1, Magnitude);
}

TRational PowerPlusPolynomialAt(const TPowerPlusPolynomial& P, int X) {
    return P.Factor * Power(P.Base, X - 1 + P.Shift) + P.Square * X * X + P.Linear * X + P.Constant;
}

TRational Apply(const TRule& Rule, const std::vector<TRational>& Values, int X) {
    const auto At = [&Values](int Y) -> const TRational& { return Values[static_cast<std::size_t>(Y - 1)]; };
    const TRuleFamilyFacts& Facts = RuleFamilyFacts(Rule.Family);
    const auto& C = Rule.Coefficients;
    switch (Rule.Family) {
        case TRuleFamily::P:
            return PowerPlusPolynomialAt(Rule.Power, X);
        case TRuleFamily::IA:
            return At(X - 2) + C[IsOdd(X) ? 0 : 1];
        case TRuleFamily::IG:
            return C[IsOdd(X) ? 0 : 1] * At(X - 2);
        case TRuleFamily::T:
            return IsOdd(X) ? C[2] * At(X - 1) + C[3] : C[0] * At(X - 1) + C[1];
        default:
            break;
    }
    if (Facts.HasFactor) {
        const TRuleFactor& W = Rule.Factor;
        // cX + d is negative below its pole.
        return Quotient(W.A * X + W.B, W.C * X + W.D) * At(X - 1);
    }
    TRational Sum = Facts.HasConstant ? Rule.Coefficients.back() : TRational(0);
    for (int j = 0; j < Facts.Order; ++j) {
        Sum += Rule.Coefficients[static_cast<std::size_t>(j)] * At(X - 1 - j);
    }
    return Sum;
}

bool IsWhole(const TRational& R) { return boost::multiprecision::denominator(R) == 1; }

// F(X) = A*a^(X-1) + B solves F(X) = a*F(X-1) + b for B = b/(1-a) and A = F(1) - B.
std::optional<TClosedForm> ClosedForm(const TRule& Rule) {
    const TRuleFamilyFacts& Facts = RuleFamilyFacts(Rule.Family);
    if (Facts.Order != 1 || Facts.HasFactor || Facts.ByParity) {
        return std::nullopt;
    }
    const TRational& A = Rule.Coefficients[0];
    if (!IsWhole(A) || (abs(A) < 2 && A != -1)) {
        return std::nullopt;
    }
    const TRational Constant = Facts.HasConstant ? Rule.Coefficients[1] / (1 - A) : TRational(0);
    const TRational Factor = TRational(Rule.Initial[0]) - Constant;
    if (!IsWhole(Constant) || !IsWhole(Factor)) {
        return std::nullopt;
    }
    TClosedForm Form;
    Form.Base = boost::multiprecision::numerator(A);
    Form.Factor = boost::multiprecision::numerator(Factor);
    Form.Constant = boost::multiprecision::numerator(Constant);
    if (Form.Base == -1) {
        if (Form.Factor < 0) {
            Form.Factor = -Form.Factor;
            Form.Shift = 1;
        }
    } else {
        // Factor is not zero: F(1) = B would make every value B, and A1's equations would then
        // leave a whole line of rules.
        while (Form.Factor % Form.Base == 0) {
            Form.Factor /= Form.Base;
            ++Form.Shift;
        }
    }
    return Form;
}

// The w of the family's equations at the X of Parity, if they give one with evidence: the
// equations but the evidence leave it alone (up to a factor), and the evidence holds for it.
std::optional<TVectorOf<TInteger>> Solve(const TFamily& Family, const TValues& Values, TParity Parity, int Skipped) {
    if (FullRankByResidues(Family, Values, Parity, Skipped)) {
        return std::nullopt;
    }
    const TEquations E(Family, Values.Exact, Parity, Skipped);
    if (E.Count - E.Evidence < E.Width - 1 || RuledOutByResidues(E)) {
        return std::nullopt;
    }
    const TExamination<TInteger> Exact = Examine<TInteger>(E);
    if (Exact.Rank != E.Width - 1 || !Exact.EvidenceHolds) {
        return std::nullopt;
    }
    return Exact.Solution;
}

// The rule that w stands for, w divided by the gcd of its entries and its sign entry made
// positive; nothing if that entry is zero, since the equations then hold only without the
// constant term (or, for H2, with c = 0).
std::optional<TRule> Normalise(const TFamily& Family, TVectorOf<TInteger> W) {
    const TInteger& SignEntry = W[Family.SignEntry];
    if (SignEntry.is_zero()) {
        return std::nullopt;
    }
    const int Sign = SignEntry < 0 ? -1 : 1;
    const TInteger G = Gcd(W);
    for (TInteger& Entry : W) {
        Entry = Entry / G * Sign;
    }
    TRule Rule;
    Rule.Family = Family.Facts.Family;
    if (Family.Facts.HasFactor) {
        const auto Entry = [&W](int Index) { return Index < 0 ? TInteger(0) : W[static_cast<std::size_t>(Index)]; };
        const auto& Index = Family.FactorEntries;
        Rule.Factor = {Entry(Index[0]), Entry(Index[1]), Entry(Index[2]), Entry(Index[3])};
    } else {
        const auto Last = static_cast<std::size_t>(Family.Width - 1);
        for (std::size_t j = 0; j < Last; ++j) {
            Rule.Coefficients.emplace_back(W[j], W[Last]);
        }
    }
    return Rule;
}

// P's rule, if the values' third differences are a geometric sequence whose ratio b is whole with
// 2 <= |b| <= 10: a*b^X has third differences a*b*(b-1)^3*b^(X-1) and the polynomial none, so the
// first of them gives a and the first three values less a*b^X give the polynomial.
std::optional<TRule> PowerPlusPolynomialRule(const TCalculation& Calculation) {
    // |third difference| <= 8 * 2^31 and |b| <= 10: every product below stays inside 64 bits.
    const int Count = Calculation.N - 3;
    std::array<std::int64_t, FieldCount> Third{};
    for (int X = 1; X <= Count; ++X) {
        Third[static_cast<std::size_t>(X - 1)] =
            F(Calculation, X + 3) - 3 * F(Calculation, X + 2) + 3 * F(Calculation, X + 1) - F(Calculation, X);
    }
    if (Third[0] == 0 || Third[1] % Third[0] != 0) {
        return std::nullopt;
    }
    const std::int64_t Base = Third[1] / Third[0];
    if (Base < -10 || Base > 10 || (Base > -2 && Base < 2)) {
        return std::nullopt;
    }
    for (std::size_t k = 1; k + 1 < static_cast<std::size_t>(Count); ++k) {
        if (Third[k + 1] != Base * Third[k]) {
            return std::nullopt;
        }
    }
    TPowerPlusPolynomial P;
    P.Base = Base;
    P.Factor = Quotient(Third[0], boost::multiprecision::pow(TInteger(Base - 1), 3));
    std::array<TRational, 3> Rest;
    for (int X = 1; X <= 3; ++X) {
        Rest[static_cast<std::size_t>(X - 1)] = TRational(F(Calculation, X)) - P.Factor * Power(P.Base, X - 1);
    }
    P.Square = (Rest[2] - 2 * Rest[1] + Rest[0]) / 2;
    P.Linear = Rest[1] - Rest[0] - 3 * P.Square;
    P.Constant = Rest[0] - P.Linear - P.Square;
    if (P.Square == 0 && P.Linear == 0) {
        // a*b^X + e is A1's.
        return std::nullopt;
    }
    TInteger Numerator = boost::multiprecision::numerator(P.Factor);
    TInteger Denominator = boost::multiprecision::denominator(P.Factor);
    while (Numerator % P.Base == 0) {
        Numerator /= P.Base;
        ++P.Shift;
    }
    while (Denominator % P.Base == 0) {
        Denominator /= P.Base;
        Numerator *= P.Base;
        --P.Shift;
    }
    P.Factor = Quotient(Numerator, Denominator);
    TRule Rule;
    Rule.Family = TRuleFamily::P;
    Rule.Power = std::move(P);
    return Rule;
}

// Fills in where the rule starts and how it goes on after the given values.
void Continue(TRule& Rule, const TCalculation& Calculation) {
    const int Order = RuleFamilyFacts(Rule.Family).Order;
    Rule.N = Calculation.N;
    Rule.Initial.assign(Calculation.Values.begin(), Calculation.Values.begin() + Order);
    std::vector<TRational> Values(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
    for (int k = 0; k < ContinuedCount; ++k) {
        Values.push_back(Apply(Rule, Values, Calculation.N + 1 + k));
        Rule.Next[static_cast<std::size_t>(k)] = Values.back();
    }
    Rule.Closed = ClosedForm(Rule);
}

// IA's, IG's or T's rule from the systems at odd and at even X: their coefficients side by side,
// T's step to an even X first and the sequences' at odd X first.
std::optional<TRule> ParityRule(const TFamily& Family, const TValues& Values, int Skipped) {
    const std::optional<TVectorOf<TInteger>> Odd = Solve(Family, Values, TParity::Odd, Skipped);
    const std::optional<TVectorOf<TInteger>> Even = Odd ? Solve(Family, Values, TParity::Even, Skipped) : std::nullopt;
    if (!Even) {
        return std::nullopt;
    }
    std::optional<TRule> First = Normalise(Family, Family.Facts.Family == TRuleFamily::T ? *Even : *Odd);
    const std::optional<TRule> Second = Normalise(Family, Family.Facts.Family == TRuleFamily::T ? *Odd : *Even);
    if (!First || !Second) {
        return std::nullopt;
    }
    First->Coefficients.insert(First->Coefficients.end(), Second->Coefficients.begin(), Second->Coefficients.end());
    return First;
}

// The family's formula from its equations, if they give one with evidence that meets its
// conditions; without the initial and next values. Skipped: as for TEquations.
std::optional<TRule> FormulaOf(const TFamily& Family, const TValues& Values, int Skipped) {
    std::optional<TRule> Rule;
    if (Family.Facts.ByParity) {
        Rule = ParityRule(Family, Values, Skipped);
    } else if (const std::optional<TVectorOf<TInteger>> W = Solve(Family, Values, TParity::All, Skipped)) {
        Rule = Normalise(Family, *W);
    }
    if (!Rule || !Family.Meets(*Rule)) {
        return std::nullopt;
    }
    return Rule;
}

// The rule of the family, if the equations give one with evidence that meets its conditions.
// Values: those of Calculation.
std::optional<TRule> FamilyRule(const TFamily& Family, const TCalculation& Calculation, const TValues& Values) {
    std::optional<TRule> Rule = Family.Find != nullptr ? Family.Find(Calculation) : FormulaOf(Family, Values, 0);
    if (Rule) {
        Continue(*Rule, Calculation);
    }
    return Rule;
}

// The value at Place that Rule's formula demands from the other values: from those before it, or,
// for one of its initial values, the root of the first equation that reads it, which is linear in
// it; nothing where that equation does not depend on it or lies beyond the values.
std::optional<TRational> DemandedValue(const TRule& Rule, std::vector<TRational> Values, int Place) {
    const int Order = RuleFamilyFacts(Rule.Family).Order;
    if (Place > Order) {
        return Apply(Rule, Values, Place);
    }
    const int X = Place + Order;
    if (X > static_cast<int>(Values.size())) {
        return std::nullopt;
    }
    const auto Residual = [&](int Trial) {
        Values[static_cast<std::size_t>(Place - 1)] = Trial;
        return Apply(Rule, Values, X) - Values[static_cast<std::size_t>(X - 1)];
    };
    const TRational AtZero = Residual(0);
    const TRational Slope = Residual(1) - AtZero;
    if (Slope == 0) {
        return std::nullopt;
    }
    return -AtZero / Slope;
}

// The polynomial's parameter count, or a count no rule reaches when its degree is above N-3.
int PolynomialParameterCount(const TCalculation& Calculation) {
    int Degree = 0;
    for (int k = 0; k < Calculation.N; ++k) {
        if (Calculation.Coefficients[k].Num != 0) {
            Degree = Calculation.N - 1 - k;
            break;
        }
    }
    return Degree <= Calculation.N - 3 ? Degree + 1 : Calculation.N + 1;
}

// Whether the rule gives every check value, F(N+1) on.
bool Reproduces(const TRule& Rule, std::span<const TInteger> CheckValues) {
    if (CheckValues.empty()) {
        return true;
    }
    const std::vector<TRational> Values = RuleValues(Rule, Rule.N + static_cast<int>(CheckValues.size()));
    return std::equal(CheckValues.begin(), CheckValues.end(), Values.begin() + Rule.N,
                      [](const TInteger& Check, const TRational& Value) { return TRational(Check) == Value; });
}

// P without F(Skipped): the third differences that do not read it must follow one ratio b with
// 2 <= |b| <= 10, at least three of them, the first not zero; then F(Skipped) is the value that
// makes the first third difference that reads it follow the ratio too.
std::optional<TInteger> PowerValueWithout(TSeries Values, int Skipped) {
    const auto Count = static_cast<int>(Values.size());
    const auto Third = [&Values](int X) {
        return TInteger(F(Values, X + 3)) - 3 * TInteger(F(Values, X + 2)) + 3 * TInteger(F(Values, X + 1)) -
               TInteger(F(Values, X));
    };
    std::vector<std::pair<int, TInteger>> Kept;
    for (int X = 1; X + 3 <= Count; ++X) {
        if (Skipped < X || Skipped > X + 3) {
            Kept.emplace_back(X, Third(X));
        }
    }
    if (Kept.size() < 3 || Kept[0].second.is_zero()) {
        return std::nullopt;
    }
    std::optional<int> Ratio;
    for (int B = -10; B <= 10; ++B) {
        if (B > -2 && B < 2) {
            continue;
        }
        const bool Follows = std::all_of(Kept.begin() + 1, Kept.end(), [&](const auto& Entry) {
            return Kept[0].second *
                       boost::multiprecision::pow(TInteger(B), static_cast<unsigned>(Entry.first - Kept[0].first)) ==
                   Entry.second;
        });
        if (Follows && Ratio) {
            return std::nullopt;
        }
        if (Follows) {
            Ratio = B;
        }
    }
    const int X = std::max(Skipped - 3, 1);
    if (!Ratio || X + 3 > Count) {
        return std::nullopt;
    }
    // The weight of F(Skipped) in the third difference at X: -1, 3, -3 or 1.
    constexpr std::array<int, 4> Weights{-1, 3, -3, 1};
    const int Weight = Weights[static_cast<std::size_t>(Skipped - X)];
    const TRational Step = Power(TInteger(*Ratio), X - Kept[0].first);
    const TRational Wanted = TRational(Kept[0].second) * Step;
    const TRational Rest = TRational(Third(X)) - TInteger(F(Values, Skipped)) * Weight;
    const TRational Value = (Wanted - Rest) / Weight;
    if (boost::multiprecision::denominator(Value) != 1) {
        return std::nullopt;
    }
    return boost::multiprecision::numerator(Value);
}

}  // namespace

const TRuleFamilyFacts& RuleFamilyFacts(TRuleFamily Family) { return FamilyOf(Family).Facts; }

std::optional<TRule> FindRule(const TCalculation& Calculation) { return FindRule(Calculation, {}); }

std::vector<TRational> RuleValues(const TRule& Rule, int Count) {
    std::vector<TRational> Values(Rule.Initial.begin(), Rule.Initial.end());
    Values.resize(std::min(Values.size(), static_cast<std::size_t>(std::max(Count, 0))));
    Values.reserve(static_cast<std::size_t>(std::max(Count, 0)));
    for (int X = static_cast<int>(Values.size()) + 1; X <= Count; ++X) {
        Values.push_back(Apply(Rule, Values, X));
    }
    return Values;
}

std::optional<TRule> FindRule(const TCalculation& Calculation, std::span<const TInteger> CheckValues) {
    if (Calculation.N != 7 && Calculation.N != 8) {
        throw std::invalid_argument("FindRule: N must be 7 or 8");
    }
    const int Limit = PolynomialParameterCount(Calculation);
    const TValues Values(SeriesOf(Calculation));
    std::optional<TRule> Best;
    for (const TFamily& Family : Families) {
        const int Count = Family.Facts.ParameterCount;
        if (Count >= Limit) {
            break;
        }
        if (Best && Count > RuleFamilyFacts(Best->Family).ParameterCount) {
            break;
        }
        std::optional<TRule> Found = FamilyRule(Family, Calculation, Values);
        if (!Found || !Reproduces(*Found, CheckValues)) {
            continue;
        }
        if (!Best) {
            Best = std::move(Found);
        } else if (Found->Next != Best->Next) {
            // Two rules of the same count that disagree: neither is simpler than the other.
            return std::nullopt;
        }
    }
    if (Best) {
        Best->Opening = RuleValues(*Best, RuleOpeningCount);
    }
    return Best;
}

TContinuation FieldsContinuation(const TRule& Rule) {
    return {.First = Rule.N + 1, .AfterChecks = false, .Values = Rule.Next};
}

std::vector<TRuleRepair> RuleRepairs(std::span<const std::int32_t> Values, int MaxParameterCount) {
    const auto Count = static_cast<int>(Values.size());
    if (Count < FieldCount - 1) {
        throw std::invalid_argument("RuleRepairs: at least seven values");
    }
    TCalculation Window;
    Window.N = std::min(Count, FieldCount);
    std::copy(Values.begin(), Values.begin() + Window.N, Window.Values.begin());
    const TSeries Series = Values.first(std::min<std::size_t>(Values.size(), MaxSeriesLength));
    const TValues SeriesValues(Series);
    const TValues WindowValues(SeriesValues, static_cast<std::size_t>(Window.N));
    // Made only for a gap's rule, which few lines have.
    std::vector<TRational> Given;
    std::vector<TRuleRepair> Repairs;
    for (const TFamily& Family : Families) {
        if (Family.Facts.ParameterCount > MaxParameterCount) {
            break;
        }
        const TGapFilter Filter(Family, SeriesValues);
        if (Count > Window.N && !Filter.RulesOutFirst(Window.N)) {
            if (const std::optional<TRule> Rule = FamilyRule(Family, Window, WindowValues)) {
                // The rule's own values on, so that after the odd one it goes on from its own.
                std::vector<TRational> Own = RuleValues(*Rule, Window.N);
                std::optional<TRuleRepair> Found;
                for (int X = Window.N + 1; X <= Count; ++X) {
                    Own.push_back(Apply(*Rule, Own, X));
                    if (Own.back() == Values[static_cast<std::size_t>(X - 1)]) {
                        continue;
                    }
                    if (Found) {
                        Found.reset();
                        break;
                    }
                    Found = TRuleRepair{Family.Facts.Family, X, Own.back()};
                }
                if (Found) {
                    Repairs.push_back(*Found);
                }
            }
        }
        if (Family.Find != nullptr) {
            for (int X = 1; X <= static_cast<int>(Series.size()); ++X) {
                if (const std::optional<TInteger> Value = PowerValueWithout(Series, X)) {
                    if (*Value != Values[static_cast<std::size_t>(X - 1)]) {
                        Repairs.push_back({Family.Facts.Family, X, TRational(*Value)});
                    }
                }
            }
            continue;
        }
        for (int X = 1; X <= static_cast<int>(Series.size()); ++X) {
            const std::optional<TRule> Rule = Filter.RulesOutGap(X) ? std::nullopt : FormulaOf(Family, SeriesValues, X);
            if (!Rule) {
                continue;
            }
            if (Given.empty()) {
                Given.assign(Series.begin(), Series.end());
            }
            const std::optional<TRational> Value = DemandedValue(*Rule, Given, X);
            if (Value && *Value != Values[static_cast<std::size_t>(X - 1)]) {
                Repairs.push_back({Family.Facts.Family, X, *Value});
            }
        }
    }
    return Repairs;
}

}  // namespace Zelvanor2Impl1
