#pragma once
// The authored, read-only records of the catalog: locations, species, finds, the eight goods
// kinds, cage and backpack levels, epic tasks and collections. Plain data; pictures, textures
// and sounds are asset names (an empty name means "none"). Texts per language are arrays in
// the order of the language index (0 Russian, 1 English).
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"

namespace quillmere {

using LocalisedTexts = std::vector<std::string>;

struct CatalogColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const CatalogColor&) const = default;
};

// Base of every record with a price and an identifier. Cost is a purchase, travel or upgrade
// price in whole coins of CurrencyTypePrice.
struct CostClass {
    std::int32_t Cost = 0;
    CurrencyType CurrencyTypePrice = CurrencyType::SilverCoins;
    std::string ID;
};

// Base of the eight goods kinds.
struct Merch : CostClass {
    LocalisedTexts ItemName;
    std::string ItemImageUI;
    std::int32_t RequiredLevel = 0;
    bool ShowInShop = false;
    bool CanSell = false;
    TypeConsumableItemEnum ConsumableType = TypeConsumableItemEnum::Amount;
};

struct LocationData : CostClass {
    LocalisedTexts LocationName;
    std::string LocationSprite;
    std::string OBJLocationVX;  // extra effect of the fishing scene, may be empty
    std::vector<WeatherEnum> LocationWeather;
    float MinTemperature = 0;
    float MaxTemperature = 0;
    float CloudValue = 0;
    std::int32_t FishSaturationValue = 0;
    std::vector<FishEnums> FishInLocation;
    std::int32_t GarbageSaturationValue = 0;
    std::vector<GarbageEnums> GarbageInLocation;
    std::int32_t RequiredLevel = 0;
    std::string DaySound;
    std::string NightSound;
    std::vector<std::string> FXSounds;
    std::vector<FallingEffectsEnum> FallingEffect;
    std::string NightEffectSprite;  // may be empty: the scene uses a neutral overlay
};

struct FishData {
    FishEnums FishEnum = FishEnums::Ukleyka;
    bool PredatoryFish = false;
    bool Trophy = false;
    bool MonsterFish = false;
    LocalisedTexts FishName;
    LocalisedTexts FishWikiInfo;
    std::string FishSprite;
    std::int32_t MinWeight = 0;
    std::int32_t MaxWeight = 0;
    std::int32_t MinDistanse = 0;  // spelled so in the authored data
    std::int32_t MaxDistance = 0;
    float UpperDepth = 1;
    float BottomDepth = 0;
    std::int32_t CostForMinWeight = 0;
    std::int32_t CostForMaxWeight = 0;
    std::int32_t EXPForMinWeight = 0;
    std::int32_t EXPForMaxWeight = 0;
    std::int32_t ValueFishForDTask = 0;
    std::int32_t ValueGoldForDTask = 0;
    float PowerFish = 0;
};

struct GarbageData {
    GarbageEnums GarbageEnum = GarbageEnums::Shoe;
    LocalisedTexts GarbageName;
    std::string GarbaheSprite;  // spelled so in the authored data
    std::int32_t CostFind = 0;
    std::int32_t WeightFind = 0;
    bool RarFind = false;
};

struct BaitsData : Merch {
    BaitWeightEnums BaitWeight = BaitWeightEnums::VerySmall;
    std::vector<FishEnums> PossibleFish;
};

struct HooksData : Merch {
    std::int32_t MinWeightFish = 0;
    std::int32_t MaxWeightFish = 0;
};

struct FloatsData : Merch {
    std::string ItemGameSprite;
    std::string GlowSprite;
    BaitWeightEnums RequiredBaitWeight = BaitWeightEnums::VerySmall;
};

struct WobblersData : Merch {
    std::string ImageForGame;
    std::int32_t MinWeightFish = 0;
    std::int32_t MaxWeightFish = 0;
    std::int32_t IndexDetails = 0;
};

struct FLinesData : Merch {
    std::int32_t MaxWeightFish = 0;
    CatalogColor FLineColor;
};

struct ReelsData : Merch {
    std::int32_t MaxWeightFish = 0;
};

struct RodsData : Merch {
    std::string ImageForGame;
    std::int32_t MaxWeightFish = 0;
};

struct AdditionsData : Merch {
    std::string ItemGameImage;
    std::string InfoImage;
    AdditionTypeEnum AdditionType = AdditionTypeEnum::None;
    bool UseTime = false;
    std::int32_t IndexDetails = 0;
};

// Element n of Cages is capacity level n; Cost is the price of upgrading to it.
struct CageData : CostClass {
    std::int32_t MaxWeight = 0;
};

struct BackpackData : CostClass {
    std::string SpriteBackPack;
    std::string NGSpriteBackPack;  // shown while the seasonal event is on
    std::int32_t MaxWeight = 0;
};

struct EpicTasksData {
    EpicTaskEnum IDEpictask = EpicTaskEnum::None;
    EpicTaskEnum IDCompTaskForOpenTask = EpicTaskEnum::None;
    LocalisedTexts NameTask;
    std::string IconTask;
    std::int32_t IndexProgressText = 0;
    std::int32_t IndexTargetInfoText = 0;
    std::string IDItemReward;
    std::int32_t GoldReward = 0;
    std::int32_t TargetValue = 0;
};

struct CollectionTasksData {
    LocalisedTexts NameCollection;
    std::vector<GarbageEnums> ItemsForCollection;
    CurrencyType TypeCoins = CurrencyType::SilverCoins;
    std::int32_t ValueCoins = 0;
    UserInventoryEnums TypeItemPrize = UserInventoryEnums::Baits;
    std::string IDPrize;
    std::int32_t ValuePrize = 0;
};

// The root: one array per kind, each in display order.
struct Catalog {
    std::vector<LocationData> Locations;
    std::vector<FishData> Fishes;
    std::vector<GarbageData> Garbages;
    std::vector<BaitsData> Baits;
    std::vector<HooksData> Hooks;
    std::vector<FloatsData> Floats;
    std::vector<WobblersData> Wobblers;
    std::vector<FLinesData> FLines;
    std::vector<ReelsData> Reels;
    std::vector<RodsData> Rods;
    std::vector<AdditionsData> Additions;
    std::vector<CageData> Cages;
    std::vector<BackpackData> Backpacks;
    std::vector<EpicTasksData> EpicTasks;
    std::vector<CollectionTasksData> CollectionTasks;
};

}  // namespace quillmere
