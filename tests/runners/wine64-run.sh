#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows x86_64 program under Wine's 64-bit loader (the plain wine launcher picks the
# 32-bit one) in the given throw-away prefix, which is made on first use (tests/runners/wine-prefix.sh).
# Wine's own messages are kept out of the program's streams.
# Usage: tests/runners/wine64-run.sh PREFIX PROGRAM.exe [ARG...]
set -euo pipefail
prefix=${1:?usage: wine64-run.sh PREFIX PROGRAM.exe [ARG...]}
shift
# Wine takes only an absolute prefix.
prefix=$(realpath -m "$prefix")
wine=${ZELVANOR_WINE64:-/usr/lib/wine/wine64}
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$(dirname "$0")/wine-prefix.sh" "$prefix"
exec "$wine" "$@"
