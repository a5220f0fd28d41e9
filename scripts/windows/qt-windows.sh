#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's qtbase for Windows x86_64 (MinGW-w64) from Debian's qt6-base source package, once a
# machine, into a cache outside the repository, and prints the install prefix as its last line.
# The build is static with the static runtime, so that zelvanor.exe is one file that needs only
# Windows' own DLLs. It takes most of an hour on two cores: start it early, in the background.
#
# Usage: scripts/windows/qt-windows.sh           builds the cache where it is missing, prints its prefix
#        scripts/windows/qt-windows.sh --check   prints the prefix if the cache is there, else exits 1
#
# ZELVANOR_QT_WINDOWS names the cache's folder (default: ~/.cache/zelvanor/qt-windows). Each build
# gets a folder of its own there, named by what makes it: the source package, the configure options,
# the compiler's and the host tools' versions. Nothing is written into the repository.
set -euo pipefail

name=qt-windows
cache=${ZELVANOR_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvanor/qt-windows}
source "$(dirname "$0")/../qt-source.sh"
mingw_root=/usr/x86_64-w64-mingw32
cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix
rc=x86_64-w64-mingw32-windres

# Widgets, Print Support and Test with the windows and offscreen platform plugins, and the third-party
# libraries Qt bundles; nothing the window does not use. Debian's tarball has no wintab, hence no
# tablet support.
options=(
  -xplatform win32-g++ -qt-host-path /usr -release -static -static-runtime
  -opensource -confirm-license -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-pkg-config
  -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -qt-harfbuzz -qt-freetype
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
  -no-feature-tabletevent -no-feature-vulkan
)

compiler_version() {
  local tool=$1
  command -v "$tool" >/dev/null || fail "$tool is missing (package g++-mingw-w64-x86-64-posix)"
  "$tool" -dumpfullversion
  dpkg-query -W -f '${Version}\n' g++-mingw-w64-x86-64-posix 2>/dev/null || true
}

what_makes_it() {
  printf '%s\n' "${options[@]}"
  compiler_version "$cxx"
  host_tools_version
}
prefix=$(qt_prefix what_makes_it)

qt_begin "$prefix" "$@"
qt_need cmake ninja "$cc" "$rc"
echo "$name: building Qt $host_version for Windows in $work (most of an hour)" >&2
qt_fetch_source

# Not cmake/mingw-w64-x86_64.cmake: that one runs the programs it builds under Wine and links them
# statically, which Qt's configure tests must not do; qt.toolchain.cmake names this file by its
# absolute path, so it lives in the prefix.
toolchain=$prefix/mingw-w64-x86_64.cmake
mkdir -p "$work/stage$prefix"
cat >"$work/stage$toolchain" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER $rc)
set(CMAKE_FIND_ROOT_PATH $mingw_root)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# The configure step sees the toolchain at its staging path; the installed files name the final one.
qt_build_and_install "$prefix" "${options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/stage$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
# The notices of what a static program links in, for the Windows zip.
qt_copy_notices "$prefix"
qt_finish "$prefix"
