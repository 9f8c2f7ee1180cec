/*
 * Generates the species and find enumerations, their counts and their name tables from two macro
 * lists, so the three cannot drift apart. Each list takes another macro as its argument and
 * applies it to every name; three small helpers turn a name into an enumerator, a string or a +1.
 * The smaller enumerations are written by hand, with their names and counts repeated in the
 * EnumNames specialisations, and those must be kept in step by the editor. The helpers are
 * undefined at the end, while the two lists stay available to including files.
 */
#pragma once
// The catalog's own enumerations: the 170 species, the 96 finds, the epic tasks, bait size
// classes and falling effects. Values run from 0 in the order listed; the profile, the save
// record and the chat store species and finds by these member names, so the order and the
// spelling are part of those formats and never change.
#include "catalog/EnumNames.h"

namespace quillmere {

// The species and the finds, each listed once in its fixed order: the enumerations, their
// member names and their counts are made from these lists, and the Python tools under tools/
// read them from this file (tools/catalog/enums.py), so a new species or find is one edit here.
// clang-format off
#define QUILLMERE_FISH_SPECIES(X)                                                                \
    X(Ukleyka) X(Peskar) X(PlotvaObiknoven) X(KarasObiknoven) X(OkunRechnoy) X(ErshObiknoven)    \
    X(Podleshik) X(Lesh) X(KarasSerebro) X(Lin) X(Jaz) X(Jereh) X(Golavl) X(Krasnoperka)         \
    X(Sazan) X(Beloglazka) X(EuroRapushka) X(Elec) X(Ribec) X(Lenok) X(Nalim) X(ForelRuchey)     \
    X(Sudak) X(Ugor) X(ShukaObiknov) X(ShukaTrava) X(ShukaGlubina) X(Rotan) X(Sig) X(Marinka)    \
    X(Sinec) X(SomObiknoven) X(SomAmur) X(SomAmer) X(UsachObiknoven) X(Verhoglad) X(Harius)      \
    X(Chir) X(Chehon) X(Virezub) X(ErshPolosat) X(Podust) X(Beloribica) X(Osman) X(Mikija)       \
    X(Muksun) X(Gustera) X(Sterlad) X(SibOsetr) X(Taimen) X(AmurWhite) X(AmurBlack) X(Peliad)    \
    X(Tolstolobik) X(Bersh) X(Valek) X(ArktikGolec) X(KarpMirror) X(AtlantikLosos) X(Ship)       \
    X(KasatkaSkripun) X(Beluga) X(Veslonos) X(Nerka) X(Zmeegolov) X(OkunKitay) X(Sevruga)        \
    X(ZoneShadow) X(Kefal) X(SeaOkun) X(Lufar) X(Zuban) X(StoneOkun) X(Pompano) X(Gorbil)        \
    X(Pelamida) X(Barakuda) X(Spinorog) X(SolderFish) X(Scorpena) X(Selena) X(Tunec) X(Sargan)   \
    X(Makrel) X(Korifena) X(Gitara) X(PavliniyBass) X(PolosLavrak) X(BelKrappy) X(BlackKrappy)   \
    X(Kijuch) X(Manta) X(Piksha) X(DeadFish) X(StoneGhost) X(IceHunter) X(Aruana) X(Arapaima)    \
    X(Pacu) X(Piranha) X(Payara) X(ElectricEel) X(AmazonStingray) X(AmazonManatee)               \
    X(AmazonianLungfish) X(BlackCaiman) X(PaltusAtlantic) X(Lepeh) X(Raptor) X(Absorber)         \
    X(Blade) X(SandKiller) X(JapanUgor) X(Minoga) X(AmerPalia) X(Onamadzu) X(Himera) X(Jnec)     \
    X(Manek) X(SerebristayaSayda) X(ZolotoyLin) X(PolosatayaZubatka) X(TropicCherepaha)          \
    X(TigrGoliaf) X(NileKrokodil) X(ShukaAmurskaya) X(RedLucian) X(GoldDorado) X(PiloriliySkat)  \
    X(AustralianShishachnik) X(PatnistPancerShuka) X(LucianImperatorskiy) X(RifAkula)            \
    X(AkulaGoblin) X(Megalodon) X(TigrAkula) X(Glazorvach) X(KlarieviySom) X(ElephantFish)       \
    X(MozambiqueTilapia) X(TetradonMbu) X(NileOkun) X(SomElectro) X(Anakonda) X(CrocodileAlbino) \
    X(Distihod) X(ChinaVeslonos) X(Jeltoshek) X(KarpBeliy) X(KarpSeamskiy) X(Nelma)              \
    X(PersidskiyOsetr) X(TolstolobikPestriy) X(Nightmare) X(Jivoglot) X(IlnayaFish)              \
    X(BigRotBufalo) X(MisispiPancernik) X(LopatanosBel) X(LopatanosNorm) X(BigRotOkun)           \
    X(ShukaMaskinog) X(Trafalgar) X(Zoy) X(Panzerus) X(Karin) X(Gazilius) X(Viena) X(Kinsta)     \
    X(Scrumper)

// Position is value: Shoe is 0 and Bottle 1, so a name inserted between them would make Bottle 2
// and shift all that follow. New names therefore go at the end, after ASDetail. Digits in a name
// say nothing of its value: Seashell is 18 but Seashell2 is 44. Each line except the last needs
// its closing backslash, and a // comment inside the list would swallow the lines after it.
#define QUILLMERE_GARBAGE_FINDS(X)                                                               \
    X(Shoe) X(Bottle) X(Bucket) X(Skull) X(GasMask) X(ChildrenToy) X(Tire) X(Phone) X(RustyCan)  \
    X(RitualRing) X(OldClock) X(UnknownStatuette) X(WoodenSteeringWheel) X(Slipper) X(Flipper)   \
    X(DivingMask) X(RitualMask) X(WristWatch) X(Seashell) X(GoldRing) X(ShipCompass)             \
    X(OldDosimeter) X(OldKnife) X(DecrepitSuitcase) X(GameElectro) X(Seaweed) X(Underpants)      \
    X(Oldcupholder) X(WoolUnderwear) X(RustyPropeller) X(OldKettle) X(Aid) X(OldRadio)           \
    X(OldSled) X(RustyRevolver) X(TeddyBear) X(Sock) X(Goggles) X(Panama) X(RitualBowl) X(Hat)   \
    X(Boots) X(Headphones) X(StereoPlayer) X(Seashell2) X(Seashell3) X(Seashell4) X(Seashell5)   \
    X(Seashell6) X(Flashlight) X(Bell) X(Orden) X(Flaga) X(Kobura) X(ArmyKompas) X(ArmyFurajka)  \
    X(ArmyPrajka) X(Katana) X(DoguFigure) X(HoteyFigure) X(JapanVaza) X(Suriken) X(PiratCompas)  \
    X(PiratHook) X(PirateToken) X(CockedHat) X(Musket) X(Spyglass) X(RustyWrench)                \
    X(RustyHandSaw) X(RustyPliers) X(OldScrewdriver) X(RustyScissors) X(BuildingRoulette)        \
    X(ToiletSeat) X(PlemennayaMaska) X(AncientSpear) X(AncientShield) X(AmuletZar) X(DrumJambey) \
    X(HunterNecklace) X(ShamanMask) X(HuntingBow) X(FanChina) X(HatChina) X(UmbrellaChina)       \
    X(MoneyAmulet) X(GoldDragon) X(MoneyToad) X(AHelmet) X(AFood) X(AGlove) X(Blaster)           \
    X(Meteorite) X(PressGauge) X(ASDetail)

// clang-format on
#define QUILLMERE_ENUM_MEMBER(m) m,
// The # operator makes a string of the name exactly as spelled, so Shoe becomes "Shoe". The comma
// left after the last name is allowed in a braced list, as it is in an enumeration.
#define QUILLMERE_ENUM_NAME(m) #m,
// A list of three names expands to 0 +1 +1 +1, which is 3; the leading 0 stands in the count
// definitions below.
#define QUILLMERE_ENUM_COUNT(m) +1

// There is no member for "no fish": a zero-initialised FishEnums is Ukleyka, a real species, so
// absence has to be carried some other way, such as an optional.
enum class FishEnums { QUILLMERE_FISH_SPECIES(QUILLMERE_ENUM_MEMBER) };
enum class GarbageEnums { QUILLMERE_GARBAGE_FINDS(QUILLMERE_ENUM_MEMBER) };
// One more than the highest value, so valid values run from 0 to FishEnumsCount - 1 and the count
// fits as an array size.
inline constexpr int FishEnumsCount = 0 QUILLMERE_FISH_SPECIES(QUILLMERE_ENUM_COUNT);
// The list's 96 names make this 96, with ASDetail the last at 95.
inline constexpr int GarbageEnumsCount = 0 QUILLMERE_GARBAGE_FINDS(QUILLMERE_ENUM_COUNT);

// None is the last value, not zero, so a zero-initialised task is AllFish1; code that means no
// task must say None. A task added before None would change None's value from 7.
enum class EpicTaskEnum {
    AllFish1 = 0,
    AllFish2 = 1,
    AllFish3 = 2,
    AllFind1 = 3,
    AllRarFind1 = 4,
    AllMonsters1 = 5,
    AllMonsters2 = 6,
    None = 7
};
// The values rise with size, so comparing them as numbers compares the sizes.
enum class BaitWeightEnums { VerySmall = 0, Small = 1, Medium = 2, Large = 3, VeryLarge = 4 };
// The digit ending each name is one more than its value: YellowLeaf1 is 0 and GreenLeaf5 is 4.
enum class FallingEffectsEnum { YellowLeaf1 = 0, NeedleTree2 = 1, Dandelion3 = 2, RedLeaf4 = 3, GreenLeaf5 = 4 };

// Specialisations stand in the same header as their enumerations because C++ requires one to be
// declared before its first use would instantiate the general template.
template <>
struct EnumNames<FishEnums> {
    // Count and names both come from the species list, so a new species needs no edit here. The
    // table is constexpr and is built at compile time.
    static constexpr auto Members =
        ConsecutiveMembers<FishEnums, FishEnumsCount>({QUILLMERE_FISH_SPECIES(QUILLMERE_ENUM_NAME)});
};
template <>
struct EnumNames<GarbageEnums> {
    static constexpr auto Members =
        ConsecutiveMembers<GarbageEnums, GarbageEnumsCount>({QUILLMERE_GARBAGE_FINDS(QUILLMERE_ENUM_NAME)});
};
// Hand-kept: a new task means changing the enumeration, the count of 8 (values 0 to 7) and the
// names, which stand in value order.
template <>
struct EnumNames<EpicTaskEnum> {
    static constexpr auto Members = ConsecutiveMembers<EpicTaskEnum, 8>(
        {"AllFish1", "AllFish2", "AllFish3", "AllFind1", "AllRarFind1", "AllMonsters1", "AllMonsters2", "None"});
};
// The 5 and the order of the names must follow BaitWeightEnums by hand, VerySmall at 0 to
// VeryLarge at 4.
template <>
struct EnumNames<BaitWeightEnums> {
    static constexpr auto Members =
        ConsecutiveMembers<BaitWeightEnums, 5>({"VerySmall", "Small", "Medium", "Large", "VeryLarge"});
};
template <>
struct EnumNames<FallingEffectsEnum> {
    // These strings repeat the enumerators' spelling, digits included; renaming a member does not
    // change its text here.
    static constexpr auto Members = ConsecutiveMembers<FallingEffectsEnum, 5>(
        {"YellowLeaf1", "NeedleTree2", "Dandelion3", "RedLeaf4", "GreenLeaf5"});
};

#undef QUILLMERE_ENUM_MEMBER
#undef QUILLMERE_ENUM_NAME
#undef QUILLMERE_ENUM_COUNT

}  // namespace quillmere
