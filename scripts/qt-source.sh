# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build Qt's qtbase for another platform from Debian's qt6-base source
# package (scripts/windows/qt-windows.sh, scripts/web/qt-wasm.sh): the pinned source, the cache's
# folder named by what makes a build, its lock, the download and the install into place. The caller
# sets `name` (its messages' prefix) and `cache` before it sources this file.

package=qt6-base
debian_version=6.4.2+dfsg-10
# The .dsc's SHA-256; it lists the tarball's, which is checked in turn, so a different download is
# refused.
dsc_sha256=1b4b5c8610a553d4211fa81e268b1a3b0a6339ae5444fdb7e60d7616da651970
host_version=6.4.2
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

fail() {
  echo "$name: $*" >&2
  exit 1
}

host_tools_version() {
  [[ -x /usr/lib/qt6/libexec/moc ]] || fail "Qt's host tools are missing (package qt6-base-dev-tools)"
  local version
  version=$(/usr/lib/qt6/libexec/moc -v)
  echo "$version"
  [[ $version == "moc $host_version" ]] || fail "the host tools are not Qt $host_version"
}

# qt_prefix: the prefix of the build that what the caller prints makes (the source, the configure
# options, the tools' versions), in the cache.
qt_prefix() {
  local key
  key=$( {
    echo "$package $debian_version $dsc_sha256"
    "$@"
  } | sha256sum | cut -c1-16)
  echo "$cache/$host_version-$key"
}

# qt_cached PREFIX: whether the build in PREFIX is complete (it is moved into place whole).
qt_cached() {
  [[ -f $1/lib/cmake/Qt6/qt.toolchain.cmake ]]
}

# qt_begin PREFIX [--check]: with --check, prints the prefix and ends the script if the build is
# there, else exits 1. Without, takes the cache's lock (one build at a time) and makes the scratch
# folder `work`, removed on exit; prints the prefix and ends the script when the build is there,
# also when another run has made it meanwhile.
qt_begin() {
  if [[ ${2:-} == --check && $# -eq 2 ]]; then
    qt_cached "$1" || exit 1
    echo "$1"
    exit 0
  fi
  [[ $# -eq 1 ]] || { echo "usage: ${0##*/} [--check]" >&2; exit 2; }
  mkdir -p "$cache"
  exec 9>"$cache/.lock"
  flock 9
  if qt_cached "$1"; then
    echo "$1"
    exit 0
  fi
  qt_need apt-get
  work=$(mktemp -d "$cache/.build-XXXXXX")
  trap 'rm -rf "$work"' EXIT
}

# qt_need TOOL...: fails unless every tool is there.
qt_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
  done
}

# qt_fetch_source: downloads the pinned source, checks it and unpacks it into $work/source. It
# comes through a private deb-src list made from the machine's own Debian sources, so the system's
# apt state is left as it is.
qt_fetch_source() {
  mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/download"
  local sources
  for sources in /etc/apt/sources.list.d/*.sources; do
    [[ -e $sources ]] || continue
    grep -q debian-archive-keyring "$sources" || continue
    sed 's/^Types:.*/Types: deb-src/' "$sources" >"$work/apt/parts/${sources##*/}"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/parts/list.list"
  fi
  local apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt/parts"
    -o Dir::State::Lists="$work/apt/lists" -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update >&2
  (cd "$work/download" && apt-get "${apt_options[@]}" source --download-only "$package=$debian_version" >&2)

  local dsc=$work/download/${package}_$debian_version.dsc
  echo "$dsc_sha256  $dsc" | sha256sum --check --quiet || fail "the .dsc is not the expected one"
  # Every file the .dsc lists must have the checksum it gives.
  sed -n '/^Checksums-Sha256:/,/^[^ ]/{/^ /p}' "$dsc" | while read -r sum _ file; do
    echo "$sum  $work/download/$file" | sha256sum --check --quiet || fail "$file does not match the .dsc"
  done
  local orig
  orig=$(sed -n '/^Checksums-Sha256:/,/^[^ ]/{s/^ [0-9a-f]* [0-9]* \(.*\.orig\.tar\..*\)/\1/p}' "$dsc")
  mkdir "$work/source"
  tar -xf "$work/download/$orig" -C "$work/source" --strip-components=1
}

# qt_build_and_install PREFIX CONFIGURE_OPTION...: configures and builds in $work/build, installs
# into $work/stage first (where the caller may have put files the configure step needs) and moves
# the prefix into place whole, the staging path taken out of every installed file.
qt_build_and_install() {
  local prefix=$1
  shift
  mkdir -p "$work/build" "$work/stage$prefix"
  (cd "$work/build" && "$work/source/configure" -prefix "$prefix" "$@" >&2)
  cmake --build "$work/build" --parallel >&2
  DESTDIR=$work/stage cmake --install "$work/build" >&2
  grep -rlIF "$work/stage" "$work/stage$prefix" | while read -r file; do
    sed -i "s|$work/stage||g" "$file"
  done
}

# qt_finish PREFIX: moves the staged prefix into place and prints it.
qt_finish() {
  mv "$work/stage$1" "$1"
  echo "$name: done" >&2
  echo "$1"
}

# qt_copy_notices PREFIX: the licences of Qt and of the third-party code that a static program
# links in, into the staged prefix's notices/, for what ships such a program.
qt_copy_notices() {
  local notices=$work/stage$1/notices source=$work/source
  mkdir -p "$notices"
  cp "$source/LICENSES/"{LGPL-3.0-only,GPL-3.0-only,GPL-2.0-only,Qt-GPL-exception-1.0}.txt "$notices/"
  cp "$source/src/3rdparty/freetype/docs/FTL.TXT" "$notices/FreeType-FTL.txt"
  cp "$source/src/3rdparty/zlib/LICENSE" "$notices/zlib.txt"
  cp "$source/src/3rdparty/pcre2/LICENCE" "$notices/PCRE2.txt"
  cp "$source/src/3rdparty/pcre2/LICENCE-SLJIT" "$notices/PCRE2-SLJIT.txt"
  cp "$source/src/3rdparty/libpng/LICENSE" "$notices/libpng.txt"
  cp "$source/src/3rdparty/harfbuzz-ng/COPYING" "$notices/HarfBuzz.txt"
}
