// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any text, read as a pasted list: a refused text has no pieces and a reason; every piece is a
// view into the text or the sign and digits of a joined number, every left-out text a view into
// the text; keeping only the first pieces gives the same pieces and counts; and the note and the
// refusal are UTF-8 whatever the text holds. (That the reading is linear in the text's length is
// the benchmark's to show.)
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "calculator/NumberList.h"

namespace {

[[noreturn]] void Fail(const char* What, std::string_view Detail) {
    std::fprintf(stderr, "%s: %.*s\n", What, static_cast<int>(Detail.size()), Detail.data());
    __builtin_trap();
}

bool Inside(std::string_view Part, std::string_view Whole) {
    return Part.data() >= Whole.data() && Part.data() + Part.size() <= Whole.data() + Whole.size();
}

// Whether Text is well-formed UTF-8: no stray byte, overlong form, surrogate or code point beyond
// U+10FFFF.
bool WellFormed(std::string_view Text) {
    for (std::size_t At = 0; At < Text.size();) {
        const auto Lead = static_cast<unsigned char>(Text[At]);
        const std::size_t Length = Lead < 0x80   ? 1
                                   : Lead < 0xC2 ? 0
                                   : Lead < 0xE0 ? 2
                                   : Lead < 0xF0 ? 3
                                   : Lead < 0xF5 ? 4
                                                 : 0;
        if (Length == 0 || At + Length > Text.size()) {
            return false;
        }
        std::uint32_t Code = Length == 1 ? Lead : Lead & (0x7FU >> Length);
        for (std::size_t i = 1; i < Length; ++i) {
            const auto Next = static_cast<unsigned char>(Text[At + i]);
            if ((Next & 0xC0U) != 0x80U) {
                return false;
            }
            Code = (Code << 6U) | (Next & 0x3FU);
        }
        if ((Length == 3 && Code < 0x800) || (Length == 4 && Code < 0x10000) || Code > 0x10FFFF ||
            (Code >= 0xD800 && Code <= 0xDFFF)) {
            return false;
        }
        At += Length;
    }
    return true;
}

bool IsJoinedNumber(std::string_view Piece) {
    if (!Piece.empty() && (Piece[0] == '-' || Piece[0] == '+')) {
        Piece.remove_prefix(1);
    }
    return Piece.size() >= 4 && Piece.find_first_not_of("0123456789") == std::string_view::npos;
}

void Check(std::string_view Text) {
    using Zelvanor2Impl1::ReadNumberList;
    const Zelvanor2Impl1::TNumberList List = ReadNumberList(Text);
    if (!List.Refusal.empty() && (!List.Pieces.empty() || List.PieceCount != 0)) {
        Fail("refused with pieces", Text);
    }
    if (List.PieceCount != List.Pieces.size() || List.LeftOutCount != List.LeftOut.size() ||
        List.JoinedCount != List.Joined.size()) {
        Fail("counts", Text);
    }
    const std::string_view Store = List.JoinedDigits ? std::string_view(*List.JoinedDigits) : std::string_view();
    for (const std::string_view Piece : List.Pieces) {
        if (!Inside(Piece, Text) && !(Inside(Piece, Store) && IsJoinedNumber(Piece))) {
            Fail("piece", Piece);
        }
    }
    for (const std::string_view LeftOut : List.LeftOut) {
        if (!Inside(LeftOut, Text)) {
            Fail("left out", LeftOut);
        }
    }
    for (const Zelvanor2Impl1::TJoinedNumber& Joined : List.Joined) {
        if (!Inside(Joined.Written, Text) || !IsJoinedNumber(Joined.Digits)) {
            Fail("joined", Joined.Written);
        }
    }
    if (!WellFormed(List.Refusal) || !WellFormed(Zelvanor2Impl1::ListNote(List))) {
        Fail("note not UTF-8", Text);
    }
    const Zelvanor2Impl1::TNumberList Kept = ReadNumberList(Text, 2);
    if (Kept.PieceCount != List.PieceCount || Kept.LeftOutCount != List.LeftOutCount ||
        Kept.JoinedCount != List.JoinedCount || Kept.Refusal != List.Refusal || Kept.Pieces.size() > 2 ||
        !std::equal(Kept.Pieces.begin(), Kept.Pieces.end(), List.Pieces.begin())) {
        Fail("kept pieces", Text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    Check(Text);
    const std::string Plain = Zelvanor2Impl1::PlainText(Text);
    if (Plain.size() > Text.size()) {
        Fail("plain text grew", Text);
    }
    Check(Plain);
    return 0;
}
