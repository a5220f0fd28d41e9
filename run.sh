#!/usr/bin/env bash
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
