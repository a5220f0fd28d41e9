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

package=qt6-base
debian_version=6.4.2+dfsg-10
# The .dsc's SHA-256; it lists the tarball's, which is checked in turn, so a different download is
# refused.
dsc_sha256=1b4b5c8610a553d4211fa81e268b1a3b0a6339ae5444fdb7e60d7616da651970
host_version=6.4.2
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake
mingw_root=/usr/x86_64-w64-mingw32
cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix
rc=x86_64-w64-mingw32-windres
cache=${ZELVANOR_QT_WINDOWS:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvanor/qt-windows}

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

fail() {
  echo "qt-windows: $*" >&2
  exit 1
}

compiler_version() {
  local tool=$1
  command -v "$tool" >/dev/null || fail "$tool is missing (package g++-mingw-w64-x86-64-posix)"
  "$tool" -dumpfullversion
  dpkg-query -W -f '${Version}\n' g++-mingw-w64-x86-64-posix 2>/dev/null || true
}

host_tools_version() {
  [[ -x /usr/lib/qt6/libexec/moc ]] || fail "Qt's host tools are missing (package qt6-base-dev-tools)"
  local version
  version=$(/usr/lib/qt6/libexec/moc -v)
  echo "$version"
  [[ $version == "moc $host_version" ]] || fail "the host tools are not Qt $host_version"
}

key=$( {
  echo "$package $debian_version $dsc_sha256"
  printf '%s\n' "${options[@]}"
  compiler_version "$cxx"
  host_tools_version
} | sha256sum | cut -c1-16)
prefix=$cache/$host_version-$key

if [[ ${1:-} == --check ]]; then
  [[ -f $prefix/lib/cmake/Qt6/qt.toolchain.cmake ]] || exit 1
  echo "$prefix"
  exit 0
fi
[[ $# -eq 0 ]] || { echo "usage: qt-windows.sh [--check]" >&2; exit 2; }

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [[ -f $prefix/lib/cmake/Qt6/qt.toolchain.cmake ]]; then
  echo "$prefix"
  exit 0
fi
for tool in cmake ninja "$cc" "$rc" apt-get; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

work=$(mktemp -d "$cache/.build-XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "qt-windows: building Qt $host_version for Windows in $work (most of an hour)" >&2

# The source comes through a private deb-src list made from the machine's own Debian sources, so
# the system's apt state is left as it is.
mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/download"
for sources in /etc/apt/sources.list.d/*.sources; do
  [[ -e $sources ]] || continue
  grep -q debian-archive-keyring "$sources" || continue
  sed 's/^Types:.*/Types: deb-src/' "$sources" >"$work/apt/parts/${sources##*/}"
done
if [[ -f /etc/apt/sources.list ]]; then
  sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/parts/list.list"
fi
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/parts"
  -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update >&2
(cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "$package=$debian_version" >&2)

dsc=$work/download/${package}_$debian_version.dsc
echo "$dsc_sha256  $dsc" | sha256sum --check --quiet || fail "the .dsc is not the expected one"
# Every file the .dsc lists must have the checksum it gives.
sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | while read -r sum _ name; do
  echo "$sum  $work/download/$name" | sha256sum --check --quiet || fail "$name does not match the .dsc"
done
orig=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/{s/^ [0-9a-f]* [0-9]* \(.*\.orig\.tar\..*\)/\1/p}' "$dsc")
mkdir "$work/source"
tar -xf "$work/download/$orig" -C "$work/source" --strip-components=1

# Not cmake/mingw-w64-x86_64.cmake: that one runs the programs it builds under Wine and links them
# statically, which Qt's configure tests must not do; qt.toolchain.cmake names this file by its
# absolute path, so it lives in the prefix.
mkdir -p "$work/stage$prefix"
toolchain=$prefix/mingw-w64-x86_64.cmake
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

mkdir "$work/build"
cd "$work/build"
"$work/source/configure" -prefix "$prefix" "${options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$work/stage$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >&2
cmake --build . --parallel >&2
DESTDIR=$work/stage cmake --install . >&2
# The configure step saw the toolchain at its staging path; the installed files name the final one.
grep -rlIF "$work/stage" "$work/stage$prefix" | while read -r file; do
  sed -i "s|$work/stage||g" "$file"
done

# The notices of what a static program links in, for the Windows zip.
notices=$work/stage$prefix/notices
mkdir -p "$notices"
cp "$work/source/LICENSES/"{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only,Qt-GPL-exception-1.0}.txt "$notices/"
cp "$work/source/src/3rdparty/freetype/docs/FTL.TXT" "$notices/FreeType-FTL.txt"
cp "$work/source/src/3rdparty/zlib/LICENSE" "$notices/zlib.txt"
cp "$work/source/src/3rdparty/pcre2/LICENCE" "$notices/PCRE2.txt"
cp "$work/source/src/3rdparty/pcre2/LICENCE-SLJIT" "$notices/PCRE2-SLJIT.txt"
cp "$work/source/src/3rdparty/libpng/LICENSE" "$notices/libpng.txt"
cp "$work/source/src/3rdparty/harfbuzz-ng/COPYING" "$notices/HarfBuzz.txt"

# Moved into place whole: a prefix that exists is complete.
mv "$work/stage$prefix" "$prefix"
echo "qt-windows: done" >&2
echo "$prefix"
