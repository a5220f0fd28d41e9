#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows programs' icon, app/windows/zelvanor.ico, from the desktop icon, in the sizes
# Windows asks for (16 to 48 pixels for lists and the taskbar, 256 for large tiles). Run it after
# changing the desktop icon; the result is committed, so that a build needs neither tool.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh icon
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(16 20 24 32 40 48 64 256)
for size in "${sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" app/desktop/org.zelvanor.zelvanor.svg -o "$work/$size.png"
done
# The large image is stored as PNG, as Windows keeps it; the small ones as bitmaps, which every
# version of Windows reads.
images=()
for size in "${sizes[@]}"; do
  if [[ $size -eq 256 ]]; then images+=("--raw=$work/$size.png"); else images+=("$work/$size.png"); fi
done
icotool --create --output app/windows/zelvanor.ico "${images[@]}"
