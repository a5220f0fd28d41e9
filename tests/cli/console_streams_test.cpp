// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows only: the standard streams in binary mode, and a console showing UTF-8, for as long as
// zelvanor-cli runs. It needs a console, so it runs on a terminal of its own, apart from core_tests.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/ConsoleStreams.h"

namespace {

// The mode a stream had, read by setting it to text mode.
int ModeOf(std::FILE* Stream) { return _setmode(_fileno(Stream), _O_TEXT); }

TEST(StandardStreams, AreBinarySoNoByteIsTakenOrAdded) {
    for (std::FILE* Stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(Stream), _O_TEXT);
    }
    const ZelvanorCli::TStandardStreams Streams;
    EXPECT_EQ(ModeOf(stdin), _O_BINARY);
    EXPECT_EQ(ModeOf(stdout), _O_BINARY);
    EXPECT_EQ(ModeOf(stderr), _O_BINARY);
}

TEST(StandardStreams, ConsoleShowsUtf8AndGetsItsCodePageBack) {
    ASSERT_NE(GetConsoleOutputCP(), 0U) << "no console: run this on a terminal";
    constexpr unsigned WesternEurope = 850;
    ASSERT_TRUE(SetConsoleOutputCP(WesternEurope));
    {
        const ZelvanorCli::TStandardStreams Streams;
        EXPECT_EQ(GetConsoleOutputCP(), static_cast<unsigned>(CP_UTF8));
    }
    EXPECT_EQ(GetConsoleOutputCP(), WesternEurope);
}

}  // namespace
