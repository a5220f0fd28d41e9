#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs zelvanor-cli --batch under valgrind memcheck on a few thousand generated lines (full-range
# and small values, seven and eight fields, and some bad fields) and fails on any error or leak.
# ZELVANOR_VALGRIND names the valgrind to use (default: valgrind from PATH).
# Usage: tests/scripts/memcheck-batch.sh PATH_TO_ZELVANOR_CLI [LINES]
set -euo pipefail
cli=${1:?usage: memcheck-batch.sh PATH_TO_ZELVANOR_CLI [LINES]}
lines=${2:-3000}
valgrind=${ZELVANOR_VALGRIND:-valgrind}
memcheck=("$valgrind" --quiet --error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect,possible
          --errors-for-leak-kinds=definite,indirect,possible)

# A valgrind that cannot start exits 1 too, which the batch below would take for its bad lines:
# it has to run the tool once, with nothing to find, before its status means anything.
probe_status=0
probe=$("${memcheck[@]}" "$cli" --version 2>&1) || probe_status=$?
if [[ $probe_status -ne 0 || "$probe" != "zelvanor-cli "* ]]; then
  echo "valgrind does not start: '$valgrind' ran 'zelvanor-cli --version' with status $probe_status:" >&2
  echo "$probe" >&2
  exit 1
fi
input=$(mktemp)
trap 'rm -f "$input"' EXIT

"$(dirname "$0")/batch-input.sh" "$lines" 7 >"$input"

status=0
"${memcheck[@]}" "$cli" --batch <"$input" >/dev/null || status=$?
# Exit 1 only says that some generated lines were bad on purpose; 99 is a memcheck finding.
[[ $status -eq 0 || $status -eq 1 ]] || { echo "memcheck found errors (status $status)" >&2; exit 1; }
echo "memcheck clean over $lines lines"
