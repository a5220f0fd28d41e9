// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "calculator/Calculation.h"
#include "calculator/TextHost.h"

namespace TestSupport {

// Stands in for the window: fields hold plain texts, and every operation the command performs
// is logged in order, so a test sees messages, focus moves, pointer changes and lines together.
class TRecordingWindow : public Zelvanor2Impl1::TTextHost {
public:
    explicit TRecordingWindow(const std::vector<std::string>& Texts = {}) : TTextHost(nullptr, TLogging::Recording) {
        SetTexts(Texts);
    }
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
