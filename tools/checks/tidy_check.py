#!/usr/bin/env python3
"""Runs clang-tidy (the checks of .clang-tidy) over every source of a build's compile database
(ctest clang_tidy).

    tidy_check.py --build DIR [--jobs N] [--root DIR]

The sources are those of the repository (src/, server/, tools/, tests/, fuzz/, bench/), each
checked once, N at a time (--jobs, else $QUILLMERE_TIDY_JOBS, else every core). A source that
passed is remembered in DIR/clang-tidy-passed.json with a fingerprint of what clang-tidy read:
the tool, .clang-tidy, the compile command and every file the compiler read for it (from the
build's dependency records); it is checked again only when one of them changes. Exits 1 with
each finding when any source has one.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

OWN_FOLDERS = ("src/", "server/", "tools/", "tests/", "fuzz/", "bench/")
NOT_OURS = ("tests/fixtures/",)


def ninja_deps(build):
    """The files each object was compiled from, as the build recorded them."""
    deps = {}
    try:
        out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return deps
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = line.split(":", 1)[0]
            deps[current] = []
        elif current is not None:
            deps[current].append(line.strip())
    return deps


def object_of(entry):
    """The object file the entry compiles to (older CMake writes no "output" field)."""
    if "output" in entry:
        return entry["output"]
    words = entry.get("arguments") or shlex.split(entry.get("command", ""))
    for i, word in enumerate(words[:-1]):
        if word == "-o":
            return words[i + 1]
    return ""


def fingerprint(base, entry, deps):
    """None when the build holds no record of what the source includes (not built yet)."""
    inputs = deps.get(object_of(entry))
    if not inputs:
        return None
    h = hashlib.sha256(base)
    h.update(entry.get("command", " ".join(entry.get("arguments", []))).encode())
    for path in sorted(set(inputs) | {entry["file"]}):
        full = path if os.path.isabs(path) else os.path.join(entry["directory"], path)
        try:
            st = os.stat(full)
        except OSError:
            return None
        h.update(f"{full}\0{st.st_mtime_ns}\0{st.st_size}\n".encode())
    return h.hexdigest()


def run_one(tool, build, path):
    run = subprocess.run([tool, "-p", build, "--quiet", path], capture_output=True, text=True)
    noise = re.compile(r"^\d+ warnings? (and \d+ errors? )?generated\.$|^Suppressed \d+ warnings|^Use -header-filter")
    report = "\n".join(line for line in (run.stdout + run.stderr).splitlines() if not noise.match(line))
    return path, run.returncode, report.strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="the build folder with compile_commands.json")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("QUILLMERE_TIDY_JOBS") or os.cpu_count() or 1))
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    build = os.path.realpath(args.build)

    tool = os.environ.get("CLANG_TIDY", "clang-tidy")
    if not shutil.which(tool):
        print(f"clang_tidy: {tool} is not installed (scripts/install-deps installs clang-tidy)")
        return 1
    database = os.path.join(build, "compile_commands.json")
    try:
        with open(database) as f:
            entries = json.load(f)
    except (OSError, ValueError) as e:
        print(f"clang_tidy: cannot read {database}: {e}")
        return 1

    sources = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel.startswith(OWN_FOLDERS) and not rel.startswith(NOT_OURS):
            sources.setdefault(path, entry)
    if not sources:
        print(f"clang_tidy: {database} names no source of {root}")
        return 1

    version = subprocess.run([tool, "--version"], capture_output=True, text=True).stdout
    with open(os.path.join(root, ".clang-tidy"), "rb") as f:
        base = version.encode() + f.read()
    deps = ninja_deps(build)
    cache_file = os.path.join(build, "clang-tidy-passed.json")
    try:
        with open(cache_file) as f:
            passed = json.load(f)
    except (OSError, ValueError):
        passed = {}
    prints = {path: fingerprint(base, entry, deps) for path, entry in sources.items()}
    todo = sorted(p for p in sources if prints[p] is None or passed.get(p) != prints[p])

    findings = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for path, status, report in pool.map(lambda p: run_one(tool, build, p), todo):
            if status == 0 and "warning:" not in report and "error:" not in report:
                if prints[path]:
                    passed[path] = prints[path]
            else:
                passed.pop(path, None)
                findings.append((path, report))
    passed = {p: v for p, v in passed.items() if p in sources}
    tmp = cache_file + ".tmp"
    with open(tmp, "w") as f:
        json.dump(passed, f, indent=0, sort_keys=True)
    os.replace(tmp, cache_file)

    if findings:
        for path, report in findings:
            print(report or f"{path}: clang-tidy failed without a message")
        names = ", ".join(os.path.relpath(p, root) for p, _ in findings[:20])
        print(f"clang_tidy: {len(findings)} of {len(sources)} sources have findings: {names}"
              + (" ..." if len(findings) > 20 else ""))
        return 1
    print(f"clang_tidy: {len(sources)} sources clean ({len(todo)} checked now, the others unchanged since they passed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
