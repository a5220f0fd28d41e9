#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every include of the layers' sources against the layer order math < calculator <
# calculator/window < app: a source includes headers of its own folder, and of a lower layer only
# the public ones (those the build tree's include/ folders hold); the arithmetic and the command
# include nothing of Qt. Prints each offending include and exits 1 if there is any.
# Usage: scripts/check-layers.sh BUILD_DIR [SOURCE_ROOT]
set -euo pipefail
build=${1:?usage: check-layers.sh BUILD_DIR [SOURCE_ROOT]}
root=${2:-$(cd "$(dirname "$0")/.." && pwd)}

declare -A Rank=([math]=0 [calculator]=1 [calculator/window]=2 [app]=3)
problems=0
report() {
  echo "$1: $2" >&2
  problems=$((problems + 1))
}

while IFS= read -r file; do
  path=${file#"$root"/}
  own=$(dirname "$path")
  [[ -n "${Rank[$own]:-}" ]] || continue
  while IFS=: read -r line text; do
    [[ $text =~ ^#include[[:space:]]+([\<\"][^\>\"]+[\>\"]) ]] || continue
    include=${BASH_REMATCH[1]}
    where="$path:$line"
    if [[ $include == \<Q* ]]; then
      ((Rank[$own] < Rank[calculator/window])) && report "$where" "$own must build without Qt: $include"
      continue
    fi
    [[ $include == \"*\" ]] || continue
    header=${include//\"/}
    folder=$(dirname "$header")
    [[ $folder == "$own" ]] && continue
    if [[ -z "${Rank[$folder]:-}" ]]; then
      report "$where" "$header is no layer's header"
    elif ((Rank[$folder] >= Rank[$own])); then
      report "$where" "$own may not include $header from the layer above it"
    elif ! compgen -G "$build/include/*/$header" >/dev/null; then
      report "$where" "$header is private to $folder"
    fi
  done < <(grep -n -E '^#include' "$file" || true)
done < <(find "$root/math" "$root/calculator" "$root/app" -name '*.h' -o -name '*.cpp' 2>/dev/null | sort)

if ((problems > 0)); then
  echo "check-layers: $problems include(s) cross a layer the wrong way" >&2
  exit 1
fi
echo "check-layers: every include keeps to the layers"
