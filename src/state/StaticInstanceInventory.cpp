// The inventory records of StaticInstance: eight lists of "id#Inv#<encoded number>" entries.
#include <algorithm>
#include <cmath>

#include "state/DefaultAndSetGame.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"

namespace quillmere {

// Looks up and changes the player's goods, held in eight static lists with one chosen id beside
// each. InventoryList and CurrentIDOf map a kind of good to its list and its chosen id, and the
// other inventory methods go through them. GetItemInInventory searches a list and leaves the
// position in the shared IndexItemInInventory, which GetInventoryValue and SetInventoryValue read
// straight after, so no other search may come between. The price functions at the end use only
// their arguments and the game settings.
std::vector<std::string>* StaticInstance::InventoryList(UserInventoryEnums inventorytype) {
    switch (inventorytype) {
        case UserInventoryEnums::Baits: return &UserBaits;
        case UserInventoryEnums::Hooks: return &UserHooks;
        case UserInventoryEnums::Floats: return &UserFloats;
        case UserInventoryEnums::Wobblers: return &UserWobblers;
        case UserInventoryEnums::FLines: return &UserFLines;
        case UserInventoryEnums::Reels: return &UserReels;
        case UserInventoryEnums::Rods: return &UserRods;
        case UserInventoryEnums::Additions: return &UserAdditions;
        default: return nullptr;
    }
}

// The pointer lets SetInventoryValue both compare the chosen id and reset it. The cases must stay
// in step with those of InventoryList.
std::string* StaticInstance::CurrentIDOf(UserInventoryEnums inventorytype) {
    switch (inventorytype) {
        case UserInventoryEnums::Baits: return &CurrentUserBaitID;
        case UserInventoryEnums::Hooks: return &CurrentUserHookID;
        case UserInventoryEnums::Floats: return &CurrentUserFloatID;
        case UserInventoryEnums::Wobblers: return &CurrentUserWobblerID;
        case UserInventoryEnums::FLines: return &CurrentUserFLineID;
        case UserInventoryEnums::Reels: return &CurrentUserReelID;
        case UserInventoryEnums::Rods: return &CurrentUserRodID;
        case UserInventoryEnums::Additions: return &CurrentUserEhoID;
        default: return nullptr;
    }
}

namespace {
// The identifier part of an entry (everything before the first "#Inv#").
std::string_view EntryID(std::string_view entry) {
    std::size_t at = entry.find(StaticInstance::INVENTORYSEPARATOR);
    return at == std::string_view::npos ? entry : entry.substr(0, at);
}
}  // namespace

// Besides the answer, leaves the position of the match in IndexItemInInventory. When nothing
// matches, that is the list's size, so it may be used as an index only after true.
bool StaticInstance::GetItemInInventory(UserInventoryEnums inventorytype, std::string_view id) {
    IndexItemInInventory = 0;
    auto* list = InventoryList(inventorytype);
    if (!list) return false;
    for (const auto& entry : *list) {
        if (EntryID(entry) == id) return true;
        ++IndexItemInInventory;
    }
    return false;
}

// Gives 0 both for a good that is not owned and for one kept at 0; GetItemInInventory tells the
// two apart.
int StaticInstance::GetInventoryValue(UserInventoryEnums inventorytype, std::string_view id) {
    if (!GetItemInInventory(inventorytype, id)) return 0;
    const auto& entry = (*InventoryList(inventorytype))[static_cast<std::size_t>(IndexItemInInventory)];
    std::size_t at = entry.find(INVENTORYSEPARATOR);
    if (at == std::string::npos) return 0;
    return static_cast<int>(DecodeInt(std::string_view(entry).substr(at + INVENTORYSEPARATOR.size()), 0));
}

// Adds to (addminus true) or takes from the number of one good, creating, rewriting or removing
// its entry. For example, taking 10 from 7 baits gives -3, which is held at 0, so the entry goes
// and a chosen bait is reset to "None".
void StaticInstance::SetInventoryValue(UserInventoryEnums inventorytype, TypeConsumableItemEnum inventoryitemtype,
                                       const std::string& id, bool addminus, int value, bool deleteitem) {
    auto* list = InventoryList(inventorytype);
    if (!list) return;
    // "None" means no good at all: it never becomes an entry (a line torn with no float chosen
    // would otherwise add a float called "None").
    if (id.empty() || id == "None") return;
    const bool found = GetItemInInventory(inventorytype, id);
    const std::int64_t old = found ? GetInventoryValue(inventorytype, id) : 0;
    // Copied after the last search; the list is not changed before the erase below, so the
    // position still fits.
    const std::size_t position = static_cast<std::size_t>(IndexItemInInventory);
    // Taking away a good that is not there does nothing (it is not created with the amount).
    if (!found && !addminus) return;
    // Goods with a condition run to 100, counted ones to the inventory maximum.
    const int limit =
        (inventoryitemtype == TypeConsumableItemEnum::Damage || inventoryitemtype == TypeConsumableItemEnum::Permanent)
            ? 100
            : DefaultAndSetGame::MaxAmountItemInInventory;
    std::int64_t next = found ? (addminus ? old + value : old - value) : value;
    next = std::clamp<std::int64_t>(next, 0, limit);

    std::string* current = CurrentIDOf(inventorytype);
    if (next == 0) {
        // Reels, rods and additions stay in the list at 0 unless deleteitem is set, so a worn-out
        // one is still owned and still chosen. Other goods vanish at 0.
        const bool wears = inventorytype == UserInventoryEnums::Reels || inventorytype == UserInventoryEnums::Rods ||
                           inventorytype == UserInventoryEnums::Additions;
        if (!wears || deleteitem) {
            if (found) list->erase(list->begin() + static_cast<std::ptrdiff_t>(position));
            if (current && *current == id) *current = "None";
            return;
        }
    }
    // The entry is replaced by erasing it and appending the new one, so a changed good moves to
    // the end of its list and positions taken before the call no longer hold.
    if (found) list->erase(list->begin() + static_cast<std::ptrdiff_t>(position));
    list->push_back(id + std::string(INVENTORYSEPARATOR) + EncodeInt(next));
}

// Tells whether no more of a good can be taken: counted goods at their maximum, goods with a
// condition as soon as one is owned, even at 0. An unknown type counts as full.
bool StaticInstance::GetValueItemMaxInInventory(TypeConsumableItemEnum itemtype, UserInventoryEnums inventorytype,
                                                std::string_view id) {
    switch (itemtype) {
        case TypeConsumableItemEnum::Amount:
            return GetInventoryValue(inventorytype, id) >= DefaultAndSetGame::MaxAmountItemInInventory;
        case TypeConsumableItemEnum::Damage:
        case TypeConsumableItemEnum::Permanent: return GetItemInInventory(inventorytype, id);
    }
    return true;
}

bool StaticInstance::GetAvailableInventory(int typeinventory) {
    // Keeps the pointer below from being null, as long as the eight kinds have the values 0 to 7.
    if (typeinventory < 0 || typeinventory > 7) return false;
    return !InventoryList(static_cast<UserInventoryEnums>(typeinventory))->empty();
}

// Half the price in silver, gold being converted first so that only the final result is rounded
// down. The outcome is at least 1: a price of 15 silver gives 7, while 1 silver or no price gives
// 1.
int StaticInstance::GetSellCost(CurrencyType curtypeitem, std::int64_t costvalue) {
    std::int64_t base = 0;
    if (costvalue > 0) {
        if (curtypeitem == CurrencyType::SilverCoins) base = costvalue / 2;
        else if (curtypeitem == CurrencyType::GoldCoins) base = costvalue * DefaultAndSetGame::cer() / 2;
    }
    return static_cast<int>(std::clamp<std::int64_t>(base, 1, 9999999));
}

// A third of half the price, scaled by the condition missing from 100. With a price of 901 silver
// and damagevalue 40, half is 450, a third of that 150, and the missing 60 percent gives 90. A
// good at 100 still costs 1; only one without a price costs 0.
int StaticInstance::GetRepairItemCost(CurrencyType curtypeitem, std::int64_t costitem, int damagevalue) {
    if (costitem <= 0) return 0;
    if (curtypeitem == CurrencyType::GoldCoins) costitem *= DefaultAndSetGame::cer();
    // The halving is an integer division, as the repair price has always been worked out.
    const std::int64_t half = costitem / 2;
    const float x = static_cast<float>(half) / 3.0f / 100.0f * static_cast<float>(100 - damagevalue);
    const double cut = std::trunc(static_cast<double>(x));
    // Clamped while still a double, so the cast to int cannot go out of range.
    return static_cast<int>(std::clamp(cut, 1.0, 9999999.0));
}

// Zero and negative values are shown as "---".
std::string StaticInstance::SetNullIntText(std::int64_t value) {
    return value <= 0 ? std::string("---") : std::to_string(value);
}

}  // namespace quillmere
