#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target for the given number of seconds, starting from its seed corpus, and fails
# on any finding (the crashing input is left as crash-* in the current folder). The targets run
# side by side, as many at a time as there are cores, each on one core for its whole time.
# Usage: scripts/fuzz.sh BUILD_DIR [SECONDS]      e.g. scripts/fuzz.sh build-fuzz 3600 for a long run
set -euo pipefail
build=${1:?usage: fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
targets=(strtoint command rule known near batch number_list arguments)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# fuzz TARGET: one target's run; its log is $scratch/TARGET.log.
fuzz() {
  mkdir "$scratch/$1"
  "$build/tests/fuzz/fuzz_$1" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch/$1" "$source_dir/tests/fuzz/corpus/$1" 2>"$scratch/$1.log"
}

echo "fuzzing ${targets[*]} for ${seconds}s each, $(nproc) at a time"
declare -A running=()
failed=()
# reap: waits for one run to end and notes it if it failed.
reap() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  [[ $status -eq 0 ]] || failed+=("${running[$pid]}")
  unset "running[$pid]"
}
for target in "${targets[@]}"; do
  while [[ ${#running[@]} -ge $(nproc) ]]; do
    reap
  done
  fuzz "$target" &
  running[$!]=$target
done
while [[ ${#running[@]} -gt 0 ]]; do
  reap
done

for target in "${targets[@]}"; do
  grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added' \
    "$scratch/$target.log" | sed "s/^/  $target: /" || true
done
for target in "${failed[@]}"; do
  tail -n 40 "$scratch/$target.log" >&2
  echo "fuzz_$target found a problem" >&2
done
[[ ${#failed[@]} -eq 0 ]]
