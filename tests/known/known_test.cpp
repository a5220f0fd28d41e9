// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator/known/KnownSequences.h"
#include "calculator/known/KnownTable.h"
#include "calculator/known/KnownText.h"

namespace {

using namespace Zelvanor2Impl1;

// The output of tests/known/reference.py, which computes every row apart from the program: the
// A-number, the offset, the terms within 32 bits, "|" and the next three.
const char ReferenceTerms[] =
#include "known/KnownReference.inc"
    ;

// One parsed reference line; Terms are the 32-bit values before the bar, and After holds the
// following terms as TInteger, since they may exceed 32 bits, as the factorial and power-of-two
// cases show.
struct TReferenceRow {
    std::string Oeis;
    int Offset = 0;
    std::vector<std::int32_t> Terms;
    std::vector<TInteger> After;
};

// Parses ReferenceTerms line by line, skipping blank and '#' lines, and returns rows in file
// order, which the row test pairs index by index with the compiled table.
std::vector<TReferenceRow> ReadReference() {
    std::vector<TReferenceRow> Rows;
    // sizeof counts the literal's terminating NUL, so one is subtracted to keep it out of the
    // stream.
    std::istringstream In{std::string(ReferenceTerms, sizeof ReferenceTerms - 1)};
    for (std::string Line; std::getline(In, Line);) {
        if (Line.empty() || Line.front() == '#') {
            continue;
        }
        std::istringstream Fields(Line);
        TReferenceRow Row;
        Fields >> Row.Oeis >> Row.Offset;
        // The condition reads the bar itself before stopping, so the next loop starts at the first
        // After term; a line without a bar leaves After empty.
        for (std::string Word; Fields >> Word && Word != "|";) {
            Row.Terms.push_back(static_cast<std::int32_t>(std::stol(Word)));
        }
        for (std::string Word; Fields >> Word;) {
            Row.After.emplace_back(Word);
        }
        Rows.push_back(std::move(Row));
    }
    return Rows;
}

// Copies the row's terms into a vector so EXPECT_EQ can compare and print whole sequences.
std::vector<std::int32_t> Terms(const TKnownRow& Row) { return {Row.Terms.begin(), Row.Terms.end()}; }

// Parses each C string into TInteger, so the comparison is of values rather than of char pointers.
std::vector<TInteger> After(const TKnownRow& Row) {
    std::vector<TInteger> Result;
    for (const char* Term : Row.After) {
        Result.emplace_back(Term);
    }
    return Result;
}

// Flattens each window to a (row, start) pair so the two tables' indexes compare as plain vectors.
std::vector<std::pair<std::uint16_t, std::uint16_t>> Windows(const TKnownTable& Table) {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> Result;
    for (const TKnownWindow& Window : Table.Windows) {
        Result.emplace_back(Window.Row, Window.Start);
    }
    return Result;
}

// Same for the transform index, pairing RowAndKind with Start.
std::vector<std::pair<std::uint16_t, std::uint16_t>> TransformWindows(const TKnownTable& Table) {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> Result;
    for (const TKnownTransformWindow& Window : Table.Transforms) {
        Result.emplace_back(Window.RowAndKind, Window.Start);
    }
    return Result;
}

// The table compiled into the program is the one the generators compute today, rows and indexes.
TEST(KnownTable, CompiledTableIsTheComputedOne) {
    const TComputedKnownTable Computed;
    const TKnownTable& Compiled = KnownTable();
    // The trace text is printed with any failure below and gives the commands that rewrite the
    // compiled data from the generators.
    SCOPED_TRACE(
        "after a change to the generators: cmake --build build --target known_table_source, then "
        "build/calculator/known/known_table_source > calculator/known/KnownTableData.cpp");
    // ASSERT stops the test on a size mismatch, so the loop never indexes past the shorter table.
    ASSERT_EQ(Compiled.Rows.size(), Computed.Table.Rows.size());
    for (std::size_t I = 0; I < Compiled.Rows.size(); ++I) {
        const TKnownRow& Row = Compiled.Rows[I];
        const TKnownRow& Wanted = Computed.Table.Rows[I];
        // Naming the row in the trace tells which A-number failed.
        SCOPED_TRACE(Wanted.Oeis);
        EXPECT_STREQ(Row.Oeis, Wanted.Oeis);
        EXPECT_STREQ(Row.Name, Wanted.Name);
        EXPECT_EQ(Row.Offset, Wanted.Offset);
        EXPECT_EQ(Terms(Row), Terms(Wanted));
        EXPECT_EQ(After(Row), After(Wanted));
    }
    // Copying both ranges into vectors of uint32_t gives one comparable, printable type for the
    // bucket and transform start arrays.
    EXPECT_EQ(std::vector<std::uint32_t>(Compiled.BucketStart.begin(), Compiled.BucketStart.end()),
              std::vector<std::uint32_t>(Computed.Table.BucketStart.begin(), Computed.Table.BucketStart.end()));
    EXPECT_EQ(Windows(Compiled), Windows(Computed.Table));
    EXPECT_EQ(std::vector<std::uint32_t>(Compiled.TransformStart.begin(), Compiled.TransformStart.end()),
              std::vector<std::uint32_t>(Computed.Table.TransformStart.begin(), Computed.Table.TransformStart.end()));
    EXPECT_EQ(TransformWindows(Compiled), TransformWindows(Computed.Table));
}

// Checks the compiled rows against the reference text, pairing them by position, so both must list
// the same rows in the same order.
TEST(KnownTable, EveryRowHasTheTermsOfTheIndependentComputation) {
    const std::vector<TReferenceRow> Reference = ReadReference();
    const std::span<const TKnownRow> Rows = KnownTable().Rows;
    ASSERT_EQ(Rows.size(), Reference.size());
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        SCOPED_TRACE(Reference[I].Oeis);
        // One side is a std::string, so this compares the characters rather than pointers.
        EXPECT_EQ(Rows[I].Oeis, Reference[I].Oeis);
        EXPECT_EQ(Rows[I].Offset, Reference[I].Offset);
        EXPECT_EQ(Terms(Rows[I]), Reference[I].Terms);
        EXPECT_EQ(After(Rows[I]), Reference[I].After);
    }
}

// Strict less-than between neighbours also rules out a repeated A-number; every row must carry a
// non-empty name.
TEST(KnownTable, RowsAreInOrderOfANumberAndNamed) {
    const std::span<const TKnownRow> Rows = KnownTable().Rows;
    for (std::size_t I = 0; I < Rows.size(); ++I) {
        SCOPED_TRACE(Rows[I].Oeis);
        EXPECT_FALSE(std::string_view(Rows[I].Name).empty());
        if (I > 0) {
            EXPECT_LT(std::string_view(Rows[I - 1].Oeis), std::string_view(Rows[I].Oeis));
        }
    }
}

// One expected match: the A-number, the indices a(First) to a(Last) that the given values occupy,
// so Last is First plus the value count minus one, and the next three terms as decimal text.
struct TExpectedMatch {
    const char* Oeis;
    int First;
    int Last;
    std::array<const char*, 3> Next;
};

struct TMatchCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    std::vector<TExpectedMatch> Matches;
};

class KnownMatchTable : public testing::TestWithParam<TMatchCase> {};

// The expected matches come from a separate search over the reference terms in Python, which
// tries every window of every row.
TEST_P(KnownMatchTable, FindsTheMatchesOfTheIndependentSearch) {
    // Matches must come in the listed order and number, so the cases below also fix how
    // FindKnownSequences orders and limits them.
    const std::vector<TKnownMatch> Found = FindKnownSequences(GetParam().Values);
    ASSERT_EQ(Found.size(), GetParam().Matches.size());
    for (std::size_t I = 0; I < Found.size(); ++I) {
        const TExpectedMatch& Expected = GetParam().Matches[I];
        SCOPED_TRACE(Expected.Oeis);
        EXPECT_EQ(Found[I].Oeis, Expected.Oeis);
        EXPECT_EQ(Found[I].First, Expected.First);
        EXPECT_EQ(Found[I].Last, Expected.Last);
        for (std::size_t J = 0; J < Expected.Next.size(); ++J) {
            // Converting the expected text to TInteger lets terms beyond 32 bits, such as
            // 1307674368000, be compared.
            EXPECT_EQ(Found[I].Next[J], TInteger(Expected.Next[J]));
        }
    }
}

// EightPrimesInTheMiddle traced: 2 is a(1) of A000040, so 23 is a(9) and eight values end at
// a(16). At equal First the expected order is by A-number in TieOfFirstTermsThenByNumber and
// TieOfLucasNumbers, but FirstTermBeforeLowerNumber expects A000204 before A000032, and
// MoreThanThreeKeepTheFirstThree expects only three matches. The cases also expect nothing for
// 1,0,1,0,… while 0,1,0,1,… names A000035, and nothing when one value is off, as in
// PrimesOneValueOff.
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownMatchTable,
    testing::Values(
        TMatchCase{"PrimesFromTheFirstTerm", {2, 3, 5, 7, 11, 13, 17}, {{"A000040", 1, 7, {"19", "23", "29"}}}},
        TMatchCase{"BellNumbers", {1, 1, 2, 5, 15, 52, 203}, {{"A000110", 0, 6, {"877", "4140", "21147"}}}},
        TMatchCase{"CircleDivision", {1, 2, 4, 8, 16, 31, 57}, {{"A000127", 1, 7, {"99", "163", "256"}}}},
        TMatchCase{"FibonacciAfterItsFirstTerm", {1, 1, 2, 3, 5, 8, 13}, {{"A000045", 1, 7, {"21", "34", "55"}}}},
        TMatchCase{
            "EightPrimesInTheMiddle", {23, 29, 31, 37, 41, 43, 47, 53}, {{"A000040", 9, 16, {"59", "61", "67"}}}},
        TMatchCase{"EightValuesOfTheBinaryWeight", {0, 1, 1, 2, 1, 2, 2, 3}, {{"A000120", 0, 7, {"1", "2", "2"}}}},
        TMatchCase{
            "CatalanAfterItsFirstTerm", {1, 2, 5, 14, 42, 132, 429}, {{"A000108", 1, 7, {"1430", "4862", "16796"}}}},
        TMatchCase{"TwoValuesAtTheFirstTerm", {1, 2, 2, 1, 1, 2, 1}, {{"A000002", 1, 7, {"2", "2", "1"}}}},
        TMatchCase{"ZerosAndOnesAtTheFirstTerm", {0, 1, 0, 1, 0, 1, 0}, {{"A000035", 0, 6, {"1", "0", "1"}}}},
        TMatchCase{"EightZerosAndOnesAtTheFirstTerm", {0, 1, 1, 0, 1, 0, 0, 1}, {{"A010060", 0, 7, {"1", "0", "0"}}}},
        TMatchCase{"TwoValuesOffTheFirstTermNameNothing", {1, 0, 1, 0, 1, 0, 1}, {}},
        TMatchCase{"TwoValuesInTheMiddleNameNothing", {3, 3, 3, 4, 4, 4, 4}, {}},
        TMatchCase{"ThirdValueInTheEighthField", {3, 3, 3, 4, 4, 4, 4, 5}, {{"A002024", 4, 11, {"5", "5", "5"}}}},
        TMatchCase{"ConstantNamesNothing", {1, 1, 1, 1, 1, 1, 1}, {}},
        TMatchCase{"CountingNamesNothing", {1, 2, 3, 4, 5, 6, 7}, {}},
        TMatchCase{"EvenNumbersNameNothing", {0, 2, 4, 6, 8, 10, 12, 14}, {}},
        TMatchCase{"DescendingLineNamesNothing", {-3, -6, -9, -12, -15, -18, -21}, {}},
        TMatchCase{"PrimesOneValueOff", {2, 3, 5, 7, 11, 13, 19}, {}},
        TMatchCase{"BellOneValueOff", {1, 1, 2, 5, 15, 52, 204}, {}},
        TMatchCase{"EighthValueOff", {2, 3, 5, 7, 11, 13, 17, 23}, {}},
        TMatchCase{"IntegersWithNegatives", {0, 1, -1, 2, -2, 3, -3}, {{"A001057", 0, 6, {"4", "-4", "5"}}}},
        TMatchCase{"RamanujanTau",
                   {1, -24, 252, -1472, 4830, -6048, -16744},
                   {{"A000594", 1, 7, {"84480", "-113643", "-115920"}}}},
        TMatchCase{"NegativeOffset",
                   {1, 40, 276, -2048, 11202, -49152, 184024},
                   {{"A035099", -1, 5, {"-614400", "1881471", "-5373952"}}}},
        TMatchCase{"PowersOfTwoGoBeyond32Bits",
                   {16777216, 33554432, 67108864, 134217728, 268435456, 536870912, 1073741824},
                   {{"A000079", 24, 30, {"2147483648", "4294967296", "8589934592"}}}},
        TMatchCase{"FactorialsGoBeyond32Bits",
                   {720, 5040, 40320, 362880, 3628800, 39916800, 479001600},
                   {{"A000142", 6, 12, {"6227020800", "87178291200", "1307674368000"}}}},
        TMatchCase{"TieOfFirstTermsThenByNumber",
                   {1, 1, 2, 2, 4, 2, 6},
                   {{"A000010", 1, 7, {"4", "6", "4"}}, {"A002322", 1, 7, {"2", "6", "4"}}}},
        TMatchCase{"TieOfLucasNumbers",
                   {11, 18, 29, 47, 76, 123, 199, 322},
                   {{"A000032", 5, 12, {"521", "843", "1364"}}, {"A000204", 5, 12, {"521", "843", "1364"}}}},
        TMatchCase{"FirstTermBeforeLowerNumber",
                   {1, 3, 4, 7, 11, 18, 29},
                   {{"A000204", 1, 7, {"47", "76", "123"}}, {"A000032", 1, 7, {"47", "76", "123"}}}},
        TMatchCase{"MoreThanThreeKeepTheFirstThree",
                   {1, 1, 1, 2, 1, 3, 1},
                   {{"A002033", 0, 6, {"4", "2", "3"}},
                    {"A038566", 1, 7, {"2", "3", "4"}},
                    {"A000688", 265, 271, {"5", "1", "1"}}}},
        TMatchCase{"EightValuesTieAtFirstTerms",
                   {1, 1, 1, 1, 2, 3, 5, 9},
                   {{"A000048", 0, 7, {"16", "28", "51"}}, {"A000602", 0, 7, {"18", "35", "75"}}}},
        TMatchCase{"GolombAndTwoLaterWindows",
                   {1, 2, 2, 3, 3, 4, 4},
                   {{"A001462", 1, 7, {"4", "5", "5"}},
                    {"A000720", 2, 8, {"4", "4", "5"}},
                    {"A004526", 3, 9, {"5", "5", "6"}}}}),
    [](const testing::TestParamInfo<TMatchCase>& Info) { return std::string(Info.param.Name); });

// Lines is what KnownLines writes for all matches; Summary is what KnownSummary writes for the
// first match alone.
struct TTextCase {
    const char* Name;
    std::vector<std::int32_t> Values;
    std::vector<std::string> Lines;
    std::string Summary;
};

class KnownTextTable : public testing::TestWithParam<TTextCase> {};

TEST_P(KnownTextTable, WritesTheLinesAndTheSummary) {
    const std::vector<TKnownMatch> Matches = FindKnownSequences(GetParam().Values);
    EXPECT_EQ(KnownLines(Matches), GetParam().Lines);
    // KnownSummary takes one match, so the summary is checked only when a match exists; the None
    // case's empty Summary is never compared.
    if (!Matches.empty()) {
        EXPECT_EQ(KnownSummary(Matches.front()), GetParam().Summary);
    }
}

// Each match writes a heading with name, A-number and index range plus a line with the next three
// terms, and no match writes one fixed line. NegativeIndexAndBeyond32Bits traced: in A035099 the
// value 1 is a(-1), so -2048, its fourth term, is a(2) and eight values end at a(9).
INSTANTIATE_TEST_SUITE_P(
    Cases, KnownTextTable,
    testing::Values(
        TTextCase{"Primes",
                  {2, 3, 5, 7, 11, 13, 17},
                  {"Bekannte Folge: Primzahlen (OEIS A000040), a(1) bis a(7)", "Weiter mit 19, 23, 29"},
                  "Bekannte Folge: Primzahlen \xE2\x80\x93 weiter mit 19, 23, 29"},
        TTextCase{"FibonacciByItsOwnIndex",
                  {1, 1, 2, 3, 5, 8, 13},
                  {"Bekannte Folge: Fibonacci-Folge (OEIS A000045), a(1) bis a(7)", "Weiter mit 21, 34, 55"},
                  "Bekannte Folge: Fibonacci-Folge \xE2\x80\x93 weiter mit 21, 34, 55"},
        TTextCase{"TwoMatchesFourLines",
                  {1, 1, 2, 2, 4, 2, 6},
                  {"Bekannte Folge: Eulersche Phi-Funktion (OEIS A000010), a(1) bis a(7)", "Weiter mit 4, 6, 4",
                   "Bekannte Folge: Carmichael-Funktion (OEIS A002322), a(1) bis a(7)", "Weiter mit 2, 6, 4"},
                  "Bekannte Folge: Eulersche Phi-Funktion \xE2\x80\x93 weiter mit 4, 6, 4"},
        TTextCase{"NegativeIndexAndBeyond32Bits",
                  {-2048, 11202, -49152, 184024, -614400, 1881471, -5373952, 14478180},
                  {"Bekannte Folge: McKay-Thompson-Reihe der Klasse 2B (OEIS A035099), a(2) bis a(9)",
                   "Weiter mit -37122048, 91231550, -216072192"},
                  "Bekannte Folge: McKay-Thompson-Reihe der Klasse 2B \xE2\x80\x93 weiter mit -37122048, 91231550, "
                  "-216072192"},
        TTextCase{"None", {1, 2, 4, 8, 10, 20, 40}, {"Keine bekannte Folge gefunden."}, ""}),
    [](const testing::TestParamInfo<TTextCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
