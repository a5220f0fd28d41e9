// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic sees nothing above it.
#include "calculator/Interpolation.h"
