// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

namespace ZelvanorCli {

class TOutput;

// The German words for an errno value (the C library's for a rare one), or Otherwise for 0.
const char* SystemReason(int ErrorNumber, const char* Otherwise);

// The exit status after the output has been written out: Status, or ExitWriteError when the
// output failed. A reader that has gone away (a closed pipe) ends the program quietly, as other
// tools do; any other failure is reported on Err.
int Finish(TOutput& Output, std::ostream& Err, int Status);

}  // namespace ZelvanorCli
