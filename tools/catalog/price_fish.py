#!/usr/bin/env python3
"""Prices the species by weight and rarity, and sets their daily-task base numbers.

A fish is worth more the heavier it is and the rarer it is in its waters. For every species:

  value(w) = PRICE_SCALE * w ** WEIGHT_POWER * rarity ** RARITY_POWER   (silver, before the
                                                                           game's 1.2 factor)
  CostForMinWeight = value(MinWeight), CostForMaxWeight = value(MaxWeight)

so the game's straight line between the two follows the curve closely. A monster is worth
MONSTER_FACTOR times as much, and a species first met deeper in the game is worth more, by
LEVEL_GAIN a level of the first water it lives in (so a new water pays better than the last). Rarity is how seldom the species bites in its homes: in each
water the share of bites it gets, when every bait on sale is tried at every casting distance
(each species at a distance equally likely, as the game draws them), against the water's
average share; the geometric mean over its homes, kept within RARITY_RANGE.

The daily-task base number (ValueFishForDTask) is about how many of the species a 20-minute
session brings in at its best home, kept within TASK_RANGE; the game adds -3..+2 to it.

Run from anywhere: python3 tools/catalog/price_fish.py   (rewrites content/catalog/fishes/*.json)
The same input always gives the same files."""

import glob
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CAT = os.path.join(ROOT, "content", "catalog")

PRICE_SCALE = 3.6
WEIGHT_POWER = 0.7
RARITY_POWER = 0.5
RARITY_RANGE = (0.5, 3.0)
MONSTER_FACTOR = 2.0
LEVEL_GAIN = 0.03
FISH_PER_SESSION = 14     # fish (not finds) of one water a 20-minute session brings in, give or take
TASK_RANGE = (1, 5)
MIN_CAST, MAX_CAST, STEP = 300, 1500, 10


def load(kind):
    with open(os.path.join(CAT, kind + ".json"), encoding="utf-8") as f:
        return json.load(f)


def clamp_distance(v):
    return min(max(v, MIN_CAST), MAX_CAST)


def hookable(fish, baits, floats, hooks):
    """Ordinary species a bait on sale takes, with a float for it and a hook whose weights
    meet the species' (as the game's TackleGuide decides)."""
    sizes = {f["RequiredBaitWeight"] for f in floats if f["ShowInShop"]}
    takers = set()
    for b in baits:
        if b["ShowInShop"] and b["BaitWeight"] in sizes:
            takers.update(b["PossibleFish"])
    out = []
    for name, r in fish.items():
        if r["MonsterFish"] or name not in takers:
            continue
        if any(h["ShowInShop"] and r["MinWeight"] < h["MaxWeightFish"] and h["MinWeightFish"] < r["MaxWeight"]
               for h in hooks):
            out.append(name)
    return set(out)


def shares(location, fish, able):
    """Each hookable species' share of the bites in the water, averaged over the distances."""
    names = []
    for n in location["FishInLocation"]:
        if n in able and n not in names:
            names.append(n)
    got = {n: 0.0 for n in names}
    places = 0
    for d in range(MIN_CAST, MAX_CAST + 1, STEP):
        here = [n for n in names
                if clamp_distance(fish[n]["MinDistanse"]) <= d <= clamp_distance(fish[n]["MaxDistance"])]
        if not here:
            continue
        places += 1
        for n in here:
            got[n] += 1.0 / len(here)
    return {n: (v / places if places else 0.0) for n, v in got.items()}


def main():
    paths = sorted(glob.glob(os.path.join(CAT, "fishes", "*.json")))
    files = []
    fish = {}
    for p in paths:
        with open(p, encoding="utf-8") as f:
            records = json.load(f)
        files.append((p, records))
        for r in records:
            fish.setdefault(r["FishEnum"], r)
    able = hookable(fish, load("baits"), load("floats"), load("hooks"))
    relative = {}  # species -> [its share against the water's average share, per home]
    best_share = {}
    first_level = {}
    for loc in load("locations"):
        for n in loc["FishInLocation"]:
            first_level[n] = min(first_level.get(n, loc["RequiredLevel"]), loc["RequiredLevel"])
        s = shares(loc, fish, able)
        if not s:
            continue
        average = 1.0 / len(s)
        for n, v in s.items():
            if v > 0:
                relative.setdefault(n, []).append(v / average)
                best_share[n] = max(best_share.get(n, 0.0), v)
    lo, hi = RARITY_RANGE
    for _p, records in files:
        for r in records:
            n = r["FishEnum"]
            rel = relative.get(n)
            rarity = 1.0 if not rel else math.exp(-sum(math.log(x) for x in rel) / len(rel))
            rarity = min(max(rarity, lo), hi)
            factor = PRICE_SCALE * rarity ** RARITY_POWER * (MONSTER_FACTOR if r["MonsterFish"] else 1.0)
            factor *= 1.0 + LEVEL_GAIN * (first_level.get(n, 1) - 1)
            r["CostForMinWeight"] = max(1, int(round(factor * r["MinWeight"] ** WEIGHT_POWER)))
            r["CostForMaxWeight"] = max(r["CostForMinWeight"] + 1, int(round(factor * r["MaxWeight"] ** WEIGHT_POWER)))
            if not r["MonsterFish"] and n in best_share:
                base = int(round(FISH_PER_SESSION * best_share[n]))
                r["ValueFishForDTask"] = min(max(base, TASK_RANGE[0]), TASK_RANGE[1])
    for p, records in files:
        with open(p, "w", encoding="utf-8") as f:
            f.write(json.dumps(records, ensure_ascii=False, indent=2) + "\n")
    print("priced %d species in %d files" % (len(fish), len(files)))


if __name__ == "__main__":
    main()
