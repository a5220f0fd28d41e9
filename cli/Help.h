// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "cli/Settings.h"

namespace ZelvanorCli {

// The usage lines, with the flags from the option table.
std::string Usage();

// --help: what the program does, every flag's lines, the rules of the arguments and the usage.
int PrintHelp(const TStreams& Streams, const TSettings& Settings);

// --version.
int PrintVersion(const TStreams& Streams, const TSettings& Settings);

}  // namespace ZelvanorCli
