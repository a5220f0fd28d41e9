#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the Windows Installer package under Wine, in a throw-away prefix, as software distribution
# uses it: a quiet install (msiexec /i /qn) puts the programs into Program Files\Zelvanor, where
# zelvanor-cli.exe gives the example's result, with the Start menu entry and the entry among the
# installed programs (name, version, publisher); a quiet uninstall (msiexec /x /qn) removes all
# three. Wine's desktop entries for the Start menu go into the scratch folder too.
# Usage: tests/scripts/check-msi.sh MSI
set -euo pipefail
msi=$(realpath "${1:?usage: check-msi.sh MSI}")
runners=$(cd "$(dirname "$0")/../runners" && pwd)
scratch=$(mktemp -d)
prefix=$scratch/prefix
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config
wineserver=$(dirname "${ZELVANOR_WINE64:-/usr/lib/wine/wine64}")/wineserver
# The prefix's own Wine server ends before its folder goes.
cleanup() {
  WINEPREFIX=$prefix timeout 30 "$wineserver" -k 2>/dev/null || true
  WINEPREFIX=$prefix timeout 30 "$wineserver" -w 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
wine() { timeout --kill-after=10 300 "$runners/wine64-run.sh" "$prefix" "$@"; }
fail() { echo "check-msi: $*" >&2; exit 1; }
windows_msi="Z:${msi//\//\\}"
folder="$prefix/drive_c/Program Files/Zelvanor"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The per-machine entry, or the user's where Wine puts it there.
shortcuts() {
  find "$prefix/drive_c/ProgramData" "$prefix/drive_c/users" -path '*Start Menu/Programs/Zelvanor.lnk' 2>/dev/null
}
installed_entry() { wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r'; }

wine msiexec /i "$windows_msi" /qn || fail "msiexec /i exited with $?"
for program in zelvanor.exe zelvanor-cli.exe; do
  [[ -f "$folder/$program" ]] || fail "$program is not in Program Files\\Zelvanor"
done
answer=$(wine 'C:\Program Files\Zelvanor\zelvanor-cli.exe' 1 2 4 8 10 20 40 | tr -d '\r')
expected=$'Ergebnis:\nF(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65'
[[ $answer == "$expected" ]] || fail "the installed zelvanor-cli.exe answered: $answer"
[[ -n $(shortcuts) ]] || fail "no Start menu entry Zelvanor"
version=$(sed -n 's/.*zelvanor-\([0-9.]*\)-windows.*/\1/p' <<<"${msi##*/}")
entry=$(installed_entry)
for line in "DisplayName    REG_SZ    Zelvanor" "DisplayVersion    REG_SZ    $version" \
            "Publisher    REG_SZ    Zelvanor-Entwickler"; do
  [[ $entry == *"$line"* ]] || fail "the installed programs lack: $line"
done

wine msiexec /x "$windows_msi" /qn || fail "msiexec /x exited with $?"
[[ ! -e $folder ]] || fail "Program Files\\Zelvanor is still there: $(find "$folder")"
[[ -z $(shortcuts) ]] || fail "the Start menu entry is still there"
[[ $(installed_entry) != *"DisplayName    REG_SZ    Zelvanor"* ]] || fail "the installed programs still list Zelvanor"
echo "msi ok: ${msi##*/} installs, answers and uninstalls under Wine"
