"""Goods of the store: baits, hooks, floats, wobblers, lines, reels, rods, additions,
and the capacity levels of cage and backpack. Each list is in store display order;
the first element of every tackle kind is what a new angler starts with."""

S, G = "SilverCoins", "GoldCoins"

# ID, Russian, English, size class, price (silver per piece)
BAITS = [
    ("Bait_Worm", "Червь", "Earthworm", "Small", 16),
    ("Bait_Bread", "Хлеб", "Bread", "VerySmall", 8),
    ("Bait_Maggot", "Опарыш", "Maggot", "VerySmall", 24),
    ("Bait_Bloodworm", "Мотыль", "Bloodworm", "VerySmall", 32),
    ("Bait_Dough", "Тесто", "Dough", "Small", 16),
    ("Bait_Corn", "Кукуруза", "Sweet Corn", "Small", 24),
    ("Bait_Pea", "Горох", "Pea", "Medium", 32),
    ("Bait_Boilie", "Бойл", "Boilie", "Medium", 64),
    ("Bait_Cricket", "Сверчок", "Cricket", "Medium", 48),
    ("Bait_Shrimp", "Креветка", "Shrimp", "Medium", 80),
    ("Bait_Frog", "Лягушка", "Frog", "Large", 120),
    ("Bait_LiveFish", "Живец", "Live Bait Fish", "Large", 96),
    ("Bait_Squid", "Кальмар", "Squid", "Large", 160),
    ("Bait_Crab", "Краб", "Crab", "Large", 144),
    ("Bait_ChickenLiver", "Куриная печень", "Chicken Liver", "VeryLarge", 200),
    ("Bait_BigLiveFish", "Крупный живец", "Big Live Bait Fish", "VeryLarge", 280),
    ("Bait_Meat", "Кусок мяса", "Chunk of Meat", "VeryLarge", 240),
    ("Bait_AlienGoo", "Инопланетная слизь", "Alien Goo", "Medium", 400),
]

# ID, Russian, English, min g, max g, price, currency, in shop
HOOKS = [
    ("Hook_No14", "Крючок №14", "Hook No. 14", 1, 1000, 8, S, True),
    ("Hook_No12", "Крючок №12", "Hook No. 12", 5, 2000, 16, S, True),
    ("Hook_No10", "Крючок №10", "Hook No. 10", 20, 4000, 24, S, True),
    ("Hook_No8", "Крючок №8", "Hook No. 8", 50, 8000, 40, S, True),
    ("Hook_No6", "Крючок №6", "Hook No. 6", 150, 16000, 64, S, True),
    ("Hook_No4", "Крючок №4", "Hook No. 4", 400, 32000, 96, S, True),
    ("Hook_No2", "Крючок №2", "Hook No. 2", 1000, 65000, 144, S, True),
    ("Hook_1_0", "Крючок 1/0", "Hook 1/0", 2500, 130000, 200, S, True),
    ("Hook_3_0", "Крючок 3/0", "Hook 3/0", 6000, 260000, 280, S, True),
    ("Hook_6_0", "Крючок 6/0", "Hook 6/0", 15000, 520000, 360, S, True),
    ("Hook_10_0", "Крючок 10/0", "Hook 10/0", 40000, 1200000, 480, S, True),
    ("Hook_Shark", "Акулий крюк", "Shark Hook", 100000, 3000000, 2, G, True),
    # reward of an epic task, listed once unlocked
    ("Hook_Treasure", "Крючок кладоискателя", "Treasure Hunter's Hook", 10, 50000, 160, S, False),
    # seasonal gifts, never sold
    ("HookNG_1", "Праздничный крючок «Снежинка»", "Snowflake Holiday Hook", 5, 6000, 0, S, False),
    ("HookNG_2", "Праздничный крючок «Звезда»", "Star Holiday Hook", 100, 40000, 0, S, False),
    ("HookNG_3", "Праздничный крючок «Дед Мороз»", "Father Frost Holiday Hook", 1000, 300000, 0, S, False),
]

# ID, Russian, English, bait size class, price, currency, in shop
FLOATS = [
    ("Float_Goose", "Гусиное перо", "Goose Quill Float", "Small", 24, S, True),
    ("Float_Porcupine", "Иглы дикобраза", "Porcupine Quill Float", "VerySmall", 32, S, True),
    ("Float_Stick", "Стик", "Stick Float", "VerySmall", 48, S, True),
    ("Float_Avon", "Авон", "Avon Float", "Small", 48, S, True),
    ("Float_Waggler", "Ваглер", "Waggler", "Medium", 64, S, True),
    ("Float_Slider", "Скользящий поплавок", "Sliding Float", "Large", 96, S, True),
    ("Float_Bubble", "Пенопластовый шар", "Bubble Float", "VeryLarge", 144, S, True),
    ("Float_NightSmall", "Светящийся малый", "Glow Float Small", "Small", 120, S, True),
    ("Float_NightMedium", "Светящийся средний", "Glow Float Medium", "Medium", 160, S, True),
    ("Float_NightLarge", "Светящийся большой", "Glow Float Large", "Large", 224, S, True),
    ("Float_NightGiant", "Светящийся буй", "Glow Buoy", "VeryLarge", 280, S, True),
    ("Float_Golden", "Золотой поплавок", "Golden Float", "Medium", 240, S, False),
]

# ID, Russian, English, min g, max g, required level, price, currency, in shop, help: [ru, en]
WOBBLERS = [
    ("Wob_Minnow", "Минноу «Малёк»", "Fry Minnow", 20, 1500, 1, 250, S, True),
    ("Wob_Popper", "Поппер", "Surface Popper", 50, 3000, 3, 500, S, True),
    ("Wob_Shad", "Шэд", "Shad Crankbait", 100, 5000, 5, 900, S, True),
    ("Wob_Crank", "Крэнк", "Deep Crank", 300, 10000, 8, 1800, S, True),
    ("Wob_Jerk", "Джеркбейт", "Jerkbait", 800, 20000, 12, 3000, S, True),
    ("Wob_DeepDiver", "Глубоководный", "Deep Diver", 2000, 40000, 16, 5000, S, True),
    ("Wob_Pike", "Щучий убийца", "Pike Killer", 4000, 80000, 20, 9000, S, True),
    ("Wob_Swimbait", "Свимбейт", "Swimbait", 8000, 150000, 25, 18000, S, True),
    ("Wob_Tarpon", "Тарпоновый", "Tarpon Plug", 20000, 300000, 30, 35000, S, True),
    ("Wob_Marlin", "Марлиновый", "Marlin Lure", 50000, 600000, 36, 60000, S, True),
    ("Wob_Titan", "Титан", "Titan Lure", 100000, 1500000, 42, 25, G, True),
    ("Wob_Golden", "Золотая рыбка", "Golden Fish Lure", 50, 50000, 10, 8000, S, False),
]

WOBBLER_HELP = {
    "Wob_Minnow": ("Лёгкий плавающий воблер для окуня и мелкой щуки. Работает у поверхности и на средней глубине.",
                   "A light floating minnow for perch and small pike. Works near the surface and at mid depth."),
    "Wob_Popper": ("Поверхностная приманка: громко булькает и будит хищника. Держите её у самой поверхности.",
                   "A surface lure that pops and gurgles to wake up predators. Keep it at the very top."),
    "Wob_Shad": ("Универсальный шэд с широкой игрой для средней глубины.",
                 "An all-round shad with a wide wobble for mid-water."),
    "Wob_Crank": ("Крэнк с большой лопаткой быстро уходит в глубину, где стоят судак и сом.",
                  "A big-lipped crankbait that dives fast to where zander and catfish hold."),
    "Wob_Jerk": ("Джеркбейт для резкой проводки рывками: дразнит крупную щуку и жереха.",
                 "A jerkbait for sharp twitches that tease big pike and asp."),
    "Wob_DeepDiver": ("Тяжёлый воблер для самых глубоких ям. Отпустите катушку, чтобы он лёг у дна.",
                      "A heavy lure for the deepest holes. Let go of the reel so it sinks to the bottom."),
    "Wob_Pike": ("Крупная приманка для трофейной щуки, тайменя и пираий.",
                 "A big lure for trophy pike, taimen and payara."),
    "Wob_Swimbait": ("Составной свимбейт, неотличимый от живой рыбы. Берут крупные хищники тропиков.",
                     "A jointed swimbait that looks like a live fish. Big tropical predators take it."),
    "Wob_Tarpon": ("Морская приманка для тарпонов, барракуд и тигровой рыбы.",
                   "A saltwater plug for tarpon, barracuda and tigerfish."),
    "Wob_Marlin": ("Тяжёлая морская приманка для тунцов и акул.",
                   "A heavy offshore lure for tuna and sharks."),
    "Wob_Titan": ("Легендарная приманка для самых крупных хищников мира.",
                  "A legendary lure for the largest predators on earth."),
    "Wob_Golden": ("Награда за тысячу пойманных рыб. Блестит так, что хищник не может устоять.",
                   "A reward for a thousand fish landed. It shines so that no predator can resist it."),
}

# ID, Russian, English, load g, level, price, currency, in shop, colour
FLINES = [
    ("Fline_Mono02", "Леска 0,20 мм", "Mono Line 0.20 mm", 2500, 1, 0, S, True, [230, 230, 230, 150]),
    ("Fline_Mono025", "Леска 0,25 мм", "Mono Line 0.25 mm", 5000, 3, 500, S, True, [200, 230, 255, 160]),
    ("Fline_Mono03", "Леска 0,30 мм", "Mono Line 0.30 mm", 9000, 5, 650, S, True, [170, 220, 170, 170]),
    ("Fline_Fluoro", "Флюорокарбон 0,35 мм", "Fluorocarbon 0.35 mm", 16000, 8, 900, S, True, [220, 240, 255, 120]),
    ("Fline_Braid8", "Плетёнка PE 1.5", "Braid PE 1.5", 28000, 11, 1200, S, True, [60, 160, 60, 200]),
    ("Fline_Braid15", "Плетёнка PE 3", "Braid PE 3", 50000, 14, 1450, S, True, [240, 200, 40, 210]),
    ("Fline_Braid25", "Плетёнка PE 5", "Braid PE 5", 90000, 17, 1700, S, True, [230, 90, 40, 220]),
    ("Fline_Sea", "Морской шнур", "Saltwater Cord", 160000, 20, 2100, S, True, [40, 120, 230, 220]),
    ("Fline_Heavy", "Тяжёлый шнур", "Heavy Cord", 280000, 24, 3000, S, True, [180, 60, 200, 230]),
    ("Fline_Titan", "Титановый поводочный шнур", "Titanium Cord", 500000, 28, 4000, S, True, [190, 190, 200, 240]),
    ("Fline_Giant", "Шнур «Гигант»", "Giant Cord", 900000, 33, 5500, S, True, [250, 120, 0, 240]),
    ("Fline_Kevlar", "Кевларовый шнур", "Kevlar Cord", 1200000, 38, 20, G, True, [255, 230, 0, 240]),
    ("Fline_Legend", "Шнур «Легенда»", "Legend Cord", 2000000, 42, 35, G, True, [255, 255, 255, 255]),
    ("Fline_Monster", "Шнур охотника на монстров", "Monster Hunter's Cord", 2000000, 30, 15, G, False, [220, 30, 30, 240]),
]

REELS = [
    ("Reel_Simple", "Простая катушка", "Simple Reel", 3000, 1, 0, S, True),
    ("Reel_Spin1000", "Спиннинговая 1000", "Spinning Reel 1000", 6000, 3, 2000, S, True),
    ("Reel_Spin2500", "Спиннинговая 2500", "Spinning Reel 2500", 10000, 5, 2600, S, True),
    ("Reel_Spin4000", "Спиннинговая 4000", "Spinning Reel 4000", 18000, 8, 3600, S, True),
    ("Reel_Feeder", "Фидерная катушка", "Feeder Reel", 32000, 11, 4800, S, True),
    ("Reel_Carp", "Карповая катушка", "Carp Reel", 55000, 14, 5800, S, True),
    ("Reel_Baitcast", "Мультипликатор", "Baitcaster", 100000, 17, 6800, S, True),
    ("Reel_Sea", "Морская катушка", "Saltwater Reel", 180000, 20, 8400, S, True),
    ("Reel_Trolling", "Троллинговая катушка", "Trolling Reel", 320000, 24, 12000, S, True),
    ("Reel_BigGame", "Катушка для большой игры", "Big Game Reel", 560000, 28, 16000, S, True),
    ("Reel_Titan", "Катушка «Титан»", "Titan Reel", 1000000, 33, 22000, S, True),
    ("Reel_Legend", "Катушка «Легенда»", "Legend Reel", 1300000, 38, 50, G, True),
    ("Reel_Kraken", "Катушка «Кракен»", "Kraken Reel", 2200000, 42, 90, G, True),
    ("Reel_Treasure", "Катушка кладоискателя", "Treasure Hunter's Reel", 250000, 20, 15000, S, False),
]

RODS = [
    ("Rod_Bamboo", "Бамбуковая удочка", "Bamboo Pole", 3000, 1, 0, S, True),
    ("Rod_Telescope", "Телескопическая удочка", "Telescopic Rod", 7000, 3, 2500, S, True),
    ("Rod_Match", "Матчевое удилище", "Match Rod", 12000, 5, 3250, S, True),
    ("Rod_Spinning", "Спиннинг", "Spinning Rod", 21000, 8, 4500, S, True),
    ("Rod_Feeder", "Фидер", "Feeder Rod", 38000, 11, 6000, S, True),
    ("Rod_Carp", "Карповое удилище", "Carp Rod", 65000, 14, 7250, S, True),
    ("Rod_Catfish", "Сомовое удилище", "Catfish Rod", 120000, 17, 8500, S, True),
    ("Rod_Sea", "Морское удилище", "Saltwater Rod", 210000, 20, 10500, S, True),
    ("Rod_Boat", "Лодочное удилище", "Boat Rod", 380000, 24, 15000, S, True),
    ("Rod_BigGame", "Удилище для большой игры", "Big Game Rod", 650000, 28, 20000, S, True),
    ("Rod_Titan", "Удилище «Титан»", "Titan Rod", 1200000, 33, 27500, S, True),
    ("Rod_Legend", "Удилище «Легенда»", "Legend Rod", 1550000, 38, 60, G, True),
    ("Rod_Poseidon", "Удилище «Посейдон»", "Poseidon Rod", 2600000, 42, 110, G, True),
    ("Rod_Master", "Удилище мастера", "Master's Rod", 400000, 25, 30000, S, False),
    ("Rod_Monster", "Удилище охотника на монстров", "Monster Hunter's Rod", 2500000, 40, 120, G, False),
    ("Rod_NGRod1", "Праздничная удочка «Ёлочка»", "Fir Tree Holiday Rod", 12000, 1, 0, S, False),
    ("Rod_NGRod2", "Праздничная удочка «Снегурочка»", "Snow Maiden Holiday Rod", 60000, 1, 0, S, False),
    ("Rod_NGRod3", "Праздничная удочка «Дед Мороз»", "Father Frost Holiday Rod", 250000, 1, 0, S, False),
]

# ID, Russian, English, type, consumable, timed, price, currency, in shop, can sell, help [ru, en]
ADDITIONS = [
    ("Add_Energy", "Энергетик", "Energy Drink", "Energy", "Amount", True, 300, S, True, True,
     ("На 10 минут рыба подводится к берегу в полтора раза быстрее.",
      "For 10 minutes a hooked fish comes to the shore one and a half times as fast.")),
    ("Add_Blood", "Кровавая прикормка", "Blood Chum", "Blood", "Amount", True, 5, G, True, True,
     ("На 10 минут шанс поклёвки рыбы-монстра растёт с 1 до 25 процентов.",
      "For 10 minutes the chance of a monster fish rises from 1 to 25 per cent.")),
    ("Add_Horseshoe", "Подкова удачи", "Lucky Horseshoe", "HorseShoe", "Amount", True, 3, G, True, True,
     ("На 10 минут находки попадаются чаще, а редкие находки почти всегда.",
      "For 10 minutes finds come more often, and most of them are rare ones.")),
    ("Add_LureUni", "Ароматная прикормка", "Scented Groundbait", "Lure", "Amount", True, 400, S, True, True,
     ("На 10 минут ожидание первой поклёвки сокращается вдвое.",
      "For 10 minutes the wait for the first bite is halved.")),
    ("Add_EhoBasic", "Эхолот", "Fish Finder", "Eho", "Permanent", False, 6000, S, True, True,
     ("Показывает, сколько рыбы под местом заброса и какого она веса.",
      "Shows how many fish are under the cast spot and how heavy they are.")),
    ("Add_EhoPro", "Эхолот «Профи»", "Pro Fish Finder", "Eho", "Permanent", False, 40, G, True, True,
     ("Показывает рыбу под местом заброса, её вес и список видов.",
      "Shows the fish under the cast spot, their weight and the list of species.")),
    ("Add_AFm", "Странный радиоприёмник", "Strange Radio", "AFm", "Damage", False, 60, G, True, True,
     ("Старый приёмник ловит сигнал из другого мира. Включите его у воды, и он перенесёт вас туда. Изнашивается при каждом включении.",
      "An old radio that picks up a signal from another world. Switch it on by the water and it takes you there. Wears with every use.")),
    # the picture and name that the seasonal gift shows for an hour of VIP; never sold or owned
    ("Add_VIP1h", "VIP на 1 час", "VIP for 1 Hour", "None", "Permanent", False, 0, S, False, False,
     ("Час VIP: больше опыта за каждую рыбу.", "An hour of VIP: more experience for every fish.")),
]

# capacity level: total fish weight in grams, upgrade price
CAGES = [
    (10000, 0, S), (25000, 1500, S), (50000, 5000, S), (100000, 12000, S), (200000, 24000, S),
    (400000, 40000, S), (800000, 60000, S), (1500000, 99000, S), (3000000, 80, G), (6000000, 200, G),
]
BACKPACKS = [
    (10000, 0, S), (15000, 1200, S), (25000, 4000, S), (40000, 9600, S), (60000, 18000, S),
    (90000, 45000, S), (130000, 65000, S), (180000, 90000, S), (250000, 50, G), (400000, 150, G),
]

# epic tasks in list order: member, prerequisite, Russian, English, target, gold, reward good
EPIC_TASKS = [
    ("AllFish1", "None", "Рыболов", "Angler", 100, 20, "Float_Golden"),
    ("AllFish2", "AllFish1", "Опытный рыболов", "Seasoned Angler", 1000, 60, "Wob_Golden"),
    ("AllFish3", "AllFish2", "Мастер рыбалки", "Master Angler", 5000, 200, "Rod_Master"),
    ("AllFind1", "AllFish1", "Кладоискатель", "Treasure Seeker", 300, 40, "Hook_Treasure"),
    ("AllRarFind1", "AllFind1", "Охотник за сокровищами", "Treasure Hunter", 60, 100, "Reel_Treasure"),
    ("AllMonsters1", "AllFish1", "Охотник на монстров", "Monster Hunter", 10, 80, "Fline_Monster"),
    ("AllMonsters2", "AllMonsters1", "Укротитель чудовищ", "Monster Tamer", 75, 300, "Rod_Monster"),
]
