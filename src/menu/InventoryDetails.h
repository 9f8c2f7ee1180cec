#pragma once
// What the inventory screen says about one owned good: its picture and name, the two
// information lines, the prices and the extra button. Rules only, no nodes: the screen fills its
// detail panel from this, and the tests read it directly.
#include <string>

#include "catch/InventoryGoods.h"

namespace quillmere {

enum class InventorySubAction { None, FishList, Details, Repair };

struct InventoryDetails {
    InventoryGood good;
    int sellCost = 0;    // silver the player gets; 0 or less pays nothing and reads "---"
    int repairCost = 0;  // silver a repair costs; 0 for a whole good
    std::string info1, infoValue1, info2, infoValue2;
    InventorySubAction sub = InventorySubAction::None;
    std::string subText;
    bool subUsable = false;
    // A sellable good whose worn state leaves nothing to pay is offered as a destruction, so the
    // window never "sells" for nothing.
    bool SellsForCoins() const { return good.canSell && sellCost > 0; }
};

// The detail panel of an owned good, by the rules of its page.
InventoryDetails InventoryDetailsOf(int page, const std::string& id);

}  // namespace quillmere
