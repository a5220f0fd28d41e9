// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every include line ends in "wrong:" when scripts/check-layers.sh must name it, and in "right:"
// when it is a control the check must let pass; tests/layers/expect-wrong.sh compares the two.
#pragma once

#include <QString>  // wrong: the command builds without Qt
#include <string>   // right: the standard library is everyone's

#include "calculator/window/TZelvanor2.h"  // wrong: the window is a layer above
#include "math/Math_u.h"                   // right: the layer below, public
