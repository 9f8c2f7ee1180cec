#!/usr/bin/env python3
"""Lists every picture and sound name in content/catalog/*.json and content/lang/*.json that has
no file under assets/. Exit status 1 when any is missing."""

import glob
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NAME = re.compile(r"^(fish|finds|goods|locations|backpacks|tasks|maps|ui|sounds)/[A-Za-z0-9_]+$")


def names():
    found = set()

    def walk(v):
        if isinstance(v, str) and NAME.match(v):
            found.add(v)
        elif isinstance(v, list):
            for x in v:
                walk(x)
        elif isinstance(v, dict):
            for x in v.values():
                walk(x)
    files = glob.glob(os.path.join(ROOT, "content", "catalog", "*.json")) + \
        glob.glob(os.path.join(ROOT, "content", "catalog", "*", "*.json")) + \
        glob.glob(os.path.join(ROOT, "content", "lang", "*.json"))
    for f in sorted(files):
        with open(f, encoding="utf-8") as fh:
            walk(json.load(fh))
    return found


def main():
    missing = []
    for n in sorted(names()):
        ext = ".wav" if n.startswith("sounds/") else ".svg"
        if not os.path.isfile(os.path.join(ROOT, "assets", n + ext)):
            missing.append(n)
    for n in missing:
        print("missing:", n)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
