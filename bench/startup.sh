#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the window's start-up beside a bare Qt window in a virtual X display, and the time from
# Ctrl+G to the graph's first paint, the first time after start-up and a later time.
# Usage: bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}

if [[ -z "${ZELVANOR_IN_XVFB:-}" ]]; then
  scripts/install-deps.sh build gui bench display
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target startup_bench
  ZELVANOR_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" "$runs"
fi
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
build-bench/bench/startup_bench runs "$runs"
build-bench/bench/startup_bench graphs "$runs"
