// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <array>
#include <cerrno>

#include "calculator/window/paper/FileErrors.h"

namespace Zelvanor2Impl1 {

std::span<const TKnownFileError> KnownFileErrors() {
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

// The check Qt makes before it replaces a file, with the reason it keeps to itself: EROFS on a
// read-only mount, EACCES for a file the user may not write.
int WriteRefusal(const char* Path) { return access(Path, W_OK) == 0 ? 0 : errno; }

}  // namespace Zelvanor2Impl1
