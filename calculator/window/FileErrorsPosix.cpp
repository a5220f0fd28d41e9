// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cerrno>

#include "calculator/window/FileErrors.h"

namespace Zelvanor2Impl1 {

std::span<const TKnownFileError> KnownFileErrors() {
    static constexpr std::array<TKnownFileError, 7> Known{{
        {ENOSPC, "Auf dem Datentr\u00e4ger ist kein Platz mehr frei."},
        {EACCES, "Sie haben keine Berechtigung, dort zu schreiben."},
        {EPERM, "Sie haben keine Berechtigung, dort zu schreiben."},
        {EROFS, "Der Datentr\u00e4ger ist schreibgesch\u00fctzt."},
        {ENOENT, "Den Ordner gibt es nicht."},
        {ENOTDIR, "Ein Teil des Pfads ist eine Datei, kein Ordner."},
        {ENAMETOOLONG, "Der Name ist zu lang."},
    }};
    return Known;
}

}  // namespace Zelvanor2Impl1
