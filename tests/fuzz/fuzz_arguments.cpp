// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zelvanor-cli's arguments: the input's lines are the arguments. A run ends with status 0, 1 or 2;
// a usage error (2) ends in the usage and writes nothing to standard output; and the same field
// texts after "--" give the same answers when no argument starts with a dash, which is then never
// taken for an option.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"

namespace {

[[noreturn]] void Fail(const char* What, const std::string& Detail) {
    std::fprintf(stderr, "%s: %s\n", What, Detail.c_str());
    __builtin_trap();
}

struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

TRun RunCli(const std::vector<std::string_view>& Args) {
    std::istringstream In;
    std::ostringstream Out;
    std::ostringstream Err;
    const int Status = ZelvanorCli::Run(Args, In, Out, Err);
    return {Status, Out.str(), Err.str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    std::vector<std::string_view> Args;
    bool Dashed = false;
    for (std::size_t At = 0; At <= Text.size() && Args.size() < 16;) {
        const std::size_t End = std::min(Text.find('\n', At), Text.size());
        Args.push_back(Text.substr(At, End - At));
        Dashed = Dashed || Args.back().starts_with('-');
        At = End + 1;
    }
    const TRun R = RunCli(Args);
    if (R.Status < 0 || R.Status > 2) {
        Fail("status", std::to_string(R.Status));
    }
    if (R.Status == 2 && (!R.Out.empty() || R.Err.find("Aufruf: zelvanor-cli") == std::string::npos)) {
        Fail("usage error without the usage", R.Err);
    }
    if (!Dashed) {
        std::vector<std::string_view> AfterSeparator{"--"};
        AfterSeparator.insert(AfterSeparator.end(), Args.begin(), Args.end());
        const TRun Separated = RunCli(AfterSeparator);
        if (Separated.Status != R.Status || Separated.Out != R.Out || Separated.Err != R.Err) {
            Fail("fields after -- answered otherwise", R.Out + R.Err + "\n---\n" + Separated.Out + Separated.Err);
        }
    }
    return 0;
}
