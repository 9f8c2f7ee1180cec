#!/usr/bin/env python3
"""Behaviour files: every behaviour class (a class deriving, directly or through others, from the
engine's Behaviour) is declared in a header of its own name, so `Slider` is found in Slider.h and
a screen's controller beside its view. Classes local to a .cpp file are the file's own business
and are not checked.

Prints every misplaced class as FILE:LINE: message and exits 1; exits 0 when all are in place.
Standard library only.
"""
import argparse
import os
import re
import sys

DECLARATION = re.compile(r"^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;]*)\{", re.M)
BASE = re.compile(r"(?:(?:public|protected|private|virtual)\s+)*([\w:]+)")


def declarations(src):
    """class name -> (header relative to src, line, [base names])."""
    found = {}
    for here, dirs, files in os.walk(src):
        dirs.sort()
        for file in sorted(files):
            if not file.endswith((".h", ".hpp")):
                continue
            path = os.path.join(here, file)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in DECLARATION.finditer(text):
                bases = [b.group(1).split("::")[-1] for b in BASE.finditer(m.group(2)) if b.group(1).strip()]
                line = text.count("\n", 0, m.start()) + 1
                found.setdefault(m.group(1), (os.path.relpath(path, src).replace(os.sep, "/"), line, bases))
    return found


def is_behaviour(name, found, seen=()):
    if name == "Behaviour":
        return True
    entry = found.get(name)
    return bool(entry) and any(is_behaviour(b, found, seen + (name,)) for b in entry[2] if b not in seen)


def check(src, shown_root):
    found = declarations(src)
    faults, count = [], 0
    for name, (header, line, _) in sorted(found.items(), key=lambda kv: (kv[1][0], kv[1][1])):
        if name == "Behaviour" or not is_behaviour(name, found):
            continue
        count += 1
        if os.path.splitext(os.path.basename(header))[0] != name:
            shown = os.path.relpath(os.path.join(src, header), shown_root).replace(os.sep, "/")
            faults.append(f"{shown}:{line}: the behaviour {name} belongs in a header of its own, {name}.h")
    return faults, count


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src"))
    args = parser.parse_args()
    src = os.path.abspath(args.src)
    if not os.path.isdir(src):
        print(f"{src}: no such folder", file=sys.stderr)
        return 2
    faults, count = check(src, os.path.dirname(src))
    for fault in faults:
        print(fault)
    if faults:
        print(f"behaviour files: {len(faults)} of {count} behaviours live in a file of another name")
        return 1
    print(f"behaviour files: all {count} behaviours live in a file of their own name")
    return 0


if __name__ == "__main__":
    sys.exit(main())
