#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a throw-away Wine prefix for the programs and their tests, once: it reports Windows 10 (Qt 6
# needs it), a crash ends the program instead of opening Wine's crash dialog, which would wait for a
# click forever, and Windows' dialog font Tahoma, which Wine lacks, is drawn as DejaVu Sans. Calls
# in parallel wait for the one that makes it. Every Wine call has a time limit, since a Wine start
# has been seen to hang.
# Usage: tests/runners/wine-prefix.sh PREFIX
set -euo pipefail
prefix=$(realpath -m "${1:?usage: wine-prefix.sh PREFIX}")
wine=${ZELVANOR_WINE64:-/usr/lib/wine/wine64}
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
settings=$(cd "$(dirname "$0")" && pwd)/wine-settings.reg

# quietly SECONDS COMMAND...: the command with no streams of ours and a time limit. Nor does it get
# the lock's descriptor, which a Wine server that stays would otherwise hold for good.
quietly() {
  local limit=$1
  shift
  timeout --kill-after=10 "$limit" "$@" </dev/null >/dev/null 2>&1 9>&-
}

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  [[ -e $prefix/.zelvanor-ready ]] && exit 0
  quietly 300 "$wine" wineboot --init || { echo "wine-prefix: wineboot --init failed in $prefix" >&2; exit 1; }
  quietly 60 "$wine" regedit /S "Z:${settings//\//\\}" || { echo "wine-prefix: the settings did not go in" >&2; exit 1; }
  quietly 60 "${wine%/*}/wineserver" --wait || true
  touch "$prefix/.zelvanor-ready"
) 9>"$prefix.lock"
