#pragma once
// The first session's lesson in the game's loop: once the cage is first full, or the float rig
// first runs out of bait, a new player is led to the market to sell his catch, then to the
// store, then back to the water. It runs once (the step is a preference), only in the first
// levels, and a skip ends it for good.
#include <string>

namespace quillmere {

class LoopHint {
public:
    enum class Step { NotYet = 0, ToMarket = 1, ToStore = 2, ToWater = 3, Done = 4 };
    static constexpr int LastLevel = 5;  // a player past it has learnt the loop already
    static constexpr const char* PreferenceKey = "LoopHint";

    // What a look at the water makes of the step.
    static Step AtWater(Step step, int level, bool cageFull, bool baitOut);
    // What the menu's open screen makes of it (screen numbers as the main menu's buttons).
    static Step InMenu(Step step, int openScreen, bool cageEmpty);
    // The text a step shows at the water (cage or bait) or in the menu; -1 for none.
    static int TextAtWater(Step step, bool cageFull);
    static int TextInMenu(Step step);

    // The cage cannot take even the lightest species of the water.
    static bool CageFullAt(const std::string& locationId);
    // The bait on the rig is used up.
    static bool BaitOut();

    static Step Stored();
    static void Store(Step step);
};

}  // namespace quillmere
