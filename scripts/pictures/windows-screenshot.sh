#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows zip as a user gets it, under Wine in a virtual X display, and takes
# docs/windows.png (or the file given): the zip unpacked into a fresh folder whose name has a space,
# zelvanor.exe started from there in a fresh Wine prefix; the window with its six start values;
# 40 typed into the seventh field and Enter, and the result read back from the result area through
# the clipboard, which must be the example result; and Ctrl+G's graph. The three pictures stand
# side by side in the one file.
# Usage: scripts/pictures/windows-screenshot.sh [ZIP [PICTURE]]
set -euo pipefail
cd "$(dirname "$0")/../.."
zip=${1:-$(ls build-mingw64-window/zelvanor-*-windows-x86_64.zip 2>/dev/null | head -n 1)}
out=${2:-docs/windows.png}
[[ -f $zip ]] || { echo "windows-screenshot: no zip; scripts/windows/windows-zip.sh makes it" >&2; exit 1; }

if [[ -z "${ZELVANOR_IN_XVFB:-}" ]]; then
  scripts/install-deps.sh display windows
  ZELVANOR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$(realpath "$zip")" "$out"
fi
source scripts/pictures/x11-windows.sh
# A Wine start has been seen to hang, so every wait here has its limit.
export ZELVANOR_WINDOW_WAIT=120
wine=${ZELVANOR_WINE64:-/usr/lib/wine/wine64}
work=$(mktemp -d)
openbox >/dev/null 2>&1 &
wm=$!
cleanup() {
  kill "${app:-}" "$wm" 2>/dev/null || true
  WINEPREFIX=$work/wine timeout 30 "${wine%/*}/wineserver" --kill 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

folder="$work/Mein Ordner"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
program=$(ls "$folder"/*/zelvanor.exe)
tests/runners/wine-prefix.sh "$work/wine"
(cd "$(dirname "$program")" && WINEPREFIX=$work/wine WINEDEBUG=-all exec timeout 600 "$wine" zelvanor.exe) \
  </dev/null >/dev/null 2>&1 &
app=$!
window=$(find_window Zelvanor2)
sleep 3
activate "$window"
import -window "$window" "$work/start.png"

# The seventh field has the focus at the start; Return there presses "Rechne". A click into the
# result area, below the fields, and its whole text goes to the clipboard.
xdotool type --delay 50 "40"
xdotool key Return
sleep 1
import -window "$window" "$work/result.png"
xdotool mousemove --window "$window" 200 120 click 1
xdotool key --delay 50 ctrl+a ctrl+c
sleep 1
result=$(timeout 10 xclip -o -selection clipboard | tr -d '\r')
example='F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65'
if [[ $result != *"$example"* ]]; then
  echo "windows-screenshot: the result area holds, instead of the example result:" >&2
  echo "$result" >&2
  exit 1
fi
echo "windows-screenshot: the result area holds the example result"

xdotool key ctrl+g
graph=$(find_window 'Zelvanor2 – Graph')
sleep 3
import -window "$graph" "$work/graph.png"
convert "$work/start.png" "$work/result.png" "$work/graph.png" -bordercolor white -border 8 \
  -background white -gravity north +append "$out"
echo "windows-screenshot: saved $out"
