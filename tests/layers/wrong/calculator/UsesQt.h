// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each include below crosses a layer the wrong way; scripts/check-layers.sh must name it.
#pragma once

#include <QString>
#include <string>

#include "calculator/window/TZelvanor2.h"
#include "math/Math_u.h"
