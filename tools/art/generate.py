#!/usr/bin/env python3
"""Writes every picture of the game under assets/ (except fonts and sounds).

    python3 tools/art/generate.py [--only fish,finds,ui,tasks,maps,locations,goods]

Deterministic: the same sources always give byte-identical files.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

import svg  # noqa: E402


def gen_fish():
    import fish
    import species
    assert len(species.ORDER) == 170 and set(species.ORDER) == set(species.SPECIES)
    for name in species.ORDER:
        family, params = species.SPECIES[name]
        svg.write(ASSETS, "fish/" + name, fish.paint(name, family, params))
    return len(species.ORDER)


def gen_finds():
    import finds
    assert len(finds.FINDS) == 96
    for name in finds.FINDS:
        svg.write(ASSETS, "finds/" + name, finds.paint(name))
    return len(finds.FINDS)


STEPS = {"fish": gen_fish, "finds": gen_finds}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    only = [s for s in args.only.split(",") if s]
    for name, step in STEPS.items():
        if only and name not in only:
            continue
        count = step()
        print(f"{name}: {count} pictures")


if __name__ == "__main__":
    main()
