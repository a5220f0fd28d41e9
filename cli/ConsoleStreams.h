// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// What the standard streams need so that zelvanor-cli reads and writes the same bytes on every
// platform.

namespace ZelvanorCli {

// For its lifetime the standard streams carry bytes unchanged (no end of input at a byte 0x1A,
// no CR before each line break) and a console shows the output as UTF-8; the console's previous
// code page comes back at the end. Create it before any input or output. Nothing to do on POSIX.
class TStandardStreams {
public:
    TStandardStreams(const TStandardStreams&) = delete;
    TStandardStreams& operator=(const TStandardStreams&) = delete;
#ifdef _WIN32
    TStandardStreams();
    ~TStandardStreams();

private:
    unsigned PreviousCodePage = 0;
#else
    TStandardStreams() = default;
#endif
};

// True when a write failed with this errno value because the reader has gone (it closed the
// pipe), which ends the program quietly instead of being reported.
bool ReaderHasGone(int ErrorNumber);

// The program's arguments after its name, in UTF-8. POSIX passes them so; Windows passes main its
// arguments in the ANSI code page, which lacks the minus sign U+2212 and most other characters,
// so there they come from the wide command line.
std::vector<std::string> Utf8Arguments(int Argc, char** Argv);

}  // namespace ZelvanorCli
