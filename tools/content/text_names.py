#!/usr/bin/env python3
"""Writes the header of named text numbers from content/lang/index.json.

    text_names.py INDEX_JSON OUTPUT_HEADER

Every entry of the main, help and dialogue tables that carries a "name" becomes a constant:
main texts in quillmere::text, help texts in quillmere::text::help, dialogue texts in
quillmere::text::dialogue. The build runs this whenever index.json changes; the header is
rewritten only when its text changes, so an unrelated edit of index.json rebuilds nothing.
An entry without a usable name is left out here and reported by `quillmere-content check`.
"""
import json
import os
import re
import sys

NAME = re.compile(r"^[A-Z][A-Za-z0-9]*$")
TABLES = (("main", ""), ("help", "help"), ("dialogue", "dialogue"))


def constants(entries):
    seen = set()
    for entry in entries if isinstance(entries, list) else []:
        name, n = entry.get("name"), entry.get("n")
        if isinstance(name, str) and NAME.match(name) and isinstance(n, int) and name not in seen:
            seen.add(name)
            yield name, n


def header(index):
    lines = [
        "#pragma once",
        "// Generated from content/lang/index.json by tools/content/text_names.py at build time.",
        "// Do not edit: give the entry a \"name\" in index.json instead.",
        "",
        "namespace quillmere::text {",
        "",
    ]
    for table, space in TABLES:
        if space:
            lines += ["", f"namespace {space} {{"]
        for name, n in constants(index.get(table)):
            lines.append(f"inline constexpr int {name} = {n};")
        if space:
            lines.append(f"}}  // namespace {space}")
    lines += ["", "}  // namespace quillmere::text", ""]
    return "\n".join(lines)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        index = json.load(f)
    text = header(index if isinstance(index, dict) else {})
    try:
        with open(argv[2], encoding="utf-8") as f:
            if f.read() == text:
                return 0
    except OSError:
        pass
    tmp = argv[2] + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
