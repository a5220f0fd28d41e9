// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ConsoleStreams.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <cstdio>
#endif

namespace ZelvanorCli {

#ifdef _WIN32

TStandardStreams::TStandardStreams() {
    // In text mode the C runtime ends the input at a byte 0x1A and writes CR LF for each LF.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The texts are UTF-8; without a console there is no code page to set, and none to restore.
    PreviousCodePage = GetConsoleOutputCP();
    if (PreviousCodePage != 0) {
        SetConsoleOutputCP(CP_UTF8);
    }
}

TStandardStreams::~TStandardStreams() {
    if (PreviousCodePage != 0) {
        SetConsoleOutputCP(PreviousCodePage);
    }
}

std::vector<std::string> Utf8Arguments(int Argc, char** Argv) {
    int Count = 0;
    wchar_t** Wide = CommandLineToArgvW(GetCommandLineW(), &Count);
    if (Wide == nullptr) {
        return {Argv + std::min(Argc, 1), Argv + Argc};
    }
    std::vector<std::string> Arguments;
    for (int i = 1; i < Count; ++i) {
        const int Size = WideCharToMultiByte(CP_UTF8, 0, Wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string& Argument = Arguments.emplace_back(static_cast<std::size_t>(std::max(Size, 1)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, Wide[i], -1, Argument.data(), Size, nullptr, nullptr);
        Argument.pop_back();
    }
    LocalFree(static_cast<HLOCAL>(Wide));
    return Arguments;
}

bool ReaderHasGone(int ErrorNumber) {
    // A write to a pipe whose reader has closed it fails with ERROR_NO_DATA (ERROR_PIPE_NOT_CONNECTED
    // under Wine), which the C runtime reports as EINVAL, the only failure it reports so for a pipe.
    // A pipe already broken gives EPIPE.
    return ErrorNumber == EPIPE ||
           (ErrorNumber == EINVAL && GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_PIPE);
}

#else

// POSIX reports a closed pipe as EPIPE (once SIGPIPE does not end the program first).
bool ReaderHasGone(int ErrorNumber) { return ErrorNumber == EPIPE; }

std::vector<std::string> Utf8Arguments(int Argc, char** Argv) { return {Argv + std::min(Argc, 1), Argv + Argc}; }

#endif

}  // namespace ZelvanorCli
