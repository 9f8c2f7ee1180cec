#!/usr/bin/env python3
"""Writes the small, valid catalog the catalog and checker tests start from:
tests/fixtures/catalog/catalog/<kind>.json. Every species and find has a plain record; the
goods are the fewest that keep every rule. Run from the repository root; same output every time."""
import importlib.util
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "tests", "fixtures", "catalog", "catalog")


def members(macro):
    """The game's member list (tools/catalog/enums.py reads it from src/catalog/CatalogEnums.h)."""
    spec = importlib.util.spec_from_file_location("quillmere_enums", os.path.join(ROOT, "tools", "catalog", "enums.py"))
    enums = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(enums)
    return enums.members(macro)


FISH = members("QUILLMERE_FISH_SPECIES")
FINDS = members("QUILLMERE_GARBAGE_FINDS")
MONSTERS = {"Megalodon", "Nightmare"}
PREDATORS = {"OkunRechnoy", "Sudak", "ShukaObiknov"}


def texts(name):
    return ["ru " + name, "en " + name]


def merch(id_, cost=10, consumable="Amount", level=1):
    return {"ID": id_, "Cost": cost, "CurrencyTypePrice": "SilverCoins", "ItemName": texts(id_),
            "ItemImageUI": "goods/" + id_, "RequiredLevel": level, "ShowInShop": True,
            "CanSell": True, "ConsumableType": consumable}


def write(kind, records):
    with open(os.path.join(OUT, kind + ".json"), "w", encoding="utf-8") as f:
        json.dump(records, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    ordinary = [f for f in FISH if f not in MONSTERS]
    locations = []
    for i in range(34):
        lid = "Location_%d" % i
        held = ordinary if i == 0 else ordinary[i % 10::10]
        locations.append({
            "ID": lid, "Cost": 10 * i, "CurrencyTypePrice": "SilverCoins", "LocationName": texts(lid),
            "LocationSprite": "locations/" + lid, "LocationWeather": ["Sunny", "Cloudy"],
            "MinTemperature": 5.0, "MaxTemperature": 20.0, "CloudValue": 0.5,
            "FishSaturationValue": 50, "FishInLocation": held + (sorted(MONSTERS) if i == 0 else []),
            "GarbageSaturationValue": 10,
            "GarbageInLocation": FINDS[:5] + (["GoldRing"] if i == 0 else []), "RequiredLevel": 1 + i,
            "DaySound": "sounds/amb_pond_day", "NightSound": "sounds/amb_pond_night",
            "FXSounds": ["sounds/fx_duck"], "FallingEffect": ["YellowLeaf1"]})
    locations[0]["NightEffectSprite"] = "locations/Location_0_night"
    locations[0]["OBJLocationVX"] = "fireflies"
    write("locations", locations)

    fishes = []
    for f in FISH:
        fishes.append({
            "FishEnum": f, "PredatoryFish": f in PREDATORS, "Trophy": f == "Lesh",
            "MonsterFish": f in MONSTERS, "FishName": texts(f), "FishWikiInfo": texts(f + " wiki"),
            "FishSprite": "fish/" + f, "MinWeight": 100, "MaxWeight": 1100, "MinDistanse": 300,
            "MaxDistance": 1500, "UpperDepth": 1.0, "BottomDepth": 0.0, "CostForMinWeight": 10,
            "CostForMaxWeight": 60, "EXPForMinWeight": 5, "EXPForMaxWeight": 25,
            "ValueFishForDTask": 3, "ValueGoldForDTask": 2, "PowerFish": 30.0})
    write("fishes", fishes)

    write("garbages", [{"GarbageEnum": g, "GarbageName": texts(g), "GarbaheSprite": "finds/" + g,
                        "CostFind": 5, "WeightFind": 200, "RarFind": g == "GoldRing"} for g in FINDS])

    baits = [dict(merch("Bait_Worm"), BaitWeight="Small", PossibleFish=ordinary),
             dict(merch("Bait_Bread"), BaitWeight="VerySmall", PossibleFish=ordinary[:3])]
    write("baits", baits)
    write("hooks", [dict(merch(h), MinWeightFish=30, MaxWeightFish=5000)
                    for h in ["Hook_1", "HookNG_1", "HookNG_2", "HookNG_3"]])
    write("floats", [dict(merch("Float_1"), ItemGameSprite="goods/Float_1_game",
                          GlowSprite="goods/Float_1_glow", RequiredBaitWeight="Small")])
    write("wobblers", [dict(merch("Wob_1"), ImageForGame="goods/Wob_1_game", MinWeightFish=50,
                            MaxWeightFish=3000, IndexDetails=20)])
    write("flines", [dict(merch("Fline_1"), MaxWeightFish=3000, FLineColor=[255, 255, 255, 130])])
    write("reels", [dict(merch("Reel_1", consumable="Damage"), MaxWeightFish=3000)])
    write("rods", [dict(merch(r, consumable="Damage"), ImageForGame="goods/%s_game" % r,
                        MaxWeightFish=3000)
                   for r in ["Rod_1", "Rod_NGRod1", "Rod_NGRod2", "Rod_NGRod3"]])

    def addition(id_, kind, use_time, consumable="Amount", details=30):
        return dict(merch(id_, consumable=consumable), ItemGameImage="goods/%s_game" % id_,
                    InfoImage="goods/%s_info" % id_, AdditionType=kind, UseTime=use_time,
                    IndexDetails=details)
    write("additions", [addition("Add_Energy", "Energy", True), addition("Add_Blood", "Blood", True),
                        addition("Add_Horseshoe", "HorseShoe", True),
                        addition("Add_LureUni", "Lure", True),
                        addition("Add_Eho1", "Eho", False, "Permanent", 31),
                        addition("Add_Eho2", "Eho", False, "Permanent", 32),
                        addition("Add_AFm", "AFm", False, "Damage", 33)])
    write("cages", [{"Cost": 100 * n, "CurrencyTypePrice": "SilverCoins", "ID": "Cage_%d" % n,
                     "MaxWeight": 5000 * (n + 1)} for n in range(3)])
    write("backpacks", [{"Cost": 100 * n, "CurrencyTypePrice": "SilverCoins", "ID": "Backpack_%d" % n,
                         "SpriteBackPack": "backpacks/level_%d" % n,
                         "NGSpriteBackPack": "backpacks/level_%d_ng" % n,
                         "MaxWeight": 3000 * (n + 1)} for n in range(3)])
    tasks = ["AllFish1", "AllFish2", "AllFish3", "AllFind1", "AllRarFind1", "AllMonsters1",
             "AllMonsters2"]
    rewards = ["Hook_1", "Float_1", "Wob_1", "Fline_1", "Reel_1", "Rod_1", "Rod_NGRod1"]
    write("epic_tasks", [{"IDEpictask": t, "IDCompTaskForOpenTask": tasks[i - 1] if i else "None",
                          "NameTask": texts(t), "IconTask": "tasks/" + t,
                          "IndexProgressText": 100 + i, "IndexTargetInfoText": 110 + i,
                          "IDItemReward": rewards[i], "GoldReward": 5, "TargetValue": 10 * (i + 1)}
                         for i, t in enumerate(tasks)])
    write("collections", [{"NameCollection": texts("Rubbish"), "ItemsForCollection": FINDS[:3],
                           "TypeCoins": "SilverCoins", "ValueCoins": 100, "TypeItemPrize": "Baits",
                           "IDPrize": "Bait_Worm", "ValuePrize": 5}])


if __name__ == "__main__":
    main()
