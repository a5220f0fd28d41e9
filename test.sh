#!/usr/bin/env bash
# Installs what is missing, then builds and checks everything: the test suite (core, window,
# desktop files, package, memcheck), the fuzz targets for a bounded time, clang-format and
# clang-tidy, and last the whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# ZELVANOR_FUZZ_SECONDS sets the time for each fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")"
fuzz_seconds=${ZELVANOR_FUZZ_SECONDS:-30}

scripts/install-deps.sh build gui checks

echo "== test suite"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
ctest --test-dir build -j2 --output-on-failure

echo "== fuzzing, ${fuzz_seconds}s a target"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVANOR_FUZZ=ON -DZELVANOR_GUI=OFF -DZELVANOR_TESTS=OFF
cmake --build build-fuzz -j2
scripts/fuzz.sh build-fuzz "$fuzz_seconds"

echo "== format and clang-tidy"
scripts/lint.sh build build-fuzz

echo "== test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVANOR_SANITIZE=ON
cmake --build build-asan -j2
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan -j2 --output-on-failure
