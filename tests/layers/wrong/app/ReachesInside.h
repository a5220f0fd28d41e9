// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every include line ends in "wrong:" when scripts/check-layers.sh must name it, and in "right:"
// when it is a control the check must let pass; tests/layers/expect-wrong.sh compares the two.
#pragma once

#include <QWidget>                         // right: the window's program links Qt
#include "calculator/Interpolation.h"      // right: the programs link the command through their libraries
#include "calculator/window/TZelvanor2.h"  // right: zelvanor links the window
#include "cli/CommandLine.h"               // right: zelvanor-cli links the runner
#include "math/SolvePlan.h"                // wrong: private to math
#include "tests/RecordingHost.h"           // wrong: no layer's header
