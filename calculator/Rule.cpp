// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Rule.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace Zelvanor2Impl1 {

namespace {

// Each family's equations are rows E with E . w = 0 for the unknown vector w, whose last entry is
// the constant 1 for every family but H2 (G: E = (F(X-1), -F(X)) and w = (a, 1)). A rule exists
// exactly when the rows leave a one-dimensional space of w, so every family is handled alike.
constexpr int MaxWidth = 4;
constexpr int MaxEquations = FieldCount - 1;

// Entries are values, X times values, or 1: |entry| <= 8 * 2^31, well inside 64 bits.
using TRow = std::array<std::int64_t, MaxWidth>;

struct TEquations {
    int Width = 0;
    int Count = 0;
    std::array<TRow, MaxEquations> Rows{};
};

constexpr std::array<TRuleFamily, RuleFamilyCount> Families{TRuleFamily::G,  TRuleFamily::A1, TRuleFamily::H1,
                                                            TRuleFamily::L2, TRuleFamily::H2, TRuleFamily::A2,
                                                            TRuleFamily::L3};

int Width(TRuleFamily Family) {
    switch (Family) {
        case TRuleFamily::G:
            return 2;
        case TRuleFamily::A1:
        case TRuleFamily::H1:
        case TRuleFamily::L2:
            return 3;
        case TRuleFamily::H2:
        case TRuleFamily::A2:
        case TRuleFamily::L3:
            return 4;
    }
    return 0;
}

bool IsHomogeneous(TRuleFamily Family) { return Family == TRuleFamily::H2; }

// The informative equations of the family for F(1) .. F(N), in the order of X.
TEquations Equations(TRuleFamily Family, const TCalculation& Calculation) {
    TEquations E;
    E.Width = Width(Family);
    const auto F = [&Calculation](int X) -> std::int64_t { return Calculation.Values[X - 1]; };
    for (int X = RuleOrder(Family) + 1; X <= Calculation.N; ++X) {
        TRow Row{};
        switch (Family) {
            case TRuleFamily::G:
                Row = {F(X - 1), -F(X)};
                break;
            case TRuleFamily::A1:
                Row = {F(X - 1), 1, -F(X)};
                break;
            case TRuleFamily::H1:
                Row = {X * F(X - 1), F(X - 1), -F(X)};
                break;
            case TRuleFamily::L2:
                Row = {F(X - 1), F(X - 2), -F(X)};
                break;
            case TRuleFamily::H2:
                Row = {X * F(X - 1), F(X - 1), -X * F(X), -F(X)};
                break;
            case TRuleFamily::A2:
                Row = {F(X - 1), F(X - 2), 1, -F(X)};
                break;
            case TRuleFamily::L3:
                Row = {F(X - 1), F(X - 2), F(X - 3), -F(X)};
                break;
        }
        if (std::any_of(Row.begin(), Row.end(), [](std::int64_t V) { return V != 0; })) {
            E.Rows[static_cast<std::size_t>(E.Count++)] = Row;
        }
    }
    return E;
}

// Arithmetic modulo the prime 2^31 - 1: a product of two residues fits in 64 bits, and folding
// the bits above 31 back in reduces it without a division. A determinant or a product that is not
// zero modulo the prime is not zero at all, which settles most inputs without any wide arithmetic.
class TResidue {
public:
    static constexpr std::uint64_t Prime = 0x7FFFFFFFU;

    TResidue() = default;
    explicit TResidue(std::int64_t V) {
        const std::int64_t R = V % static_cast<std::int64_t>(Prime);
        Value = static_cast<std::uint64_t>(R < 0 ? R + static_cast<std::int64_t>(Prime) : R);
    }
    friend TResidue operator*(TResidue A, TResidue B) { return Raw(A.Value * B.Value); }
    friend TResidue operator+(TResidue A, TResidue B) { return Raw(A.Value + B.Value); }
    friend TResidue operator-(TResidue A, TResidue B) { return Raw(A.Value + Prime - B.Value); }
    friend bool IsZero(TResidue A) { return A.Value == 0; }

private:
    // Pre: V < 2^62. 2^31 is 1 modulo the prime, so the high bits count as ones: after the first
    // fold V < 2^32, after the second V <= 2^31.
    static TResidue Raw(std::uint64_t V) {
        V = (V & Prime) + (V >> 31U);
        V = (V & Prime) + (V >> 31U);
        TResidue R;
        R.Value = V >= Prime ? V - Prime : V;
        return R;
    }
    std::uint64_t Value = 0;
};

bool IsZero(const TInteger& A) { return A.is_zero(); }

template <typename T>
using TVectorOf = std::array<T, MaxWidth>;

template <typename T>
TVectorOf<T> Convert(const TRow& Row) {
    return {T(Row[0]), T(Row[1]), T(Row[2]), T(Row[3])};
}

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
    // The rank of the equations but the last two, counted up to Width.
    int Rank = 0;
    // For Rank == Width - 1: a non-zero solution w of those equations ...
    TVectorOf<T> Solution{T(0), T(0), T(0), T(0)};
    // ... and whether the last two equations hold for it too.
    bool LastTwoHold = false;
};

// Eliminates the equations but the last two in turn, keeping those that add to the rank, and stops
// at full rank, where only w = 0 is left. At rank Width - 1 the kept rows determine w up to a
// factor: its entries are their signed maximal minors.
template <typename T>
TExamination<T> Examine(const TEquations& E) {
    TExamination<T> Result;
    const int Width = E.Width;
    std::array<TVectorOf<T>, MaxWidth> Reduced{};
    std::array<int, MaxWidth> Pivot{};
    std::array<TVectorOf<T>, MaxWidth> Kept{};
    for (int i = 0; i + 2 < E.Count; ++i) {
        TVectorOf<T> Row = Convert<T>(E.Rows[static_cast<std::size_t>(i)]);
        const TVectorOf<T> Original = Row;
        for (int b = 0; b < Result.Rank; ++b) {
            const auto& Base = Reduced[static_cast<std::size_t>(b)];
            const auto P = static_cast<std::size_t>(Pivot[static_cast<std::size_t>(b)]);
            const T Factor = Row[P];
            if (IsZero(Factor)) {
                continue;
            }
            for (int j = 0; j < Width; ++j) {
                const auto J = static_cast<std::size_t>(j);
                Row[J] = Base[P] * Row[J] - Factor * Base[J];
            }
        }
        int Lead = 0;
        while (Lead < Width && IsZero(Row[static_cast<std::size_t>(Lead)])) {
            ++Lead;
        }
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
    Result.LastTwoHold = true;
    for (int i = std::max(E.Count - 2, 0); i < E.Count; ++i) {
        const TVectorOf<T> Row = Convert<T>(E.Rows[static_cast<std::size_t>(i)]);
        T Dot(0);
        for (int j = 0; j < Width; ++j) {
            Dot = Dot + Row[static_cast<std::size_t>(j)] * Result.Solution[static_cast<std::size_t>(j)];
        }
        Result.LastTwoHold = Result.LastTwoHold && IsZero(Dot);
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
    return Residues.Rank == E.Width || (Residues.Rank == E.Width - 1 && !Residues.LastTwoHold);
}

TInteger Gcd(const TVectorOf<TInteger>& V) {
    TInteger G = 0;
    for (const TInteger& Entry : V) {
        G = boost::multiprecision::gcd(G, Entry);
    }
    return G;
}

TRational Apply(const TRule& Rule, const std::vector<TRational>& F, int X) {
    const auto At = [&F](int Y) -> const TRational& { return F[static_cast<std::size_t>(Y - 1)]; };
    const auto& C = Rule.Coefficients;
    switch (Rule.Family) {
        case TRuleFamily::G:
            return C[0] * At(X - 1);
        case TRuleFamily::A1:
            return C[0] * At(X - 1) + C[1];
        case TRuleFamily::H1:
        case TRuleFamily::H2:
            return (C[0] * X + C[1]) / (C[2] * X + C[3]) * At(X - 1);
        case TRuleFamily::L2:
            return C[0] * At(X - 1) + C[1] * At(X - 2);
        case TRuleFamily::A2:
            return C[0] * At(X - 1) + C[1] * At(X - 2) + C[2];
        case TRuleFamily::L3:
            return C[0] * At(X - 1) + C[1] * At(X - 2) + C[2] * At(X - 3);
    }
    return 0;
}

bool IsWhole(const TRational& R) { return boost::multiprecision::denominator(R) == 1; }

// F(X) = A*a^(X-1) + B solves F(X) = a*F(X-1) + b for B = b/(1-a) and A = F(1) - B.
std::optional<TClosedForm> ClosedForm(const TRule& Rule) {
    if (Rule.Family != TRuleFamily::G && Rule.Family != TRuleFamily::A1) {
        return std::nullopt;
    }
    const TRational& A = Rule.Coefficients[0];
    if (!IsWhole(A) || (abs(A) < 2 && A != -1)) {
        return std::nullopt;
    }
    const TRational Constant = Rule.Family == TRuleFamily::G ? TRational(0) : Rule.Coefficients[1] / (1 - A);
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

// The rule of the family, if the equations give one with evidence.
std::optional<TRule> FamilyRule(TRuleFamily Family, const TCalculation& Calculation) {
    const TEquations E = Equations(Family, Calculation);
    if (E.Count - 2 < E.Width - 1 || RuledOutByResidues(E)) {
        return std::nullopt;
    }
    const TExamination<TInteger> Exact = Examine<TInteger>(E);
    if (Exact.Rank != E.Width - 1 || !Exact.LastTwoHold) {
        return std::nullopt;
    }
    TVectorOf<TInteger> W = Exact.Solution;
    const TInteger G = Gcd(W);
    const auto Last = static_cast<std::size_t>(E.Width - 1);
    const std::size_t SignEntry = IsHomogeneous(Family) ? 2 : Last;
    if (W[SignEntry].is_zero()) {
        // The equations hold only without the constant term (or, for H2, with c = 0).
        return std::nullopt;
    }
    const int Sign = W[SignEntry] < 0 ? -1 : 1;
    for (TInteger& Entry : W) {
        Entry = Entry / G * Sign;
    }

    TRule Rule;
    Rule.Family = Family;
    Rule.N = Calculation.N;
    switch (Family) {
        case TRuleFamily::G:
        case TRuleFamily::A1:
        case TRuleFamily::L2:
        case TRuleFamily::A2:
        case TRuleFamily::L3:
            for (std::size_t j = 0; j < Last; ++j) {
                Rule.Coefficients.emplace_back(W[j], W[Last]);
            }
            break;
        case TRuleFamily::H1:
            Rule.Coefficients = {TRational(W[0]), TRational(W[1]), TRational(0), TRational(W[2])};
            break;
        case TRuleFamily::H2:
            Rule.Coefficients = {TRational(W[0]), TRational(W[1]), TRational(W[2]), TRational(W[3])};
            break;
    }
    const auto& C = Rule.Coefficients;
    bool Meets = false;
    switch (Family) {
        case TRuleFamily::G:
        case TRuleFamily::H1:
            Meets = C[0] != 0;
            break;
        case TRuleFamily::A1:
            Meets = C[0] != 0 && C[1] != 0;
            break;
        case TRuleFamily::L2:
            Meets = C[1] != 0;
            break;
        case TRuleFamily::H2: {
            // c > 0 here; cX + d = 0 at a whole X >= 2 exactly when d = -kc for a whole k >= 2.
            const TInteger& c = W[2];
            const TInteger& d = W[3];
            const bool PoleAtWholeX = d % c == 0 && -d / c >= 2;
            Meets = W[0] * d != W[1] * c && !PoleAtWholeX;
            break;
        }
        case TRuleFamily::A2:
            Meets = C[1] != 0 && C[2] != 0;
            break;
        case TRuleFamily::L3:
            Meets = C[2] != 0;
            break;
    }
    if (!Meets) {
        return std::nullopt;
    }

    const int Order = RuleOrder(Family);
    Rule.Initial.assign(Calculation.Values.begin(), Calculation.Values.begin() + Order);
    std::vector<TRational> F(Calculation.Values.begin(), Calculation.Values.begin() + Calculation.N);
    for (int k = 0; k < ContinuedRuleValues; ++k) {
        F.push_back(Apply(Rule, F, Calculation.N + 1 + k));
        Rule.Next[static_cast<std::size_t>(k)] = F.back();
    }
    Rule.Closed = ClosedForm(Rule);
    return Rule;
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

}  // namespace

int RuleOrder(TRuleFamily Family) {
    switch (Family) {
        case TRuleFamily::G:
        case TRuleFamily::A1:
        case TRuleFamily::H1:
        case TRuleFamily::H2:
            return 1;
        case TRuleFamily::L2:
        case TRuleFamily::A2:
            return 2;
        case TRuleFamily::L3:
            return 3;
    }
    return 0;
}

int RuleParameterCount(TRuleFamily Family) {
    switch (Family) {
        case TRuleFamily::G:
            return 2;
        case TRuleFamily::A1:
        case TRuleFamily::H1:
            return 3;
        case TRuleFamily::L2:
        case TRuleFamily::H2:
            return 4;
        case TRuleFamily::A2:
            return 5;
        case TRuleFamily::L3:
            return 6;
    }
    return 0;
}

std::optional<TRule> FindRule(const TCalculation& Calculation) {
    if (Calculation.N != 7 && Calculation.N != 8) {
        throw std::invalid_argument("FindRule: N must be 7 or 8");
    }
    const int Limit = PolynomialParameterCount(Calculation);
    std::optional<TRule> Best;
    for (const TRuleFamily Family : Families) {
        const int Count = RuleParameterCount(Family);
        if (Count >= Limit) {
            break;
        }
        if (Best && Count > RuleParameterCount(Best->Family)) {
            break;
        }
        std::optional<TRule> Found = FamilyRule(Family, Calculation);
        if (!Found) {
            continue;
        }
        if (!Best) {
            Best = std::move(Found);
        } else if (Found->Next != Best->Next) {
            // Two rules of the same count that disagree: neither is simpler than the other.
            return std::nullopt;
        }
    }
    return Best;
}

}  // namespace Zelvanor2Impl1
