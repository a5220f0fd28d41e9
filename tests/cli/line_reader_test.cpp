// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "cli/LineReader.h"
#include "tests/cli/ChunkedInput.h"

namespace {

// The chunks come one a read, as from a pipe whose writer sends them one at a time.
struct TLineCase {
    const char* Name;
    std::vector<std::string> Chunks;  // none empty
    // Each line as "W:text": W is the number of reads that had to wait before the line came out.
    std::vector<std::string> Lines;
};

class LineReader : public testing::TestWithParam<TLineCase> {};

TEST_P(LineReader, TakesTheLinesAsTheBlocksComplete) {
    TestSupport::TChunkedInput Input(GetParam().Chunks);
    ZelvanorCli::TLineReader Reader(Input);
    int Waits = 0;
    std::vector<std::string> Lines;
    while (!Reader.AtEnd()) {
        Reader.ReadBlock([&Waits] { ++Waits; });
        for (std::string_view Line; Reader.NextLine(Line);) {
            Lines.push_back(std::to_string(Waits) + ":" + std::string(Line));
            EXPECT_EQ(Reader.LineNumber(), static_cast<long>(Lines.size()));
        }
    }
    EXPECT_EQ(Lines, GetParam().Lines);
    // One wait per chunk and one more that finds the end.
    EXPECT_EQ(Waits, static_cast<int>(GetParam().Chunks.size()) + 1);
}

const std::string Bom = "\xEF\xBB\xBF";
const std::string LongLine(70000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReader,
    testing::Values(TLineCase{"Empty", {}, {}}, TLineCase{"EmptyLines", {"\n\n"}, {"1:", "1:"}},
                    // Only the first line may start with a byte-order mark; later, it is text.
                    TLineCase{"ByteOrderMarkOnlyFirst", {Bom + "a\n" + Bom + "b\n"}, {"1:a", "1:" + Bom + "b"}},
                    TLineCase{"ByteOrderMarkAlone", {Bom}, {"2:"}},
                    TLineCase{"ByteOrderMarkAcrossBlocks", {Bom.substr(0, 2), Bom.substr(2) + "a\n"}, {"2:a"}},
                    // A CR goes only right before the line break.
                    TLineCase{"CarriageReturns", {"a\r\nb\r\r\nc\rd\n"}, {"1:a", "1:b\r", "1:c\rd"}},
                    TLineCase{"CarriageReturnThenBreakInNextBlock", {"a\r", "\n"}, {"2:a"}},
                    TLineCase{"LastLineWithoutBreak", {"a\nb"}, {"1:a", "2:b"}},
                    TLineCase{"LastLineEndsInCarriageReturn", {"a\r"}, {"2:a"}},
                    TLineCase{"LineAcrossBlocks", {"ab", "c\nd", "\n"}, {"2:abc", "3:d"}},
                    // More than one block's worth has arrived at once: no read waits in between.
                    TLineCase{"LongerThanABlock", {LongLine + "\nz\n"}, {"1:" + LongLine, "1:z"}}),
    [](const testing::TestParamInfo<TLineCase>& Info) { return std::string(Info.param.Name); });

struct TFailureCase {
    const char* Name;
    std::vector<std::string> Chunks;  // what arrives before the read that fails; none empty
    int Error;
    std::vector<std::string> Lines;
};

class LineReaderFailure : public testing::TestWithParam<TFailureCase> {};

// A failed read ends the input with the whole lines before it; the line it cut off is not one.
TEST_P(LineReaderFailure, EndsTheInputAfterTheWholeLines) {
    TestSupport::TFailingInput Input(GetParam().Chunks, GetParam().Error);
    ZelvanorCli::TLineReader Reader(Input);
    std::vector<std::string> Lines;
    int Blocks = 0;
    while (!Reader.AtEnd()) {
        ASSERT_FALSE(Reader.Failed());
        Reader.ReadBlock([] {});
        ++Blocks;
        for (std::string_view Line; Reader.NextLine(Line);) {
            Lines.emplace_back(Line);
        }
    }
    EXPECT_EQ(Lines, GetParam().Lines);
    EXPECT_TRUE(Reader.Failed());
    EXPECT_EQ(Reader.Error(), GetParam().Error);
    // The failing read is the last one.
    EXPECT_EQ(Blocks, static_cast<int>(GetParam().Chunks.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineReaderFailure,
                         testing::Values(TFailureCase{"AtOnce", {}, EBADF, {}},
                                         TFailureCase{"AfterLines", {"a\nb\r\n", "c\n"}, EIO, {"a", "b", "c"}},
                                         TFailureCase{"CutsOffALine", {"a\n1 2 4"}, EIO, {"a"}},
                                         TFailureCase{"CutsOffALineAcrossBlocks", {"a\n1 2", " 4"}, EIO, {"a"}},
                                         TFailureCase{"ByteOrderMarkOnly", {Bom}, EISDIR, {}},
                                         TFailureCase{"WithoutErrno", {"a\n"}, 0, {"a"}}),
                         [](const testing::TestParamInfo<TFailureCase>& Info) { return std::string(Info.param.Name); });

}  // namespace
