// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Zelvanor2Impl1 {

// The signs and the joins that several of the command's texts write, in UTF-8.

// The en dash between what a one-line form names and how it goes on: "… – weiter mit …".
inline constexpr const char* EnDash = "\xE2\x80\x93";

// Items as a German sentence lists them: "a", "a und b", "a, b und c".
inline std::string Enumeration(const std::vector<std::string>& Items) {
    std::string Text;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (i > 0) {
            Text += i + 1 == Items.size() ? " und " : ", ";
        }
        Text += Items[i];
    }
    return Text;
}

}  // namespace Zelvanor2Impl1
