// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calculator/Fields.h"
#include "calculator/Report.h"
#include "calculator/TextHost.h"
#include "cli/Settings.h"

namespace ZelvanorCli {

// A window's worth of fields and a command over them, answering in the format asked for.
class TCalculator {
public:
    // Answers go to the end of Results, which must outlive the calculator.
    TCalculator(std::string& Results, const TSettings& Settings);

    // Appends the result of the fields' texts and returns true, or appends nothing and returns
    // false when the command showed a message, which Message() then holds and Report() explains.
    bool Calculate();

    // Appends a batch line's answer that is a message: the window's words on a line, or the JSON
    // error with the field it names (none: 0).
    void AppendMessage(std::string_view Text, int Field);

    // Appends the answer to a batch line without a calculation, a comment or a blank line: the line
    // as it is, or the JSON comment that holds it.
    void AppendComment(std::string_view Line);

    [[nodiscard]] const std::string& Message() const { return Host.Message(); }
    [[nodiscard]] const Zelvanor2Impl1::TReport& Report() const { return *Host.Command.Report(); }

    // Each field shows a text that outlives the calculation: an argument's or a batch line's plain
    // text, or the joined digits kept with a list; a batch copies no field text beyond its line.
    [[nodiscard]] std::array<Zelvanor2Impl1::TTextField, Zelvanor2Impl1::FieldCount>& Fields() { return Host.Fields; }

private:
    std::string& Results;
    TSettings Settings;
    Zelvanor2Impl1::TTextHost Host;
};

}  // namespace ZelvanorCli
