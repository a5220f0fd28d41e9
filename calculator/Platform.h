// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The few window operations the interpolation command relies on. The Qt window, the command-line
// tool and the tests each supply them, so the command itself needs no window toolkit.

namespace Zelvanor2Impl1 {

// One input field. Texts are UTF-8.
class TEditField {
public:
    virtual ~TEditField() = default;
    // Valid until the field's text changes.
    [[nodiscard]] virtual std::string_view Text() const = 0;
    // Moves the keyboard focus to this field.
    virtual void SetFocus() = 0;
};

// The application-wide pointer shapes: normal and busy.
enum class TCursor { crDefault, crHourGlass };

class TCommandHost {
public:
    virtual ~TCommandHost() = default;
    // A modal message with an OK button. The window returns while its box is still open and moves
    // the focus that the command asks for next once the box has been dismissed.
    virtual void ShowMessage(const std::string& Text) = 0;
    virtual void SetScreenCursor(TCursor Cursor) = 0;
    // Appends one line of plain text at the end of the result area.
    virtual void AddResultLine(std::string_view Line) = 0;
};

}  // namespace Zelvanor2Impl1
