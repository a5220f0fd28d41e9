#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/check-layers.sh on the fixtures in wrong/ and fails unless it names exactly the
# include lines marked "// wrong:" there, by FILE:LINE, and none of those marked "// right:".
# Every include line of a fixture carries one of the two marks.
# Usage: tests/layers/expect-wrong.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: expect-wrong.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fixtures=$here/wrong
cd "$fixtures"

unmarked=$(grep -rn -E '^#include' --include='*.h' --include='*.cpp' . | grep -v -E '// (wrong|right): ' || true)
[[ -z $unmarked ]] || { echo "expect-wrong: include lines without a mark:" >&2; echo "$unmarked" >&2; exit 1; }
expected=$(grep -rn -E '^#include.*// wrong: ' --include='*.h' --include='*.cpp' . | cut -d: -f1,2 | sed 's|^\./||' | sort)

status=0
output=$("$here/../../scripts/check-layers.sh" "$build" "$fixtures" 2>&1) || status=$?
[[ $status -eq 1 ]] || { echo "expect-wrong: check-layers.sh exited with $status, not 1:" >&2; echo "$output" >&2; exit 1; }
named=$(grep -v '^check-layers: ' <<<"$output" | cut -d: -f1,2 | sort)
if [[ $named != "$expected" ]]; then
  echo "expect-wrong: check-layers.sh named other lines than the marks say (< marked, > named):" >&2
  diff <(echo "$expected") <(echo "$named") >&2 || true
  echo "$output" >&2
  exit 1
fi
echo "expect-wrong: check-layers.sh names the $(wc -l <<<"$expected") wrong includes and passes the controls"
