// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/Interpolation.h"

namespace TestSupport {

// Stands in for the window: fields hold plain texts, and every operation the command performs
// is logged in order, so a test sees messages, focus moves, pointer changes and lines together.
class TRecordingWindow : public Zelvanor2Impl1::TCommandHost {
public:
    class TField : public Zelvanor2Impl1::TEditField {
    public:
        TField(TRecordingWindow& Window, int Number) : Window(Window), Number(Number) {}
        [[nodiscard]] std::string_view Text() const override { return Value; }
        void SetFocus() override { Window.Log.push_back("focus " + std::to_string(Number)); }
        std::string Value;

    private:
        TRecordingWindow& Window;
        int Number;
    };

    explicit TRecordingWindow(const std::vector<std::string>& Texts = {}) { SetTexts(Texts); }

    void SetTexts(const std::vector<std::string>& Texts) {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            Fields[i].Value = i < Texts.size() ? Texts[i] : std::string();
        }
    }

    void ShowMessage(const std::string& Text) override { Log.push_back("message " + Text); }
    void SetScreenCursor(Zelvanor2Impl1::TCursor Cursor) override {
        Log.push_back(Cursor == Zelvanor2Impl1::TCursor::crHourGlass ? "cursor busy" : "cursor normal");
    }
    void AddResultLine(std::string_view Line) override { Log.push_back("line " + std::string(Line)); }

    std::array<TField, Zelvanor2Impl1::FieldCount> Fields{TField{*this, 1}, TField{*this, 2}, TField{*this, 3},
                                                          TField{*this, 4}, TField{*this, 5}, TField{*this, 6},
                                                          TField{*this, 7}, TField{*this, 8}};
    Zelvanor2Impl1::TInterpolationCommand Command{*this, Zelvanor2Impl1::FieldPointers(Fields)};
    std::vector<std::string> Log;
};

// The calculation of the given field texts, for tests that look at what is made of a result.
// Throws std::logic_error when the texts give a message instead.
inline Zelvanor2Impl1::TCalculation Calculated(const std::vector<std::string>& Texts) {
    TRecordingWindow Window(Texts);
    Window.Command.bRechneClick();
    if (!Window.Command.Result()) {
        throw std::logic_error("no result for the test's values");
    }
    return *Window.Command.Result();
}

}  // namespace TestSupport
