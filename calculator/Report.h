// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace Zelvanor2Impl1 {

// Why a calculation ended with a message instead of a result.
enum class TProblem {
    EmptyField,       // a field in use holds no text
    NotAWholeNumber,  // StrToInt rejects a field's text
    ResultTooLarge,   // a value of the solve would not fit in 64 bits
};

struct TReport {
    TProblem Problem;
    // The number (1 to 8) of the field the message is about; 0 for ResultTooLarge.
    int Field = 0;

    friend bool operator==(const TReport&, const TReport&) = default;
};

// The message box's text: "Feld Nr. 7 ist leer!", "Ganze Zahl eingeben!" (which names no field;
// the window moves the focus there instead) or "Ergebnis zu groß!".
std::string MessageText(const TReport& Report);

}  // namespace Zelvanor2Impl1
