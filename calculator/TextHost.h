// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/Fields.h"
#include "calculator/Interpolation.h"
#include "calculator/Platform.h"

namespace Zelvanor2Impl1 {

class TTextHost;

// A field over a text that outlives the calculation: the host's own copy (SetText), or a text its
// user keeps, such as a line that the command-line tool reads, so that no field text is copied.
class TTextField : public TEditField {
public:
    TTextField(TTextHost& Host, int Number) : Host(&Host), Number(Number) {}
    [[nodiscard]] std::string_view Text() const override { return Value; }
    // Logged where the host logs; otherwise there is no focus to move.
    void SetFocus() override;
    std::string_view Value;

private:
    TTextHost* Host;
    int Number;
};

// The command's window as text, for zelvanor-cli, the tests and the benchmarks: eight fields, the
// command over them, the result lines appended to a text and the last message kept. A recording
// host also logs every operation in order ("message …", "focus 3", "cursor busy",
// "cursor normal", "line …"), so a test sees messages, focus moves, pointer changes and lines
// together.
class TTextHost : public TCommandHost {
public:
    enum class TLogging { Off, Recording };

    // Result lines go to the end of Lines, each with its newline, or nowhere for null. Lines must
    // outlive the host.
    explicit TTextHost(std::string* Lines, TLogging Logging = TLogging::Off);
    TTextHost(const TTextHost&) = delete;
    TTextHost& operator=(const TTextHost&) = delete;
    ~TTextHost() override = default;

    void ShowMessage(const std::string& Text) override;
    void SetScreenCursor(TCursor Cursor) override;
    void AddResultLine(std::string_view Line) override;

    // Field Index (0 .. FieldCount-1) shows Text, which the host keeps.
    void SetText(std::size_t Index, std::string Text);
    // Texts in the first fields, and the others empty.
    void SetTexts(const std::vector<std::string>& Texts);

    // The text of the last message; empty before the first.
    [[nodiscard]] const std::string& Message() const { return LastMessage; }

    std::array<TTextField, FieldCount> Fields;
    TInterpolationCommand Command;
    // Empty unless the host is recording.
    std::vector<std::string> Log;

private:
    friend class TTextField;
    void Record(std::string Entry);

    std::array<std::string, FieldCount> OwnTexts;
    std::string* Lines;
    bool Recording;
    std::string LastMessage;
};

}  // namespace Zelvanor2Impl1
