// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace ZelvanorCli {

// Collects output and hands it to the stream in large pieces; remembers the first failure, with
// the system's reason for it.
class TOutput {
public:
    explicit TOutput(std::ostream& Out) : Out(Out) { Text.reserve(Capacity); }

    // What has been collected and not written yet; the callers append to it.
    std::string Text;

    // Writes what has been collected once there is plenty of it.
    void Drain() {
        if (Text.size() >= Capacity) {
            Write();
        }
    }

    // Writes everything and flushes the stream, so that a reader waiting for it gets it now.
    void Flush();

    [[nodiscard]] bool Failed() const { return FailedFlag; }
    // The errno of the first failure, 0 where the stream gave none.
    [[nodiscard]] int Error() const { return ErrorNumber; }

private:
    static constexpr std::size_t Capacity = std::size_t{1} << 16;

    void Write();
    void Fail();

    std::ostream& Out;
    bool FailedFlag = false;
    int ErrorNumber = 0;
};

}  // namespace ZelvanorCli
