#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a client of a headless Weston of its own (a fresh runtime folder, so nobody
# else's compositor is used), and stops Weston afterwards. The command's status is the result.
# Usage: tests/runners/with-weston.sh COMMAND [ARG...]
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: with-weston.sh COMMAND [ARG...]" >&2; exit 2; }
command -v weston >/dev/null || { echo "with-weston: weston is not installed" >&2; exit 1; }
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=wayland-zelvanor
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  --log="$runtime/weston.log" &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null || true; wait "$weston_pid" 2>/dev/null || true; rm -rf "$runtime"' EXIT

for _ in $(seq 100); do
  [[ -S "$runtime/$socket" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || { echo "with-weston: weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.1
done
[[ -S "$runtime/$socket" ]] || { echo "with-weston: no Wayland socket after 10 s" >&2; cat "$runtime/weston.log" >&2; exit 1; }

status=0
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket "$@" || status=$?
exit "$status"
