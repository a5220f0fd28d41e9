// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The interpolation calculator's window and the command behind it.

#include "calculator/Interpolation.h"
#include "calculator/window/TZelvanor2.h"
