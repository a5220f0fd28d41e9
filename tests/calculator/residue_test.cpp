// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>

#include "calculator/ExactNumbers.h"
#include "calculator/Residue.h"

namespace {

using namespace Zelvanor2Impl1;

using TExactRows = std::array<std::array<std::int64_t, 4>, 4>;

// How the rows of a case are drawn.
enum class TRowKind {
    // Every entry at random.
    Random,
    // The last row a sum of multiples of the others, so that the determinant is zero.
    Combination,
    // The first row again as the last.
    Repeated,
};

struct TDeterminantCase {
    int Width;
    // The entries are drawn from -Bound .. Bound.
    std::int64_t Bound;
    TRowKind Kind;
};

void PrintTo(const TDeterminantCase& Case, std::ostream* Out) {
    constexpr std::array<const char*, 3> Kinds{"random", "combination", "repeated"};
    *Out << Case.Width << " x " << Case.Width << ", entries up to " << Case.Bound << ", "
         << Kinds[static_cast<std::size_t>(Case.Kind)];
}

// The determinant by expansion along the first row, in exact numbers.
TInteger ExactDeterminant(const TExactRows& Rows, int Width, int FirstRow, std::array<bool, 4> Used) {
    if (FirstRow == Width) {
        return 1;
    }
    TInteger Sum = 0;
    int Sign = 1;
    for (std::size_t j = 0; j < static_cast<std::size_t>(Width); ++j) {
        if (Used[j]) {
            continue;
        }
        std::array<bool, 4> Rest = Used;
        Rest[j] = true;
        Sum += Sign * TInteger(Rows[static_cast<std::size_t>(FirstRow)][j]) *
               ExactDeterminant(Rows, Width, FirstRow + 1, Rest);
        Sign = -Sign;
    }
    return Sum;
}

class ResidueDeterminantProperty : public testing::TestWithParam<TDeterminantCase> {};

// The determinant modulo the prime is the exact one's residue, for entries as large as the
// equations' and for the rows without full rank that every rule's equations have.
TEST_P(ResidueDeterminantProperty, IsTheExactDeterminantsResidue) {
    const TDeterminantCase& Case = GetParam();
    const auto Width = static_cast<std::size_t>(Case.Width);
    std::mt19937_64 Random(20261218);
    std::uniform_int_distribution<std::int64_t> Entry(-Case.Bound, Case.Bound);
    std::uniform_int_distribution<std::int64_t> Multiple(-3, 3);
    for (int Trial = 0; Trial < 2000; ++Trial) {
        TExactRows Exact{};
        for (std::size_t i = 0; i < Width; ++i) {
            for (std::size_t j = 0; j < Width; ++j) {
                Exact[i][j] = Entry(Random);
            }
        }
        if (Case.Kind == TRowKind::Repeated) {
            Exact[Width - 1] = Exact[0];
        } else if (Case.Kind == TRowKind::Combination) {
            // Three multiples up to 3 of entries up to a tenth of the bound stay inside it.
            for (std::size_t i = 0; i + 1 < Width; ++i) {
                for (std::size_t j = 0; j < Width; ++j) {
                    Exact[i][j] /= 10;
                }
            }
            std::array<std::int64_t, 3> Weights{Multiple(Random), Multiple(Random), Multiple(Random)};
            for (std::size_t j = 0; j < Width; ++j) {
                std::int64_t Sum = 0;
                for (std::size_t i = 0; i + 1 < Width; ++i) {
                    Sum += Weights[i] * Exact[i][j];
                }
                Exact[Width - 1][j] = Sum;
            }
        }
        TResidueRows Residues{};
        for (std::size_t i = 0; i < Width; ++i) {
            for (std::size_t j = 0; j < Width; ++j) {
                Residues[i][j] = TResidue(Exact[i][j]);
            }
        }
        const TInteger Determinant = ExactDeterminant(Exact, Case.Width, 0, {});
        const TResidue Expected(static_cast<std::int64_t>(Determinant % TResidue::Prime));
        const TResidue Found = ResidueDeterminant(Residues, Case.Width);
        ASSERT_TRUE(IsZero(Found - Expected)) << "trial " << Trial << ", determinant " << Determinant;
        if (Case.Kind != TRowKind::Random) {
            ASSERT_TRUE(Determinant.is_zero()) << "trial " << Trial;
        }
    }
}

constexpr std::int64_t Wide = 15 * (std::int64_t{1} << 31);

INSTANTIATE_TEST_SUITE_P(
    Residue, ResidueDeterminantProperty,
    testing::Values(TDeterminantCase{2, 20, TRowKind::Random}, TDeterminantCase{2, Wide, TRowKind::Random},
                    TDeterminantCase{2, Wide, TRowKind::Combination}, TDeterminantCase{3, 20, TRowKind::Random},
                    TDeterminantCase{3, Wide, TRowKind::Random}, TDeterminantCase{3, Wide, TRowKind::Combination},
                    TDeterminantCase{3, Wide, TRowKind::Repeated}, TDeterminantCase{4, 3, TRowKind::Random},
                    TDeterminantCase{4, Wide, TRowKind::Random}, TDeterminantCase{4, Wide, TRowKind::Combination},
                    TDeterminantCase{4, Wide, TRowKind::Repeated}));

}  // namespace
