// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>

#include "calculator/window/paper/FileErrors.h"

namespace Zelvanor2Impl1 {

namespace {

// Windows' codes (winerror.h), named here so that the window needs no Windows header.
constexpr int ErrorAccessDenied = 5;       // ERROR_ACCESS_DENIED
constexpr int ErrorPathNotFound = 3;       // ERROR_PATH_NOT_FOUND, also for a file in the path
constexpr int ErrorWriteProtect = 19;      // ERROR_WRITE_PROTECT
constexpr int ErrorHandleDiskFull = 39;    // ERROR_HANDLE_DISK_FULL
constexpr int ErrorDiskFull = 112;         // ERROR_DISK_FULL
constexpr int ErrorFilenameTooLong = 206;  // ERROR_FILENAME_EXCED_RANGE

}  // namespace

std::span<const TKnownFileError> KnownFileErrors() {
    static constexpr std::array<TKnownFileError, 6> Known{{
        {ErrorDiskFull, FileErrorReason::NoSpace},
        {ErrorHandleDiskFull, FileErrorReason::NoSpace},
        {ErrorAccessDenied, FileErrorReason::NoPermission},
        {ErrorWriteProtect, FileErrorReason::WriteProtected},
        {ErrorPathNotFound, FileErrorReason::NoFolder},
        {ErrorFilenameTooLong, FileErrorReason::NameTooLong},
    }};
    return Known;
}

int WriteRefusal(const char* /*Path*/) { return 0; }

}  // namespace Zelvanor2Impl1
