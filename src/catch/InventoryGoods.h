#pragma once
// An owned good as the inventory lists show it: the catalog's picture, name, kind of
// consumable, price and sell flag, with the player's amount or condition.
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"

namespace quillmere {

struct InventoryGood {
    std::string id = "None";
    std::string sprite, name;
    UserInventoryEnums kind = UserInventoryEnums::Baits;
    TypeConsumableItemEnum type = TypeConsumableItemEnum::Amount;
    CurrencyType currency = CurrencyType::SilverCoins;
    int cost = 0;  // the catalog price, in its own currency
    bool canSell = false;
    int value = 0;  // the amount owned, or the condition in per cent for goods that wear
};

// The catalog's record of a good of an inventory kind (0..7); `value` stays 0.
InventoryGood CatalogGoodOf(int kind, const std::string& id);

// The good of an inventory kind (0..7) with the player's amount or condition.
InventoryGood InventoryGoodOf(int kind, const std::string& id);

// The catalog's goods of an inventory kind (0..7), in catalog order; empty for any other kind.
std::vector<std::string> InventoryKindIds(int kind);

}  // namespace quillmere
