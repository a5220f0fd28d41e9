// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The runner is the window's sibling.
#include "cli/CommandLine.h"
