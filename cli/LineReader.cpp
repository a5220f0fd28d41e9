// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LineReader.h"

#include <algorithm>
#include <ios>
#include <string>

namespace ZelvanorCli {

void TLineReader::ReadBlock(const std::function<void()>& BeforeWait) {
    Data.erase(Data.begin(), Data.end() - static_cast<std::ptrdiff_t>(Pending.size()));
    std::streamsize Available = Input.in_avail();
    if (Available <= 0) {
        BeforeWait();
        AtEndFlag = Input.sgetc() == std::char_traits<char>::eof();
        Available = AtEndFlag ? 0 : std::max<std::streamsize>(Input.in_avail(), 1);
    }
    const std::streamsize Got =
        Input.sgetn(Block.data(), std::min<std::streamsize>(Available, static_cast<std::streamsize>(Block.size())));
    Data.insert(Data.end(), Block.data(), Block.data() + Got);
    Pending = std::string_view(Data.data(), Data.size());
}

}  // namespace ZelvanorCli
