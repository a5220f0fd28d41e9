#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program with every test function but the named ones, so that a new test function
# runs without being listed anywhere. A name that is no test function of the program is an error:
# a renamed test would otherwise run where it cannot pass, and the list would go stale unseen.
# Usage: scripts/qtest-without.sh TEST_PROGRAM [FUNCTION...]
set -euo pipefail
program=${1:?usage: qtest-without.sh TEST_PROGRAM [FUNCTION...]}
shift
# The listing needs no display; the offscreen platform is always there.
mapfile -t functions < <(QT_QPA_PLATFORM=offscreen "$program" -functions | sed -n 's/()$//p')
[[ ${#functions[@]} -gt 0 ]] || { echo "qtest-without: $program lists no test functions" >&2; exit 1; }
for name in "$@"; do
  [[ " ${functions[*]} " == *" $name "* ]] || { echo "qtest-without: $program has no test function '$name'" >&2; exit 1; }
done
run=()
for function in "${functions[@]}"; do
  [[ " $* " == *" $function "* ]] || run+=("$function")
done
[[ ${#run[@]} -gt 0 ]] || { echo "qtest-without: every test function is left out" >&2; exit 1; }
exec "$program" "${run[@]}"
