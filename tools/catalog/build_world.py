#!/usr/bin/env python3
"""Writes the authored world catalog (everything but the species records) into
content/catalog/. Species homes and baits come from the species plans in
tools/catalog/plan/species_*.json; the species records themselves are read from
content/catalog/fishes/ only to order each location's list by difficulty.

Run from anywhere: python3 tools/catalog/build_world.py
The same input always gives the same files."""

import glob
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(ROOT, "content", "catalog")
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)

import enums  # noqa: E402
import finds  # noqa: E402
import goods  # noqa: E402
import places  # noqa: E402

MAX_SPECIES_PER_PLACE = 25
MIN_SPECIES_PER_PLACE = 8


def load_plans():
    plan = {}
    for path in sorted(glob.glob(os.path.join(HERE, "plan", "species_*.json"))):
        with open(path, encoding="utf-8") as f:
            for name, entry in json.load(f).items():
                plan.setdefault(name, entry)
    return plan


def load_fishes():
    recs = {}
    for path in sorted(glob.glob(os.path.join(OUT, "fishes", "*.json"))):
        with open(path, encoding="utf-8") as f:
            for r in json.load(f):
                recs.setdefault(r.get("FishEnum"), r)
    return recs


def write(name, records):
    path = os.path.join(OUT, name + ".json")
    text = json.dumps(records, ensure_ascii=False, indent=2) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def merch(id_, ru, en, cost, cur, level, shop, sell, ctype):
    return {
        "Cost": cost, "CurrencyTypePrice": cur, "ID": id_, "ItemName": [ru, en],
        "ItemImageUI": "goods/" + id_, "RequiredLevel": level, "ShowInShop": shop,
        "CanSell": sell, "ConsumableType": ctype,
    }


def fish_order():
    return {name: i for i, name in enumerate(enums.FISH)}


def build_garbages():
    return [{
        "GarbageEnum": m, "GarbageName": [ru, en], "GarbaheSprite": "finds/" + m,
        "CostFind": cost, "WeightFind": weight, "RarFind": rare,
    } for m, ru, en, cost, weight, rare in finds.FINDS]


def build_collections():
    return [{
        "NameCollection": [ru, en], "ItemsForCollection": items, "TypeCoins": cur,
        "ValueCoins": coins, "TypeItemPrize": kind, "IDPrize": prize, "ValuePrize": count,
    } for ru, en, items, cur, coins, kind, prize, count in finds.COLLECTIONS]


def build_baits(plan):
    order = fish_order()
    out = []
    for id_, ru, en, size, cost in goods.BAITS:
        takers = sorted((n for n, e in plan.items() if id_ in e.get("baits", []) and n in order),
                        key=lambda n: order[n])
        r = merch(id_, ru, en, cost, goods.S, 1, True, True, "Amount")
        r["BaitWeight"] = size
        r["PossibleFish"] = takers
        out.append(r)
    return out


def build_hooks():
    out = []
    for id_, ru, en, lo, hi, cost, cur, shop in goods.HOOKS:
        r = merch(id_, ru, en, cost, cur, 1, shop, shop, "Amount")
        r["MinWeightFish"] = lo
        r["MaxWeightFish"] = hi
        out.append(r)
    return out


def build_floats():
    out = []
    for id_, ru, en, size, cost, cur, shop in goods.FLOATS:
        r = merch(id_, ru, en, cost, cur, 1, shop, shop, "Amount")
        r["ItemGameSprite"] = "goods/%s_game" % id_
        # Only the night floats and the golden one light up; a daytime float has no glow.
        r["GlowSprite"] = "goods/%s_glow" % id_ if ("Night" in id_ or "Golden" in id_) else ""
        r["RequiredBaitWeight"] = size
        out.append(r)
    return out


def build_wobblers():
    out = []
    for pos, (id_, ru, en, lo, hi, level, cost, cur, shop) in enumerate(goods.WOBBLERS):
        r = merch(id_, ru, en, cost, cur, level, shop, shop, "Amount")
        r["ImageForGame"] = "goods/%s_game" % id_
        r["MinWeightFish"] = lo
        r["MaxWeightFish"] = hi
        r["IndexDetails"] = 100 + pos
        out.append(r)
    return out


def build_flines():
    out = []
    for id_, ru, en, load, level, cost, cur, shop, colour in goods.FLINES:
        r = merch(id_, ru, en, cost, cur, level, shop, shop, "Amount")
        r["MaxWeightFish"] = load
        r["FLineColor"] = colour
        out.append(r)
    return out


def build_reels():
    out = []
    for id_, ru, en, load, level, cost, cur, shop in goods.REELS:
        r = merch(id_, ru, en, cost, cur, level, shop, shop, "Damage")
        r["MaxWeightFish"] = load
        out.append(r)
    return out


def build_rods():
    out = []
    for id_, ru, en, load, level, cost, cur, shop in goods.RODS:
        r = merch(id_, ru, en, cost, cur, level, shop, shop, "Damage")
        r["ImageForGame"] = "goods/%s_game" % id_
        r["MaxWeightFish"] = load
        out.append(r)
    return out


def build_additions():
    out = []
    for pos, (id_, ru, en, kind, ctype, timed, cost, cur, shop, sell, _help) in enumerate(goods.ADDITIONS):
        r = merch(id_, ru, en, cost, cur, 1, shop, sell, ctype)
        r["ItemGameImage"] = "goods/%s_game" % id_
        r["InfoImage"] = "goods/%s_info" % id_
        r["AdditionType"] = kind
        r["UseTime"] = timed
        r["IndexDetails"] = 130 + pos
        out.append(r)
    return out


def build_cages():
    return [{"Cost": cost, "CurrencyTypePrice": cur, "ID": "Cage_%d" % n, "MaxWeight": w}
            for n, (w, cost, cur) in enumerate(goods.CAGES)]


def build_backpacks():
    return [{"Cost": cost, "CurrencyTypePrice": cur, "ID": "Backpack_%d" % n,
             "SpriteBackPack": "backpacks/level_%d" % n, "NGSpriteBackPack": "backpacks/level_%d_ng" % n,
             "MaxWeight": w} for n, (w, cost, cur) in enumerate(goods.BACKPACKS)]


EPIC_PROGRESS_TEXT = 273   # progress line of task i is text 273 + i
EPIC_TARGET_TEXT = 280     # target description of task i is text 280 + i


def build_epic_tasks():
    return [{
        "IDEpictask": m, "IDCompTaskForOpenTask": pre, "NameTask": [ru, en], "IconTask": "tasks/" + m,
        "IndexProgressText": EPIC_PROGRESS_TEXT + i, "IndexTargetInfoText": EPIC_TARGET_TEXT + i,
        "IDItemReward": reward, "GoldReward": gold, "TargetValue": target,
    } for i, (m, pre, ru, en, target, gold, reward) in enumerate(goods.EPIC_TASKS)]


def place_species(plan, fishes):
    """Species of each location: every species whose plan names the place as a home,
    easiest first (tier, then species order). Monsters come last."""
    order = fish_order()
    by_place = {}
    for name, entry in plan.items():
        if name not in order:
            continue
        for home in entry.get("homes", []):
            by_place.setdefault(home, []).append(name)
    for home, extra in places.EXTRA_HOMES.items():
        for name in extra:
            if name in order and name in plan and name not in by_place.setdefault(home, []):
                by_place[home].append(name)

    def key(n):
        rec = fishes.get(n, {})
        return (1 if rec.get("MonsterFish") else 0, plan[n].get("tier", 10), order[n])

    return {p: sorted(v, key=key) for p, v in by_place.items()}


def build_locations(plan, fishes):
    lists = place_species(plan, fishes)
    out = []
    for (id_, ru, en, level, amb, weather, tmin, tmax, cloud, fsat, gsat, flist,
         fx, falling, vx, night) in places.PLACES:
        cost, cur = places.travel_cost(id_, level)
        r = {"Cost": cost, "CurrencyTypePrice": cur, "ID": id_, "LocationName": [ru, en],
             "LocationSprite": "locations/" + id_}
        if vx:
            r["OBJLocationVX"] = vx
        r.update({
            "LocationWeather": weather, "MinTemperature": float(tmin), "MaxTemperature": float(tmax),
            "CloudValue": cloud, "FishSaturationValue": fsat, "FishInLocation": lists.get(id_, []),
            "GarbageSaturationValue": gsat, "GarbageInLocation": flist, "RequiredLevel": level,
            "DaySound": "sounds/amb_%s_day" % amb, "NightSound": "sounds/amb_%s_night" % amb,
            "FXSounds": ["sounds/" + s for s in fx], "FallingEffect": falling,
        })
        if night:
            r["NightEffectSprite"] = "locations/%s_night" % id_
        out.append(r)
    return out


def build_help_texts():
    """Texts the language tables need for the records above, by index."""
    help_ = {}
    for pos, w in enumerate(goods.WOBBLERS):
        help_[str(100 + pos)] = list(goods.WOBBLER_HELP[w[0]])
    for pos, a in enumerate(goods.ADDITIONS):
        help_[str(130 + pos)] = list(a[10])
    main = {}
    kinds = {"AllFish": ("Поймано рыб", "Fish landed"), "AllFind": ("Находок", "Finds"),
             "AllRarFind": ("Редких находок", "Rare finds"), "AllMonsters": ("Поймано монстров", "Monsters landed")}
    targets = {"AllFish": ("Поймайте %d рыб любого вида.", "Land %d fish of any species."),
               "AllFind": ("Выловите %d находок.", "Pull out %d finds."),
               "AllRarFind": ("Выловите %d редких находок.", "Pull out %d rare finds."),
               "AllMonsters": ("Поймайте %d рыб-монстров.", "Land %d monster fish.")}
    for i, (m, _pre, _ru, _en, target, _g, _r) in enumerate(goods.EPIC_TASKS):
        k = m.rstrip("0123456789")
        main[str(EPIC_PROGRESS_TEXT + i)] = list(kinds[k])
        main[str(EPIC_TARGET_TEXT + i)] = [targets[k][0] % target, targets[k][1] % target]
    return {"main": main, "help": help_}


def main():
    plan = load_plans()
    fishes = load_fishes()
    os.makedirs(OUT, exist_ok=True)
    write("garbages", build_garbages())
    write("collections", build_collections())
    write("baits", build_baits(plan))
    write("hooks", build_hooks())
    write("floats", build_floats())
    write("wobblers", build_wobblers())
    write("flines", build_flines())
    write("reels", build_reels())
    write("rods", build_rods())
    write("additions", build_additions())
    write("cages", build_cages())
    write("backpacks", build_backpacks())
    write("epic_tasks", build_epic_tasks())
    write("locations", build_locations(plan, fishes))
    with open(os.path.join(HERE, "texts_for_language_tables.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(build_help_texts(), ensure_ascii=False, indent=2) + "\n")
    print("plans: %d species, records: %d species" % (len(plan), len(fishes)))


if __name__ == "__main__":
    main()
