"""The fishing locations: everything about each place except which species live there
(that comes from the species plans, see build_world.py)."""

JUNK_TOWN = ["Shoe", "Bottle", "Bucket", "RustyCan", "Tire", "Slipper", "Sock", "Underpants",
             "ChildrenToy", "TeddyBear", "Phone", "ToiletSeat"]
JUNK_WILD = ["Bottle", "RustyCan", "Shoe", "Boots", "Hat", "OldKnife", "Flashlight", "Seaweed"]
TOOLS = ["RustyWrench", "RustyHandSaw", "RustyPliers", "OldScrewdriver", "RustyScissors", "BuildingRoulette"]
WARDROBE = ["Shoe", "Sock", "Underpants", "WoolUnderwear", "Hat", "Boots"]
GADGETS = ["Phone", "GameElectro", "OldRadio", "Headphones", "StereoPlayer", "Flashlight"]
ATTIC = ["OldKettle", "Oldcupholder", "OldClock", "OldSled", "TeddyBear", "GoldRing"]
ARMY = ["GasMask", "Orden", "Flaga", "Kobura", "ArmyKompas", "ArmyFurajka", "ArmyPrajka", "OldDosimeter", "Aid"]
BEACH = ["Slipper", "Flipper", "DivingMask", "Goggles", "Panama"]
SHELLS = ["Seashell", "Seashell2", "Seashell3", "Seashell4", "Seashell5", "Seashell6", "Seaweed"]
PIRATE = ["PiratCompas", "PiratHook", "PirateToken", "CockedHat", "Musket", "Spyglass"]
SHIP = ["WoodenSteeringWheel", "ShipCompass", "Bell", "RustyPropeller", "RustyRevolver"]
SAMURAI = ["Katana", "DoguFigure", "HoteyFigure", "JapanVaza", "Suriken"]
CHINA = ["FanChina", "HatChina", "UmbrellaChina", "MoneyAmulet", "GoldDragon", "MoneyToad"]
RITES = ["RitualRing", "RitualMask", "RitualBowl", "UnknownStatuette", "Skull"]
AFRICA_SPIRITS = ["PlemennayaMaska", "AmuletZar", "DrumJambey", "ShamanMask"]
AFRICA_HUNT = ["AncientSpear", "AncientShield", "HunterNecklace", "HuntingBow"]
ALIEN = ["AHelmet", "AFood", "AGlove", "Blaster", "Meteorite", "PressGauge", "ASDetail"]


def uniq(*groups):
    out = []
    for g in groups:
        for x in g:
            if x not in out:
                out.append(x)
    return out


# Each entry: ID, Russian, English, level, ambience, weathers, min/max day temperature,
# cloudiness, fish and find saturation, finds, effect sounds, falling effects, scene effect,
# night overlay, price override (cost, currency) or None.
PLACES = [
    ("Location_0", "Деревенский пруд", "Village Pond", 1, "pond", ["Sunny", "Cloudy", "Rain"], 14, 26, 0.3, 30, 20,
     uniq(JUNK_TOWN, TOOLS, ["OldKettle", "Oldcupholder", "OldClock", "GoldRing", "WristWatch"]),
     ["fx_duck", "fx_frog", "fx_splash"], ["Dandelion3", "GreenLeaf5"], "butterflies", True),
    ("Location_1", "Ивовый ручей", "Willow Creek", 2, "river", ["Sunny", "Cloudy", "Rain"], 12, 24, 0.35, 28, 16,
     uniq(JUNK_WILD, WARDROBE, TOOLS, ATTIC),
     ["fx_splash", "fx_duck", "fx_woodpecker"], ["GreenLeaf5", "YellowLeaf1"], "fireflies", True),
    ("Location_2", "Река Ока", "Oka River", 4, "river", ["Sunny", "Cloudy", "Rain"], 10, 24, 0.4, 26, 15,
     uniq(JUNK_TOWN, GADGETS, ARMY[:5], ["RustyRevolver", "OldClock", "GoldRing"]),
     ["fx_splash", "fx_duck", "fx_woodpecker"], ["YellowLeaf1", "RedLeaf4"], None, True),
    ("Location_3", "Озеро Селигер", "Lake Seliger", 6, "lake", ["Sunny", "Cloudy", "Rain"], 8, 22, 0.45, 24, 14,
     uniq(JUNK_WILD, ARMY, ATTIC, ["Bell"]),
     ["fx_loon", "fx_splash", "fx_duck"], ["NeedleTree2", "YellowLeaf1"], "mist", True),
    ("Location_4", "Дельта Волги", "Volga Delta", 8, "swamp", ["Sunny", "Cloudy", "Rain"], 16, 32, 0.3, 27, 13,
     uniq(JUNK_WILD, ARMY, ["OldRadio", "DecrepitSuitcase", "RustyPropeller", "RitualRing", "GoldRing"]),
     ["fx_frog", "fx_duck", "fx_splash"], [], "mist", True),
    ("Location_5", "Побережье Чёрного моря", "Black Sea Coast", 10, "sea", ["Sunny", "Cloudy", "Rain"], 18, 30, 0.25, 22, 18,
     uniq(BEACH, SHELLS, SHIP, ["Bottle", "Phone", "Panama", "ArmyPrajka", "Orden", "PirateToken", "Spyglass", "GoldRing"]),
     ["fx_gull", "fx_splash"], [], None, True),
    ("Location_6", "Ладожские шхеры", "Ladoga Skerries", 13, "lake", ["Cloudy", "Rain", "Sunny", "Snow"], -2, 16, 0.6, 20, 14,
     uniq(JUNK_WILD, ARMY, SHIP, ["WoolUnderwear", "OldSled"]),
     ["fx_loon", "fx_gull", "fx_splash"], ["NeedleTree2"], "mist", True),
    ("Location_7", "Таёжный Енисей", "Yenisei Taiga", 16, "taiga", ["Cloudy", "Snow", "Sunny", "Rain"], -8, 14, 0.55, 22, 11,
     uniq(JUNK_WILD, ["WoolUnderwear", "OldSled", "OldDosimeter", "OldKettle", "RustyRevolver", "ShamanMask", "HunterNecklace", "UnknownStatuette"]),
     ["fx_wolf", "fx_owl", "fx_woodpecker", "fx_splash"], ["NeedleTree2"], "aurora", True),
    ("Location_8", "Горное озеро Алтая", "Altai Mountain Lake", 20, "mountain", ["Sunny", "Cloudy", "Snow"], -4, 15, 0.35, 20, 10,
     uniq(["Bottle", "RustyCan", "Hat", "Boots", "OldKnife", "Flashlight", "OldKettle", "Oldcupholder"],
          ["ShamanMask", "RitualBowl", "RitualRing", "HunterNecklace", "Skull"]),
     ["fx_eagle", "fx_splash"], ["NeedleTree2", "YellowLeaf1"], None, True),
    ("Location_9", "Река Амур", "Amur River", 24, "taiga", ["Sunny", "Cloudy", "Rain"], 6, 26, 0.45, 23, 14,
     uniq(JUNK_WILD, SAMURAI, CHINA, ["ArmyKompas", "Orden", "RustyRevolver"]),
     ["fx_owl", "fx_woodpecker", "fx_splash", "fx_eagle"], ["RedLeaf4", "YellowLeaf1"], "mist", True),
    ("Location_10", "Озёра Миннесоты", "Minnesota Lakes", 5, "lake", ["Sunny", "Cloudy", "Rain"], 10, 25, 0.4, 26, 14,
     uniq(JUNK_TOWN[:8], GADGETS, WARDROBE, ["OldClock", "GoldRing", "RustyRevolver"]),
     ["fx_loon", "fx_splash", "fx_woodpecker"], ["NeedleTree2", "RedLeaf4"], "fireflies", True),
    ("Location_11", "Байю Миссисипи", "Mississippi Bayou", 9, "swamp", ["Sunny", "Cloudy", "Rain"], 20, 33, 0.45, 27, 16,
     uniq(JUNK_WILD, ["Tire", "Boots", "TeddyBear", "OldRadio", "DecrepitSuitcase"], RITES[:4], ["RustyRevolver", "Bell"]),
     ["fx_frog", "fx_owl", "fx_splash"], ["GreenLeaf5"], "fireflies", True),
    ("Location_12", "Флорида-Кис", "Florida Keys", 12, "sea", ["Sunny", "Cloudy", "Rain"], 24, 32, 0.2, 23, 18,
     uniq(BEACH, SHELLS, PIRATE, ["Bottle", "WristWatch", "Phone", "Bell", "GoldRing"]),
     ["fx_gull", "fx_splash"], [], None, True),
    ("Location_13", "Великие озёра", "Great Lakes", 15, "lake", ["Sunny", "Cloudy", "Rain", "Snow"], -2, 22, 0.5, 22, 15,
     uniq(JUNK_TOWN[:8], GADGETS, SHIP, ["OldClock", "GoldRing"]),
     ["fx_loon", "fx_gull", "fx_splash"], ["RedLeaf4", "YellowLeaf1"], None, True),
    ("Location_14", "Ручей Скалистых гор", "Rocky Mountain Stream", 19, "mountain", ["Sunny", "Cloudy", "Rain", "Snow"], 0, 18, 0.35, 21, 10,
     uniq(["Bottle", "RustyCan", "Hat", "Boots", "OldKnife", "Flashlight", "Goggles"], ["RustyRevolver", "GoldRing", "OldClock", "HuntingBow"]),
     ["fx_eagle", "fx_splash", "fx_woodpecker"], ["NeedleTree2", "YellowLeaf1"], "butterflies", True),
    ("Location_15", "Побережье Аляски", "Alaska Coast", 23, "sea", ["Cloudy", "Rain", "Snow", "Sunny"], -6, 12, 0.65, 22, 14,
     uniq(SHELLS[:4], SHIP, ["Bottle", "Boots", "WoolUnderwear", "OldSled", "PirateToken", "Spyglass", "ShamanMask", "Skull"]),
     ["fx_gull", "fx_eagle", "fx_splash"], [], "aurora", True),
    ("Location_16", "Река Юкон", "Yukon River", 28, "taiga", ["Cloudy", "Snow", "Sunny", "Rain"], -10, 16, 0.5, 21, 12,
     uniq(JUNK_WILD, ["OldSled", "WoolUnderwear", "OldKettle", "RustyRevolver", "GoldRing", "OldClock", "HunterNecklace", "Skull"]),
     ["fx_wolf", "fx_owl", "fx_loon", "fx_splash"], ["NeedleTree2"], "aurora", True),
    ("Location_17", "Эверглейдс", "Everglades", 33, "swamp", ["Sunny", "Cloudy", "Rain"], 22, 34, 0.4, 24, 15,
     uniq(JUNK_WILD, BEACH[:3], ["Tire", "Phone", "RustyRevolver", "PiratHook", "PirateToken", "RitualRing", "Skull"]),
     ["fx_frog", "fx_owl", "fx_splash"], ["GreenLeaf5"], "fireflies", True),
    ("Location_18", "Река Парана", "Parana River", 11, "river", ["Sunny", "Cloudy", "Rain"], 18, 32, 0.35, 27, 14,
     uniq(JUNK_WILD, ["Tire", "Slipper", "Panama", "Phone", "RitualBowl", "RitualRing", "GoldRing"]),
     ["fx_parrot", "fx_splash", "fx_frog"], ["GreenLeaf5"], "butterflies", True),
    ("Location_19", "Озеро Титикака", "Lake Titicaca", 14, "mountain", ["Sunny", "Cloudy", "Rain"], 2, 16, 0.3, 19, 15,
     uniq(["Bottle", "RustyCan", "Hat", "Seaweed", "OldKnife"], RITES, ["GoldRing", "HunterNecklace"]),
     ["fx_eagle", "fx_duck", "fx_splash"], [], "mist", True),
    ("Location_20", "Пантанал", "Pantanal", 18, "swamp", ["Sunny", "Cloudy", "Rain"], 22, 35, 0.4, 28, 12,
     uniq(JUNK_WILD, ["Boots", "Panama", "RitualBowl", "RitualMask", "Skull", "GoldRing"]),
     ["fx_parrot", "fx_frog", "fx_splash"], ["GreenLeaf5"], "butterflies", True),
    ("Location_21", "Ориноко", "Orinoco", 22, "jungle", ["Sunny", "Cloudy", "Rain"], 24, 35, 0.5, 27, 13,
     uniq(JUNK_WILD, RITES, ["HuntingBow", "PiratHook", "GoldRing"]),
     ["fx_monkey", "fx_parrot", "fx_splash"], ["GreenLeaf5"], "butterflies", True),
    ("Location_22", "Рио-Негро", "Rio Negro", 27, "jungle", ["Cloudy", "Rain", "Sunny"], 24, 34, 0.6, 26, 12,
     uniq(JUNK_WILD, RITES, ["HuntingBow", "HunterNecklace"]),
     ["fx_monkey", "fx_parrot", "fx_frog", "fx_splash"], ["GreenLeaf5"], "mist", False),
    ("Location_23", "Лагуна Амазонки", "Amazon Lagoon", 32, "jungle", ["Sunny", "Cloudy", "Rain"], 25, 35, 0.5, 28, 13,
     uniq(JUNK_WILD, RITES, ["GoldRing", "RitualRing", "HuntingBow"]),
     ["fx_monkey", "fx_parrot", "fx_frog", "fx_splash"], ["GreenLeaf5"], "fireflies", True),
    ("Location_24", "Карибский риф", "Caribbean Reef", 37, "sea", ["Sunny", "Cloudy", "Rain"], 25, 32, 0.2, 25, 20,
     uniq(SHELLS, PIRATE, SHIP, BEACH[1:4], ["Skull", "GoldRing"]),
     ["fx_gull", "fx_parrot", "fx_splash"], [], None, True),
    ("Location_25", "Глубины Амазонки", "Amazon Depths", 42, "jungle", ["Cloudy", "Rain", "Sunny"], 24, 34, 0.6, 25, 12,
     uniq(JUNK_WILD, RITES, ["HuntingBow", "AncientSpear", "GoldRing"]),
     ["fx_monkey", "fx_parrot", "fx_splash"], ["GreenLeaf5"], "mist", False),
    ("Location_26", "Дельта Нила", "Nile Delta", 17, "swamp", ["Sunny", "Cloudy"], 18, 34, 0.15, 25, 15,
     uniq(JUNK_WILD, ["Panama", "Slipper", "UnknownStatuette", "RitualBowl", "RitualRing", "GoldRing", "AmuletZar", "Skull"]),
     ["fx_frog", "fx_hippo", "fx_duck", "fx_splash"], [], "butterflies", True),
    ("Location_27", "Озеро Виктория", "Lake Victoria", 21, "savanna", ["Sunny", "Cloudy", "Rain"], 17, 28, 0.4, 27, 13,
     uniq(JUNK_WILD, ["Slipper", "Panama", "Tire"], AFRICA_HUNT, AFRICA_SPIRITS[:2]),
     ["fx_hippo", "fx_elephant", "fx_splash"], [], None, True),
    ("Location_28", "Окаванго", "Okavango", 26, "savanna", ["Sunny", "Cloudy", "Rain"], 15, 33, 0.25, 28, 12,
     uniq(JUNK_WILD, AFRICA_HUNT, AFRICA_SPIRITS),
     ["fx_hippo", "fx_elephant", "fx_frog", "fx_splash"], ["YellowLeaf1"], "butterflies", True),
    ("Location_29", "Замбези", "Zambezi", 30, "savanna", ["Sunny", "Cloudy", "Rain"], 18, 34, 0.3, 26, 13,
     uniq(JUNK_WILD, ["Tire"], AFRICA_SPIRITS, AFRICA_HUNT, ["GoldRing", "RustyRevolver"]),
     ["fx_hippo", "fx_elephant", "fx_eagle", "fx_splash"], ["YellowLeaf1"], "mist", True),
    ("Location_30", "Озеро Танганьика", "Lake Tanganyika", 35, "savanna", ["Sunny", "Cloudy", "Rain"], 19, 30, 0.35, 24, 13,
     uniq(JUNK_WILD, ["Slipper", "DivingMask"], AFRICA_SPIRITS, ["AncientShield", "HunterNecklace", "UnknownStatuette", "Skull"]),
     ["fx_hippo", "fx_eagle", "fx_splash"], [], None, True),
    ("Location_31", "Пороги Конго", "Congo Rapids", 40, "jungle", ["Rain", "Cloudy", "Sunny"], 21, 32, 0.7, 23, 12,
     uniq(JUNK_WILD, AFRICA_SPIRITS, AFRICA_HUNT, ["RitualMask", "Skull"]),
     ["fx_monkey", "fx_parrot", "fx_splash"], ["GreenLeaf5"], "mist", False),
    ("Location_32", "Берег Скелетов", "Skeleton Coast", 46, "sea", ["Cloudy", "Sunny", "Rain"], 12, 22, 0.7, 22, 25,
     uniq(SHIP, PIRATE, SHELLS[:6], ["Skull", "Bottle", "Boots", "DecrepitSuitcase", "Tire", "AncientShield", "GoldRing"]),
     ["fx_gull", "fx_splash"], [], "mist", True),
    ("Location_33", "Чужой мир", "Alien World", 20, "alien", ["Cloudy", "Sunny", "Rain"], 28, 45, 0.55, 30, 30,
     ALIEN,
     ["fx_alien_hum", "fx_alien_chirp", "fx_splash"], [], "alien_glow", True),
]

# Far trips cost gold; everything else is silver rising with the level.
GOLD_TRIPS = {"Location_25": 8, "Location_31": 7, "Location_32": 12}


def travel_cost(loc_id, level):
    if loc_id == "Location_0":
        return 0, "SilverCoins"
    if loc_id in GOLD_TRIPS:
        return GOLD_TRIPS[loc_id], "GoldCoins"
    return int(round(60 * level ** 1.7 / 10.0)) * 10, "SilverCoins"


# Species the world adds to a location beyond the homes their plans name, where the
# plans leave a water thin and the species really lives there (or, for a legend, where
# its tale fits). Each is a fitting fish of that water.
EXTRA_HOMES = {
    # Rocky Mountains: mountain whitefish, burbot, bull trout (a char), kokanee (landlocked sockeye)
    "Location_14": ["Valek", "Nalim", "ArktikGolec", "Nerka"],
    # Everglades: introduced peacock bass, largemouth bass, Florida gar, bowfin, crappie, catfish
    "Location_17": ["PavliniyBass", "BigRotOkun", "PatnistPancerShuka", "IlnayaFish", "BlackKrappy", "SomAmer"],
    # Parana: invading common carp, yellow anaconda, dogtooth characin
    "Location_18": ["KarpBeliy", "Anakonda", "Payara"],
    # Titicaca: the stocked trouts and chars of the Andes, farmed carp and goldfish, the mountain legend
    "Location_19": ["ForelRuchey", "AmerPalia", "ArktikGolec", "Kijuch", "KarasSerebro", "KarpBeliy", "StoneGhost"],
    # Pantanal: yellow anaconda, yacare caiman, dogtooth characin
    "Location_20": ["Anakonda", "BlackCaiman", "Payara"],
    # Orinoco
    "Location_21": ["Pacu", "AmazonStingray", "Aruana", "BlackCaiman", "AmazonianLungfish"],
    # Rio Negro
    "Location_22": ["Piranha", "Pacu", "AmazonStingray", "ElectricEel", "AmazonianLungfish", "Anakonda",
                    "AmazonManatee"],
    # Amazon floodplain lake: where the arapaima lives
    "Location_23": ["Piranha", "Pacu", "AmazonStingray", "AmazonianLungfish", "Payara", "Arapaima"],
    # Amazon depths
    "Location_25": ["Piranha", "Pacu", "AmazonStingray", "ElectricEel", "Payara", "AmazonManatee",
                    "BlackCaiman", "Anakonda", "Aruana", "PavliniyBass"],
    # Nile delta: tilapia
    "Location_26": ["MozambiqueTilapia"],
    # Lake Victoria: tilapia, electric catfish, stocked carp, a Nile characin
    "Location_27": ["MozambiqueTilapia", "SomElectro", "KarpBeliy", "Distihod"],
    # Okavango shares its fish with the upper Zambezi: tilapia, bulldog, tigerfish, characins
    "Location_28": ["MozambiqueTilapia", "ElephantFish", "TigrGoliaf", "SomElectro", "Distihod"],
    # Zambezi: tigerfish, bulldogs, electric catfish, nkupe, the sand killer of the neighbour delta
    "Location_29": ["TigrGoliaf", "ElephantFish", "SomElectro", "Distihod", "SandKiller"],
    # Tanganyika: its Lates perches, catfish, goliath tigerfish, cichlids, crocodile
    "Location_30": ["NileOkun", "KlarieviySom", "TigrGoliaf", "SomElectro", "ElephantFish",
                    "MozambiqueTilapia", "NileKrokodil"],
    # Congo
    "Location_31": ["KlarieviySom", "ElephantFish", "SomElectro", "NileOkun", "NileKrokodil", "MozambiqueTilapia"],
    # Skeleton Coast surf: horse mackerel, sand shark, dentex, kob
    "Location_32": ["Makrel", "Gitara", "Zuban", "Gorbil"],
}
