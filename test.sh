#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and checks everything: the test suite (core, window on
# X11 and Wayland, desktop files, package, memcheck), the core suite again for 32-bit x86 Linux
# (on the portable 128-bit integers) and for Windows x86_64 (each cross-built zelvanor-cli
# compared byte for byte with the native one), with the window for Windows where Qt for Windows is
# in the cache (scripts/windows/qt-windows.sh) and its installer package tried under Wine, the
# fuzz targets for a bounded time, clang-format and clang-tidy, and last the whole test suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
# ZELVANOR_FUZZ_SECONDS sets the time for each fuzz target (default 30).
set -euo pipefail
cd "$(dirname "$0")"
fuzz_seconds=${ZELVANOR_FUZZ_SECONDS:-30}

# Each stage's time, printed at the end, also when a stage fails, so that a slow run shows where
# its time went.
stage_names=()
stage_times=()
stage_name=""
stage_start=$SECONDS
end_stage() {
  if [[ -n $stage_name ]]; then
    stage_names+=("$stage_name")
    stage_times+=($((SECONDS - stage_start)))
  fi
}
# stage NAME: ends the stage before and starts the next.
stage() {
  end_stage
  stage_name=$1
  stage_start=$SECONDS
  echo "== $1"
}
print_stage_times() {
  end_stage
  echo "== stage times"
  local i
  for i in "${!stage_names[@]}"; do
    printf '%6d s  %s\n' "${stage_times[$i]}" "${stage_names[$i]}"
  done
  printf '%6d s  in all\n' "$SECONDS"
}
trap print_stage_times EXIT

stage "installing what is missing"
scripts/install-deps.sh build gui checks wayland i386 windows web

# The builds take every core (Ninja's default); the tests as many at a time, unless the caller
# says otherwise.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# A compiler cache, where ccache is installed, keeps what earlier runs compiled, in its own folder
# outside the repository; paths below the clone count as relative, so that another clone of the
# same sources finds them too. Without ccache every tree is compiled afresh.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
  echo "compiler cache: $(ccache --get-config cache_dir)"
fi

stage "test suite"
cmake --workflow --preset dev

# The portable 128-bit integers, which compilers without __int128 use, are compared with the
# compiler's own in the test suite, and the 32-bit tree runs the whole core suite on them.
stage "core suite and zelvanor-cli for 32-bit x86 Linux, on the portable 128-bit integers (under qemu-user where needed)"
cmake --workflow --preset i386

# The window for Windows needs Qt built for Windows, which takes most of an hour and is made once a
# machine by scripts/windows/qt-windows.sh, never here. With it, one Windows tree builds and tests
# everything; without it, the core and zelvanor-cli alone.
if qt_windows=$(scripts/windows/qt-windows.sh --check); then
  stage "the window, the core suite and zelvanor-cli for Windows x86_64 (MinGW-w64 against the cached Qt, under Wine)"
  ZELVANOR_QT_WINDOWS_PREFIX=$qt_windows cmake --workflow --preset mingw64-window
  scripts/windows/windows-zip.sh build-mingw64-window
  tests/scripts/check-msi.sh "$(scripts/windows/windows-msi.sh build-mingw64-window)"
else
  stage "core suite and zelvanor-cli for Windows x86_64 (MinGW-w64, under Wine)"
  cmake --workflow --preset mingw64
  echo "!! SKIPPED the window for Windows: no Qt for Windows in the cache; scripts/windows/qt-windows.sh builds it once (most of an hour)"
fi

# The page needs Qt for WebAssembly, which takes most of an hour and is made once a machine by
# scripts/web/qt-wasm.sh, never here.
if qt_wasm=$(scripts/web/qt-wasm.sh --check); then
  stage "the window as a web page, zelvanor-cli and the core suite for WebAssembly (node, headless Chromium)"
  ZELVANOR_QT_WASM_PREFIX=$qt_wasm cmake --workflow --preset wasm
else
  echo "!! SKIPPED the web page: no Qt for WebAssembly in the cache; scripts/web/qt-wasm.sh builds it once (about half an hour)"
fi

stage "fuzzing, ${fuzz_seconds}s a target"
cmake --preset fuzz
cmake --build --preset fuzz
scripts/fuzz.sh build-fuzz "$fuzz_seconds"

stage "format and clang-tidy"
scripts/lint.sh build build-fuzz

stage "test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --workflow --preset asan
