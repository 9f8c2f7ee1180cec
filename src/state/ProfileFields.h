#pragma once
// Everything StaticInstance holds for the life of the process, in one value: the profile, the
// current location and tackle, the records, the language tables and the stored settings. Each
// field starts at its first-use default, so a fresh ProfileFields{} is a game that has just
// started, and StaticInstance reaches every field under its own name.
#include <memory>
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"
#include "state/DefaultAndSetGame.h"
#include "state/Languages.h"
#include "state/PlayerSettings.h"

namespace quillmere {

struct ProfileFields {
    // ---- profile (the encoded values are Coder texts of decimal numbers) -----------------------
    std::string PlayerEXPCODE, PlayerlevelCODE, pscCODE, pgcCODE;
    std::string DateStartGameCODE, PlayerCageLevelCODE, PlayerBackpackLevelCODE;
    int EXPForNextLevel = 0;
    int CurentAllExp = 0;
    int ExpForMinusCurentEXP = 0;
    float LevelBarValue = 0.0f;
    int VIPTime = 0;
    bool VIPTimePaused = true;
    int ValueTrophyFish = 0, ValueFinds = 0, ValueValuableFinds = 0, ValueLuckyJerks = 0;
    int ValueCatchInSessionValue = 0;
    int CurrentValueCatchForAd = DefaultAndSetGame::DefValueCatchForAd();
    bool WOFShowInSession = false;
    std::string IDCurentLocation = "None", IDLocationFreeBack = "None";
    bool AlienLocation = false;
    std::string CurrentUserBaitID = "None", CurrentUserHookID = "None", CurrentUserFloatID = "None",
                CurrentUserWobblerID = "None", CurrentUserFLineID = "None", CurrentUserReelID = "None",
                CurrentUserRodID = "None", CurrentUserEhoID = "None";
    std::vector<std::string> UserBaits, UserHooks, UserFloats, UserWobblers, UserFLines, UserReels, UserRods,
        UserAdditions;
    std::vector<std::string> FishInCage, ItemsInBackpack, FishInAlbum, FavoritesFish;
    std::vector<std::string> UserSystemID;
    std::vector<WeatherEnum> LocationWeather;
    bool SaveAllowed = false;
    std::string CoinsSprite;
    int IndexItemInInventory = 0;

    // ---- texts -----------------------------------------------------------------------------------
    std::shared_ptr<const Languages> MassiveStringsForGame;
    std::vector<std::string> LanguageImages;
    const std::vector<std::string>* CurentLTexts = nullptr;
    const std::vector<std::string>* CurentLHelpTexts = nullptr;
    const std::vector<std::string>* CurentLDialogueTexts = nullptr;
    int ValueHelpTextLanguages = 0;

    // ---- the stored settings (state/PlayerSettings.h) ------------------------------------------
#define QUILLMERE_INT_FIELD(key, field, def, lo, hi, ...) int field = def;
#define QUILLMERE_SWITCH_FIELD(key, field, def, ...) bool field = def;
    QUILLMERE_PLAYER_SETTINGS(QUILLMERE_INT_FIELD, QUILLMERE_INT_FIELD, QUILLMERE_SWITCH_FIELD)
#undef QUILLMERE_INT_FIELD
#undef QUILLMERE_SWITCH_FIELD
};

}  // namespace quillmere
