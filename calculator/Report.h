// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>

#include "calculator/Fields.h"
#include "calculator/Platform.h"

namespace Zelvanor2Impl1 {

// Why a calculation ended with a message instead of a result.
enum class TProblem {
    EmptyField,       // a field in use holds no text
    NotAWholeNumber,  // StrToInt rejects a field's text
    ResultTooLarge,   // a value of the solve would not fit in 64 bits
};

struct TReport {
    TProblem Problem;
    // The number (1 to 8) of the field the message is about, or from 9 on that of the check value
    // (9 for F(9)); 0 for ResultTooLarge.
    int Field = 0;

    friend bool operator==(const TReport&, const TReport&) = default;
};

// Whether a message names the field it is about where its sentence does not.
enum class TFieldMention {
    // The message box's wording: "Ganze Zahl eingeben!" names no field, since the window moves
    // the focus there instead.
    WindowWording,
    // Every message about a field names it: "Ganze Zahl eingeben! (Feld Nr. 3)".
    WithField,
};

// The text of a report: "Feld Nr. 7 ist leer!", "Ganze Zahl eingeben!" (with Mention WithField
// followed by " (Feld Nr. k)") or "Ergebnis zu groß!"; a check value is named "Prüfwert F(9)".
std::string MessageText(const TReport& Report, TFieldMention Mention);

// What the message does not say and the fields do not show, for the line beside it (Fields[i] is
// field i+1, as the command reads it): after "Ganze Zahl eingeben!" why the text is no whole
// number (NotWholeNote); after "Feld Nr. k ist leer!", where field k and every field after it up
// to the seventh are empty, that a calculation takes seven or eight values. Empty otherwise. The
// window shows it below the fields, zelvanor-cli on standard error.
std::string MessageNote(const TReport& Report, std::span<TEditField* const, FieldCount> Fields);

}  // namespace Zelvanor2Impl1
