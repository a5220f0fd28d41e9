#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and checks everything: the test suite (core, window on
# X11 and Wayland, desktop files, package, memcheck), the core suite again with the portable
# 128-bit integers, for 32-bit x86 Linux and for Windows x86_64 (each cross-built zelvanor-cli
# compared byte for byte with the native one), the window for Windows where Qt for Windows is in
# the cache (scripts/qt-windows.sh), the fuzz targets for a bounded time, clang-format
# and clang-tidy, and last the whole test suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
# ZELVANOR_FUZZ_SECONDS sets the time for each fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")"
fuzz_seconds=${ZELVANOR_FUZZ_SECONDS:-30}

scripts/install-deps.sh build gui checks wayland i386 windows

# The builds take every core (Ninja's default); the tests as many at a time, unless the caller
# says otherwise.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

echo "== test suite"
cmake --workflow --preset dev

# core_suite PRESET: configures, builds and tests one of the core-only trees, and says how long it took.
core_suite() {
  local start=$SECONDS
  cmake --workflow --preset "$1"
  echo "-- $1: $((SECONDS - start)) s"
}

echo "== core suite with the portable 128-bit integers"
core_suite portable

echo "== core suite and zelvanor-cli for 32-bit x86 Linux (under qemu-user where needed)"
core_suite i386

echo "== core suite and zelvanor-cli for Windows x86_64 (MinGW-w64, under Wine)"
core_suite mingw64

# The window for Windows needs Qt built for Windows, which takes most of an hour and is made once a
# machine by scripts/qt-windows.sh, never here.
echo "== the window for Windows x86_64 (MinGW-w64 against the cached Qt, under Wine)"
if qt_windows=$(scripts/qt-windows.sh --check); then
  ZELVANOR_QT_WINDOWS_PREFIX=$qt_windows core_suite mingw64-window
  scripts/windows-zip.sh build-mingw64-window
else
  echo "!! SKIPPED the window for Windows: no Qt for Windows in the cache; scripts/qt-windows.sh builds it once (most of an hour)"
fi

echo "== fuzzing, ${fuzz_seconds}s a target"
cmake --preset fuzz
cmake --build --preset fuzz
scripts/fuzz.sh build-fuzz "$fuzz_seconds"

echo "== format and clang-tidy"
scripts/lint.sh build build-fuzz

echo "== test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset asan
