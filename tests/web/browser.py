# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A folder served on 127.0.0.1 and headless Chromium over the DevTools protocol, driven with the
keyboard and the mouse as a person drives a page, for the page's tests and its benchmark.

The page under test is the window program built with the probe (tests/web/probe.cpp): its
zelvanorProbe() tells what the page shows, in zelvanorSeen. Needs Debian's python3-websocket.
"""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

PAGE = "zelvanor.html"
# DevTools' bits of the modifier keys with their key, code and Windows key code; the named keys'
# key, code, Windows key code and the text they type.
MODIFIERS = {"Alt": (1, "Alt", "AltLeft", 18), "Ctrl": (2, "Control", "ControlLeft", 17),
             "Shift": (8, "Shift", "ShiftLeft", 16)}
NAMED_KEYS = {"Enter": ("Enter", "Enter", 13, "\r"), "Tab": ("Tab", "Tab", 9, None),
              "Escape": ("Escape", "Escape", 27, None), "Backspace": ("Backspace", "Backspace", 8, None),
              "Space": (" ", "Space", 32, " "), "F1": ("F1", "F1", 112, None)}
# The page's state as one JSON text: what the probe leaves in zelvanorSeen, with the document's
# title, or null while the program is not running yet (or the document is still the one before the
# last navigation).
STATE = """(() => {
  if (window.zelvanorLeft || typeof qtLoader === 'undefined' || !qtLoader.module()
      || !qtLoader.module().zelvanorProbe) return null;
  window.zelvanorSeen = null;
  qtLoader.module().zelvanorProbe();
  return JSON.stringify(Object.assign(JSON.parse(window.zelvanorSeen), {page_title: document.title}));
})()"""


class PageError(AssertionError):
    """The browser or the page did not do what the fixture asked for."""


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


def serve(folder):
    """An HTTP server of FOLDER on 127.0.0.1 on a free port, answering in a thread of its own."""
    handler = functools.partial(_QuietHandler, directory=os.fspath(folder))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def key_presses(text):
    """The key presses of TEXT: "<Ctrl+G>" is one key with its modifiers, any other character is
    typed."""
    presses = []
    for named, typed in re.findall(r"<([^>]+)>|(.)", text, re.S):
        if typed:
            presses.append(((), "Space" if typed == " " else typed))
        else:
            *modifiers, key = named.split("+")
            presses.append((tuple(modifiers), key))
    return presses


def _key_event(key, modifiers):
    """The DevTools fields of KEY ("g", "4", "Enter") pressed with MODIFIERS (their bits)."""
    if key in NAMED_KEYS:
        name, code, virtual, text = NAMED_KEYS[key]
    elif len(key) == 1 and key.isalnum():
        upper = key.upper()
        code = ("Digit" if key.isdigit() else "Key") + upper
        virtual = ord(upper)
        name = upper if modifiers & MODIFIERS["Shift"][0] else key.lower()
        text = name
    elif key == "-":
        code, virtual, name, text = "Minus", 189, "-", "-"
    else:
        raise ValueError(f"no key for {key!r}")
    # A key with Ctrl or Alt types nothing; the program sees the key and its modifiers.
    if modifiers & (MODIFIERS["Ctrl"][0] | MODIFIERS["Alt"][0]):
        text = None
    event = {"key": name, "code": code, "windowsVirtualKeyCode": virtual, "modifiers": modifiers}
    if text is not None:
        event["text"] = text
        event["unmodifiedText"] = text
    return event


def _words_of(path):
    try:
        with open(path) as file:
            return file.read().split()
    except FileNotFoundError:
        return []


class Page:
    """Chromium with one tab over a served folder. open() loads the page and waits until the
    window stands; then type() and click() drive it and wait_for() waits for what it shows."""

    def __init__(self, folder, chromium, width=1000, height=700, timeout=60):
        self.timeout = timeout
        self.scratch = tempfile.mkdtemp(prefix="zelvanor-web-")
        self.downloads = os.path.join(self.scratch, "downloads")
        os.mkdir(self.downloads)
        self.console = []
        self._id = 0
        self.server = serve(folder)
        self.url = f"http://127.0.0.1:{self.server.server_port}/{PAGE}"
        self._log = open(os.path.join(self.scratch, "chromium.log"), "wb")
        try:
            self._start(chromium, width, height)
        except BaseException:
            self.close()
            raise

    def _start(self, chromium, width, height):
        profile = os.path.join(self.scratch, "profile")
        arguments = [chromium, "--headless=new", "--use-angle=swiftshader", "--remote-debugging-port=0",
                     f"--user-data-dir={profile}", "--no-first-run", "--no-default-browser-check",
                     f"--window-size={width},{height}"]
        # Chromium refuses to start its sandbox as root (a container's user).
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        self.process = subprocess.Popen(arguments + ["about:blank"], stdin=subprocess.DEVNULL, stdout=self._log,
                                        stderr=subprocess.STDOUT)
        # Chromium writes its port and the browser's path there once it listens.
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.monotonic() + self.timeout
        while len(lines := _words_of(port_file)) < 2:
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise PageError(f"Chromium did not open its DevTools port; its output:\n{self.chromium_log()}")
            time.sleep(0.05)
        port, path = lines[:2]
        # Without an Origin header, as DevTools accepts from a program of the same machine.
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=self.timeout,
                                                  suppress_origin=True)
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=self.downloads)
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.tab("Page.enable")
        self.tab("Runtime.enable")
        self.tab("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                 mobile=False)

    def close(self):
        if getattr(self, "socket", None) is not None:
            self.socket.close()
        if getattr(self, "process", None) is not None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.server.shutdown()
        self.server.server_close()
        self._log.close()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def chromium_log(self):
        self._log.flush()
        with open(self._log.name, "rb") as log:
            return log.read().decode(errors="replace")[-4000:]

    def call(self, method, session=None, **params):
        """One DevTools command and its result; events that arrive meanwhile are kept."""
        self._id += 1
        message = {"id": self._id, "method": method, "params": params}
        if session is not None:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") == self._id:
                if "error" in answer:
                    raise PageError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            self._event(answer)

    def tab(self, method, **params):
        return self.call(method, self.session, **params)

    def _event(self, event):
        params = event.get("params", {})
        if event.get("method") == "Runtime.consoleAPICalled":
            self.console.append(" ".join(str(arg.get("value", arg.get("description", "")))
                                         for arg in params.get("args", [])))
        elif event.get("method") == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))

    def evaluate(self, expression, await_promise=False):
        """The value of a JavaScript expression in the page."""
        result = self.tab("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=await_promise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise PageError(f"{expression[:60]}…: {details.get('exception', {}).get('description', details.get('text'))}")
        return result["result"].get("value")

    def state(self):
        """What the page shows (see STATE and the probe), with the finished downloads' names; None
        while the program is not running."""
        text = self.evaluate(STATE)
        if text is None:
            return None
        state = json.loads(text)
        state["downloads"] = sorted(name for name in os.listdir(self.downloads) if not name.endswith(".crdownload"))
        return state

    def wait_for(self, expect, timeout=None):
        """Waits until expect(state) holds; returns whether it did and the last state seen."""
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            state = self.state()
            if state is not None and expect(state):
                return True, state
            if time.monotonic() > deadline:
                return False, state
            time.sleep(0.05)

    def open(self):
        """Loads the page afresh and waits until the window shows its fields."""
        self.console.clear()
        if self.evaluate("location.href") != "about:blank":
            self.evaluate("window.zelvanorLeft = true")
        self.tab("Page.navigate", url=self.url)
        ready, state = self.wait_for(lambda seen: len(seen.get("fields", [])) == 8)
        if not ready:
            raise PageError(f"the page shows no window after {self.timeout} s: {state}; console: {self.recent_console()}")
        return state

    def recent_console(self, lines=12):
        return " | ".join(self.console[-lines:]) or "(nothing)"

    def press(self, key, modifiers=()):
        """One key pressed and let go, after its modifier keys and before they are let go."""
        bits = 0
        for name in modifiers:
            bit, modifier, code, virtual = MODIFIERS[name]
            bits |= bit
            self.tab("Input.dispatchKeyEvent", type="rawKeyDown", key=modifier, code=code,
                     windowsVirtualKeyCode=virtual, modifiers=bits)
        event = _key_event(key, bits)
        self.tab("Input.dispatchKeyEvent", type="keyDown" if "text" in event else "rawKeyDown", **event)
        self.tab("Input.dispatchKeyEvent", type="keyUp",
                 **{field: value for field, value in event.items() if field not in ("text", "unmodifiedText")})
        for name in reversed(modifiers):
            bit, modifier, code, virtual = MODIFIERS[name]
            bits &= ~bit
            self.tab("Input.dispatchKeyEvent", type="keyUp", key=modifier, code=code, windowsVirtualKeyCode=virtual,
                     modifiers=bits)

    def type(self, text):
        """Types TEXT as key presses (see key_presses)."""
        for modifiers, key in key_presses(text):
            self.press(key, modifiers)

    def click(self, x, y):
        """A left click at (x, y) in CSS pixels of the page."""
        self.tab("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            self.tab("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", buttons=buttons, clickCount=1)

    def screenshot(self):
        """The page as PNG bytes."""
        return base64.b64decode(self.tab("Page.captureScreenshot", format="png")["data"])
