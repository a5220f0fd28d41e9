// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Status.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/ConsoleStreams.h"
#include "cli/Output.h"

namespace ZelvanorCli {

namespace {

// The failures a read or a write of the standard streams meets in practice, in German as every
// other text; the C library's words, in the C locale English, are for the rest.
struct TReason {
    int ErrorNumber;
    const char* Text;
};

constexpr std::array GermanReasons{
    TReason{ENOSPC, "Kein Platz mehr auf dem Datenträger"},
    TReason{EIO, "Ein-/Ausgabefehler"},
    TReason{EBADF, "Die Datei ist nicht (mehr) offen"},
    TReason{EISDIR, "Ist ein Ordner"},
    TReason{EACCES, "Keine Berechtigung"},
    TReason{EPERM, "Nicht erlaubt"},
    TReason{EROFS, "Der Datenträger ist schreibgeschützt"},
    TReason{EFBIG, "Die Datei ist zu groß"},
    TReason{EPIPE, "Der Leser hat die Pipe geschlossen"},
    TReason{EINVAL, "Ungültiges Argument"},
    TReason{ENXIO, "Kein solches Gerät"},
#ifdef EDQUOT
    TReason{EDQUOT, "Das Speicherkontingent ist erschöpft"},
#endif
};

}  // namespace

const char* SystemReason(int ErrorNumber, const char* Otherwise) {
    if (ErrorNumber == 0) {
        return Otherwise;
    }
    const auto* Found = std::find_if(GermanReasons.begin(), GermanReasons.end(),
                                     [ErrorNumber](const TReason& R) { return R.ErrorNumber == ErrorNumber; });
    return Found != GermanReasons.end() ? Found->Text : std::strerror(ErrorNumber);
}

int Finish(TOutput& Output, std::ostream& Err, int Status) {
    Output.Flush();
    if (!Output.Failed()) {
        return Status;
    }
    if (!ReaderHasGone(Output.Error())) {
        Err << "zelvanor-cli: Schreibfehler: " << SystemReason(Output.Error(), "Die Ausgabe lässt sich nicht schreiben")
            << '\n';
    }
    return ExitWriteError;
}

}  // namespace ZelvanorCli
