#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for the given number of seconds, starting from its seed corpus, and fails
# on any finding (the crashing input is left as crash-* in the current folder).
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS]      e.g. scripts/fuzz.sh build-fuzz 3600 for a long run
set -euo pipefail
build=${1:?usage: fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

for target in strtoint command rule known batch number_list; do
  work=$(mktemp -d)
  echo "fuzzing $target for ${seconds}s"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$work" "$source_dir/tests/fuzz/corpus/$target" 2>"$work.log" || {
    tail -n 40 "$work.log" >&2
    echo "fuzz_$target found a problem" >&2
    exit 1
  }
  grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added' "$work.log" | sed "s/^/  $target: /"
  rm -rf "$work" "$work.log"
done
