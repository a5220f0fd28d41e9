# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the window in a virtual X display: finding a window by its title
# and giving it the keyboard focus.

# find_window TITLE: the id of the window with this exact title, once it has appeared (within
# ${ZELVANOR_WINDOW_WAIT:-10} seconds).
find_window() {
  local id="" tries=$((${ZELVANOR_WINDOW_WAIT:-10} * 10))
  for _ in $(seq "$tries"); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || { echo "${0##*/}: the window '$1' did not appear" >&2; exit 1; }
  echo "$id"
}

# activate WINDOW: brings the window to the front with the keyboard focus.
activate() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}
