// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NumberList.h"

namespace Zelvanor2Impl1 {

namespace {

constexpr std::string_view Separators = ",; \t\r\n";

}  // namespace

std::vector<std::string_view> SplitNumberList(std::string_view Text) {
    std::vector<std::string_view> Pieces;
    std::size_t Start = Text.find_first_not_of(Separators);
    while (Start != std::string_view::npos) {
        const std::size_t End = Text.find_first_of(Separators, Start);
        Pieces.push_back(Text.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start));
        Start = End == std::string_view::npos ? End : Text.find_first_not_of(Separators, End);
    }
    return Pieces;
}

}  // namespace Zelvanor2Impl1
