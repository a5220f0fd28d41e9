#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program built for WebAssembly (its .js beside the .wasm) under node. Node's own fetch is
# turned off: with it, Emscripten's loader would fetch the .wasm as a URL instead of reading the file.
# Usage: tests/runners/node-run.sh PROGRAM.js [ARG...]
set -euo pipefail
exec node --no-experimental-fetch "$@"
