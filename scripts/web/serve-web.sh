#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the page on this machine alone (127.0.0.1), on a free port, to try it in a browser; the
# address is printed. Ctrl+C ends it.
# Usage: scripts/web/serve-web.sh [FOLDER]   (default: build-wasm/web, from the wasm preset)
set -euo pipefail
folder=${1:-$(dirname "$0")/../../build-wasm/web}
[[ -f $folder/zelvanor.html ]] || {
  echo "serve-web.sh: $folder holds no zelvanor.html (cmake --build --preset wasm)" >&2
  exit 1
}
# The browser compiles the program while it arrives only when it comes as application/wasm.
exec python3 - "$folder" <<'PYTHON'
import functools
import http.server
import sys

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[1]))
print(f"Zelvanor: http://127.0.0.1:{server.server_port}/zelvanor.html (Strg+C beendet)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PYTHON
