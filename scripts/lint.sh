#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the project's own sources: clang-format (no change needed) and clang-tidy (no finding).
# Usage: scripts/lint.sh BUILD_DIR [FUZZ_BUILD_DIR]   (configured trees with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: lint.sh BUILD_DIR [FUZZ_BUILD_DIR]}
fuzz_build=${2:-}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files formatted"

# clang-tidy TREE UNIT...: each unit against the compile commands of the tree that builds it; a
# unit that was clean before, with the same sources, flags and checks, is not checked again.
tidy() {
  scripts/tidy.py "$@" || {
    echo "clang-tidy found problems" >&2
    exit 1
  }
}

# The benchmarks are left out, as their tree is configured only on demand, and so are the test of
# the Windows console and the window's Windows error codes, which only the Windows trees build, and
# the layers' fixtures, which must not compile, and the named sequences' table, which is data
# that its writer generates (and a test compares with the generators), and the page's probe,
# which only the wasm tree builds.
mapfile -t units < <(git ls-files '*.cpp' | grep -v -e '^bench/' -e '^tests/fuzz/' -e '^tests/layers/' -e '^tests/web/' \
  -e '^tests/cli/console_streams_test.cpp$' -e '^calculator/window/paper/FileErrorsWindows.cpp$' \
  -e '^calculator/known/KnownTableData.cpp$')
tidy "$build" "${units[@]}"
if [[ -n "$fuzz_build" ]]; then
  mapfile -t fuzz_units < <(git ls-files 'tests/fuzz/*.cpp')
  tidy "$fuzz_build" "${fuzz_units[@]}"
fi
echo "clang-tidy: no findings"
