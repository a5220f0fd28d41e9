#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and checks everything: the test suite (core, window,
# desktop files, package, memcheck), the fuzz targets for a bounded time, clang-format and
# clang-tidy, and last the whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
# ZELVANOR_FUZZ_SECONDS sets the time for each fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")"
fuzz_seconds=${ZELVANOR_FUZZ_SECONDS:-30}

scripts/install-deps.sh build gui checks

echo "== test suite"
cmake --preset dev
cmake --build --preset dev
ctest --preset dev

echo "== fuzzing, ${fuzz_seconds}s a target"
cmake --preset fuzz
cmake --build --preset fuzz
scripts/fuzz.sh build-fuzz "$fuzz_seconds"

echo "== format and clang-tidy"
scripts/lint.sh build build-fuzz

echo "== test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan
cmake --build --preset asan
ctest --preset asan
