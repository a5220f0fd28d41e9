// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/ConsoleStreams.h"

// Keeps the console streams set up for the whole run, converts the arguments with Utf8Arguments
// and returns Run's status on the standard streams.
int main(int argc, char** argv) {
    [[maybe_unused]] const ZelvanorCli::TStandardStreams Streams;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> Arguments = ZelvanorCli::Utf8Arguments(argc, argv);
    // The views point into Arguments, which stays alive until Run returns.
    const std::vector<std::string_view> Args(Arguments.begin(), Arguments.end());
    return ZelvanorCli::Run(Args, std::cin, std::cout, std::cerr);
}
