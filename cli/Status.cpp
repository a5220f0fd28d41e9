// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Status.h"

#include <cstring>
#include <ostream>

#include "cli/CommandLine.h"
#include "cli/ConsoleStreams.h"
#include "cli/Output.h"

namespace ZelvanorCli {

const char* SystemReason(int ErrorNumber, const char* Otherwise) {
    return ErrorNumber != 0 ? std::strerror(ErrorNumber) : Otherwise;
}

int Finish(TOutput& Output, std::ostream& Err, int Status) {
    Output.Flush();
    if (!Output.Failed()) {
        return Status;
    }
    if (!ReaderHasGone(Output.Error())) {
        Err << "zelvanor-cli: write error: " << SystemReason(Output.Error(), "the output cannot be written") << '\n';
    }
    return ExitWriteError;
}

}  // namespace ZelvanorCli
