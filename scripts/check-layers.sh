#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every include of the layers' sources against the layers as the build links them:
# math < calculator < {calculator/window, cli} < app, where the window and the runner are siblings
# that know nothing of each other. A source includes headers of its own folder, and of another
# layer only the public headers of a target its folder links; a layer whose target does not link
# Qt includes nothing of Qt. Prints each offending include as FILE:LINE: REASON and exits 1 if
# there is any.
#
# The graph comes from the build tree's compile commands, so it is the one of the CMake files: a
# folder's sources see build/include/TARGET/ for each TARGET they link (zelvanor_headers), and
# Qt's headers if they link Qt. Folders whose sources see the whole tree (tests/, bench/) are no
# layer, nor is the build tree. SOURCE_ROOT (default: the sources the build is of) is the tree whose includes are checked.
# Usage: scripts/check-layers.sh BUILD_DIR [SOURCE_ROOT]
set -euo pipefail
build=${1:?usage: check-layers.sh BUILD_DIR [SOURCE_ROOT]}
build=$(cd "$build" && pwd)
commands=$build/compile_commands.json
[[ -f $commands ]] || { echo "check-layers: no $commands (CMAKE_EXPORT_COMPILE_COMMANDS)" >&2; exit 2; }
sources=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
root=${2:-$sources}

# Sees[FOLDER]: the targets whose public headers the folder's sources see; Qt[FOLDER]: set when
# they see Qt's.
declare -A Sees=() Qt=()
command=""
while IFS= read -r line; do
  if [[ $line =~ ^[[:space:]]*\"command\":\ \"(.*)\",?$ ]]; then
    command=${BASH_REMATCH[1]}
  elif [[ $line =~ ^[[:space:]]*\"file\":\ \""$sources"/(.*)\",?$ ]]; then
    folder=$(dirname "${BASH_REMATCH[1]}")
    # Sources that the build generates (Qt's moc) are no one's to check.
    [[ $sources/$folder/ == "$build"/* || " $command " == *" -I$sources "* ]] && continue
    Sees[$folder]=${Sees[$folder]:-}
    read -r -a words <<<"$command"
    for word in "${words[@]}"; do
      if [[ $word == -I"$build"/include/* ]]; then
        target=${word#-I"$build"/include/}
        [[ " ${Sees[$folder]} " == *" $target "* ]] || Sees[$folder]+=" $target"
      fi
    done
    [[ $command =~ -isystem\ [^\ ]*/Qt[A-Z] ]] && Qt[$folder]=1
  fi
done <"$commands"

problems=0
report() {
  echo "$1: $2" >&2
  problems=$((problems + 1))
}

# sees OWN HEADER: true when a source in OWN reaches HEADER through a target it links.
sees() {
  local target
  for target in ${Sees[$1]}; do
    [[ -e $build/include/$target/$2 ]] && return 0
  done
  return 1
}

for own in $(printf '%s\n' "${!Sees[@]}" | sort); do
  [[ -d $root/$own ]] || continue
  while IFS= read -r file; do
    path=${file#"$root"/}
    while IFS=: read -r line text; do
      [[ $text =~ ^#include[[:space:]]+([\<\"][^\>\"]+[\>\"]) ]] || continue
      include=${BASH_REMATCH[1]}
      where="$path:$line"
      if [[ $include == \<Q* ]]; then
        [[ -n ${Qt[$own]:-} ]] || report "$where" "$own must build without Qt: $include"
        continue
      fi
      [[ $include == \"*\" ]] || continue
      header=${include//\"/}
      folder=$(dirname "$header")
      [[ $folder == "$own" ]] && continue
      if [[ -z ${Sees[$folder]+set} ]]; then
        report "$where" "$header is no layer's header"
      elif sees "$own" "$header"; then
        continue
      elif compgen -G "$build/include/*/$header" >/dev/null; then
        report "$where" "$own may not include $header: its target does not link $folder's"
      else
        report "$where" "$header is private to $folder"
      fi
    done < <(grep -n -E '^#include' "$file" || true)
  done < <(find "$root/$own" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) | sort)
done

if ((problems > 0)); then
  echo "check-layers: $problems include(s) cross a layer the wrong way" >&2
  exit 1
fi
echo "check-layers: every include keeps to the layers"
