// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Arguments.h"

#include "calculator/NumberList.h"

namespace ZelvanorCli {

TFieldTexts ReadFieldArguments(std::span<const std::string_view> Args) {
    TFieldTexts Fields;
    for (const std::string_view Arg : Args) {
        std::string Plain = Zelvanor2Impl1::PlainText(Arg);
        const Zelvanor2Impl1::TNumberList List = Zelvanor2Impl1::ReadNumberList(Plain);
        if (!List.Refusal.empty()) {
            Fields.Refusal = List.Refusal;
            return Fields;
        }
        // A copied cell ends in its line break; the window takes its number as it takes a list's.
        const bool Cell = List.Pieces.size() == 1 && (Plain.ends_with('\n') || Plain.ends_with('\r'));
        if (List.Pieces.size() < 2 && !Cell && List.JoinedCount == 0) {
            Fields.Texts.push_back(std::move(Plain));
            continue;
        }
        Fields.Texts.insert(Fields.Texts.end(), List.Pieces.begin(), List.Pieces.end());
        if (std::string Note = Zelvanor2Impl1::ListNote(List); !Note.empty()) {
            Fields.Notes.push_back(std::move(Note));
        }
    }
    return Fields;
}

}  // namespace ZelvanorCli
