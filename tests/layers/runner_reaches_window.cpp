// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window is the runner's sibling.
#include "calculator/window/main/TZelvanor2.h"
