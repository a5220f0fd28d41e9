// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

#include "calculator/Analysis.h"

namespace ZelvanorCli {

enum class TFormat { Text, Json };

// What the flags among the arguments ask of a run.
struct TSettings {
    Zelvanor2Impl1::TSections Sections;
    TFormat Format = TFormat::Text;
};

// The streams a run works on.
struct TStreams {
    std::istream& In;
    std::ostream& Out;
    std::ostream& Err;
};

}  // namespace ZelvanorCli
