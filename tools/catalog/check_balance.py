#!/usr/bin/env python3
"""Balance sheet of the authored world.

For every location it shows which species the tackle on sale at the location's level
can bring ashore, how the starter tackle does at the first location, and which species
have no home or no bait. Exit status 1 when a rule of the world is broken:
  - a non-monster species of a location cannot be landed over its whole weight range
    with the best line, reel and rod on sale at the location's level;
  - a species cannot bite at all (no bait with a float for it, no hook or wobbler);
  - a tier-1 species of the first location is not held by the starter tackle with a
    margin of 1.5 (the strain bars then rise at their slowest);
  - a species has no home, or a non-monster species has no bait;
  - a location lists fewer than 8 or more than 25 species.

Usage: python3 tools/catalog/check_balance.py [--quiet]"""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CAT = os.path.join(ROOT, "content", "catalog")
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import enums  # noqa: E402

MARGIN_STARTER = 1.5
MIN_CAST, MAX_CAST = 300, 1500
FISH_COST_MULTIPLY = 1.2


def load(kind):
    path = os.path.join(CAT, kind + ".json")
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    out = []
    for p in sorted(glob.glob(os.path.join(CAT, kind, "*.json"))):
        with open(p, encoding="utf-8") as f:
            out.extend(json.load(f))
    return out


def load_plan():
    plan = {}
    for p in sorted(glob.glob(os.path.join(HERE, "plan", "species_*.json"))):
        with open(p, encoding="utf-8") as f:
            for k, v in json.load(f).items():
                plan.setdefault(k, v)
    return plan


def exp_steps():
    """Experience needed to pass each level (the profile's level rule)."""
    import struct
    def f32(x):
        return struct.unpack("f", struct.pack("f", x))[0]
    steps, step = {}, 50
    for i in range(1, 46):
        steps[i] = step
        step = int(f32(step * f32(1.2 if i <= 39 else 1.005)))
    return steps


def kg(g):
    return "%.1f kg" % (g / 1000.0) if g >= 1000 else "%d g" % g


class World:
    def __init__(self):
        self.locations = load("locations")
        self.fishes = {}
        for r in load("fishes"):
            self.fishes.setdefault(r["FishEnum"], r)
        self.baits = load("baits")
        self.hooks = load("hooks")
        self.floats = load("floats")
        self.wobblers = load("wobblers")
        self.flines = load("flines")
        self.reels = load("reels")
        self.rods = load("rods")
        self.plan = load_plan()

    def shop(self, items, level=None):
        return [i for i in items if i["ShowInShop"] and (level is None or i["RequiredLevel"] <= level)]

    def best(self, items, level):
        avail = self.shop(items, level)
        return max(avail, key=lambda i: i["MaxWeightFish"]) if avail else None

    def limit_at(self, level):
        parts = [self.best(k, level) for k in (self.flines, self.reels, self.rods)]
        if None in parts:
            return 0, parts
        return min(p["MaxWeightFish"] for p in parts), parts

    def bait_rigs(self, name, baits=None, floats=None):
        """Baits that take the species and have a float for their size."""
        baits = self.shop(self.baits) if baits is None else baits
        floats = self.shop(self.floats) if floats is None else floats
        sizes = {f["RequiredBaitWeight"] for f in floats}
        return [b for b in baits if name in b["PossibleFish"] and b["BaitWeight"] in sizes]

    @staticmethod
    def overlaps(fish, lo, hi):
        return fish["MinWeight"] < hi and lo < fish["MaxWeight"]

    def distance_ok(self, fish):
        lo = min(max(fish["MinDistanse"], MIN_CAST), MAX_CAST)
        hi = min(max(fish["MaxDistance"], MIN_CAST), MAX_CAST)
        return lo <= hi

    def can_land(self, name, level):
        """(status, detail): FULL when every weight of the species can be brought in,
        PART when only a hook-capped part of the range can, NO when it cannot bite or
        cannot be held at all."""
        fish = self.fishes.get(name)
        if fish is None:
            return "NO", "no record"
        limit, _ = self.limit_at(level)
        rigs = []
        if self.bait_rigs(name):
            rigs += [(h["MinWeightFish"], h["MaxWeightFish"]) for h in self.shop(self.hooks)
                     if self.overlaps(fish, h["MinWeightFish"], h["MaxWeightFish"])]
        if fish.get("PredatoryFish"):
            rigs += [(w["MinWeightFish"], w["MaxWeightFish"]) for w in self.shop(self.wobblers, level)
                     if self.overlaps(fish, w["MinWeightFish"], w["MaxWeightFish"])]
        if not rigs or not self.distance_ok(fish):
            return "NO", "nothing it bites on"
        if fish.get("MonsterFish"):
            # a monster ignores bait and hook; its weight is drawn from its whole range
            return ("FULL" if limit >= fish["MaxWeight"] else "PART" if limit > fish["MinWeight"] else "NO",
                    "limit %s, fish up to %s" % (kg(limit), kg(fish["MaxWeight"])))
        capped = min(min(fish["MaxWeight"], hi) for lo, hi in rigs)
        if limit >= fish["MaxWeight"]:
            return "FULL", "ratio %.2f at its heaviest" % (limit / fish["MaxWeight"])
        if limit >= capped:
            return "PART", "only up to %s (limit %s)" % (kg(limit), kg(limit))
        return "NO", "limit %s below %s" % (kg(limit), kg(capped))


def main(argv):
    quiet = "--quiet" in argv
    w = World()
    problems = []
    out = []

    def say(s=""):
        out.append(s)

    order = {n: i for i, n in enumerate(enums.FISH)}
    loc_ids = {l["ID"] for l in w.locations}

    # species without home or bait
    homes = {}
    for l in w.locations:
        for n in l["FishInLocation"]:
            homes.setdefault(n, []).append(l["ID"])
    baited = {n for b in w.baits for n in b["PossibleFish"]}
    say("== Species without a home or a bait")
    lonely = 0
    for n in enums.FISH:
        rec = w.fishes.get(n)
        monster = bool(rec and rec.get("MonsterFish"))
        if n not in w.plan:
            say("  %-22s no plan entry" % n)
        if rec is None:
            problems.append("%s has no record" % n)
            say("  %-22s no record" % n)
        if n not in homes:
            problems.append("%s lives nowhere" % n)
            say("  %-22s no location holds it" % n)
            lonely += 1
        if n not in baited and not monster:
            pred = rec and rec.get("PredatoryFish")
            if not pred:
                problems.append("%s takes no bait" % n)
            say("  %-22s no bait takes it%s" % (n, " (a predator: wobblers only)" if pred else ""))
            lonely += 1
        for h in w.plan.get(n, {}).get("homes", []):
            if h not in loc_ids:
                say("  %-22s plan names unknown home %s" % (n, h))
    if not lonely:
        say("  none")

    # finds and collections
    say()
    say("== Finds")
    found_at = {}
    for l in w.locations:
        for g in l["GarbageInLocation"]:
            found_at.setdefault(g, []).append(l["ID"])
    garb = {g["GarbageEnum"]: g for g in load("garbages")}
    nowhere = [g for g in enums.FINDS if g not in found_at]
    say("  finds no location holds: %s" % (", ".join(nowhere) or "none"))
    for c in load("collections"):
        missing = [g for g in c["ItemsForCollection"] if g not in found_at]
        where = set.intersection(*[set(found_at.get(g, [])) for g in c["ItemsForCollection"]])
        worth = sum(garb[g]["CostFind"] for g in c["ItemsForCollection"] if g in garb)
        say("  %-22s %d finds worth %d silver; prize %d %s + %d x %s; complete at one place: %s" % (
            c["NameCollection"][1], len(c["ItemsForCollection"]), worth, c["ValueCoins"],
            "gold" if c["TypeCoins"] == "GoldCoins" else "silver", c["ValuePrize"], c["IDPrize"],
            ", ".join(sorted(where, key=lambda x: int(x.split("_")[1]))) or "none"))
        if missing:
            problems.append("collection %s needs finds no location holds: %s" % (c["NameCollection"][1], missing))
    for l in w.locations:
        if not any(not garb[g]["RarFind"] for g in l["GarbageInLocation"] if g in garb):
            problems.append("%s has no ordinary finds" % l["ID"])
        if not any(garb[g]["RarFind"] for g in l["GarbageInLocation"] if g in garb):
            problems.append("%s has no valuable finds" % l["ID"])
        alien = [g for g in l["GarbageInLocation"] if g in ("AHelmet", "AFood", "AGlove", "Blaster", "Meteorite", "PressGauge", "ASDetail")]
        if alien and l["ID"] != "Location_33":
            problems.append("%s holds alien finds %s" % (l["ID"], alien))

    # starter tackle
    say()
    say("== Starter tackle at Location_0")
    sb, sh, sf = w.baits[0], w.hooks[0], w.floats[0]
    sl, sr, so = w.flines[0], w.reels[0], w.rods[0]
    slimit = min(sl["MaxWeightFish"], sr["MaxWeightFish"], so["MaxWeightFish"])
    say("  %s + %s (%s..%s) + %s; line %s, reel %s, rod %s -> holds %s" % (
        sb["ID"], sh["ID"], kg(sh["MinWeightFish"]), kg(sh["MaxWeightFish"]), sf["ID"],
        kg(sl["MaxWeightFish"]), kg(sr["MaxWeightFish"]), kg(so["MaxWeightFish"]), kg(slimit)))
    if sf["RequiredBaitWeight"] != sb["BaitWeight"]:
        problems.append("the starter float does not carry the starter bait")
    loc0 = w.locations[0]
    on_worm = 0
    for n in loc0["FishInLocation"]:
        f = w.fishes.get(n)
        if not f:
            continue
        tier = w.plan.get(n, {}).get("tier", 0)
        bites = n in sb["PossibleFish"] and w.overlaps(f, sh["MinWeightFish"], sh["MaxWeightFish"])
        top = min(f["MaxWeight"], sh["MaxWeightFish"])
        held = slimit >= MARGIN_STARTER * top
        if bites:
            on_worm += 1
        say("  %-18s tier %-2s %-14s %s..%s  starter bait: %-3s  held x%.1f%s" % (
            n, tier, f["FishName"][1] if f.get("FishName") else "", kg(f["MinWeight"]), kg(f["MaxWeight"]),
            "yes" if bites else "no", slimit / max(top, 1), "" if held else "  <-- too heavy"))
        if tier == 1 and not held and not f.get("MonsterFish"):
            problems.append("starter tackle does not hold tier-1 %s" % n)
        if tier == 1 and not w.overlaps(f, sh["MinWeightFish"], sh["MaxWeightFish"]):
            problems.append("starter hook misses tier-1 %s" % n)
    say("  species that bite the starter rig: %d" % on_worm)
    if on_worm < 3:
        problems.append("fewer than 3 species bite the starter rig at Location_0")

    # per location
    say()
    say("== Locations (tackle on sale at the location's level)")
    for l in sorted(w.locations, key=lambda l: (l["RequiredLevel"], int(l["ID"].split("_")[1]))):
        lv = l["RequiredLevel"]
        limit, parts = w.limit_at(lv)
        names = l["FishInLocation"]
        n_species = len(set(names))
        if not (8 <= n_species <= 25):
            problems.append("%s lists %d species" % (l["ID"], n_species))
        say("%s  %s  level %d  %d species  trip %d %s" % (
            l["ID"], l["LocationName"][1], lv, n_species, l["Cost"],
            "gold" if l["CurrencyTypePrice"] == "GoldCoins" else "silver"))
        say("  best tackle: %s; holds %s" % (", ".join(p["ID"] if p else "-" for p in parts), kg(limit)))
        full, part, no, values = [], [], [], []
        for n in names:
            f = w.fishes.get(n)
            st, detail = w.can_land(n, lv)
            tag = "%s%s" % (n, "*" if f and f.get("MonsterFish") else "")
            if f:
                values.append((f["CostForMinWeight"] + f["CostForMaxWeight"]) / 2 * FISH_COST_MULTIPLY)
            (full if st == "FULL" else part if st == "PART" else no).append(tag)
            if st != "FULL" and f and not f.get("MonsterFish"):
                problems.append("%s at %s (level %d): %s %s" % (n, l["ID"], lv, st, detail))
            if not quiet and st != "FULL":
                say("    %-22s %s: %s" % (tag, st, detail))
        say("  lands whole range: %d, part: %d, not: %d%s" % (
            len(full), len(part), len(no), "  (* monster)" if part or no else ""))
        if values:
            exps = [(w.fishes[n]["EXPForMinWeight"] + w.fishes[n]["EXPForMaxWeight"]) / 2
                    for n in names if n in w.fishes and not w.fishes[n].get("MonsterFish")]
            step = exp_steps().get(lv, 0)
            mean_exp = sum(exps) / len(exps) if exps else 0
            say("  mean catch: %.0f silver, %.0f exp; level %d needs %d exp = %.0f catches" % (
                sum(values) / len(values), mean_exp, lv, step, step / mean_exp if mean_exp else 0))
        if not quiet:
            say("  " + " ".join(full))

    # economy: what a full set of line, reel and rod costs in catches
    say()
    say("== Tackle tiers: line + reel + rod on sale from a level, in catches of the richest open water")
    gold_rate = 1000
    levels = sorted({i["RequiredLevel"] for k in (w.flines, w.reels, w.rods) for i in w.shop(k)})
    for lv in levels:
        new = [i for k in (w.flines, w.reels, w.rods) for i in w.shop(k) if i["RequiredLevel"] == lv]
        silver = sum(i["Cost"] for i in new if i["CurrencyTypePrice"] == "SilverCoins")
        gold = sum(i["Cost"] for i in new if i["CurrencyTypePrice"] == "GoldCoins")
        best = 0.0
        for l in w.locations:
            if l["RequiredLevel"] <= lv and l["ID"] != "Location_33":
                vals = [(w.fishes[n]["CostForMinWeight"] + w.fishes[n]["CostForMaxWeight"]) / 2 * FISH_COST_MULTIPLY
                        for n in l["FishInLocation"] if n in w.fishes and not w.fishes[n].get("MonsterFish")]
                if vals:
                    best = max(best, sum(vals) / len(vals))
        limit, _ = w.limit_at(lv)
        total = silver + gold * gold_rate
        say("  level %2d: %-40s holds %-9s costs %6d silver + %3d gold = %4.0f catches of %.0f silver" % (
            lv, ", ".join(i["ID"] for i in new), kg(limit), silver, gold, total / best if best else 0, best))

    print("\n".join(out))
    print()
    if problems:
        print("== %d problems" % len(problems))
        for p in problems:
            print("  " + p)
        return 1
    print("== no problems")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
