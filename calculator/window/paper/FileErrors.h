// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace Zelvanor2Impl1 {

// The German words for the causes, the same on every system.
namespace FileErrorReason {
inline constexpr const char* NoSpace = "Auf dem Datentr\u00e4ger ist kein Platz mehr frei.";
inline constexpr const char* NoPermission = "Sie haben keine Berechtigung, dort zu schreiben.";
inline constexpr const char* WriteProtected = "Der Datentr\u00e4ger ist schreibgesch\u00fctzt.";
inline constexpr const char* ReadOnlyFile = "Die Datei ist schreibgesch\u00fctzt.";
inline constexpr const char* NoFolder = "Den Ordner gibt es nicht.";
inline constexpr const char* FileInPath = "Ein Teil des Pfads ist eine Datei, kein Ordner.";
inline constexpr const char* NameTooLong = "Der Name ist zu lang.";
}  // namespace FileErrorReason

// A cause of a failed write that a user can do something about: the code the system reports it
// with, as Qt words it through qt_error_string, and the German words for it.
struct TKnownFileError {
    int Code;
    const char* Text;
};

// The causes by the system's own codes: errno's on POSIX systems, Windows' error codes on Windows,
// whose file functions Qt reports their errors by. The build picks the file for its system.
std::span<const TKnownFileError> KnownFileErrors();

// The system's code for why a write to the existing file at Path (in the system's encoding of
// file names) would fail, 0 where it would not. Windows gives 0: it reports a write-protected disk
// when the file is written, and a read-only file by its attribute, which Qt shows as the file's
// permissions.
int WriteRefusal(const char* Path);

}  // namespace Zelvanor2Impl1
