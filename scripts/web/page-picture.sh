#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/web.png: the page in headless Chromium, 1000 by 700 pixels, after the example
# (1 2 4 8 10 20, then 40 typed into field 7 and Enter), from the wasm preset's page with the
# tests' probe, which tells when the result is there.
# Usage: scripts/web/page-picture.sh [PICTURE]   (default: docs/web.png)
set -euo pipefail
cd "$(dirname "$0")/../.."
picture=${1:-docs/web.png}
ZELVANOR_QT_WASM_PREFIX=$(scripts/web/qt-wasm.sh --check) || {
  echo "page-picture.sh: Qt for WebAssembly is not built yet (scripts/web/qt-wasm.sh)" >&2
  exit 1
}
export ZELVANOR_QT_WASM_PREFIX
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target zelvanor_probe_page >/dev/null

exec /usr/bin/python3 - build-wasm/tests/web/page "$picture" <<'PYTHON'
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, "tests/web")
import browser

folder, picture = sys.argv[1:]
page = browser.Page(folder, "chromium", width=1000, height=700, timeout=180)
try:
    page.open()
    page.wait_for(lambda seen: seen.get("focus") == 7)
    page.type("40<Enter>")
    shown, state = page.wait_for(lambda seen: "F(X) =" in seen.get("result", ""))
    if not shown:
        sys.exit(f"page-picture.sh: no result on the page: {state}")
    # The frame that draws the result.
    page.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))", await_promise=True)
    with open(picture, "wb") as file:
        file.write(page.screenshot())
finally:
    page.close()
print(picture)
PYTHON
