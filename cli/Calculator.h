// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculator/FieldValues.h"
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

    // Appends the result of the fields' texts, checked against the check values' texts (Checks),
    // and returns true, or appends nothing and returns false when the command showed a message or
    // a check value is no whole number, which Message(), MessageField() and MessageWithField() then
    // give.
    bool Calculate();

    // Appends a batch line's answer that is a message: the window's words on a line, or the JSON
    // error with the field it names (none: 0).
    void AppendMessage(std::string_view Text, int Field);

    // Appends the answer to a batch line without a calculation, a comment or a blank line: the line
    // as it is, or the JSON comment that holds it.
    void AppendComment(std::string_view Line);

    // The message's words as the window shows them: "Ganze Zahl eingeben!".
    [[nodiscard]] const std::string& Message() const;
    // The number of the field it is about, or of the value for a check value (9 for the first);
    // 0 for none.
    [[nodiscard]] int MessageField() const;
    // The message naming its field or check value: "Ganze Zahl eingeben! (Feld Nr. 3)",
    // "Ganze Zahl eingeben! (Prüfwert F(9))".
    [[nodiscard]] std::string MessageWithField() const;
    // What the message does not say about its field, as the window's note below the fields says
    // it: "In Feld Nr. 7 steht am Ende ein Leerzeichen."; empty for a check value, and where there
    // is nothing to tell.
    [[nodiscard]] std::string MessageNote() const;

    // The texts of the values after the eighth, F(9), F(10), …: they must outlive Calculate.
    std::vector<std::string_view> Checks;

    // Each field shows a text that outlives the calculation: an argument's or a batch line's plain
    // text, or the joined digits kept with a list; a batch copies no field text beyond its line.
    [[nodiscard]] std::array<Zelvanor2Impl1::TTextField, Zelvanor2Impl1::FieldCount>& Fields() { return Host.Fields; }

private:
    std::string& Results;
    // The check values, or the report on the first that is no whole number, and that report's words.
    Zelvanor2Impl1::TCheckValues CheckReading;
    std::string CheckMessage;
    TSettings Settings;
    Zelvanor2Impl1::TTextHost Host;
};

}  // namespace ZelvanorCli
