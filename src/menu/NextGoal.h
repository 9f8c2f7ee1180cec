#pragma once
// The one goal the main menu puts before the player: the tackle the store sells that his rig
// lacks for the best water open to him (or for the next one, once it is on sale), with its
// price and what he still has to earn; when the rig is ready, the next water and the levels
// to it; at the top, nothing more to chase but trophies.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/TackleGuide.h"

namespace quillmere {

struct NextGoal {
    enum class Kind { Done, Tackle, Water };
    Kind kind = Kind::Done;
    std::string water = "None";  // the water the tackle is for, or the water that opens next
    int waterLevel = 0;          // the level that water opens at
    int levelsToGo = 0;
    std::vector<TackleOffer> items;  // the tackle to buy, line, reel, rod in that order
    std::int64_t silverPrice = 0, goldPrice = 0;
    std::int64_t silverShort = 0, goldShort = 0;  // what the purse lacks of each
    bool Affordable() const { return silverShort == 0 && goldShort == 0; }

    // The goal of a player at `level` with these coins and this line, reel and rod.
    static NextGoal For(int level, std::int64_t silver, std::int64_t gold, const std::string& line,
                        const std::string& reel, const std::string& rod);
    // The goal of the current profile.
    static NextGoal ForPlayer();
    // The goal as the main menu's one line, in the current language.
    std::string Line() const;
};

}  // namespace quillmere
