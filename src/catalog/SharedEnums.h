/*
 * Fixes the numbers of the shared enumerations and ties each to its member names through a
 * specialisation of EnumNames. EnumName and EnumFromName read the Members tables to convert in
 * both directions, as the catalog loader does for fields such as currency and weather. A new
 * member must be added both to its enumeration and to its table, or its value has no name and its
 * text is not recognised.
 */
#pragma once
// The enumerations every subsystem shares: inventory kinds, catch kinds, currencies, consumable
// kinds, additions, weather, continents, rigs and the ways a catch is lost.
#include "catalog/EnumNames.h"

namespace quillmere {

// The numbering skips 8, so these values cannot serve as gapless array positions.
enum class UserInventoryEnums {
    Baits = 0,
    Hooks = 1,
    Floats = 2,
    Wobblers = 3,
    FLines = 4,
    Reels = 5,
    Rods = 6,
    Additions = 7,
    Cage = 9,
    Backpack = 10
};
enum class CatchTypeEnums { Fish = 0, Finds = 1 };
enum class CurrencyType { SilverCoins = 0, GoldCoins = 1 };
// Amount: counted pieces (at most 999); Damage: condition 0..100 per cent; Permanent: owned once.
enum class TypeConsumableItemEnum { Amount = 0, Damage = 1, Permanent = 2 };
// Eho is the echo sounder; AFm the device that leads to the alien location.
enum class AdditionTypeEnum { None = 0, Energy = 1, Blood = 2, HorseShoe = 3, Lure = 4, Eho = 5, AFm = 6 };
enum class WeatherEnum { Sunny = 0, Cloudy = 1, Rain = 2, Snow = 3 };
enum class ContinentEnum { Eurasia = 0, NorthAmerica = 1, SouthAmerica = 2, Africa = 3 };
enum class FishingGameType { Float = 0, Wobbler = 1 };
enum class TypeFishLostEnum { FishLost = 0, FLineCut = 1, FlineTorn = 2, ReelBroken = 3, RodBroken = 4 };

template <>
struct EnumNames<UserInventoryEnums> {
    using E = UserInventoryEnums;
    // Written as explicit pairs because of the gap: ConsecutiveMembers would give "Cage", the
    // ninth name, the value 8 instead of 9.
    static constexpr std::array<std::pair<E, std::string_view>, 10> Members{{{E::Baits, "Baits"},
                                                                             {E::Hooks, "Hooks"},
                                                                             {E::Floats, "Floats"},
                                                                             {E::Wobblers, "Wobblers"},
                                                                             {E::FLines, "FLines"},
                                                                             {E::Reels, "Reels"},
                                                                             {E::Rods, "Rods"},
                                                                             {E::Additions, "Additions"},
                                                                             {E::Cage, "Cage"},
                                                                             {E::Backpack, "Backpack"}}};
};
template <>
struct EnumNames<CatchTypeEnums> {
    // Names are matched to values by position, "Fish" to 0 and "Finds" to 1, so their order must
    // follow the enumeration. The count must match too: too many names do not compile, while too
    // few leave empty names at the end.
    static constexpr auto Members = ConsecutiveMembers<CatchTypeEnums, 2>({"Fish", "Finds"});
};
template <>
struct EnumNames<CurrencyType> {
    static constexpr auto Members = ConsecutiveMembers<CurrencyType, 2>({"SilverCoins", "GoldCoins"});
};
template <>
struct EnumNames<TypeConsumableItemEnum> {
    static constexpr auto Members = ConsecutiveMembers<TypeConsumableItemEnum, 3>({"Amount", "Damage", "Permanent"});
};
template <>
struct EnumNames<AdditionTypeEnum> {
    // "None" is a regular member, so it is accepted in text like the others.
    static constexpr auto Members =
        ConsecutiveMembers<AdditionTypeEnum, 7>({"None", "Energy", "Blood", "HorseShoe", "Lure", "Eho", "AFm"});
};
template <>
struct EnumNames<WeatherEnum> {
    static constexpr auto Members = ConsecutiveMembers<WeatherEnum, 4>({"Sunny", "Cloudy", "Rain", "Snow"});
};
template <>
struct EnumNames<ContinentEnum> {
    static constexpr auto Members =
        ConsecutiveMembers<ContinentEnum, 4>({"Eurasia", "NorthAmerica", "SouthAmerica", "Africa"});
};
template <>
struct EnumNames<FishingGameType> {
    static constexpr auto Members = ConsecutiveMembers<FishingGameType, 2>({"Float", "Wobbler"});
};
template <>
struct EnumNames<TypeFishLostEnum> {
    // The spelling must be kept exactly, including the differing capitals of "FLineCut" and
    // "FlineTorn", because lookup by name is case-sensitive.
    static constexpr auto Members =
        ConsecutiveMembers<TypeFishLostEnum, 5>({"FishLost", "FLineCut", "FlineTorn", "ReelBroken", "RodBroken"});
};

}  // namespace quillmere
