// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace Zelvanor2Impl1 {

// A cause of a failed write that a user can do something about: the code the system reports it
// with, as Qt words it through qt_error_string, and the German words for it.
struct TKnownFileError {
    int Code;
    const char* Text;
};

// The causes by the system's own codes: errno's on POSIX systems, Windows' error codes on Windows,
// whose file functions Qt reports their errors by. The build picks the file for its system.
std::span<const TKnownFileError> KnownFileErrors();

}  // namespace Zelvanor2Impl1
