#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the named groups need and that are not installed yet.
# Groups: build (compiler, CMake, the headers of Boost and nlohmann/json, tests, Python for the
# known sequences' reference terms), gui (Qt 6 and its German texts), checks (clang tools, a
# compiler cache, valgrind, desktop file validators, a PDF's text for the tests, a virtual X
# display), bench (Google Benchmark, FLINT), display (a virtual X display, screenshot tools and a
# PDF's pages as pictures), i386 (the 32-bit compiler and qemu-user to run its programs), windows
# (MinGW-w64, Wine, and wixl for the Windows Installer package), wayland (a headless compositor and Qt's Wayland platform), icon (what makes
# the Windows icon from the desktop icon), web (Emscripten for Qt for WebAssembly and the page, a
# headless Chromium and its DevTools client for the page's tests). A group names each package
# once; "@GROUP" takes in another group.
set -euo pipefail

declare -A Packages=(
  [build]="g++ cmake ninja-build pkgconf libboost-dev nlohmann-json3-dev libgtest-dev libgmp-dev python3"
  [gui]="qt6-base-dev qt6-svg-dev libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev @fonts"
  [checks]="clang clang-tidy clang-format ccache valgrind desktop-file-utils appstream dpkg-dev file lintian reuse man-db @pdf @xvfb"
  [bench]="libbenchmark-dev libflint-dev"
  [display]="@xvfb x11-utils xdotool xclip openbox imagemagick @pdf @fonts"
  [i386]="g++-multilib googletest qemu-user"
  [windows]="g++-mingw-w64-x86-64-posix googletest wine64 wixl"
  [wayland]="weston qt6-wayland"
  [icon]="librsvg2-bin icoutils"
  [web]="emscripten binaryen chromium python3-websocket zip"
  [xvfb]="xvfb xauth"
  [fonts]="fonts-dejavu-core"
  [pdf]="poppler-utils"
)

wanted=()
# want GROUP: adds the group's packages, and those of the groups it takes in, to wanted.
want() {
  [[ -n "${Packages[$1]:-}" ]] || { echo "install-deps: unknown group '$1'" >&2; exit 2; }
  local names name
  read -r -a names <<<"${Packages[$1]}"
  for name in "${names[@]}"; do
    if [[ $name == @* ]]; then
      want "${name#@}"
    elif [[ " ${wanted[*]} " != *" $name "* ]]; then
      wanted+=("$name")
    fi
  done
}
for group in "$@"; do
  want "$group"
done

if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
else
  sudo_cmd=()
fi
updated=false

# install NAME...: installs those of the packages that are not installed yet.
install() {
  local missing=() name status
  for name in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$name")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "Installing: ${missing[*]}"
  if [[ $updated == false ]]; then
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q
    updated=true
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q \
    --no-install-recommends "${missing[@]}"
}

install "${wanted[@]}"
# The sanitizer runtime of the fuzz build belongs to the clang that is installed, whichever it is.
if [[ " $* " == *" checks "* ]]; then
  install "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
fi
