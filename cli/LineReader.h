// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace ZelvanorCli {

// The lines of an input, taken from blocks as they come: a line's break is "\n" or "\r\n", the
// first line may start with a UTF-8 byte-order mark, and a last line without its break counts.
// The tail of a block without its line break waits for the next block, so that each line is a
// view into the block and no line is copied. A read that fails ends the input there.
//
//     TLineReader Reader(Input);
//     while (!Reader.AtEnd()) {
//         Reader.ReadBlock(FlushTheOutput);
//         for (std::string_view Line; Reader.NextLine(Line);) { ... }
//     }
//     if (Reader.Failed()) { ... Reader.Error() ... }
class TLineReader {
public:
    explicit TLineReader(std::streambuf& Input) : Input(Input) {}

    // True once the input has ended, or failed; the lines of the last block are still to be taken.
    [[nodiscard]] bool AtEnd() const { return AtEndFlag; }

    // Reads the next block, as much as has arrived, at most 64 KiB. A read that may wait for
    // input calls BeforeWait first, so that whatever answers the lines so far can go out. A read
    // that fails (the stream's buffer throws std::ios_base::failure, as a file's does) ends the
    // input and drops the line it had begun, which may be cut short: "1 2 4" of "1 2 40" would
    // still be a line to answer.
    void ReadBlock(const std::function<void()>& BeforeWait);

    // True once a read has failed.
    [[nodiscard]] bool Failed() const { return FailedFlag; }
    // The errno of the failure, 0 where the stream gave none.
    [[nodiscard]] int Error() const { return ErrorNumber; }

    // The next whole line of the blocks read so far, without its line break, the CR before it
    // and (on the first line) the byte-order mark; false when there is none.
    bool NextLine(std::string_view& Line) {
        const std::size_t Break = Pending.find('\n');
        if (Break == std::string_view::npos && !(AtEndFlag && !Pending.empty())) {
            return false;
        }
        Line = Pending.substr(0, Break);
        Pending.remove_prefix(Break == std::string_view::npos ? Pending.size() : Break + 1);
        ++Number;
        if (Number == 1 && Line.starts_with(ByteOrderMark)) {
            Line.remove_prefix(ByteOrderMark.size());
        }
        if (Line.ends_with('\r')) {
            Line.remove_suffix(1);
        }
        return true;
    }

    // The number of the line NextLine took last, from 1.
    [[nodiscard]] long LineNumber() const { return Number; }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    std::streambuf& Input;
    std::vector<char> Data;
    // The part of Data that NextLine has not taken yet.
    std::string_view Pending;
    std::array<char, std::size_t{1} << 16> Block{};
    bool AtEndFlag = false;
    bool FailedFlag = false;
    int ErrorNumber = 0;
    long Number = 0;
};

}  // namespace ZelvanorCli
