#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real zelvanor-cli on real streams: a reader that closes the pipe early ends it quietly, and
# a full disk (/dev/full) is reported with exit status 1, as an input that cannot be read is (a
# closed one, a folder). A terminal that has gone away is left to the unit tests' failing input:
# Linux ends a read on it with EIO or with end of input, depending on whether the read was waiting
# when the other side closed.
# Usage: tests/scripts/cli-streams.sh [RUNNER...] PATH_TO_ZELVANOR_CLI   (a runner such as Wine's first)
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: cli-streams.sh [RUNNER...] PATH_TO_ZELVANOR_CLI" >&2; exit 2; }
cli=("$@")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Small values only: the input has to be large, not slow to answer.
"$(dirname "$0")/batch-input.sh" 200000 16 1 >"$scratch/big"
status=0
"${cli[@]}" --batch <"$scratch/big" 2>"$scratch/err" | head -n 2 >"$scratch/out" || status=$?
[[ $(wc -l <"$scratch/out") -eq 2 ]] || { echo "head did not get its two lines" >&2; exit 1; }
[[ ! -s "$scratch/err" ]] || { echo "a closed pipe was not quiet:" >&2; cat "$scratch/err" >&2; exit 1; }

for args in "1 2 4 8 10 20 40" "--batch" "--help"; do
  status=0
  # shellcheck disable=SC2086
  "${cli[@]}" $args <"$scratch/big" >/dev/full 2>"$scratch/err" || status=$?
  [[ $status -eq 1 ]] || { echo "zelvanor-cli $args >/dev/full exited with $status" >&2; exit 1; }
  grep -qx 'zelvanor-cli: Schreibfehler: Kein Platz mehr auf dem Datenträger' "$scratch/err" || {
    echo "zelvanor-cli $args >/dev/full said:" >&2
    cat "$scratch/err" >&2
    exit 1
  }
done

# read_error_is WHAT REASON EXPECTED_OUT: the last run's status 1 and its output EXPECTED_OUT, and
# its standard error the one line of a read error with REASON.
read_error_is() {
  [[ $status -eq 1 ]] || { echo "$1: exit status $status" >&2; exit 1; }
  [[ $(cat "$scratch/out") == "$3" ]] || { echo "$1: the output was:" >&2; cat "$scratch/out" >&2; exit 1; }
  [[ $(cat "$scratch/err") == "zelvanor-cli: Lesefehler: $2" ]] || {
    echo "$1 said:" >&2
    cat "$scratch/err" >&2
    exit 1
  }
}

# A folder is POSIX's own; Windows is not asked for these.
if [[ ${#cli[@]} -eq 1 ]]; then
  status=0
  "${cli[@]}" --batch <&- >"$scratch/out" 2>"$scratch/err" || status=$?
  read_error_is "a closed input" "Die Datei ist nicht (mehr) offen" ""
  status=0
  "${cli[@]}" --batch </ >"$scratch/out" 2>"$scratch/err" || status=$?
  read_error_is "a folder as input" "Ist ein Ordner" ""
fi
echo "closed pipe, full disk and failed reads handled"
