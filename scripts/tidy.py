#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zelvanor developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs clang-tidy on units of a configured tree, side by side on every core, and remembers each
clean unit, so that a later run, in this clone or another, checks only what changed.

A unit's verdict depends only on what clang-tidy reads: the unit as the preprocessor gives it, with
its comments (NOLINT is one) and every header it includes, its compile flags, the checks and the
tool itself. That is the key of a clean verdict; the clone's own folder is taken out of it, so that
another clone of the same sources has the same keys. A unit with findings is never remembered.

Usage: scripts/tidy.py BUILD_DIR UNIT...   (units relative to the repository, those the tree compiles;
       findings on stderr)
ZELVANOR_TIDY_CACHE names the folder of the verdicts (default ~/.cache/zelvanor/clang-tidy).
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def cache_folder() -> Path:
    if "ZELVANOR_TIDY_CACHE" in os.environ:
        return Path(os.environ["ZELVANOR_TIDY_CACHE"])
    base = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache"))
    return base / "zelvanor" / "clang-tidy"


def without_root(data: bytes) -> bytes:
    return data.replace(str(ROOT).encode(), b"<root>")


def preprocessed(entry: dict) -> bytes:
    """The unit as clang's preprocessor gives it, comments kept, with the tree's own flags."""
    arguments = shlex.split(entry["command"])
    command = ["clang++"]
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument in ("-c", "-MD", "-MMD"):
            continue
        else:
            command.append(argument)
    command += ["-E", "-C", "-Wno-everything"]
    return subprocess.run(command, cwd=entry["directory"], check=True, capture_output=True).stdout


def tool_key() -> bytes:
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True).stdout
    return version + (ROOT / ".clang-tidy").read_bytes()


def check(build: Path, entry: dict, common: bytes, cache: Path) -> str:
    """Empty when the unit is clean, else clang-tidy's findings."""
    digest = hashlib.sha256(common)
    digest.update(without_root(entry["command"].encode()))
    digest.update(without_root(preprocessed(entry)))
    verdict = cache / digest.hexdigest()
    if verdict.exists():
        return ""
    result = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", entry["file"]],
                            capture_output=True, text=True)
    findings = [line for line in (result.stdout + result.stderr).splitlines()
                if "warning:" in line or "error:" in line]
    if result.returncode != 0 or findings:
        return "\n".join(findings) or result.stdout + result.stderr
    verdict.touch()
    return ""


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = Path(sys.argv[1]).resolve()
    entries = {str(Path(entry["file"]).resolve()): entry
               for entry in json.loads((build / "compile_commands.json").read_text())}
    # A unit that only another tree compiles (the sanitizer tree's helper, say) is left to it.
    units = [entries[path] for path in (str((ROOT / unit).resolve()) for unit in sys.argv[2:]) if path in entries]
    cache = cache_folder()
    cache.mkdir(parents=True, exist_ok=True)
    common = tool_key()
    failed = False
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        for entry, findings in zip(units, pool.map(lambda e: check(build, e, common, cache), units)):
            if findings:
                failed = True
                print(f"{entry['file']}:\n{findings}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
