#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts zelvanor in a virtual X display, types 40 into the seventh field, presses "Rechne" and
# saves a picture of the window as docs/screenshot.png (or the path given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}

if [[ -z "${ZELVANOR_IN_XVFB:-}" ]]; then
  scripts/install-deps.sh build gui display
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target zelvanor >/dev/null
  ZELVANOR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" "$0" "$out"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

QT_QPA_PLATFORM=xcb build/app/zelvanor &
app=$!
trap 'kill "$app" 2>/dev/null || true' EXIT
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Zelvanor2$' 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --window "$window" --delay 50 "40"
# The "Rechne" button sits at 390,20 and is 40 by 20.
xdotool mousemove --window "$window" 410 30 click 1
sleep 0.5
import -window "$window" "$out"
echo "saved $out"
