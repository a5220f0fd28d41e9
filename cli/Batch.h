// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/Settings.h"

namespace ZelvanorCli {

// --batch: one calculation for each line of Streams.In, its answer on Streams.Out; what the reading
// of a line left out, joined or refused, and a line with too many fields, noted on Streams.Err with
// the line's number. Returns the exit status.
int RunBatch(const TStreams& Streams, const TSettings& Settings);

}  // namespace ZelvanorCli
