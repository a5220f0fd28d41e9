// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace Zelvanor2Impl1 {

// The signs that several of the command's texts write, in UTF-8.

// The en dash between what a one-line form names and how it goes on: "… – weiter mit …".
inline constexpr const char* EnDash = "\xE2\x80\x93";

}  // namespace Zelvanor2Impl1
