#pragma once
// The process-wide holder of the installed catalog and the one place that answers questions
// about it. Every query has a fixed fallback, answered before installation and for an
// identifier or number without a record, so the game keeps running either way. Lookups by
// identifier and by number go through indexes built at installation; the first element with a
// key answers, as a walk from the front of the array would.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CatalogRecords.h"

namespace quillmere {

class StaticCatalog {
public:
    // The installed catalog; null before installation.
    static std::shared_ptr<const Catalog> GameCatalog;

    // Links to the rest of the game. The catalog room cannot reach the player's settings, the
    // help-text table or the seasonal event, so the start-up sequence connects these; until
    // then they answer the first-use defaults noted on each.
    // The current language index (IndexCurentLanguage of the player's settings); default 0.
    static std::function<int()> CurrentLanguage;
    // Help text number i of the current language (GetlocalisedHelpText); default "Error".
    static std::function<std::string(int)> HelpText;
    // Whether the seasonal event is on in this run (NGEventActive); default false.
    static std::function<bool()> SeasonalEventActive;
    // Game constants used by the queries; defaults are the designed values.
    static float FishCostMultiply;  // GetFishCostMultiply, 1.2
    static int MinCastDistance;     // 300 cm
    static int MaxCastDistance;     // 1500 cm

    // Installs the catalog: builds the indexes; the task model (TasksGetSet) reads its epic
    // tasks and collections from here. A second call replaces the first (the game installs
    // once per process).
    static void SetGameCatalog(std::shared_ptr<const Catalog> gamecatalog);
    static bool Installed();

    // Tests only: not installed, links and constants back to their defaults.
    static void ResetForTests();

    // The record of a good of the eight goods kinds (the first with that identifier), or null
    // for another kind, an unknown identifier or no catalog.
    static const Merch* FindGood(UserInventoryEnums kind, std::string_view id);

    // Locations (by identifier)
    static std::string GetLocationName(std::string_view id);
    static std::string GetLocationSprite(std::string_view id);
    static std::string GetLocationVXOBJ(std::string_view id);
    static const std::vector<FallingEffectsEnum>& GetFallingEffect(std::string_view id);
    static std::string GetNihgtSprite(std::string_view id);
    static std::string GetLocationSound(std::string_view id, bool DayNight);
    static const std::vector<std::string>& GetFXSoundsLocation(std::string_view id);
    static int GetCostTravel(std::string_view id);
    static CurrencyType GetLocationCurrencyType(std::string_view id);
    static int GetLevelForLocation(std::string_view id);
    static int GetFishSaturation(std::string_view id);
    static const std::vector<FishEnums>& GetFishInLocation(std::string_view id);
    static int GetGarbageSaturation(std::string_view id);
    static const std::vector<GarbageEnums>& GetGarbageInLocation(std::string_view id);
    static const std::vector<WeatherEnum>& GetPossibleLocationWeather(std::string_view id);
    static float GetMinLocationTemperature(std::string_view id);
    static float GetMaxLocationTemperature(std::string_view id);
    static float GetLocationCloud(std::string_view id);

    // Species (by number)
    static std::string GetFishName(FishEnums id);
    static std::string GetFishWikiInfo(FishEnums id);
    static std::string GetFishSprite(FishEnums id);
    static int GetMinWeightFish(FishEnums id);
    static int GetMaxWeightFish(FishEnums id);
    static bool GetPredatoryFish(FishEnums id);
    static bool GetFishTrophy(FishEnums id);
    static bool GetFishMonster(FishEnums id);
    static int GetMinDistanceFish(FishEnums id);
    static int GetMaxDistanceFish(FishEnums id);
    static float GetUpperDepthFish(FishEnums id);
    static float GetBottomDepthFish(FishEnums id);
    static int GetCostFish(FishEnums id, int Weight);
    static int GetEXPFish(FishEnums id, int Weight);
    static int GetDefValueGoldDTask(FishEnums idfish);
    static int GetDefValueFishDTask(FishEnums idfish);
    static float GetPowerFish(FishEnums idfish);
    // "Error" gives Ukleyka without parsing; a text that is no member name (only a damaged save
    // holds one) also gives Ukleyka and logs one line.
    static FishEnums ParseStringInFishEnum(std::string_view stringid);

    // Finds (by number)
    static std::string GetGarbageName(GarbageEnums id);
    static std::string GetGarbageSprite(GarbageEnums id);
    static int GetCostFind(GarbageEnums id);
    static int GetWeightFind(GarbageEnums id);
    // A text that is no member name gives Shoe (value 0) and logs one line.
    static GarbageEnums ParseStringInGarbageEnum(std::string_view stringid);
    static bool GetFindRar(GarbageEnums id);

    // Baits
    static std::string GetBaitName(std::string_view id);
    static std::string GetBaitSprite(std::string_view id);
    static int GetCostBait(std::string_view id);
    static CurrencyType GetBaitCurrencyType(std::string_view id);
    static bool GetShowBaitInStore(std::string_view id);
    static bool GetBaitCanSell(std::string_view id);
    static BaitWeightEnums GetWeightBait(std::string_view id);
    static TypeConsumableItemEnum GetBaitTypeItem(std::string_view id);
    static const std::vector<FishEnums>& GetBaitPossibleFish(std::string_view id);

    // Hooks
    static std::string GetHookName(std::string_view id);
    static std::string GetHookSprite(std::string_view id);
    static int GetCostHook(std::string_view id);
    static CurrencyType GetHookCurrencyType(std::string_view id);
    static bool GetShowHookInStore(std::string_view id);
    static bool GetHookCanSell(std::string_view id);
    static int GetHookMinWeight(std::string_view id);
    static int GetHookMaxWeight(std::string_view id);
    static TypeConsumableItemEnum GetHookTypeItem(std::string_view id);

    // Floats
    static std::string GetFloatName(std::string_view id);
    static std::string GetFloatSprite(std::string_view id);
    static std::string GetFloatGameSprite(std::string_view id);
    static std::string GetFloatGlowSprite(std::string_view id);
    static int GetCostFloat(std::string_view id);
    static CurrencyType GetFloatCurrencyType(std::string_view id);
    static bool GetShowFloatInStore(std::string_view id);
    static bool GetFloatCanSell(std::string_view id);
    static BaitWeightEnums GetRequiredWeightBaitForFloat(std::string_view id);
    static TypeConsumableItemEnum GetFloatTypeItem(std::string_view id);

    // Wobblers
    static std::string GetWobblerName(std::string_view id);
    static std::string GetWobblerDetails(std::string_view id);
    static std::string GetWobblerSprite(std::string_view id);
    static std::string GetWobblerGameSprite(std::string_view id);
    static int GetCostWobbler(std::string_view id);
    static CurrencyType GetWobblerCurrencyType(std::string_view id);
    static bool GetShowWobblerInStore(std::string_view id);
    static bool GetWobblerCanSell(std::string_view id);
    static int GetLevelForWobbler(std::string_view id);
    static int GetWobblerMinWeight(std::string_view id);
    static int GetWobblerMaxWeight(std::string_view id);
    static TypeConsumableItemEnum GetWobblerTypeItem(std::string_view id);

    // Fishing lines
    static std::string GetFLineName(std::string_view id);
    static std::string GetFLineSprite(std::string_view id);
    static CatalogColor GetFLineColor(std::string_view id);
    static int GetCostFline(std::string_view id);
    static CurrencyType GetFLineCurrencyType(std::string_view id);
    static int GetLevelForFLine(std::string_view id);
    static bool GetShowFLineInStore(std::string_view id);
    static bool GetFlineCanSell(std::string_view id);
    static int GetFLineMaxWeight(std::string_view id);
    static TypeConsumableItemEnum GetFlineTypeItem(std::string_view id);

    // Reels
    static std::string GetReelName(std::string_view id);
    static std::string GetReelSprite(std::string_view id);
    static int GetCostReel(std::string_view id);
    static CurrencyType GetReelCurrencyType(std::string_view id);
    static int GetLevelForReel(std::string_view id);
    static bool GetShowReelInStore(std::string_view id);
    static bool GetReelCanSell(std::string_view id);
    static int GetReelMaxWeight(std::string_view id);
    static TypeConsumableItemEnum GetReelTypeItem(std::string_view id);

    // Rods
    static std::string GetRodName(std::string_view id);
    static std::string GetRodUISprite(std::string_view id);
    static std::string GetRodGameSprite(std::string_view id);
    static int GetLevelForRod(std::string_view id);
    static bool GetShowRodInStore(std::string_view id);
    static bool GetRodCanSell(std::string_view id);
    static TypeConsumableItemEnum GetRodTypeItem(std::string_view id);
    static CurrencyType GetRodCurrencyType(std::string_view id);
    static int GetCostRod(std::string_view id);
    static int GetRodMaxWeight(std::string_view id);

    // Additions
    static std::string GetAdditionName(std::string_view id);
    static std::string GetAdditionDetails(std::string_view id);
    static std::string GetAdditionUISprite(std::string_view id);
    static std::string GetAdditionGameSprite(std::string_view id);
    static std::string GetAdditionInfoSprite(std::string_view id);
    static AdditionTypeEnum GetAdditionType(std::string_view id);
    static int GetCostAddition(std::string_view id);
    static CurrencyType GetAdditionCurrencyType(std::string_view id);
    static TypeConsumableItemEnum GetAdditionTypeItem(std::string_view id);
    static bool GetAdditionCanSell(std::string_view id);
    static bool GetAdditionUseTime(std::string_view id);

    // Cage and backpack levels (position in the array). A level outside the array answers the
    // fallback: a damaged save can hold any level.
    static int GetCageMaxWeight(int level);
    static CurrencyType GetCageCurrencyType(int level);
    static int GetCageCost(int level);
    static int GetBackpackMaxWeight(int level);
    static CurrencyType GetBackpackCurrencyType(int level);
    static int GetBackpackCost(int level);
    static std::string GetBackPackSprite(int level);

    // Direct record access for code that needs several fields at once (null when missing).
    static const FishData* FindFish(FishEnums id);
    static const GarbageData* FindGarbage(GarbageEnums id);
    static const LocationData* FindLocation(std::string_view id);
};

}  // namespace quillmere
