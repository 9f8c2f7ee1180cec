#pragma once
// The game's tuning numbers and the defaults of the stored settings, in one place. Nothing here
// changes while the game runs: the fixed fields are set on first use, the operations answer
// fixed numbers.
#include <cstdint>

#include "catalog/SharedEnums.h"
#include "engine/core/Math.h"

namespace quillmere {

class DefaultAndSetGame {
public:
    // Defaults of the stored settings.
    static constexpr int LanguageIndex = 0;
    static constexpr int Vibration = 1;
    static constexpr int Notice = 1;
    static constexpr int ButtonsSound = 100;
    static constexpr int SoundFX = 100;
    static constexpr int NatureSound = 100;
    static constexpr int Music = 70;
    static constexpr int OpasityChat = 50;

    static constexpr int MaxAmountItemInInventory = 999;
    static constexpr int MaxMessagesInChat = 6;
    static constexpr Color GoldColor{254, 255, 59, 255};

    static int GetEXPForUp() { return 50; }
    static int GetDefMpl() { return 46; }
    static int GetMaxPlayerEXP() { return 99999999; }
    static int cer() { return 1000; }
    // Highest balance of either currency, and the coins of a new profile.
    static int msc();
    static int mgc();
    static int gdsc();
    static int gdgc();
    static int GetMaxItemsInStorage() { return 100; }
    static int GetMinDayTime() { return 8; }
    static int GetMaxDayTime() { return 22; }
    static int SecondForAddAdditions() { return 600; }
    static int MinCastDistance() { return 300; }
    static int MaxCastDistance() { return 1500; }
    static int CostRepairInLocation() { return 3; }
    static float MinTimeWaitingFloat() { return 7.0f; }
    static float MaxTimeWaitingFloat() { return 16.0f; }
    static float MinTimeWaitingWobler() { return 3.0f; }
    static float MaxTimeWaitingWobler() { return 8.5f; }
    static int ChanceMonster(bool additionactive) { return additionactive ? 25 : 1; }
    static int ChanceFindForAddition() { return 23; }
    static int ChanceRarFind(bool additionactive) { return additionactive ? 70 : 5; }
    static int DefValueCatchForAd() { return 4; }
    static int MaxShowInDay() { return 20; }
    static int DefValueCatchForWOF() { return 20; }
    static int LevelForOpenChat() { return 5; }
    static float GetFishCostMultiply() { return 1.2f; }
    static Color GetMoneyIconColor(CurrencyType monytype);

    // Tests only. The fixed fields are constants, so there is nothing to put back; kept so every
    // process-wide class has the same reset.
    static void ResetForTests();
};

}  // namespace quillmere
