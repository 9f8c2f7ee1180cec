"""Member names of the species and finds, in their fixed order.

Read from the game's own lists in src/catalog/CatalogEnums.h (QUILLMERE_FISH_SPECIES and
QUILLMERE_GARBAGE_FINDS), so the C++ enumerations and every Python tool share one list: a new
species or find is one edit there. tools/catalog/check_enums.py checks that the tools' per-member
tables (art, catalog data, plans) cover exactly these members.
"""
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HEADER = os.path.join(ROOT, "src", "catalog", "CatalogEnums.h")


def members(macro, header=HEADER):
    """The X(...) members of `#define macro(X) ...` in the header, in order."""
    with open(header, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("#define %s(X)" % macro))
    body = []
    for line in lines[start:]:
        body.append(line.rstrip("\\").rstrip())
        if not line.rstrip().endswith("\\"):
            break
    found = re.findall(r"\bX\((\w+)\)", "\n".join(body))
    if not found:
        raise SystemExit("%s: no members in %s" % (header, macro))
    return found


FISH = members("QUILLMERE_FISH_SPECIES")
FINDS = members("QUILLMERE_GARBAGE_FINDS")
