#!/usr/bin/env python3
"""Runs clang-tidy over the given sources, one process a core, with the compile commands of a build.

A source that clang-tidy passed without a finding is remembered in the user's cache, under a key
made of clang-tidy's version, the checks, the compile command and the source as the preprocessor
sees it, with its comments and every header it includes. The same key later skips the file: the
result could only be the same. A finding is never remembered, so it is found again on every run.

The compile commands may be GCC's, with its precompiled headers: clang would take a GCC header as
its own and fail, so the commands are given to clang-tidy without them, as each source compiles
alone.

Usage: clang_tidy_cached.py BUILD_DIR LOG_FILE SOURCE...
Exits 1 on any finding, with every finding in LOG_FILE.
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


def without_precompiled_headers(args):
    """The compile arguments less the ones that name a precompiled header."""
    kept = []
    skip = 0
    for i, arg in enumerate(args):
        if skip:
            skip -= 1
            continue
        if arg == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip = 1
            continue
        if arg.startswith("-include") and "cmake_pch" in arg:
            continue
        if arg == "-Xclang" and i + 2 < len(args) and args[i + 1] in ("-include-pch",
                                                                     "-include"):
            skip = 3 if i + 3 < len(args) and args[i + 2] == "-Xclang" else 2
            continue
        if arg in ("-Winvalid-pch", "-fpch-instantiate-templates"):
            continue
        kept.append(arg)
    return kept


def load_commands(build):
    """The compile database of BUILD with the launcher and the precompiled headers left out."""
    entries = json.loads((build / "compile_commands.json").read_text())
    commands = {}
    for entry in entries:
        args = entry.get("arguments") or shlex.split(entry["command"])
        # A launcher (ccache through `cmake -E env`) stands before the compiler.
        for i, arg in enumerate(args):
            if Path(arg).name.startswith(("g++", "c++", "clang++")):
                args = args[i:]
                break
        source = str(Path(entry["directory"], entry["file"]).resolve())
        commands[source] = {"directory": entry["directory"], "file": source,
                            "arguments": without_precompiled_headers(args)}
    return commands


def cache_key(command, tool_version, checks):
    """The key of a source's result: everything clang-tidy reads to judge it."""
    args = command["arguments"]
    # The compiler's own options that name the output; the preprocessor prints to stdout.
    cpp = ["clang++", "-E", "-C", "-Wno-unknown-warning-option"]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        cpp.append(arg)
    preprocessed = subprocess.run(cpp, cwd=command["directory"], capture_output=True, check=False)
    if preprocessed.returncode != 0:
        return None
    digest = hashlib.sha256()
    digest.update(tool_version)
    digest.update(checks)
    # Paths inside this clone count from its root, so that two clones share their results.
    root = str(ROOT).encode()
    digest.update(" ".join(args).encode().replace(root, b"."))
    digest.update(preprocessed.stdout.replace(root, b"."))
    return digest.hexdigest()


def main():
    build = Path(sys.argv[1]).resolve()
    log = Path(sys.argv[2])
    sources = [str(Path(s).resolve()) for s in sys.argv[3:]]

    commands = load_commands(build)
    missing = [s for s in sources if s not in commands]
    if missing:
        print("clang-tidy: no compile command in %s for: %s" % (build, " ".join(missing)),
              file=sys.stderr)
        return 1
    # clang-tidy reads the compile commands from a folder: a copy without precompiled headers.
    lint_dir = build / "lint"
    lint_dir.mkdir(exist_ok=True)
    (lint_dir / "compile_commands.json").write_text(
        json.dumps([commands[s] for s in sources], indent=1))

    cache = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "hxr4c-clang-tidy"
    cache.mkdir(parents=True, exist_ok=True)
    tool_version = subprocess.run(["clang-tidy", "--version"], capture_output=True,
                                  check=True).stdout
    checks = (ROOT / ".clang-tidy").read_bytes()

    def tidy(source):
        key = cache_key(commands[source], tool_version, checks)
        if key and (cache / key).exists():
            return source, True, 0, ""
        run = subprocess.run(["clang-tidy", "-p", str(lint_dir), "--quiet",
                              "--extra-arg=-Wno-unknown-warning-option", source],
                             capture_output=True, text=True, check=False)
        if run.returncode == 0 and key:
            (cache / key).touch()
        return source, False, run.returncode, run.stdout + run.stderr

    jobs = os.cpu_count() or 1
    failed = []
    reused = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool, \
            open(log, "w", encoding="utf-8") as out:
        for source, cached, status, output in pool.map(tidy, sources):
            reused += cached
            if output.strip():
                out.write(output)
            if status != 0:
                failed.append(source)
    if failed:
        print("clang-tidy: findings in %d of %d files (%d passed before and unchanged)"
              % (len(failed), len(sources), reused), file=sys.stderr)
        return 1
    print("clang-tidy: no findings in %d files (%d passed before and unchanged)"
          % (len(sources), reused))
    return 0


if __name__ == "__main__":
    sys.exit(main())
