// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NumberList.h"

namespace Zelvanor2Impl1 {

namespace {

constexpr std::string_view CellSeparators = ";\t\r\n";
constexpr std::string_view AllSeparators = ",; \t\r\n";
constexpr std::string_view AllButCommas = "; \t\r\n";

}  // namespace

std::vector<std::string_view> SplitNumberList(std::string_view Text) {
    const std::string_view Separators =
        Text.find_first_of(CellSeparators) == std::string_view::npos ? AllSeparators : AllButCommas;
    const std::size_t First = Text.find_first_not_of(Separators);
    if (First == std::string_view::npos) {
        return {};
    }
    const std::string_view Inner = Text.substr(First, Text.find_last_not_of(Separators) + 1 - First);
    std::vector<std::string_view> Pieces;
    std::size_t Start = 0;
    while (true) {
        const std::size_t End = Inner.find_first_of(Separators, Start);
        Pieces.push_back(Inner.substr(Start, End == std::string_view::npos ? std::string_view::npos : End - Start));
        if (End == std::string_view::npos) {
            return Pieces;
        }
        // The separators up to the next piece: blanks and the LF of a CR LF add none of their own,
        // and each separator after the first adds an empty piece.
        std::size_t Cells = 0;
        for (Start = End; Separators.find(Inner[Start]) != std::string_view::npos; ++Start) {
            if (Inner[Start] != ' ' && !(Inner[Start] == '\n' && Inner[Start - 1] == '\r')) {
                ++Cells;
            }
        }
        for (std::size_t i = 1; i < Cells; ++i) {
            Pieces.push_back(Inner.substr(Start, 0));
        }
    }
}

}  // namespace Zelvanor2Impl1
