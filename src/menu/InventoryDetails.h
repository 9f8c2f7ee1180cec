#pragma once
// What the inventory screen says about one owned good: its picture and name, the two
// information lines, the prices and the extra button. Rules only, no nodes: the screen fills its
// detail panel from this, and the tests read it directly.
#include <string>

#include "catalog/SharedEnums.h"

namespace quillmere {

struct InventoryGood {
    std::string id = "None";
    std::string sprite, name;
    UserInventoryEnums kind = UserInventoryEnums::Baits;
    TypeConsumableItemEnum type = TypeConsumableItemEnum::Amount;
    CurrencyType currency = CurrencyType::SilverCoins;
    int cost = 0;        // the catalog price, in its own currency
    bool canSell = false;
    int value = 0;       // the amount owned, or the condition in per cent for goods that wear
};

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

// The good of an inventory page (0..7) with the player's amount or condition.
InventoryGood InventoryGoodOf(int page, const std::string& id);

// The detail panel of an owned good, by the rules of its page.
InventoryDetails InventoryDetailsOf(int page, const std::string& id);

}  // namespace quillmere
