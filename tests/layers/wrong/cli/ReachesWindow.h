// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every include line ends in "wrong:" when scripts/check-layers.sh must name it, and in "right:"
// when it is a control the check must let pass; tests/layers/expect-wrong.sh compares the two.
#pragma once

#include <QString>                         // wrong: the runner builds without Qt
#include "calculator/Interpolation.h"      // right: the command, which the runner links
#include "calculator/window/TZelvanor2.h"  // wrong: the window is the runner's sibling
#include "cli/LineReader.h"                // right: its own folder, private headers too
#include "math/Fraction.h"                 // right: the arithmetic, through the command
