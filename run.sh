#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Zelvanor.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh build gui
cmake --preset dev >/dev/null
cmake --build --preset dev --target zelvanor zelvanor-cli

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display available; showing the example calculation with zelvanor-cli instead."
  exec build/app/zelvanor-cli 1 2 4 8 10 20 40
fi
exec build/app/zelvanor "$@"
