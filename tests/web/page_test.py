#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium, typed into as a person types, and the folder that is shipped.

Usage: page_test.py --page FOLDER --shipped FOLDER --chromium PROGRAM [unittest arguments]
  --page     the page with the probe (build-wasm/tests/web/page)
  --shipped  the page as it is shipped (build-wasm/web)
"""

import argparse
import os
import re
import sys
import unittest
from dataclasses import dataclass

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402 - beside this file

EXAMPLE = "F(X) = -41/720*X^6 +65/48*X^5 -1807/144*X^4 +921/16*X^3 -24461/180*X^2 +1867/12*X -65"
MAIN = "Zelvanor2"


@dataclass(frozen=True)
class Expect:
    """What the page shows after a step: a test of the probe's state, and its words."""
    words: str
    holds: object

    def __call__(self, state):
        return self.holds(state)

    def __and__(self, other):
        return Expect(f"{self.words} and {other.words}", lambda state: self(state) and other(state))


def shows(part, value):
    return Expect(f"{part} = {value!r}", lambda state: state.get(part) == value)


def has_line(part, line):
    return Expect(f"a line {line!r} in {part}", lambda state: line in state.get(part, "").splitlines())


def mentions(part, word):
    return Expect(f"{word!r} in {part}", lambda state: word in state.get(part, ""))


def window_in_front(title):
    return Expect(f"the window {title!r} open and active",
                  lambda state: title in state.get("windows", []) and state.get("active") == title)


def message_in_front(text):
    """The message box with TEXT in front, its button holding the keyboard, as a person sees it
    before answering it."""
    return Expect(f"the message {text!r} in front with the keyboard",
                  lambda state: state.get("message") == text and state.get("active_kind") == "QMessageBox"
                  and state.get("keyboard", "").startswith("QPushButton"))


def download(ending):
    return Expect(f"a download ending in {ending}",
                  lambda state: any(name.endswith(ending) for name in state.get("downloads", [])))


@dataclass(frozen=True)
class Step:
    """What the person types ("40<Enter>": see browser.key_presses) and what the page then shows."""
    keys: str
    expect: Expect


@dataclass(frozen=True)
class Case:
    name: str
    steps: tuple
    expected_failure: str = ""
    # Why the case is not run yet: a defect of the page that is known and not mended.
    skipped: str = ""


READY = Step("", shows("focus", 7))
RESULT = Step("40<Enter>", has_line("result", EXAMPLE))

CASES = (
    Case("window_shown", (Step("", shows("page_title", "Zelvanor") & shows("windows", [MAIN])
                               & shows("active", MAIN)),)),
    Case("start_values", (Step("", shows("fields", ["1", "2", "4", "8", "10", "20", "", ""])),)),
    Case("focus_in_field_7", (READY,)),
    Case("example_result", (READY, RESULT)),
    Case("empty_field_message", (READY, Step("<Enter>", message_in_front("Feld Nr. 7 ist leer!")),
                                 Step("<Enter>", shows("message", "") & shows("focus", 7)
                                      & window_in_front(MAIN)))),
    Case("graph_window", (READY, RESULT, Step("<Ctrl+G>", window_in_front(f"{MAIN} \u2013 Graph")))),
    Case("difference_window", (READY, RESULT, Step("<Ctrl+D>", window_in_front(f"{MAIN} \u2013 Differenzen")))),
    Case("primes_named", (READY, Step("<Shift+Tab>" * 6, shows("focus", 1) & shows("selected", True)),
                          Step("2<Tab>3<Tab>5<Tab>7<Tab>11<Tab>13<Tab>17<Enter>",
                               shows("fields", ["2", "3", "5", "7", "11", "13", "17", ""])
                               & mentions("line", "Primzahlen")))),
    Case("graph_saved_as_png", (READY, RESULT, Step("<Ctrl+G>", window_in_front(f"{MAIN} \u2013 Graph")),
                                Step("<Ctrl+S>", window_in_front("Graph speichern")),
                                Step("<Enter>", download("graph.png") & window_in_front(f"{MAIN} \u2013 Graph")))),
    Case("worksheet_saved_as_pdf", (READY, RESULT, Step("<Ctrl+Shift+P>", window_in_front("Arbeitsblatt speichern")),
                                    Step("<Enter>", download("arbeitsblatt.pdf")))),
    Case("worksheet_printed_as_pdf", (READY, RESULT, Step("<Ctrl+P>", download("arbeitsblatt.pdf")
                                                          & window_in_front(MAIN)))),
    Case("copy_and_paste_between_fields", (READY, Step("<Shift+Tab><Ctrl+A><Ctrl+C><Tab><Tab><Ctrl+V>",
                                                       shows("fields", ["1", "2", "4", "8", "10", "20", "", "20"])))),
    Case("help_on_f1_and_back", (READY, Step("<F1>", window_in_front(f"{MAIN} \u2013 Hilfe")),
                                 Step("<Escape>", window_in_front(MAIN) & shows("focus", 7)))),
    Case("keyboard_back_after_a_view_closes", (READY, RESULT, Step("<Ctrl+G>", window_in_front(f"{MAIN} \u2013 Graph")),
                                               Step("<Escape>", window_in_front(MAIN)),
                                               Step("<Backspace><Backspace>3<Enter>", shows("fields", ["1", "2", "4", "8", "10", "20", "3", ""])))),
)

ARGUMENTS = argparse.Namespace()


class PageTest(unittest.TestCase):
    """Each case loads the page afresh in one Chromium and goes through its steps."""

    page = None

    @classmethod
    def setUpClass(cls):
        cls.page = browser.Page(ARGUMENTS.page, ARGUMENTS.chromium, timeout=120)

    @classmethod
    def tearDownClass(cls):
        if cls.page is not None:
            cls.page.close()

    def run_case(self, case):
        self.page.open()
        typed = ""
        for step in case.steps:
            self.page.type(step.keys)
            typed += step.keys
            held, state = self.page.wait_for(step.expect, timeout=30)
            if not held:
                self.fail(f"after {typed!r} the page should show {step.expect.words}, but shows {state}; "
                          f"console: {self.page.recent_console()}")


def case_test(case):
    def test(self):
        self.run_case(case)
    test.__doc__ = f"{case.name}: expected to fail, as {case.expected_failure}" if case.expected_failure else case.name
    if case.skipped:
        return unittest.skip(case.skipped)(test)
    return unittest.expectedFailure(test) if case.expected_failure else test


for each in CASES:
    setattr(PageTest, f"test_{each.name}", case_test(each))

# What a static server needs for the page, and nothing of the tests'.
SHIPPED = {"zelvanor.html", "zelvanor.js", "zelvanor.wasm", "qtloader.js", "zelvanor.svg", "COPYING.txt", "LICENSES",
           "notices"}
# A page's or a script's comments, strings (a regular expression is taken as one where a value may
# start), and any other character.
TOKENS = re.compile(r"""(?P<comment><!--.*?-->|/\*.*?\*/|//[^\n]*)"""
                    r"""|(?P<string>"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|`(?:\\.|[^`\\])*`"""
                    r"""|(?<=[(,=:\[!&|?{};\s])/(?![*/])(?:\\.|\[(?:\\.|[^\]\\])*\]|[^/\\\n])+/)|.""", re.S)
ADDRESS = re.compile(r"(?:https?|wss?):/*[^\s\"'`)]*|(?<![\w:/\\])//[\w-]+(?:\.[\w-]+)+[^\s\"'`)]*")


def outside_addresses(text):
    """The addresses of other sites that TEXT, a page or a script, may load: those in its code and
    its strings, not those in comments, nor in a string with blanks, which is a sentence of a
    message for a person."""
    found = []
    code = []
    for token in TOKENS.finditer(text):
        if token.lastgroup == "comment":
            continue
        if token.lastgroup == "string":
            if not re.search(r"\s", token.group()):
                found += ADDRESS.findall(token.group())
        else:
            code.append(token.group())
    return found + ADDRESS.findall("".join(code))


class AddressTest(unittest.TestCase):
    """The address search that the shipped folder's check relies on."""

    CASES = (
        ("a = 1; // see https://example.org/x\nb", []),
        ("/* https://example.org */x", []),
        ("<!-- https://example.org -->x", []),
        ("<script src=\"https://example.org/a.js\"></script>", ["https://example.org/a.js"]),
        ("<link href='//example.org/a.css'>", ["//example.org/a.css"]),
        ("fetch('http://example.org/p.wasm'); // c", ["http://example.org/p.wasm"]),
        ("new WebSocket(`wss://example.org`)", ["wss://example.org"]),
        ("abort('To link, see https://example.org/wiki')", []),
        ("s = \"//not a comment http://example.org\"", []),
        ("r = /\\/\\//g; u = 'https://example.org'", ["https://example.org"]),
        ("x = a / b / c // https://example.org", []),
        ("src='qtloader.js' href=\"zelvanor.svg\"", []),
    )

    def test_addresses_in_code_and_plain_strings(self):
        for text, addresses in self.CASES:
            with self.subTest(text=text):
                self.assertEqual(outside_addresses(text), addresses)


class ShippedFolderTest(unittest.TestCase):
    """build-wasm/web: exactly what a static server needs, without the probe, fetching nothing from
    elsewhere."""

    def setUp(self):
        self.folder = ARGUMENTS.shipped

    def read(self, name):
        with open(os.path.join(self.folder, name), "rb") as file:
            return file.read()

    def test_holds_the_page_and_its_licences(self):
        self.assertEqual(set(os.listdir(self.folder)), SHIPPED)
        self.assertTrue(os.listdir(os.path.join(self.folder, "notices")),
                        "notices/ holds none of the licences of what the program links in")
        for licence in re.findall(r"LICENSES/[\w.-]+\.txt", self.read("COPYING.txt").decode()):
            self.assertTrue(os.path.isfile(os.path.join(self.folder, licence)),
                            f"COPYING.txt names {licence}, which is not in the folder")

    def test_without_the_probe(self):
        for name in ("zelvanor.js", "zelvanor.wasm"):
            self.assertNotIn(b"zelvanorProbe", self.read(name), f"{name} is the program with the tests' probe")

    def test_no_outside_address(self):
        for name in ("zelvanor.html", "zelvanor.js", "qtloader.js"):
            self.assertEqual(outside_addresses(self.read(name).decode()), [],
                             f"{name} names an address outside the folder")
        references = re.findall(r"""(?:src|href)\s*=\s*["']([^"']*)""", self.read("zelvanor.html").decode())
        self.assertTrue(references, "zelvanor.html loads neither the loader nor the icon")
        for reference in references:
            self.assertTrue(os.path.isfile(os.path.join(self.folder, reference)),
                            f"zelvanor.html refers to {reference!r}, which is not in the folder")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page")
    parser.add_argument("--shipped")
    parser.add_argument("--chromium", default="chromium")
    ARGUMENTS, rest = parser.parse_known_args(namespace=ARGUMENTS)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
