#!/usr/bin/env python3
"""Checks that the tools' tables of species and finds cover exactly the game's members.

    python3 tools/catalog/check_enums.py [--header FILE] [--self-test]

The members come from src/catalog/CatalogEnums.h (tools/catalog/enums.py reads them). Tables
keyed by member: the paintings (tools/art/fish_table.py SPECIES, tools/art/finds.py FINDS), the
finds' catalog data (tools/catalog/finds.py, in the game's order, which finds.json keeps) and
the species plans (tools/catalog/plan/species_*.json). Exit status 1, with one line per member
a table lacks or has too many, when any disagrees; --self-test proves the check notices a
species added to the header alone.
"""
import argparse
import glob
import importlib.util
import json
import os
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def compare(what, members, table, ordered=False):
    problems = []
    missing = [m for m in members if m not in set(table)]
    extra = [t for t in table if t not in set(members)]
    if missing:
        problems.append("%s lacks %s" % (what, ", ".join(missing)))
    if extra:
        problems.append("%s has members the game does not: %s" % (what, ", ".join(extra)))
    if ordered and not missing and not extra and list(table) != list(members):
        first = next(i for i, (a, b) in enumerate(zip(members, table)) if a != b)
        problems.append("%s is not in the game's order (position %d: %s, the game has %s)"
                        % (what, first, table[first], members[first]))
    return problems


def check(header):
    enums = load("quillmere_enums", os.path.join(ROOT, "tools", "catalog", "enums.py"))
    fish, finds = enums.members("QUILLMERE_FISH_SPECIES", header), enums.members("QUILLMERE_GARBAGE_FINDS", header)
    art_fish = load("quillmere_art_fish_table", os.path.join(ROOT, "tools", "art", "fish_table.py"))
    sys.path.insert(0, os.path.join(ROOT, "tools", "art"))  # the painters import their helpers
    try:
        art_finds = load("quillmere_art_finds", os.path.join(ROOT, "tools", "art", "finds.py"))
    finally:
        sys.path.pop(0)
    catalog_finds = load("quillmere_catalog_finds", os.path.join(ROOT, "tools", "catalog", "finds.py"))
    plans = {}
    for path in sorted(glob.glob(os.path.join(ROOT, "tools", "catalog", "plan", "species_*.json"))):
        with open(path, encoding="utf-8") as f:
            plans.update(json.load(f))
    problems = []
    problems += compare("tools/art/fish_table.py SPECIES", fish, list(art_fish.SPECIES))
    problems += compare("tools/art/finds.py FINDS", finds, list(art_finds.FINDS))
    problems += compare("tools/catalog/finds.py FINDS", finds, [row[0] for row in catalog_finds.FINDS], ordered=True)
    problems += compare("tools/catalog/plan/species_*.json", fish, list(plans))
    return problems


def self_test():
    header = os.path.join(ROOT, "src", "catalog", "CatalogEnums.h")
    with open(header, encoding="utf-8") as f:
        text = f.read()
    marker = "#define QUILLMERE_FISH_SPECIES(X)"
    assert marker in text
    with tempfile.TemporaryDirectory() as tmp:
        changed = os.path.join(tmp, "CatalogEnums.h")
        with open(changed, "w", encoding="utf-8") as f:
            f.write(text.replace(marker, marker + " X(NewSpeciesForTheCheck)", 1))
        problems = check(changed)
    expected = [p for p in problems if "NewSpeciesForTheCheck" in p]
    if len(expected) != 2:  # the paintings and the plans
        print("self-test: a species added to the header alone was not reported twice: %s" % problems)
        return 1
    print("self-test: a species added to the header alone is reported")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--header", default=os.path.join(ROOT, "src", "catalog", "CatalogEnums.h"))
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args()
    if args.self_test:
        return self_test()
    problems = check(args.header)
    for p in problems:
        print(p)
    if problems:
        print("%d problem(s): the tools' tables and src/catalog/CatalogEnums.h disagree" % len(problems))
        return 1
    print("the tools' tables cover the game's species and finds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
