// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>

#include "math/Elimination.h"
#include "math/LeadingBlock.h"
#include "math/Math_u.h"
#include "math/SolvePlan.h"
#include "tests/math/PowerSystem.h"

namespace {

using namespace Math_u;
using TestSupport::PowerMatrix;
using TestSupport::WholeNumbers;

std::vector<std::string> Texts(const TVector& V, int N) {
    std::vector<std::string> Result;
    Result.reserve(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        Result.push_back(FracToStr(V[i]));
    }
    return Result;
}

// The solution's fields, or the error, as text: a solver that reuses work must agree on both.
template <typename TSolve>
std::string Outcome(TSolve Solve, TVector V, int N) {
    try {
        Solve(V);
    } catch (const TFractionOverflow&) {
        return "overflow";
    }
    std::string Text;
    for (int i = 0; i < N; ++i) {
        Text += std::to_string(V[i].Num) + "/" + std::to_string(V[i].Den) + " ";
    }
    return Text;
}

TEST(SolveSystem, OrderZeroLeavesVectorUnchanged) {
    TVector V = WholeNumbers({4, 5, 6});
    const TVector Before = V;
    SolveSystem(PowerMatrix(3), V, 0);
    EXPECT_EQ(V, Before);
}

TEST(SolveSystem, OrderOneDividesByTheOnlyEntry) {
    TMatrix M{};
    M[0][0] = {-4, 1};
    M[1][1] = {0, 1};  // outside the system: never read
    TVector V = WholeNumbers({6, 9});
    SolveSystem(M, V, 1);
    EXPECT_EQ(V[0], (TFraction{3, -2}));
    EXPECT_EQ(V[1], (TFraction{9, 1}));
}

TEST(SolveSystem, WorkedExampleKeepsSignsInBothFields) {
    TMatrix M{};
    M[0] = {TFraction{1, 1}, TFraction{1, 1}};
    M[1] = {TFraction{2, 1}, TFraction{1, 1}};
    TVector V = WholeNumbers({3, 5});
    SolveSystem(M, V, 2);
    EXPECT_EQ(V[0], (TFraction{-2, -1}));
    EXPECT_EQ(V[1], (TFraction{-1, -1}));
}

TEST(SolveSystem, SequenceExampleAndMatrixUnchanged) {
    const TMatrix M = PowerMatrix(7);
    TMatrix Copy = M;
    TVector V = WholeNumbers({1, 2, 4, 8, 10, 20, 40, 77});
    SolveSystem(Copy, V, 7);
    EXPECT_EQ(Texts(V, 7),
              (std::vector<std::string>{"-41/720", "+65/48", "-1807/144", "+921/16", "-24461/180", "+1867/12", "-65"}));
    EXPECT_EQ(V[7], (TFraction{77, 1}));
    EXPECT_EQ(Copy, M);
}

TEST(SolveSystem, ZeroPivotThrowsAndLeavesVector) {
    TMatrix M = PowerMatrix(3);
    M[2][2] = {0, 1};
    TVector V = WholeNumbers({1, 2, 3});
    const TVector Before = V;
    EXPECT_THROW(SolveSystem(M, V, 3), TZeroDenominator);
    EXPECT_EQ(V, Before);
}

TEST(SolveSystem, OverflowThrowsAndLeavesVector) {
    const TMatrix M = PowerMatrix(8);
    TVector V = WholeNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    V[3] = {INT64_MAX, 1};
    const TVector Before = V;
    EXPECT_THROW(SolveSystem(M, V, 8), TFractionOverflow);
    EXPECT_EQ(V, Before);
}

TEST(SolveSystem, OrderOutsideRangeIsRejected) {
    TVector V{};
    EXPECT_THROW(SolveSystem(PowerMatrix(8), V, 9), std::invalid_argument);
    EXPECT_THROW(SolveSystem(PowerMatrix(8), V, -1), std::invalid_argument);
}

TEST(SolvePlan, PowerSystemsTakeTheDirectPath) {
    // Without this every calculation would fall back to the full elimination.
    for (int N = 1; N <= MaxOrder; ++N) {
        EXPECT_TRUE(TSolvePlan(PowerMatrix(N), N).HasDirectPath()) << "N = " << N;
    }
}

// Right-hand sides that reach the direct path, its limits and the fall-back to the elimination.
std::vector<TVector> MixedRightHandSides(std::mt19937_64& Random, int N) {
    constexpr int RandomCount = 300;
    std::vector<TVector> Result;
    Result.reserve(RandomCount + 5);
    for (int Round = 0; Round < RandomCount; ++Round) {
        Result.push_back(WholeNumbers(TestSupport::RandomValues(Random, N)));
    }
    TVector Limits{};
    for (int i = 0; i < N; ++i) {
        Limits[i] = {(i % 2 == 0) ? TSolvePlan::DirectLimit : -TSolvePlan::DirectLimit, 1};
    }
    Result.push_back(Limits);
    TVector Beyond = Limits;
    Beyond[0].Num += 1;  // just past the direct range
    Result.push_back(Beyond);
    TVector Fractions = WholeNumbers({3, -1, 4, 1, -5, 9, 2, -6});
    Fractions[2] = {7, -3};
    Result.push_back(Fractions);
    TVector NegativeOnes = WholeNumbers({1, 2, 3, 4, 5, 6, 7, 8});
    NegativeOnes[1] = {-2, -1};  // a whole number, but with its sign in both fields
    Result.push_back(NegativeOnes);
    Result.push_back(TVector{});
    return Result;
}

class SolveSystemReuse : public testing::TestWithParam<int> {};

TEST_P(SolveSystemReuse, MatchesFreshEliminationFieldByField) {
    const int N = GetParam();
    std::mt19937_64 Random(static_cast<std::uint64_t>(N) * 7919);
    // Another system of the same order in between must not leave the wrong elimination behind.
    TMatrix Other = PowerMatrix(N);
    Other[0][0] = {N + 2, 3};
    const TMatrix Power = PowerMatrix(N);
    for (const TVector& Rhs : MixedRightHandSides(Random, N)) {
        for (const TMatrix* M : std::array<const TMatrix*, 3>{&Power, &Other, &Power}) {
            // The elimination with no reuse of any kind.
            const auto Fresh = [&](TVector& V) { ApplyElimination(EliminateMatrix(*M, N), V); };
            const auto Reused = [&](TVector& V) { SolveSystem(*M, V, N); };
            EXPECT_EQ(Outcome(Reused, Rhs, N), Outcome(Fresh, Rhs, N)) << FracToStr(Rhs[0]) << " ... with N = " << N;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SolveSystemReuse, testing::Values(2, 5, 7, 8));

// The block copy and comparison for each order: a copy leaves every entry outside the block as it
// was, and the comparison sees a change in any entry of the block, the last one included, and
// none outside it.
class LeadingBlockOrders : public testing::TestWithParam<int> {};

TEST_P(LeadingBlockOrders, CopyAndCompareOnlyTheBlock) {
    const int N = GetParam();
    TMatrix From{};
    TMatrix To{};
    for (std::size_t r = 0; r < MaxOrder; ++r) {
        for (std::size_t c = 0; c < MaxOrder; ++c) {
            From[r][c] = {static_cast<std::int64_t>(10 * r + c + 1), 1};
            To[r][c] = {-1, 7};
        }
    }
    CopyLeadingBlock(From, To, N);
    for (int r = 0; r < MaxOrder; ++r) {
        for (int c = 0; c < MaxOrder; ++c) {
            const bool Inside = r < N && c < N;
            const TFraction Expected = Inside ? From[r][c] : TFraction{-1, 7};
            EXPECT_EQ(To[r][c], Expected) << r << ", " << c;
        }
    }
    EXPECT_TRUE(SameLeadingBlock(From, To, N));
    for (int r = 0; r < MaxOrder; ++r) {
        for (int c = 0; c < MaxOrder; ++c) {
            TMatrix Changed = To;
            Changed[r][c].Den += 1;
            EXPECT_EQ(SameLeadingBlock(From, Changed, N), !(r < N && c < N)) << r << ", " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, LeadingBlockOrders, testing::Values(0, 1, 7, 8));

}  // namespace
