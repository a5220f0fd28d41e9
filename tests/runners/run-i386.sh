#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a 32-bit x86 Linux program: directly where the kernel starts 32-bit programs, else under
# qemu-user. The 32-bit loader is the probe, as it starts without side effects.
# Usage: tests/runners/run-i386.sh PROGRAM [ARG...]
set -euo pipefail
if /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  exec "$@"
fi
exec qemu-i386 -L / "$@"
