#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's figures: what a browser downloads (each file gzip -9, as a server compresses it, and
# the total), the time from the page's request to the window's first frame in headless Chromium,
# on a first visit and a later one, and the time from Enter to the result on screen, each the best
# of RUNS. The times are the page's own clock (performance.now()), with the
# program that carries the tests' probe, which is the shipped one and one function more.
# Usage: bench/web.sh [RUNS]   (default 5; needs the wasm preset's Qt, scripts/web/qt-wasm.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

ZELVANOR_QT_WASM_PREFIX=$(scripts/web/qt-wasm.sh --check) || {
  echo "web.sh: Qt for WebAssembly is not built yet (scripts/web/qt-wasm.sh)" >&2
  exit 1
}
export ZELVANOR_QT_WASM_PREFIX
cmake --preset wasm >/dev/null
cmake --build --preset wasm --target zelvanor zelvanor_probe_page >/dev/null

echo "Transfer, gzip -9 (build-wasm/web):"
total=0
for file in zelvanor.wasm zelvanor.js zelvanor.html qtloader.js; do
  size=$(gzip -9c "build-wasm/web/$file" | wc -c)
  total=$((total + size))
  printf '  %-14s %10d bytes\n' "$file" "$size"
done
printf '  %-14s %10d bytes\n' total "$total"

exec /usr/bin/python3 - "$runs" build-wasm/tests/web/page <<'PYTHON'
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, "tests/web")
import browser

runs, folder = int(sys.argv[1]), sys.argv[2]
# Set in every new document: the page's clock when the probe first shows the window's fields,
# taken in the animation frame after it, the one that draws them.
SHOWN = """(() => {
  const poll = () => {
    try {
      const module = qtLoader.module();
      module.zelvanorProbe();
      if (JSON.parse(window.zelvanorSeen).fields.length === 8) {
        requestAnimationFrame(() => { window.zelvanorShownAt = performance.now(); });
        return;
      }
    } catch (notYet) {}
    setTimeout(poll, 1);
  };
  poll();
})()"""
WHEN_SHOWN = "new Promise(done => { const wait = () => window.zelvanorShownAt ? done(window.zelvanorShownAt) : setTimeout(wait, 5); wait(); })"
# Before Enter: the time of the key's event, then the page's clock in the animation frame after the
# result is in the result area, polled without waiting between polls.
WATCH_RESULT = """(() => {
  window.zelvanorResultIn = null;
  const channel = new MessageChannel();
  addEventListener('keydown', event => {
    const pressed = event.timeStamp;
    channel.port1.onmessage = () => {
      qtLoader.module().zelvanorProbe();
      if (JSON.parse(window.zelvanorSeen).result.includes('F(X) =')) {
        requestAnimationFrame(() => { window.zelvanorResultIn = performance.now() - pressed; });
      } else {
        channel.port2.postMessage(0);
      }
    };
    channel.port2.postMessage(0);
  }, {capture: true, once: true});
})()"""
WHEN_RESULT = "new Promise(done => { const wait = () => window.zelvanorResultIn !== null ? done(window.zelvanorResultIn) : setTimeout(wait, 5); wait(); })"

def new_page():
    page = browser.Page(folder, "chromium", timeout=180)
    page.tab("Page.addScriptToEvaluateOnNewDocument", source=SHOWN)
    return page


def measure(page, shown, results):
    """One load of the page and one Enter in it."""
    page.open()
    shown.append(page.evaluate(WHEN_SHOWN, await_promise=True))
    ready, state = page.wait_for(lambda seen: seen.get("focus") == 7)
    if not ready:
        sys.exit(f"web.sh: the focus is not in field 7: {state}")
    page.type("40")
    page.evaluate(WATCH_RESULT)
    page.type("<Enter>")
    results.append(page.evaluate(WHEN_RESULT, await_promise=True))


# A first visit: a new browser each time, as Chromium keeps a compiled program in memory for the
# next load of the same bytes. Then a later visit: the same browser, with the files in its cache.
cold, warm, results = [], [], []
for _ in range(runs):
    page = new_page()
    try:
        measure(page, cold, results)
    finally:
        page.close()
page = new_page()
try:
    page.open()
    for _ in range(runs):
        measure(page, warm, results)
finally:
    page.close()


def seconds(times):
    return f"{min(times) / 1000:6.2f} s   (all: {', '.join(f'{each / 1000:.2f}' for each in times)})"


print(f"Page request to the window's first frame, best of {runs}:")
print(f"  first visit (new browser)  {seconds(cold)}")
print(f"  later visit (same browser) {seconds(warm)}")
print(f"Enter to the result on screen, best of {2 * runs}: {min(results):.1f} ms   (all: {', '.join(f'{each:.1f}' for each in results)})")
PYTHON
