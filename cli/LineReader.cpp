// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <algorithm>
#include <ios>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace ZelvanorCli {

namespace {

// Runs one read of a stream: nothing when it succeeds, else the errno its failure carries (0 for
// none), as a file's buffer gives the one of its failed read.
template <typename TRead>
std::optional<int> FailureOf(TRead&& Read) {
    try {
        std::forward<TRead>(Read)();
    } catch (const std::ios_base::failure& Failure) {
        const std::error_code& Code = Failure.code();
        const bool FromErrno = Code.category() == std::system_category() || Code.category() == std::generic_category();
        return FromErrno ? Code.value() : 0;
    }
    return std::nullopt;
}

}  // namespace

void TLineReader::ReadBlock(const std::function<void()>& BeforeWait) {
    Data.erase(Data.begin(), Data.end() - static_cast<std::ptrdiff_t>(Pending.size()));
    std::streamsize Available = 0;
    std::optional<int> Failure = FailureOf([&] { Available = Input.in_avail(); });
    if (!Failure && Available <= 0) {
        BeforeWait();
        Failure = FailureOf([&] {
            AtEndFlag = Input.sgetc() == std::char_traits<char>::eof();
            Available = AtEndFlag ? 0 : std::max<std::streamsize>(Input.in_avail(), 1);
        });
    }
    std::streamsize Got = 0;
    if (!Failure) {
        Failure = FailureOf([&] {
            Got = Input.sgetn(Block.data(),
                              std::min<std::streamsize>(Available, static_cast<std::streamsize>(Block.size())));
        });
    }
    if (Failure) {
        FailedFlag = true;
        ErrorNumber = *Failure;
        AtEndFlag = true;
        Data.clear();
        Pending = {};
        return;
    }
    Data.insert(Data.end(), Block.data(), Block.data() + Got);
    Pending = std::string_view(Data.data(), Data.size());
}

}  // namespace ZelvanorCli
