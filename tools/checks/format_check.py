#!/usr/bin/env python3
"""Checks that every C++ source of the repository follows .clang-format (ctest format_check).

    format_check.py [--root DIR] [--fix]

The sources are the tracked *.h and *.cpp files (every such file under the root when it is not a
git checkout), except tests/fixtures/, whose files are inputs kept byte for byte. Without --fix
it names each file that clang-format would change, with its first differences, and exits 1;
with --fix it rewrites them (`make format`).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

KEPT_AS_THEY_ARE = ("tests/fixtures/",)
SKIPPED_FOLDERS = {".git", "build"}


def sources(root):
    try:
        out = subprocess.run(["git", "ls-files", "-z", "--", "*.h", "*.cpp"], cwd=root, check=True,
                             capture_output=True).stdout.decode()
        files = [f for f in out.split("\0") if f]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if d not in SKIPPED_FOLDERS]
            for name in names:
                if name.endswith((".h", ".cpp")):
                    files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(f for f in files if not f.startswith(KEPT_AS_THEY_ARE) and os.path.isfile(os.path.join(root, f)))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--fix", action="store_true", help="rewrite the files instead of naming them")
    args = parser.parse_args()
    root = os.path.abspath(args.root)

    tool = os.environ.get("CLANG_FORMAT", "clang-format")
    if not shutil.which(tool):
        print(f"format_check: {tool} is not installed (scripts/install-deps installs clang-format)")
        return 1
    files = sources(root)
    if not files:
        print(f"format_check: no C++ sources found under {root}")
        return 1
    if args.fix:
        subprocess.run([tool, "-i", "--style=file", *files], cwd=root, check=True)
        return 0

    run = subprocess.run([tool, "--dry-run", "-Werror", "--style=file", "--ferror-limit=3", *files], cwd=root,
                         capture_output=True, text=True)
    report = run.stdout + run.stderr
    differing = sorted({m.group(1) for m in re.finditer(r"^(.+?):\d+:\d+: error:", report, re.M)})
    if run.returncode == 0 and not differing:
        print(f"format_check: {len(files)} sources follow .clang-format")
        return 0
    print(report.rstrip())
    print(f"format_check: {len(differing) or 'some'} of {len(files)} sources differ from .clang-format: "
          + ", ".join(os.path.relpath(f, root) if os.path.isabs(f) else f for f in differing[:20])
          + (" ..." if len(differing) > 20 else "") + "\n(`make format` rewrites them)")
    return 1


if __name__ == "__main__":
    sys.exit(main())
