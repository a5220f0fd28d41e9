// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A batch whose input fails: the first byte chooses the chunks' size (1 to 64) and, by its top
// bit, --json; the rest is the text that arrives before a read fails with EIO. The run ends with
// status 1, the answers of the whole lines of the text as a run on those lines alone gives them,
// and its messages followed by the one read error line.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "tests/cli/ChunkedInput.h"

namespace {

[[noreturn]] void Fail(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "%s: %s\n", What, Detail.c_str());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) {
        return 0;
    }
    const std::size_t ChunkSize = 1 + (Data[0] & 0x3FU);
    const std::vector<std::string_view> Args = (Data[0] & 0x80U) != 0
                                                   ? std::vector<std::string_view>{"--batch", "--json"}
                                                   : std::vector<std::string_view>{"--batch"};
    const std::string Text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    std::vector<std::string> Chunks;
    for (std::size_t At = 0; At < Text.size(); At += ChunkSize) {
        Chunks.push_back(Text.substr(At, ChunkSize));
    }

    TestSupport::TFailingInput Failing(Chunks, EIO);
    std::istream In(&Failing);
    std::ostringstream Out;
    std::ostringstream Err;
    const int Status = ZelvanorCli::Run(Args, In, Out, Err);

    const std::size_t LastBreak = Text.rfind('\n');
    std::istringstream WholeIn(LastBreak == std::string::npos ? std::string() : Text.substr(0, LastBreak + 1));
    std::ostringstream WholeOut;
    std::ostringstream WholeErr;
    ZelvanorCli::Run(Args, WholeIn, WholeOut, WholeErr);

    if (Status != 1) {
        Fail("status after a failed read", std::to_string(Status));
    }
    if (Out.str() != WholeOut.str()) {
        Fail("answers differ from those of the whole lines", Out.str() + "\n---\n" + WholeOut.str());
    }
    if (Err.str() != WholeErr.str() + "zelvanor-cli: Lesefehler: Ein-/Ausgabefehler\n") {
        Fail("standard error", Err.str());
    }
    return 0;
}
