#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvanor from a terminal: without a display it says so in one German line and exits 1 (an X11
# display that does not answer, a Wayland one that does not, none at all); --help and --version
# answer on standard output without a window (so they work without a display too), and any other
# argument is a usage error (2).
# Usage: tests/scripts/zelvanor-terminal.sh CASE PATH_TO_ZELVANOR
#   CASE: no-display-x11, no-display-wayland, no-display-unset, help, version, unknown-argument,
#   qt-argument
set -euo pipefail
case=${1:?usage: zelvanor-terminal.sh CASE PATH_TO_ZELVANOR}
zelvanor=${2:?usage: zelvanor-terminal.sh CASE PATH_TO_ZELVANOR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"

no_desktop='zelvanor: Zelvanor braucht einen grafischen Desktop und findet hier keinen; zelvanor-cli rechnet auch ohne.'
usage='Aufruf: zelvanor [--help | --version]'

# run ENV_ARG... -- ARG...: zelvanor with that environment (as env takes it) and arguments; a
# window that opens after all is ended by the timeout.
run() {
  local env_args=()
  while [[ $1 != -- ]]; do
    env_args+=("$1")
    shift
  done
  shift
  status=0
  timeout 20 env "${env_args[@]}" "$zelvanor" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
}

# expect STATUS OUT ERR: the status and both streams exactly (an empty text for an empty stream).
expect() {
  local problem=""
  [[ $status -eq $1 ]] || problem="exit status $status instead of $1"
  [[ "$(cat "$scratch/out")" == "$2" ]] || problem="$problem${problem:+; }standard output differs"
  [[ "$(cat "$scratch/err")" == "$3" ]] || problem="$problem${problem:+; }standard error differs"
  if [[ -n $problem ]]; then
    echo "FAIL $case: $problem" >&2
    echo "standard output:" >&2
    cat "$scratch/out" >&2
    echo "standard error:" >&2
    cat "$scratch/err" >&2
    exit 1
  fi
}

# An X11 display that nobody serves, whatever the session around the test has.
nowhere=(-u WAYLAND_DISPLAY -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb DISPLAY=:99999)
case $case in
  no-display-x11)
    run "${nowhere[@]}" --
    expect 1 "" "$no_desktop"
    ;;
  no-display-wayland)
    run -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zelvanor-nowhere XDG_RUNTIME_DIR="$scratch" --
    expect 1 "" "$no_desktop"
    ;;
  no-display-unset)
    run -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE --
    expect 1 "" "$no_desktop"
    ;;
  help)
    for arg in --help -h; do
      run "${nowhere[@]}" -- "$arg"
      [[ $status -eq 0 && ! -s "$scratch/err" && "$(head -n 1 "$scratch/out")" == "$usage" ]] &&
        grep -q -- '--version' "$scratch/out" && grep -q 'zelvanor-cli' "$scratch/out" ||
        expect 0 "(the usage line, --version and zelvanor-cli)" ""
    done
    ;;
  version)
    for arg in --version -V; do
      run "${nowhere[@]}" -- "$arg"
      [[ $status -eq 0 && ! -s "$scratch/err" ]] && grep -Eqx 'zelvanor [0-9]+\.[0-9]+\.[0-9]+' "$scratch/out" ||
        expect 0 "zelvanor and a version" ""
    done
    ;;
  unknown-argument)
    run "${nowhere[@]}" -- --bogus
    expect 2 "" "zelvanor: unbekanntes Argument „--bogus“"$'\n'"$usage"
    run "${nowhere[@]}" -- --help --version
    expect 2 "" $'zelvanor: --help und --version stehen allein\n'"$usage"
    ;;
  qt-argument)
    # Qt's own options are no arguments of the program; its environment variables still count.
    run "${nowhere[@]}" -- -platform offscreen
    expect 2 "" "zelvanor: unbekanntes Argument „-platform“"$'\n'"$usage"
    ;;
  *)
    echo "zelvanor-terminal.sh: unknown case '$case'" >&2
    exit 2
    ;;
esac
echo "ok: $case"
