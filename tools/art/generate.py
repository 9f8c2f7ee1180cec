#!/usr/bin/env python3
"""Writes every picture of the game under assets/ (except fonts and sounds).

    python3 tools/art/generate.py [--only fish,finds,ui,tasks,maps,locations,goods,festive,weather]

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
    import fish_table as species
    # Every species of the game's list has its painting (tools/catalog/check_enums.py says which not).
    assert set(species.ORDER) == set(species.SPECIES)
    for name in species.ORDER:
        family, params = species.SPECIES[name]
        svg.write(ASSETS, "fish/" + name, fish.paint(name, family, params))
    return len(species.ORDER)


def gen_finds():
    import finds
    import fish_table
    # Every find of the game's list (read by fish_table from the C++ header) has its painting.
    assert set(finds.FINDS) == set(fish_table.GAME_FINDS)
    for name in finds.FINDS:
        svg.write(ASSETS, "finds/" + name, finds.paint(name))
    return len(finds.FINDS)


def gen_ui():
    import ui
    count = 0
    for name, picture in ui.all_pictures():
        svg.write(ASSETS, name, picture)
        count += 1
    for task in ("AllFish1", "AllFish2", "AllFish3", "AllFind1", "AllRarFind1", "AllMonsters1", "AllMonsters2"):
        svg.write(ASSETS, "tasks/" + task, ui.task_icon(task))
        count += 1
    return count


def gen_backpacks():
    import ui
    levels = len(catalog("backpacks")) or 10
    for level in range(levels):
        svg.write(ASSETS, f"backpacks/level_{level}", ui.backpack(level, False))
        svg.write(ASSETS, f"backpacks/level_{level}_ng", ui.backpack(level, True))
    return levels * 2


def catalog(kind):
    """The records of one catalog kind (file or folder), or [] when not written yet."""
    import json
    base = os.path.join(ROOT, "content", "catalog")
    files = []
    if os.path.isfile(os.path.join(base, kind + ".json")):
        files.append(os.path.join(base, kind + ".json"))
    folder = os.path.join(base, kind)
    if os.path.isdir(folder):
        files += [os.path.join(folder, f) for f in sorted(os.listdir(folder)) if f.endswith(".json")]
    records = []
    for f in files:
        with open(f, encoding="utf-8") as fh:
            records += json.load(fh)
    return records


def gen_goods():
    import goods
    count = 0
    for kind in goods.KINDS:
        records = catalog(kind)
        if kind == "baits" and not records:
            records = [{"ID": b, "ItemImageUI": "goods/" + b} for b in goods.PLAN_BAITS]
        for name, picture in goods.pictures(kind, records):
            svg.write(ASSETS, name, picture)
            count += 1
    return count


def gen_places():
    import json
    import places
    count = 0
    records = catalog("locations")
    ids = [r["ID"] for r in records] or sorted(places.LOCATION_STYLE, key=lambda i: int(i.split("_")[1]))
    nights = {r["NightEffectSprite"] for r in records if r.get("NightEffectSprite")}
    if not records:
        nights = {f"locations/{i}_night" for i in ids}
    for lid in ids:
        svg.write(ASSETS, "locations/" + lid, places.backdrop(lid))
        count += 1
        if f"locations/{lid}_night" in nights:
            svg.write(ASSETS, f"locations/{lid}_night", places.night(lid))
            count += 1
    positions = {}
    for name in places.MAPS:
        picture, pos = places.continent_map(name)
        svg.write(ASSETS, "maps/" + name, picture)
        positions[name] = pos
        count += 1
    with open(os.path.join(HERE, "map_positions.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(positions, f, indent=2, sort_keys=True)
        f.write("\n")
    return count


# ---- New Year event ---------------------------------------------------------------------------
def gen_festive():
    import festive
    count = 0
    for name, picture in festive.all_pictures():
        svg.write(ASSETS, name, picture)
        count += 1
    return count


# ---- the living backdrop ------------------------------------------------------------------------
def gen_weather():
    import weather
    count = 0
    for name, picture in weather.all_pictures():
        svg.write(ASSETS, name, picture)
        count += 1
    return count


STEPS = {"places": gen_places, "fish": gen_fish, "finds": gen_finds, "ui": gen_ui, "backpacks": gen_backpacks, "goods": gen_goods, "festive": gen_festive, "weather": gen_weather}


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
