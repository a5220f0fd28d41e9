// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cerrno>

#include "calculator/window/FileErrors.h"

namespace Zelvanor2Impl1 {

std::span<const TKnownFileError> KnownFileErrors() {
    // The table lives in static storage for the whole run, so the span returned stays valid.
    // EACCES and EPERM share one reason, and ReplaceRefusal takes the first entry whose code
    // matches.
    static constexpr std::array<TKnownFileError, 7> Known{{
        {ENOSPC, FileErrorReason::NoSpace},
        {EACCES, FileErrorReason::NoPermission},
        {EPERM, FileErrorReason::NoPermission},
        {EROFS, FileErrorReason::WriteProtected},
        {ENOENT, FileErrorReason::NoFolder},
        {ENOTDIR, FileErrorReason::FileInPath},
        {ENAMETOOLONG, FileErrorReason::NameTooLong},
    }};
    return Known;
}

}  // namespace Zelvanor2Impl1
