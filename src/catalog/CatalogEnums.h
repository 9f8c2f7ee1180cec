#pragma once
// The catalog's own enumerations: the 170 species, the 96 finds, the epic tasks, bait size
// classes and falling effects. Values run from 0 in the order listed; the profile, the save
// record and the chat store species and finds by these member names, so the order and the
// spelling are part of those formats and never change.
#include "catalog/EnumNames.h"

namespace quillmere {

enum class FishEnums {
    Ukleyka, Peskar, PlotvaObiknoven, KarasObiknoven, OkunRechnoy, ErshObiknoven, Podleshik, Lesh,
    KarasSerebro, Lin, Jaz, Jereh, Golavl, Krasnoperka, Sazan, Beloglazka, EuroRapushka, Elec,
    Ribec, Lenok, Nalim, ForelRuchey, Sudak, Ugor, ShukaObiknov, ShukaTrava, ShukaGlubina, Rotan,
    Sig, Marinka, Sinec, SomObiknoven, SomAmur, SomAmer, UsachObiknoven, Verhoglad, Harius, Chir,
    Chehon, Virezub, ErshPolosat, Podust, Beloribica, Osman, Mikija, Muksun, Gustera, Sterlad,
    SibOsetr, Taimen, AmurWhite, AmurBlack, Peliad, Tolstolobik, Bersh, Valek, ArktikGolec,
    KarpMirror, AtlantikLosos, Ship, KasatkaSkripun, Beluga, Veslonos, Nerka, Zmeegolov, OkunKitay,
    Sevruga, ZoneShadow, Kefal, SeaOkun, Lufar, Zuban, StoneOkun, Pompano, Gorbil, Pelamida,
    Barakuda, Spinorog, SolderFish, Scorpena, Selena, Tunec, Sargan, Makrel, Korifena, Gitara,
    PavliniyBass, PolosLavrak, BelKrappy, BlackKrappy, Kijuch, Manta, Piksha, DeadFish, StoneGhost,
    IceHunter, Aruana, Arapaima, Pacu, Piranha, Payara, ElectricEel, AmazonStingray, AmazonManatee,
    AmazonianLungfish, BlackCaiman, PaltusAtlantic, Lepeh, Raptor, Absorber, Blade, SandKiller,
    JapanUgor, Minoga, AmerPalia, Onamadzu, Himera, Jnec, Manek, SerebristayaSayda, ZolotoyLin,
    PolosatayaZubatka, TropicCherepaha, TigrGoliaf, NileKrokodil, ShukaAmurskaya, RedLucian,
    GoldDorado, PiloriliySkat, AustralianShishachnik, PatnistPancerShuka, LucianImperatorskiy,
    RifAkula, AkulaGoblin, Megalodon, TigrAkula, Glazorvach, KlarieviySom, ElephantFish,
    MozambiqueTilapia, TetradonMbu, NileOkun, SomElectro, Anakonda, CrocodileAlbino, Distihod,
    ChinaVeslonos, Jeltoshek, KarpBeliy, KarpSeamskiy, Nelma, PersidskiyOsetr, TolstolobikPestriy,
    Nightmare, Jivoglot, IlnayaFish, BigRotBufalo, MisispiPancernik, LopatanosBel, LopatanosNorm,
    BigRotOkun, ShukaMaskinog, Trafalgar, Zoy, Panzerus, Karin, Gazilius, Viena, Kinsta, Scrumper
};

enum class GarbageEnums {
    Shoe, Bottle, Bucket, Skull, GasMask, ChildrenToy, Tire, Phone, RustyCan, RitualRing, OldClock,
    UnknownStatuette, WoodenSteeringWheel, Slipper, Flipper, DivingMask, RitualMask, WristWatch,
    Seashell, GoldRing, ShipCompass, OldDosimeter, OldKnife, DecrepitSuitcase, GameElectro,
    Seaweed, Underpants, Oldcupholder, WoolUnderwear, RustyPropeller, OldKettle, Aid, OldRadio,
    OldSled, RustyRevolver, TeddyBear, Sock, Goggles, Panama, RitualBowl, Hat, Boots, Headphones,
    StereoPlayer, Seashell2, Seashell3, Seashell4, Seashell5, Seashell6, Flashlight, Bell, Orden,
    Flaga, Kobura, ArmyKompas, ArmyFurajka, ArmyPrajka, Katana, DoguFigure, HoteyFigure, JapanVaza,
    Suriken, PiratCompas, PiratHook, PirateToken, CockedHat, Musket, Spyglass, RustyWrench,
    RustyHandSaw, RustyPliers, OldScrewdriver, RustyScissors, BuildingRoulette, ToiletSeat,
    PlemennayaMaska, AncientSpear, AncientShield, AmuletZar, DrumJambey, HunterNecklace,
    ShamanMask, HuntingBow, FanChina, HatChina, UmbrellaChina, MoneyAmulet, GoldDragon, MoneyToad,
    AHelmet, AFood, AGlove, Blaster, Meteorite, PressGauge, ASDetail
};

enum class EpicTaskEnum {
    AllFish1 = 0, AllFish2 = 1, AllFish3 = 2, AllFind1 = 3, AllRarFind1 = 4, AllMonsters1 = 5,
    AllMonsters2 = 6, None = 7
};
enum class BaitWeightEnums { VerySmall = 0, Small = 1, Medium = 2, Large = 3, VeryLarge = 4 };
enum class FallingEffectsEnum { YellowLeaf1 = 0, NeedleTree2 = 1, Dandelion3 = 2, RedLeaf4 = 3, GreenLeaf5 = 4 };

template <>
struct EnumNames<FishEnums> {
    static constexpr auto Members = ConsecutiveMembers<FishEnums, 170>({
        "Ukleyka", "Peskar", "PlotvaObiknoven", "KarasObiknoven", "OkunRechnoy", "ErshObiknoven",
        "Podleshik", "Lesh", "KarasSerebro", "Lin", "Jaz", "Jereh", "Golavl", "Krasnoperka", "Sazan",
        "Beloglazka", "EuroRapushka", "Elec", "Ribec", "Lenok", "Nalim", "ForelRuchey", "Sudak",
        "Ugor", "ShukaObiknov", "ShukaTrava", "ShukaGlubina", "Rotan", "Sig", "Marinka", "Sinec",
        "SomObiknoven", "SomAmur", "SomAmer", "UsachObiknoven", "Verhoglad", "Harius", "Chir",
        "Chehon", "Virezub", "ErshPolosat", "Podust", "Beloribica", "Osman", "Mikija", "Muksun",
        "Gustera", "Sterlad", "SibOsetr", "Taimen", "AmurWhite", "AmurBlack", "Peliad", "Tolstolobik",
        "Bersh", "Valek", "ArktikGolec", "KarpMirror", "AtlantikLosos", "Ship", "KasatkaSkripun",
        "Beluga", "Veslonos", "Nerka", "Zmeegolov", "OkunKitay", "Sevruga", "ZoneShadow", "Kefal",
        "SeaOkun", "Lufar", "Zuban", "StoneOkun", "Pompano", "Gorbil", "Pelamida", "Barakuda",
        "Spinorog", "SolderFish", "Scorpena", "Selena", "Tunec", "Sargan", "Makrel", "Korifena",
        "Gitara", "PavliniyBass", "PolosLavrak", "BelKrappy", "BlackKrappy", "Kijuch", "Manta",
        "Piksha", "DeadFish", "StoneGhost", "IceHunter", "Aruana", "Arapaima", "Pacu", "Piranha",
        "Payara", "ElectricEel", "AmazonStingray", "AmazonManatee", "AmazonianLungfish", "BlackCaiman",
        "PaltusAtlantic", "Lepeh", "Raptor", "Absorber", "Blade", "SandKiller", "JapanUgor", "Minoga",
        "AmerPalia", "Onamadzu", "Himera", "Jnec", "Manek", "SerebristayaSayda", "ZolotoyLin",
        "PolosatayaZubatka", "TropicCherepaha", "TigrGoliaf", "NileKrokodil", "ShukaAmurskaya",
        "RedLucian", "GoldDorado", "PiloriliySkat", "AustralianShishachnik", "PatnistPancerShuka",
        "LucianImperatorskiy", "RifAkula", "AkulaGoblin", "Megalodon", "TigrAkula", "Glazorvach",
        "KlarieviySom", "ElephantFish", "MozambiqueTilapia", "TetradonMbu", "NileOkun", "SomElectro",
        "Anakonda", "CrocodileAlbino", "Distihod", "ChinaVeslonos", "Jeltoshek", "KarpBeliy",
        "KarpSeamskiy", "Nelma", "PersidskiyOsetr", "TolstolobikPestriy", "Nightmare", "Jivoglot",
        "IlnayaFish", "BigRotBufalo", "MisispiPancernik", "LopatanosBel", "LopatanosNorm",
        "BigRotOkun", "ShukaMaskinog", "Trafalgar", "Zoy", "Panzerus", "Karin", "Gazilius", "Viena",
        "Kinsta", "Scrumper"});
};
template <>
struct EnumNames<GarbageEnums> {
    static constexpr auto Members = ConsecutiveMembers<GarbageEnums, 96>({
        "Shoe", "Bottle", "Bucket", "Skull", "GasMask", "ChildrenToy", "Tire", "Phone", "RustyCan",
        "RitualRing", "OldClock", "UnknownStatuette", "WoodenSteeringWheel", "Slipper", "Flipper",
        "DivingMask", "RitualMask", "WristWatch", "Seashell", "GoldRing", "ShipCompass",
        "OldDosimeter", "OldKnife", "DecrepitSuitcase", "GameElectro", "Seaweed", "Underpants",
        "Oldcupholder", "WoolUnderwear", "RustyPropeller", "OldKettle", "Aid", "OldRadio", "OldSled",
        "RustyRevolver", "TeddyBear", "Sock", "Goggles", "Panama", "RitualBowl", "Hat", "Boots",
        "Headphones", "StereoPlayer", "Seashell2", "Seashell3", "Seashell4", "Seashell5", "Seashell6",
        "Flashlight", "Bell", "Orden", "Flaga", "Kobura", "ArmyKompas", "ArmyFurajka", "ArmyPrajka",
        "Katana", "DoguFigure", "HoteyFigure", "JapanVaza", "Suriken", "PiratCompas", "PiratHook",
        "PirateToken", "CockedHat", "Musket", "Spyglass", "RustyWrench", "RustyHandSaw", "RustyPliers",
        "OldScrewdriver", "RustyScissors", "BuildingRoulette", "ToiletSeat", "PlemennayaMaska",
        "AncientSpear", "AncientShield", "AmuletZar", "DrumJambey", "HunterNecklace", "ShamanMask",
        "HuntingBow", "FanChina", "HatChina", "UmbrellaChina", "MoneyAmulet", "GoldDragon",
        "MoneyToad", "AHelmet", "AFood", "AGlove", "Blaster", "Meteorite", "PressGauge", "ASDetail"});
};
template <>
struct EnumNames<EpicTaskEnum> {
    static constexpr auto Members = ConsecutiveMembers<EpicTaskEnum, 8>(
        {"AllFish1", "AllFish2", "AllFish3", "AllFind1", "AllRarFind1", "AllMonsters1",
         "AllMonsters2", "None"});
};
template <>
struct EnumNames<BaitWeightEnums> {
    static constexpr auto Members = ConsecutiveMembers<BaitWeightEnums, 5>(
        {"VerySmall", "Small", "Medium", "Large", "VeryLarge"});
};
template <>
struct EnumNames<FallingEffectsEnum> {
    static constexpr auto Members = ConsecutiveMembers<FallingEffectsEnum, 5>(
        {"YellowLeaf1", "NeedleTree2", "Dandelion3", "RedLeaf4", "GreenLeaf5"});
};

inline constexpr int FishEnumsCount = 170;
inline constexpr int GarbageEnumsCount = 96;

}  // namespace quillmere
