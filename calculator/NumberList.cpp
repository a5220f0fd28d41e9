// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/NumberList.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Zelvanor2Impl1 {

namespace {

constexpr std::string_view CellSeparators = ";\t\r\n";
constexpr std::string_view AllSeparators = ",; \t\r\n";
constexpr std::string_view AllButCommas = "; \t\r\n";
constexpr std::string_view Ellipsis = "\u2026";

bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }
bool IsHexDigit(char C) { return std::isxdigit(static_cast<unsigned char>(C)) != 0; }

// An optional sign, then a decimal digit (as in "0x1F" too) or a "$" or "x" and a hexadecimal
// digit: the start of a number as the fields read one, whatever follows it.
bool BeginsLikeANumber(std::string_view Piece) {
    if (!Piece.empty() && (Piece.front() == '+' || Piece.front() == '-')) {
        Piece.remove_prefix(1);
    }
    if (Piece.empty()) {
        return false;
    }
    if (IsDigit(Piece[0])) {
        return true;
    }
    return (Piece[0] == '$' || Piece[0] == 'x' || Piece[0] == 'X') && Piece.size() > 1 && IsHexDigit(Piece[1]);
}

std::string_view TrimEnd(std::string_view Text, std::string_view Separators) {
    const std::size_t Last = Text.find_last_not_of(Separators);
    return Last == std::string_view::npos ? Text.substr(0, 0) : Text.substr(0, Last + 1);
}

// The text from Begin to the end of End, both views into one text.
std::string_view Span(std::string_view Begin, std::string_view End) {
    return {Begin.data(), static_cast<std::size_t>(End.data() + End.size() - Begin.data())};
}

// Cuts an ellipsis or a remark in parentheses off the end of Text, as long as a digit stays
// before it, and returns what it cut; nothing if there is none.
std::string_view CutTrailer(std::string_view& Text) {
    std::size_t Start = std::string_view::npos;
    if (Text.ends_with(Ellipsis)) {
        Start = Text.size() - Ellipsis.size();
    } else if (Text.ends_with("..")) {
        Start = Text.find_last_not_of('.') + 1;
    } else if (Text.ends_with(')')) {
        int Depth = 0;
        for (std::size_t i = Text.size(); i-- > 0;) {
            Depth += Text[i] == ')' ? 1 : Text[i] == '(' ? -1 : 0;
            if (Depth == 0) {
                Start = i;
                break;
            }
        }
        // A remark stands apart; "F(7)" at the end is an item.
        if (Start != std::string_view::npos && Start > 0 &&
            AllSeparators.find(Text[Start - 1]) == std::string_view::npos) {
            Start = std::string_view::npos;
        }
    }
    if (Start == std::string_view::npos ||
        !std::any_of(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(Start), IsDigit)) {
        return {};
    }
    const std::string_view Cut = Text.substr(Start);
    Text = TrimEnd(Text.substr(0, Start), AllSeparators);
    return Cut;
}

// The pieces of Text by its separators, before anything is left out.
std::vector<std::string_view> Split(std::string_view Text) {
    std::string_view Separators =
        Text.find_first_of(CellSeparators) == std::string_view::npos ? AllSeparators : AllButCommas;
    const std::size_t First = Text.find_first_not_of(Separators);
    if (First == std::string_view::npos) {
        return {};
    }
    const std::string_view Inner = Text.substr(First, Text.find_last_not_of(Separators) + 1 - First);
    // One comma in a text without blanks is a decimal comma: "1,5".
    if (Separators == AllSeparators && std::count(Inner.begin(), Inner.end(), ',') == 1 &&
        Inner.find(' ') == std::string_view::npos) {
        Separators = AllButCommas;
    }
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

// Takes the names off the items: "F(1)=1" gives "1", and "a₁", "=", "3" give "3"; a piece
// that begins with "=" takes the piece before it along as its name unless that is a number.
std::vector<std::string_view> WithoutNames(const std::vector<std::string_view>& Pieces,
                                           std::vector<std::string_view>& LeftOut) {
    std::vector<std::string_view> Kept;
    for (const std::string_view Piece : Pieces) {
        const std::size_t Equals = Piece.rfind('=');
        if (Equals == std::string_view::npos) {
            Kept.push_back(Piece);
            continue;
        }
        std::string_view Name = Piece.substr(0, Equals + 1);
        if (Equals == 0 && !Kept.empty() && !Kept.back().empty() && !BeginsLikeANumber(Kept.back())) {
            Name = Span(Kept.back(), Name);
            Kept.pop_back();
        }
        LeftOut.push_back(Name);
        if (Equals + 1 < Piece.size()) {
            Kept.push_back(Piece.substr(Equals + 1));
        }
    }
    return Kept;
}

}  // namespace

TNumberList ReadNumberList(std::string_view Text) {
    TNumberList List;
    std::string_view Body = TrimEnd(Text, AllSeparators);
    std::vector<std::string_view> Trailers;
    for (std::string_view Cut = CutTrailer(Body); !Cut.empty(); Cut = CutTrailer(Body)) {
        Trailers.push_back(Cut);
    }
    std::vector<std::string_view> Pieces = WithoutNames(Split(Body), List.LeftOut);
    const auto FirstNumber = std::find_if(Pieces.begin(), Pieces.end(), BeginsLikeANumber);
    if (FirstNumber != Pieces.end() && FirstNumber != Pieces.begin()) {
        List.LeftOut.insert(List.LeftOut.begin(), TrimEnd(Span(Pieces.front(), *(FirstNumber - 1)), AllSeparators));
        Pieces.erase(Pieces.begin(), FirstNumber);
    }
    List.Pieces = std::move(Pieces);
    List.LeftOut.insert(List.LeftOut.end(), Trailers.rbegin(), Trailers.rend());
    return List;
}

std::vector<std::string_view> SplitNumberList(std::string_view Text) { return ReadNumberList(Text).Pieces; }

std::string WithPlainMinus(std::string_view Text) {
    // U+2212 and U+2012 to U+2014 in UTF-8.
    constexpr std::array<std::string_view, 4> Minuses{"\u2212", "\u2012", "\u2013", "\u2014"};
    std::string Plain;
    Plain.reserve(Text.size());
    while (!Text.empty()) {
        const auto Minus = std::find_if(Minuses.begin(), Minuses.end(), [Text](std::string_view M) {
            return Text.starts_with(M) && Text.size() > M.size() && IsDigit(Text[M.size()]);
        });
        if (Minus != Minuses.end()) {
            Plain += '-';
            Text.remove_prefix(Minus->size());
        } else {
            Plain += Text.front();
            Text.remove_prefix(1);
        }
    }
    return Plain;
}

}  // namespace Zelvanor2Impl1
