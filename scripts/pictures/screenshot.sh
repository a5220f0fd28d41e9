#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts zelvanor in a virtual X display and takes the pictures in docs/ (or the folder given):
# graph.png and differences.png, the graph and the difference window after 40 is typed into the
# seventh field and "Rechne" pressed; screenshot.png, the main window after a second calculation
# with full-range values, whose long result line wraps, differences-full-range.png, the
# difference window of that calculation, and graph-full-range.png, its graph with the far next value
# at the edge; rule.png, the main window with the simpler rule of the powers of two below the fields,
# graph-rule.png, their graph with the rule's next value, worksheet.png, their worksheet's two
# pages side by side, known.png, the main window naming the primes below the fields,
# graph-primes.png, their graph with the sequence's and the formula's next values, and help.png,
# the help that F1 opens there, at the part on the fields.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-docs}

if [[ -z "${ZELVANOR_IN_XVFB:-}" ]]; then
  scripts/install-deps.sh build gui display
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target zelvanor >/dev/null
  ZELVANOR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$out"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# A window manager, so that windows get the focus and a frame as on a desktop.
openbox >/dev/null 2>&1 &
wm=$!

source scripts/pictures/x11-windows.sh

QT_QPA_PLATFORM=xcb build/app/zelvanor &
app=$!
trap 'kill "$app" "$wm" 2>/dev/null || true' EXIT
window=$(find_window Zelvanor2)
sleep 0.5
activate "$window"
# Only the keyboard moves between the controls, so nothing here depends on where the window puts
# them: the seventh field has the focus at the start, and Return there presses "Rechne".
xdotool type --delay 50 "40"
xdotool key Return
sleep 0.5

# calculate VALUE...: from the eighth field, where the focus is after a calculation, back to the
# first, puts the values into the fields from the first on, empties the rest and presses Enter.
calculate() {
  local values=("$@") i
  activate "$window"
  xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
  for i in 0 1 2 3 4 5 6 7; do
    ((i == 0)) || xdotool key Tab
    xdotool key ctrl+a BackSpace
    [[ -z "${values[$i]:-}" ]] || xdotool type --delay 20 -- "${values[$i]}"
  done
  xdotool key Return
  sleep 0.5
}

# grab_graph FILE: opens the graph of the newest result, takes it and closes it.
grab_graph() {
  xdotool key ctrl+g
  local graph
  graph=$(find_window 'Zelvanor2 – Graph')
  sleep 1
  import -window "$graph" "$1"
  xdotool key Escape
  sleep 0.3
}
grab_graph "$out/graph.png"

# grab_differences FILE: opens the difference window of the newest result, takes it and closes it.
grab_differences() {
  activate "$window"
  xdotool key ctrl+d
  local differences
  differences=$(find_window 'Zelvanor2 – Differenzen')
  sleep 1
  import -window "$differences" "$1"
  xdotool key Escape
  sleep 0.3
}
grab_differences "$out/differences.png"

# The focus is still in the seventh field; six steps back in the tab order are the first. Each
# field gets its value in full, and Tab goes on to the next.
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
values=(-2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647)
for i in "${!values[@]}"; do
  ((i == 0)) || xdotool key Tab
  xdotool key ctrl+a
  xdotool type --delay 20 -- "${values[$i]}"
done
xdotool key Return
sleep 0.5
import -window "$window" "$out/screenshot.png"
grab_differences "$out/differences-full-range.png"
grab_graph "$out/graph-full-range.png"

# The powers of two, which go on by a simpler rule than the polynomial: the line below the fields.
calculate 1 2 4 8 16 32 64
import -window "$window" "$out/rule.png"
grab_graph "$out/graph-rule.png"

# Their worksheet, saved as PDF through the file dialog, whose name field has the focus; its page
# as a picture.
sheet=$(mktemp -d)
activate "$window"
xdotool key ctrl+shift+p
find_window 'Arbeitsblatt speichern' >/dev/null
sleep 0.5
xdotool type --delay 20 -- "$sheet/arbeitsblatt.pdf"
xdotool key Return
for _ in $(seq 50); do
  [[ -s "$sheet/arbeitsblatt.pdf" ]] && break
  sleep 0.1
done
pdftoppm -png -r 60 "$sheet/arbeitsblatt.pdf" "$sheet/seite"
convert "$sheet/seite-1.png" "$sheet/seite-2.png" +append "$out/worksheet.png"
rm -r "$sheet"

# The primes, which no rule of the families continues but the table of well-known sequences names:
# the line below the fields.
calculate 2 3 5 7 11 13 17
import -window "$window" "$out/known.png"
grab_graph "$out/graph-primes.png"

# F1 in a field: the help at its part on the fields.
activate "$window"
xdotool key F1
help=$(find_window 'Zelvanor2 – Hilfe')
sleep 1
import -window "$help" "$out/help.png"
xdotool key Escape
echo "saved $out/graph.png, $out/differences.png, $out/screenshot.png, $out/differences-full-range.png," \
  "$out/graph-full-range.png, $out/rule.png, $out/graph-rule.png, $out/worksheet.png, $out/known.png," \
  "$out/graph-primes.png and $out/help.png"
