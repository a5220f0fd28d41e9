// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"

#include <cerrno>
#include <ios>

namespace ZelvanorCli {

void TOutput::Flush() {
    Write();
    // Skipping the flush after a failure keeps the first failure's errno as the one Error reports.
    if (!FailedFlag && Out.flush().fail()) {
        Fail();
    }
}

void TOutput::Write() {
    if (!FailedFlag && !Text.empty()) {
        // Zeroed so that a short write the system gives no reason for leaves 0, which SystemReason
        // turns into its fallback text.
        errno = 0;
        const auto Size = static_cast<std::streamsize>(Text.size());
        if (Out.rdbuf()->sputn(Text.data(), Size) != Size) {
            Fail();
        }
    }
    // Cleared even after a failure, so collected text stops growing once writing has failed.
    Text.clear();
}

void TOutput::Fail() {
    FailedFlag = true;
    ErrorNumber = errno;
    Out.setstate(std::ios::badbit);
}

}  // namespace ZelvanorCli
