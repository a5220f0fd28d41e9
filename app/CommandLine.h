// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace ZelvanorCli {

// Exit statuses of zelvanor-cli.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitBadInput = 1;
inline constexpr int ExitUsage = 2;

// Runs zelvanor-cli with the given arguments (without the program name). Field texts are taken
// as they are: only "--batch", "--help" and "--version", each alone, are options.
int Run(std::span<const std::string_view> Args, std::istream& In, std::ostream& Out, std::ostream& Err);

}  // namespace ZelvanorCli
