// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The interpolation calculator's window, the command behind it, Qt's texts in German, and how a
// window of its own is shown.

#include "calculator/Interpolation.h"
#include "calculator/window/GermanQt.h"
#include "calculator/window/TopLevel.h"
#include "calculator/window/main/TZelvanor2.h"
