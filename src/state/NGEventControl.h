#pragma once
// The New Year event. Decided once per start of the game from the local date and the profile's
// markers: while it runs, the start-up and loading panels wear a festive decoration, the
// backpack takes its festive picture and a gift floats up in the fishing scene 20 to 40 minutes
// after the last one (the countdown runs in both scenes). Tapping the gift awards one prize.
//
// Markers live in StaticInstance::UserSystemID and reach storage with the next profile save:
// "<Year>ngstart" once the event started for this profile, "<Year>ngend" once it is over (which
// keeps it off for the rest of the window even if the device clock is set back), "resetng"
// after a developer reset.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace quillmere {

// What a prize draw finally gave, after the fallbacks.
enum class NGPrizeKind { None, Silver, Gold, Hook, Addition, Vip, Rod };

class NGEventControl {
public:
    // The event window: StartDayNGEvent December of Year - 1 to EndDayNGEvent January of Year,
    // both inclusive. Taken from the settings "NGEventYear", "NGEventStartDay", "NGEventEndDay"
    // at every CheckNGEvent.
    static inline int Year = 2023;
    static inline int StartDayNGEvent = 10;
    static inline int EndDayNGEvent = 20;
    static constexpr int MinTimeAddNGPrize = 1200;
    static constexpr int MaxTimeAddNGPrize = 2400;  // exclusive
    static constexpr std::string_view StartID = "ngstart";
    static constexpr std::string_view EndID = "ngend";
    static constexpr std::string_view ResetID = "resetng";
    static constexpr int MaxCountdown = 9999999;

    // The festive prizes.
    static constexpr std::string_view Hooks[3] = {"HookNG_1", "HookNG_2", "HookNG_3"};
    static constexpr std::string_view Boosters[4] = {"Add_Energy", "Add_Blood", "Add_Horseshoe", "Add_LureUni"};
    static constexpr std::string_view Rods[3] = {"Rod_NGRod1", "Rod_NGRod2", "Rod_NGRod3"};
    static constexpr std::string_view VipHourID = "Add_VIP1h";
    static constexpr int VipSeconds = 3600;
    static constexpr int VipLimit = 86399;

    static inline bool NGEventActive = false;
    static inline int TimeAddNGPrize = 0;          // seconds until the next gift
    static inline bool StopTimerAddCheck = false;  // a gift is out and not collected yet

    // The last prize, for the fishing scene's prize panel.
    static inline std::string PrizeSprite;
    static inline std::string PrizeText = "Error";
    static inline Color PrizeColor{0, 0, 0, 0};
    static inline bool PlayCoinsSound = false;
    static inline NGPrizeKind LastPrizeKind = NGPrizeKind::None;

    static bool GetActiveNGEvenet() { return NGEventActive; }
    static const std::string& GetPrizeSprite() { return PrizeSprite; }
    static const std::string& GetPrizeText() { return PrizeText; }
    static Color GetPrizeColor() { return PrizeColor; }
    static bool GetPlayCoinsSound() { return PlayCoinsSound; }

    // Once per start of the game, before the decorations are placed.
    static void CheckNGEvent();
    // Clears the gift-out flag and draws the next wait, 1200..2399 s.
    static void SetTimeAddNGPrize();
    // The gift was tapped: one prize drawn and awarded, the countdown restarted. Not saved here.
    static void AddNGPrize();
    // The same with the draw r (0..9) given: 1 gold; 2, 6, 7 hook; 3 booster; 4 VIP; 9 rod;
    // 0, 5, 8 (and anything else) silver.
    static void AddNGPrizeWithDraw(int r);
    static void AddSilver();
    static void AddGold();
    static void AddHook();
    static void AddAddition();
    static void AddVip();
    static void AddRod();
    // Developer command: lets the event start again for this profile.
    static void ResetNGEvent();
    // The game clock's second: the countdown, not below 0, only while the event runs.
    static void SecondTick();

    static std::string StartMarker() { return std::to_string(Year) + std::string(StartID); }
    static std::string EndMarker() { return std::to_string(Year) + std::string(EndID); }
    static bool InEventWindow(int year, int month, int day);
    // Year and the two days from the settings.
    static void LoadSettings();

    // Tests only: every field back to its first-use value.
    static void ResetForTests();
};

}  // namespace quillmere
