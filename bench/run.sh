#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in release mode and runs them; extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build gui bench
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_solve bench_rule zelvanor-cli floor_batch
build-bench/bench/bench_solve "$@"
build-bench/bench/bench_rule "$@"
