#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or ends the Wine server of a throw-away prefix around a test run. A server that ends on its
# own after its idle time can end just as the next test connects, which then dies with "recvmsg:
# Connection reset by peer"; so the tests get one server that stays until "stop", with Wine's system
# processes already running. Everything started here has its streams on /dev/null: a process that
# kept the test runner's output pipe open would keep the runner waiting for it forever.
# Usage: tests/runners/wine-server.sh start|stop PREFIX
set -euo pipefail
action=${1:?usage: wine-server.sh start|stop PREFIX}
prefix=$(realpath -m "${2:?usage: wine-server.sh start|stop PREFIX}")
wine=${ZELVANOR_WINE64:-/usr/lib/wine/wine64}
server=${wine%/*}/wineserver
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# quietly SECONDS COMMAND...: runs the command with no streams of ours and a time limit, since a
# Wine start has been seen to hang. Nor does it get the lock's descriptor, which a server that
# stays would otherwise hold for good.
quietly() {
  local limit=$1
  shift
  timeout --kill-after=10 "$limit" "$@" </dev/null >/dev/null 2>&1 9>&-
}

case $action in
  start)
    "$(dirname "$0")/wine-prefix.sh" "$prefix"
    (
      flock 9
      # A server that an earlier start left behind (the build's test discovery) goes first, so that
      # the one that stays is the persistent one.
      quietly 60 "$server" --wait || quietly 10 "$server" --kill || true
      quietly 30 "$server" --persistent || { echo "wine-server: wineserver did not start" >&2; exit 1; }
      # The system processes (services, devices, the desktop) start with the first program.
      quietly 120 "$wine" wineboot || { echo "wine-server: Wine's system processes did not start" >&2; exit 1; }
    ) 9>"$prefix.lock"
    ;;
  stop)
    quietly 30 "$server" --kill || true
    ;;
  *)
    echo "usage: wine-server.sh start|stop PREFIX" >&2
    exit 2
    ;;
esac
