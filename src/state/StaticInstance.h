#pragma once
// The player's profile for the life of the process: money, experience and level, VIP time,
// lifetime counters, the inventory and catch records, the current location and tackle, the
// weather of the day, the language tables and the stored settings. Screens and the fishing
// scene change it only through these operations and ask SaveProfile to write it.
//
// Experience, level, both balances, the cage and backpack levels and the first-start date are
// held encrypted (Coder) and decrypted on every read. The counters are held plainly (their
// obfuscated form is the identity), so the save record stays the same across versions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Signal.h"
#include "state/Languages.h"
#include "state/NoticeCreator.h"
#include "state/PlayerSettings.h"
#include "state/ProfileFields.h"

namespace quillmere {

class StaticInstance {
public:
    // Separators of the save record.
    static constexpr std::string_view GENERALSAVESEPARATOR = "#Gen#";
    static constexpr std::string_view SECONDARYSAVESEPARATOR = "#Sec#";
    static constexpr std::string_view INVENTORYSEPARATOR = "#Inv#";
    static constexpr std::string_view CATCHSEPARATOR = "#Ctc#";
    static constexpr std::string_view ALBUMSEPARATOR = "#Alb#";

    // Every field of the process's state in one value (state/ProfileFields.h): the names below
    // are references into it, so the test reset puts everything back with one assignment.
    static inline ProfileFields Fields;

    // ---- profile -------------------------------------------------------------------------
    static inline std::string &PlayerEXPCODE = Fields.PlayerEXPCODE, &PlayerlevelCODE = Fields.PlayerlevelCODE,
                              &pscCODE = Fields.pscCODE, &pgcCODE = Fields.pgcCODE;
    static inline std::string &DateStartGameCODE = Fields.DateStartGameCODE,
                              &PlayerCageLevelCODE = Fields.PlayerCageLevelCODE,
                              &PlayerBackpackLevelCODE = Fields.PlayerBackpackLevelCODE;
    static inline int &EXPForNextLevel = Fields.EXPForNextLevel, &CurentAllExp = Fields.CurentAllExp,
                      &ExpForMinusCurentEXP = Fields.ExpForMinusCurentEXP;
    static inline float &LevelBarValue = Fields.LevelBarValue;
    static inline int &VIPTime = Fields.VIPTime;
    static inline bool &VIPTimePaused = Fields.VIPTimePaused;
    static inline int &ValueTrophyFish = Fields.ValueTrophyFish, &ValueFinds = Fields.ValueFinds,
                      &ValueValuableFinds = Fields.ValueValuableFinds, &ValueLuckyJerks = Fields.ValueLuckyJerks;
    static inline int &ValueCatchInSessionValue = Fields.ValueCatchInSessionValue,
                      &CurrentValueCatchForAd = Fields.CurrentValueCatchForAd;
    static inline bool &WOFShowInSession = Fields.WOFShowInSession;
    static inline std::string &IDCurentLocation = Fields.IDCurentLocation,
                              &IDLocationFreeBack = Fields.IDLocationFreeBack;
    static inline bool &AlienLocation = Fields.AlienLocation;
    static inline std::string &CurrentUserBaitID = Fields.CurrentUserBaitID,
                              &CurrentUserHookID = Fields.CurrentUserHookID,
                              &CurrentUserFloatID = Fields.CurrentUserFloatID,
                              &CurrentUserWobblerID = Fields.CurrentUserWobblerID,
                              &CurrentUserFLineID = Fields.CurrentUserFLineID,
                              &CurrentUserReelID = Fields.CurrentUserReelID,
                              &CurrentUserRodID = Fields.CurrentUserRodID, &CurrentUserEhoID = Fields.CurrentUserEhoID;
    static inline std::vector<std::string> &UserBaits = Fields.UserBaits, &UserHooks = Fields.UserHooks,
                                           &UserFloats = Fields.UserFloats, &UserWobblers = Fields.UserWobblers,
                                           &UserFLines = Fields.UserFLines, &UserReels = Fields.UserReels,
                                           &UserRods = Fields.UserRods, &UserAdditions = Fields.UserAdditions;
    static inline std::vector<std::string> &FishInCage = Fields.FishInCage, &ItemsInBackpack = Fields.ItemsInBackpack,
                                           &FishInAlbum = Fields.FishInAlbum, &FavoritesFish = Fields.FavoritesFish;
    static inline std::vector<std::string> &UserSystemID = Fields.UserSystemID;
    static inline std::vector<WeatherEnum> &LocationWeather = Fields.LocationWeather;
    static inline bool &SaveAllowed = Fields.SaveAllowed;
    static inline std::string &CoinsSprite = Fields.CoinsSprite;
    // The notice stack of the current scene; it registers itself when it starts.
    static constexpr CurrentInstance<NoticeCreator>::Reader SCRNoticeCreate{};
    static inline int &IndexItemInInventory = Fields.IndexItemInInventory;

    // Level changed (after every Calcuple) and coins changed (after every Csv).
    static Signal<> &UpdateLevelInfoUI();
    static Signal<> &UpdateCoinsInfoUI();

    // ---- money -----------------------------------------------------------------------------
    static int Gsc();
    static int Ggc();
    static void Csv(CurrencyType currencytype, std::int64_t val, bool am);
    // The exchange screen's preview step. It would change only plain mirror copies of the
    // balances kept against tampering; we keep no such copies, so it changes nothing, and a real
    // balance changes only through Csv.
    static void AddMinusCoins(CurrencyType currencytype, std::int64_t addvalue);

    // ---- experience and level --------------------------------------------------------------
    static int Gple();
    static void Adop(std::int64_t op);
    static void Calcuple();

    // ---- VIP -------------------------------------------------------------------------------
    static bool VIPActive();
    static bool VIPPermanent();
    static int GetVIPSeconds();
    static void AddMinusVIPTime(bool AddMinus, int AddMinusValue, bool perm);
    static std::string GetVIPTimeString();

    // ---- counters (clamped on write) -------------------------------------------------------
    static int ValueCatchTFish();
    static void ValueCatchTFish(int v);
    static int ValueCatchFinds();
    static void ValueCatchFinds(int v);
    static int ValueCatchVFinds();
    static void ValueCatchVFinds(int v);
    static int ValueLuckyJerksCatch();
    static void ValueLuckyJerksCatch(int v);
    static int ValueCatchInSession();
    static void ValueCatchInSession(int v);
    static bool GETSETShowWOFInSession();
    static void GETSETShowWOFInSession(bool v);

    static void PlayVibration();

    // ---- save record -----------------------------------------------------------------------
    static void SaveProfile();
    static std::string CreateSaveDataString();
    // 0 when the record was taken over, 1 when it was rejected (nothing taken over then).
    static int DecodePlayerSave(const std::string &savedata);
    static void LoadingProfile();
    static void SetDefaultProfile();
    // When saving is blocked (the data folder cannot be written, or the save file could not be
    // read and is left alone), a notice in the current scene says so and why; once per problem,
    // again after a save has succeeded in between. Called by every save and when saving is
    // switched on (after a check that the data folder takes a file).
    static void TellSaveProblem();
    static void CheckSavingWorks();

    // ---- inventory -------------------------------------------------------------------------
    static std::vector<std::string> *InventoryList(UserInventoryEnums inventorytype);
    static std::string *CurrentIDOf(UserInventoryEnums inventorytype);
    static void SetInventoryValue(UserInventoryEnums inventorytype, TypeConsumableItemEnum inventoryitemtype,
                                  const std::string &id, bool addminus, int value, bool deleteitem);
    static bool GetItemInInventory(UserInventoryEnums inventorytype, std::string_view id);
    static int GetInventoryValue(UserInventoryEnums inventorytype, std::string_view id);
    static bool GetValueItemMaxInInventory(TypeConsumableItemEnum itemtype, UserInventoryEnums inventorytype,
                                           std::string_view id);
    static bool GetAvailableInventory(int typeinventory);
    static int GetSellCost(CurrencyType curtypeitem, std::int64_t costvalue);
    static int GetRepairItemCost(CurrencyType curtypeitem, std::int64_t costitem, int damagevalue);
    static std::string SetNullIntText(std::int64_t value);

    // Current location and tackle.
    static std::string &CurrentLocationID() { return IDCurentLocation; }
    static std::string &FreeBackLocationID() { return IDLocationFreeBack; }
    static std::string &CurrentBaitID() { return CurrentUserBaitID; }
    static std::string &CurrentHookID() { return CurrentUserHookID; }
    static std::string &CurrentFloatID() { return CurrentUserFloatID; }
    static std::string &CurrentWobblerID() { return CurrentUserWobblerID; }
    static std::string &CurrentFlineID() { return CurrentUserFLineID; }
    static std::string &CurrentReelID() { return CurrentUserReelID; }
    static std::string &CurrentRodID() { return CurrentUserRodID; }
    static std::string &CurrentEhoID() { return CurrentUserEhoID; }

    // ---- catch records ---------------------------------------------------------------------
    static void AddCatchItem(CatchTypeEnums typeitem, const std::string &iditem, int weightitem, int costitem);
    static bool ChekCatchAvailableItems(CatchTypeEnums catchtype);
    static std::string GetItemCBID(CatchTypeEnums typeitem, int index);
    static int GetItemCBWeight(CatchTypeEnums typeitem, int index);
    static int GetItemCBCost(CatchTypeEnums typeitem, int index);
    static int GetCageLevel();
    static int GetBackpackLevel();
    static void SetCageLevel(int level);
    static void SetBackpackLevel(int level);
    // The capacity rule: fewer than 100 entries and the total weight within the level's maximum.
    static bool CatchFits(CatchTypeEnums typeitem, int weightitem);
    static void AddFishInAlbum(FishEnums idfish, bool newfish, bool newrecord, int weighfish,
                               const std::string &idlocation, const std::string &idinventory);
    static bool GetFishAvailableAlbum(FishEnums IDFish);
    static int GetFishIndexAlbum(FishEnums IDFish);
    static FishEnums GetAlbumFishEnum(int indexfish);
    static int GetAlbumFishWeight(int indexfish);
    static std::string GetLocForAlbumFish(int indexfish);
    static std::string GetBaitForAlbumFish(int indexfish);
    static std::string GetDateTimeAlbumFish(int indexfish);
    static int GetTotalCatchFish(int indexfish);
    static int GetValueStars(int curentweight, int minweight, int maxweight);
    static std::string GetWeightInKG(std::int64_t valuegramm);
    static std::string GetTextWeightBait(int weightindex);

    // ---- weather ---------------------------------------------------------------------------
    // One weather per catalog location, drawn from each location's possible weathers.
    static void RollLocationWeather();
    static WeatherEnum GetLocationWeather(std::string_view id);

    // ---- texts and settings ----------------------------------------------------------------
    static inline std::shared_ptr<const Languages> &MassiveStringsForGame = Fields.MassiveStringsForGame;
    static inline std::vector<std::string> &LanguageImages = Fields.LanguageImages;
    static inline const std::vector<std::string> *&CurentLTexts = Fields.CurentLTexts;
    static inline const std::vector<std::string> *&CurentLHelpTexts = Fields.CurentLHelpTexts;
    static inline const std::vector<std::string> *&CurentLDialogueTexts = Fields.CurentLDialogueTexts;
    static inline int &ValueHelpTextLanguages = Fields.ValueHelpTextLanguages;
    // The stored settings (state/PlayerSettings.h), IndexCurentLanguage the first of them.
#define QUILLMERE_INT_FIELD(key, field, ...) static inline int &field = Fields.field;
#define QUILLMERE_SWITCH_FIELD(key, field, ...) static inline bool &field = Fields.field;
    QUILLMERE_PLAYER_SETTINGS(QUILLMERE_INT_FIELD, QUILLMERE_INT_FIELD, QUILLMERE_SWITCH_FIELD)
#undef QUILLMERE_INT_FIELD
#undef QUILLMERE_SWITCH_FIELD

    static void SetMassiveStringsForGame(std::shared_ptr<const Languages> StringsMassive);
    static void SetCurentLanguageTexts(int IndexLanguage);
    static std::string GetlocalisedString(int IndexString);
    static std::string GetlocalisedHelpText(int IndexString);
    static std::string GetlocalisedDialogueText(int IndexString);
    static std::string GetLanguageImage();
    // Reads every stored setting (clamped; a missing key keeps the default). True when "Lng" was
    // stored, false when the language chooser of the first start must ask.
    static bool LoadSettings();
    static void SaveSettings();

    // Helpers of the encoded-value form.
    static std::string EncodeInt(std::int64_t value);
    // The decrypted number; `fallback` for an empty or unreadable text.
    static std::int64_t DecodeInt(std::string_view code, std::int64_t fallback);

    // Tests only: every field back to its first-use default, signals emptied.
    static void ResetForTests();
};

}  // namespace quillmere
