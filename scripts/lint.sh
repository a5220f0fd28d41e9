#!/usr/bin/env bash
# Checks the project's own sources: clang-format (no change needed) and clang-tidy (no finding).
# Usage: scripts/lint.sh BUILD_DIR [FUZZ_BUILD_DIR]   (configured trees with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: lint.sh BUILD_DIR [FUZZ_BUILD_DIR]}
fuzz_build=${2:-}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files formatted"

# Each translation unit against the compile commands of the tree that builds it; the benchmarks
# are left out, as their tree is configured only on demand.
mapfile -t units < <(git ls-files '*.cpp' | grep -v -e '^bench/' -e '^tests/fuzz/')
run-clang-tidy -p "$build" -j 2 -quiet "${units[@]}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2
  echo "clang-tidy found problems" >&2
  exit 1
}
if [[ -n "$fuzz_build" ]]; then
  mapfile -t fuzz_units < <(git ls-files 'tests/fuzz/*.cpp')
  run-clang-tidy -p "$fuzz_build" -j 2 -quiet "${fuzz_units[@]}" >"$fuzz_build/clang-tidy.log" 2>&1 || {
    grep -E 'warning:|error:' "$fuzz_build/clang-tidy.log" | sort -u >&2
    echo "clang-tidy found problems" >&2
    exit 1
  }
fi
echo "clang-tidy: no findings"
