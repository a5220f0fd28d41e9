#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them; extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build gui bench
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVANOR_BENCH=ON -DZELVANOR_GUI=ON -DZELVANOR_TESTS=OFF
cmake --build build-bench -j2 --target bench_solve zelvanor-cli
build-bench/bench/bench_solve "$@"
