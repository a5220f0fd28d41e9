// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "math/SolvePlan.h"

#include <optional>

#include "math/LeadingBlock.h"
#include "math/WideInt.h"

namespace Math_u {

using Wide::UInt128;

namespace {

// The coefficients with which a value of the elimination depends on the right-hand side entries.
using TForm = TVector;

struct TIntegerForm {
    std::array<std::int64_t, MaxOrder> Weight{};
    std::int64_t Divisor = 1;
};

// The largest sum of weight magnitudes whose product with DirectLimit stays within INT64_MAX.
constexpr UInt128 MaxWeightSum = static_cast<UInt128>(INT64_MAX) / TSolvePlan::DirectLimit;

// The form as integer weights over one positive common divisor, when that divisor fits in 64
// bits and the form's value over the whole direct range fits as well. The reduced numerator of
// the value divides the weighted sum, and its denominator divides the common divisor, so these
// two bounds cover every value the elimination stores.
std::optional<TIntegerForm> ToIntegerForm(const TForm& F, int N) {
    UInt128 Divisor = 1;
    for (int j = 0; j < N; ++j) {
        const UInt128 Den = Wide::Magnitude(F[j].Den);
        Divisor = Divisor / Wide::Gcd128(Divisor, Den) * Den;
        if (Divisor > INT64_MAX) {
            return std::nullopt;
        }
    }
    TIntegerForm Result;
    Result.Divisor = static_cast<std::int64_t>(Divisor);
    UInt128 WeightSum = 0;
    for (int j = 0; j < N; ++j) {
        const UInt128 Weight = Wide::Magnitude(F[j].Num) * (Divisor / Wide::Magnitude(F[j].Den));
        WeightSum += Weight;
        if (WeightSum > MaxWeightSum) {
            return std::nullopt;
        }
        const bool Negative = (F[j].Num < 0) != (F[j].Den < 0);
        const auto Magnitude = static_cast<std::int64_t>(Weight);
        Result.Weight[j] = Negative ? -Magnitude : Magnitude;
    }
    return Result;
}

// The elimination's steps on forms instead of values; a step fails when the form it would store
// is not one whose values over the direct range provably fit.
class TFormOps {
public:
    explicit TFormOps(int N) : N(N) {}

    bool MulSub(TForm& Target, const TForm& V, const TFraction& F) const {
        TForm Term;
        for (int j = 0; j < N; ++j) {
            FracMul(V[j], F, Term[j]);
        }
        if (!ToIntegerForm(Term, N)) {
            return false;
        }
        for (int j = 0; j < N; ++j) {
            FracSub(Target[j], Term[j], Term[j]);
        }
        return Store(Target, Term);
    }

    bool Div(TForm& Target, const TFraction& F) const {
        TForm Quotient;
        for (int j = 0; j < N; ++j) {
            FracDiv(Target[j], F, Quotient[j]);
        }
        return Store(Target, Quotient);
    }

private:
    bool Store(TForm& Target, const TForm& Value) const {
        if (!ToIntegerForm(Value, N)) {
            return false;
        }
        Target = Value;
        return true;
    }

    int N;
};

}  // namespace

TSolvePlan::TSolvePlan(const TMatrix& Matrix, int N) : Key(Matrix), Elimination(EliminateMatrix(Matrix, N)) {
    BuildDirectPath();
}

bool TSolvePlan::Matches(const TMatrix& Matrix, int N) const {
    return N == Elimination.N && SameLeadingBlock(Matrix, Key, N);
}

void TSolvePlan::BuildDirectPath() {
    const int N = Elimination.N;
    // Entry i starts as the form that picks input i alone.
    std::array<TForm, MaxOrder> X{};
    for (int i = 0; i < N; ++i) {
        X[i][i] = TFraction{1, 1};
    }
    try {
        if (!SweepRightHandSide(Elimination, X, TFormOps(N))) {
            return;
        }
    } catch (const TFractionError&) {
        return;
    }
    for (int i = 0; i < N; ++i) {
        const TIntegerForm Form = *ToIntegerForm(X[i], N);
        Weight[i] = Form.Weight;
        Divisor[i] = TFixedDivisor(Form.Divisor);
    }
    // Where each result keeps its sign depends only on the denominators' signs along the way,
    // which the matrix alone decides; a zero right-hand side shows them without any risk.
    TVector Probe{};
    ApplyElimination(Elimination, Probe);
    for (int i = 0; i < N; ++i) {
        NegativeDen[i] = Probe[i].Den < 0;
    }
    DirectPath = true;
}

bool TSolvePlan::TakesDirectPath(const TVector& X) const {
    if (!DirectPath) {
        return false;
    }
    for (int j = 0; j < Elimination.N; ++j) {
        if (X[j].Den != 1 || X[j].Num > DirectLimit || X[j].Num < -DirectLimit) {
            return false;
        }
    }
    return true;
}

void TSolvePlan::SolveDirect(TVector& X) const {
    const int N = Elimination.N;
    TVector Result;
    for (int i = 0; i < N; ++i) {
        // The weight sum bound keeps every partial sum inside 64 bits.
        std::int64_t Sum = 0;
        for (int j = 0; j < N; ++j) {
            Sum += Weight[i][j] * X[j].Num;
        }
        const auto [Num, Den] = Divisor[i].DivideByGcd(Sum);
        Result[i] = NegativeDen[i] ? TFraction{-Num, -Den} : TFraction{Num, Den};
    }
    for (int i = 0; i < N; ++i) {
        X[i] = Result[i];
    }
}

void TSolvePlan::Solve(TVector& X) const {
    if (TakesDirectPath(X)) {
        SolveDirect(X);
    } else {
        ApplyElimination(Elimination, X);
    }
}

}  // namespace Math_u
