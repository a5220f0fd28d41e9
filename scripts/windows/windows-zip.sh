#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the zip for Windows users from a build of the mingw64-window preset, in that build folder,
# and prints its path: zelvanor.exe and zelvanor-cli.exe (stripped), a German README, the licence,
# and the notices of what the static Qt links in. It unpacks and runs from any folder.
# Usage: scripts/windows/windows-zip.sh [BUILD_DIR]   (default build-mingw64-window)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-mingw64-window}")
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
[[ -f $build/CMakeCache.txt ]] || { echo "windows-zip: $build is not a build folder" >&2; exit 1; }
version=$(cache_value CMAKE_PROJECT_VERSION)
qt_dir=$(cache_value Qt6_DIR)
[[ -n $qt_dir ]] || { echo "windows-zip: $build was not built against Qt" >&2; exit 1; }
notices=$(realpath "$qt_dir/../../..")/notices
for file in "$build/app/zelvanor.exe" "$build/app/zelvanor-cli.exe" "$notices"; do
  [[ -e $file ]] || { echo "windows-zip: $file is missing" >&2; exit 1; }
done

name=zelvanor-$version-windows-x86_64
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/$name/Lizenzen"
for program in zelvanor zelvanor-cli; do
  x86_64-w64-mingw32-strip -o "$stage/$name/$program.exe" "$build/app/$program.exe"
done
# Text files with Windows' line ends, which every editor there shows.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
# The README is UTF-8 with a byte order mark, by which Windows' editors know it.
{ printf '\xef\xbb\xbf'; sed "s/@VERSION@/$version/" app/windows/LIESMICH.txt; } | sed 's/$/\r/' >"$stage/$name/LIESMICH.txt"
crlf COPYING "$stage/$name/COPYING.txt"
crlf LICENSES/GPL-3.0-or-later.txt "$stage/$name/Lizenzen/Zelvanor-GPL-3.0-or-later.txt"
for notice in "$notices"/*; do
  crlf "$notice" "$stage/$name/Lizenzen/${notice##*/}"
done
# The same content gives the same zip: fixed times, names in order.
find "$stage/$name" -exec touch -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}" {} +
zip=$build/$name.zip
rm -f "$zip"
(cd "$stage" && find "$name" -type f | LC_ALL=C sort | cmake -E tar cf "$zip" --format=zip --files-from=/dev/stdin)
echo "$zip"
