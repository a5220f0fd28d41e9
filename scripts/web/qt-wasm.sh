#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's qtbase for WebAssembly (Debian's Emscripten) from Debian's qt6-base source package,
# once a machine, into a cache outside the repository, and prints the install prefix as its last
# line. Static and single-threaded, as a page without special server headers needs; OpenGL stays on,
# as Qt 6.4 draws the browser's windows with WebGL. It takes about half an hour on four cores:
# start it early, in the background.
#
# Usage: scripts/web/qt-wasm.sh           builds the cache where it is missing, prints its prefix
#        scripts/web/qt-wasm.sh --check   prints the prefix if the cache is there, else exits 1
#
# The prefix holds what a build against it needs besides: emsdk/, the folder that Qt's CMake asks
# for in EMSDK, made over Debian's Emscripten. The wasm preset sets EMSDK, EMSDK_PYTHON and
# NODE_PATH from it.
# ZELVANOR_QT_WASM names the cache's folder (default: ~/.cache/zelvanor/qt-wasm). Each build gets a
# folder of its own there, named by what makes it: the source package, the configure options,
# Emscripten's, its compiler's and the host tools' versions. Nothing is written into the repository.
set -euo pipefail

name=qt-wasm
cache=${ZELVANOR_QT_WASM:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvanor/qt-wasm}
source "$(dirname "$0")/../qt-source.sh"
emscripten=/usr/share/emscripten

# Widgets, Print Support and Test with the browser's platform plugin, and the third-party libraries
# Qt bundles; nothing the window does not use.
options=(
  -xplatform wasm-emscripten -qt-host-path /usr -release -static
  -opensource -confirm-license -nomake examples -nomake tests
  -no-dbus -no-icu -no-pkg-config
  -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -qt-harfbuzz -qt-freetype
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
)

# Emscripten runs Debian's Python (the first one on PATH may start much slower) and node finds the
# JavaScript modules Debian installs for it (acorn, for the linker's last step).
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs

emscripten_version() {
  for tool in emcc wasm-opt clang-14 node; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh web)"
  done
  cat "$emscripten/emscripten-version.txt"
  wasm-opt --version
  clang-14 --version | head -n 1
}

what_makes_it() {
  printf '%s\n' "${options[@]}"
  emscripten_version
  host_tools_version
}
prefix=$(qt_prefix what_makes_it)

qt_begin "$prefix" "$@"
qt_need cmake ninja
echo "$name: building Qt $host_version for WebAssembly in $work (about half an hour)" >&2
qt_fetch_source

# Qt's CMake finds Emscripten as an emsdk installation lays it out: $EMSDK/.emscripten names the
# root below EMSDK, where emcc and the CMake platform files are. Debian's are linked in; its emcc
# wrapper takes the tool's name from the link it is called by.
emsdk=$work/stage$prefix/emsdk
mkdir -p "$emsdk/upstream/emscripten"
for entry in "$emscripten"/* "$emscripten"/.emscripten; do
  ln -s "$entry" "$emsdk/upstream/emscripten/${entry##*/}"
done
for tool in emcc em++ emar emranlib; do
  ln -s "$emscripten/wrapper" "$emsdk/upstream/emscripten/$tool"
done
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"

EMSDK=$emsdk qt_build_and_install "$prefix" "${options[@]}" -- -G Ninja \
  -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
# The notices of what the static page links in, shipped beside it.
qt_copy_notices "$prefix"
qt_finish "$prefix"
