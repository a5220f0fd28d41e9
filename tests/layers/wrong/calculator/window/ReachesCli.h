// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every include line ends in "wrong:" when scripts/check-layers.sh must name it, and in "right:"
// when it is a control the check must let pass; tests/layers/expect-wrong.sh compares the two.
#pragma once

#include <QWidget>              // right: the window links Qt
#include "calculator/Report.h"  // right: the command, which the window links
#include "cli/CommandLine.h"    // wrong: the runner is the window's sibling
