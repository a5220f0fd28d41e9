#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a pseudo-terminal of its own (Wine gives a program started there a console),
# with the command's exit status.
# Usage: tests/runners/with-terminal.sh COMMAND [ARG...]
set -euo pipefail
[[ $# -gt 0 ]] || { echo "usage: with-terminal.sh COMMAND [ARG...]" >&2; exit 2; }
exec script --quiet --return --command "$(printf '%q ' "$@")" /dev/null </dev/null
