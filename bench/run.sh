#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in release mode and runs them; extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build gui bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_solve bench_rule bench_known zelvanor-cli floor_batch
build-bench/bench/bench_solve "$@"
build-bench/bench/bench_rule "$@"
build-bench/bench/bench_known "$@"

# The rule search beside the calculation it accompanies, end to end: zelvanor-cli -r --batch and
# zelvanor-cli --batch on the same full-range lines (no small ones after the first), the best of
# three wall times each, the runs taking turns so that none always runs on a warmer machine; and
# the same for zelvanor-cli -r -k --batch, the rule and the well-known sequences.
cli=build-bench/app/zelvanor-cli
lines=200000
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tests/scripts/batch-input.sh "$lines" 16 "$((lines + 1))" >"$scratch/input"

# seconds_of OUTPUT ARG...: the wall time of one run; the input's bad lines make its status 1.
seconds_of() {
  local output=$1 start end status=0
  shift
  start=$EPOCHREALTIME
  "$cli" "$@" <"$scratch/input" >"$output" || status=$?
  end=$EPOCHREALTIME
  if [[ $status -gt 1 ]]; then
    echo "zelvanor-cli $* ended with status $status" >&2
    return 1
  fi
  awk -v start="$start" -v end="$end" 'BEGIN { printf "%.6f\n", end - start }'
}

# Both runs must give the same answers, and -r one rule line or no-rule line after each result.
seconds_of "$scratch/plain.out" --batch >/dev/null
seconds_of "$scratch/rule.out" -r --batch >/dev/null
rule_lines='^(Einfachere Regel: |Kurz: |Nach dieser Regel geht es weiter mit |Geschlossene Form: |Keine einfachere Regel gefunden\.$|Bis auf F\()'
# grep -c ends with status 1 when it counts none.
results=$(grep -c '^Ergebnis:$' "$scratch/plain.out" || true)
answers=$(grep -cE '^(Einfachere Regel: |Keine einfachere Regel gefunden\.$)' "$scratch/rule.out" || true)
if ! grep -vE "$rule_lines" "$scratch/rule.out" | cmp -s - "$scratch/plain.out" || [[ $answers -ne $results ]]; then
  echo "zelvanor-cli -r --batch does not answer as --batch with a rule answer after each result" >&2
  exit 1
fi
# -r -k: the answers of -r, and after each result one known-sequence line or the line of none.
seconds_of "$scratch/known.out" -r -k --batch >/dev/null
known_lines='^(Bekannte Folge(, verwandelt)?: |Weiter mit |Keine bekannte Folge gefunden\.$)'
known_answers=$(grep -cE '^(Bekannte Folge(, verwandelt)?: |Keine bekannte Folge gefunden\.$)' "$scratch/known.out" || true)
if ! grep -vE "$known_lines" "$scratch/known.out" | cmp -s - "$scratch/rule.out" || [[ $known_answers -lt $results ]]; then
  echo "zelvanor-cli -r -k --batch does not answer as -r --batch with the known sequences after each result" >&2
  exit 1
fi

# smaller A B: the smaller of two times, B empty before the first.
smaller() { awk -v a="$1" -v b="${2:-$1}" 'BEGIN { print (a < b ? a : b) }'; }
plain_best=""
rule_best=""
known_best=""
for turn in 1 2 3; do
  order=(plain rule known)
  [[ $((turn % 2)) -eq 1 ]] || order=(known rule plain)
  for run in "${order[@]}"; do
    if [[ $run == plain ]]; then
      seconds=$(seconds_of /dev/null --batch)
      plain_best=$(smaller "$seconds" "$plain_best")
    elif [[ $run == rule ]]; then
      seconds=$(seconds_of /dev/null -r --batch)
      rule_best=$(smaller "$seconds" "$rule_best")
    else
      seconds=$(seconds_of /dev/null -r -k --batch)
      known_best=$(smaller "$seconds" "$known_best")
    fi
  done
done
awk -v lines="$lines" -v plain="$plain_best" -v rule="$rule_best" -v known="$known_best" \
  -v found="$(grep -c '^Einfachere Regel: ' "$scratch/rule.out")" \
  -v named="$(grep -c '^Bekannte Folge: ' "$scratch/known.out")" 'BEGIN {
  printf "zelvanor-cli --batch        %d full-range lines: %.3f s (best of 3)\n", lines, plain
  printf "zelvanor-cli -r --batch     %d full-range lines: %.3f s (best of 3), %d with a rule\n", lines, rule, found
  printf "zelvanor-cli -r -k --batch  %d full-range lines: %.3f s (best of 3), %d known sequences named\n", lines, known, named
  printf "ratio -r / plain: %.2f (the goal: at most 4)\n", rule / plain
  printf "ratio -r -k / plain: %.2f (the goal: at most 5)\n", known / plain
}'
