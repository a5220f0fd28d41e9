#!/usr/bin/env bash
# Measures the window's start-up beside a bare Qt window in a virtual X display.
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}

scripts/install-deps.sh build gui bench display
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVANOR_BENCH=ON -DZELVANOR_GUI=ON -DZELVANOR_TESTS=OFF >/dev/null
cmake --build build-bench -j2 --target startup_bench

display=:96
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
build-bench/bench/startup_bench runs "$runs"
