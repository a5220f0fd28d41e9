#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes LINES lines of input for zelvanor-cli --batch to standard output: eight and seven
# tab-separated fields in turn, full-range 32-bit values (the wide arithmetic) and on every
# SMALL_EVERY-th line small ones from -20 to 20 (the shortcut for small whole numbers); every 101st
# line has an empty third field and every 103rd a seventh that is no number. The same SEED gives
# the same lines.
# Usage: tests/scripts/batch-input.sh LINES [SEED] [SMALL_EVERY]   (defaults: seed 16, every third line small)
set -euo pipefail
lines=${1:?usage: batch-input.sh LINES [SEED] [SMALL_EVERY]}
awk -v lines="$lines" -v seed="${2:-16}" -v small_every="${3:-3}" 'BEGIN {
  srand(seed)
  for (l = 0; l < lines; ++l) {
    n = (l % 2 == 0) ? 8 : 7
    small = (l % small_every == 0)
    row = ""
    for (i = 0; i < n; ++i) {
      v = small ? int(rand() * 41) - 20 : int(rand() * 4294967296) - 2147483648
      if (l % 101 == 0 && i == 2) v = ""
      if (l % 103 == 0 && i == 6) v = v "x"
      row = row (i ? "\t" : "") v
    }
    print row
  }
}'
