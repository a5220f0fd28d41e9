// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace ZelvanorCli {

// Exit statuses of zelvanor-cli.
inline constexpr int ExitSuccess = 0;
// A field the command rejected, or a batch line it could not answer with a result.
inline constexpr int ExitBadInput = 1;
// The output could not be written (a reader that has gone away is not an error).
inline constexpr int ExitWriteError = 1;
// The batch input could not be read.
inline constexpr int ExitReadError = 1;
inline constexpr int ExitUsage = 2;

// Runs zelvanor-cli with the given arguments (without the program name). "--batch", "-h", "--help",
// "-V" and "--version" are modes and stand alone; the flags "-d" or "--differences", "-r" or
// "--rule", "-k" or "--known" and "--json" go with fields or "--batch": after each result its
// difference scheme, then its simpler rule (or the line that there is none), then the well-known
// sequences with its values as terms (or the line that there is none), and every answer as a JSON
// line. Short options combine ("-drk"); an argument is such a cluster only when every letter after
// its dash is one. Any other argument that starts with a dash and no number ("-x", "--jsn") is an
// unknown option, so "-5" and "-x1F" are field texts; every other argument, and every one after
// "--", gives field texts as a paste into the window does: one argument with a list ("1, 2, 4")
// gives one field a number. Nothing at all is a usage error. A failed write to Out is reported on
// Err ("Schreibfehler" and the reason, ExitWriteError), except a reader that has gone away, which
// ends the run quietly; so is a failed read of In in batch mode ("Lesefehler", ExitReadError),
// after the answers to the lines before it. Every text is German but the option names and the
// JSON keys, which scripts read.
int Run(std::span<const std::string_view> Args, std::istream& In, std::ostream& Out, std::ostream& Err);

}  // namespace ZelvanorCli
