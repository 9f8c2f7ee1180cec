// The actions on goods, trips and storage levels (the confirm window's and the inventory
// menu's rules). The catch and coin actions are in GameActionsCatch.cpp.
#include "state/GameActions.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/RigSlots.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {

// Coins and amount stay 0 in the answer. It undoes nothing, so every action has to return it
// before its first change to the profile.
ActionOutcome Refused(ActionResult r) {
    ActionOutcome o;
    o.result = r;
    return o;
}

// The list is asked for first, so a kind without an inventory list counts as not owned and no item
// is looked up in it.
bool Owned(UserInventoryEnums kind, const std::string& id) {
    return StaticInstance::InventoryList(kind) && StaticInstance::GetItemInInventory(kind, id);
}

// The amount a removal takes: at most what is owned of a counted good, the whole other good.
int RemovedAmount(UserInventoryEnums kind, TypeConsumableItemEnum type, const std::string& id, int amount) {
    // 100 is the full condition, so taking it off empties a good that wears whatever condition it
    // is in.
    if (type != TypeConsumableItemEnum::Amount) return 100;
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in
    // order. With 5 owned, asking for 8 takes 5 and asking for 0 takes 1.
    return std::clamp(amount, 1, std::max(1, StaticInstance::GetInventoryValue(kind, id)));
}

void Take(CurrencyType currency, std::int64_t coins) { StaticInstance::Csv(currency, coins, false); }

// What the store charges for one piece of a good, in silver: a sale never pays more than that,
// so a good given away (the starter line, reel and rod) sells for nothing.
std::int64_t StorePrice(UserInventoryEnums kind, const std::string& id) {
    const Merch* m = StaticCatalog::FindGood(kind, id);
    if (!m || m->Cost <= 0) return 0;
    // Gold prices are turned into silver at the exchange rate, so a good for 5 gold counts as
    // 5000. The cost is widened before the product, which keeps a high price from overflowing int.
    if (m->CurrencyTypePrice == CurrencyType::GoldCoins)
        return static_cast<std::int64_t>(m->Cost) * DefaultAndSetGame::cer();
    return m->Cost;
}

}  // namespace

// Three pieces at 8 cost 24, and a negative amount counts as 0. For goods that wear or are owned
// once the amount is ignored, because callers pass 100 there as a condition and not as a number of
// pieces.
std::int64_t GameActions::OperationCost(TypeConsumableItemEnum type, std::int64_t unitPrice, int amount) {
    if (unitPrice <= 0) return 0;
    switch (type) {
        case TypeConsumableItemEnum::Amount: return unitPrice * static_cast<std::int64_t>(std::max(amount, 0));
        case TypeConsumableItemEnum::Damage:
        case TypeConsumableItemEnum::Permanent: return unitPrice;
    }
    return 0;
}

std::int64_t GameActions::Balance(CurrencyType currency) {
    if (currency == CurrencyType::SilverCoins) return StaticInstance::Gsc();
    if (currency == CurrencyType::GoldCoins) return StaticInstance::Ggc();
    return 0;
}

int GameActions::RepairPrice(UserInventoryEnums kind, const std::string& id) {
    const Merch* m = StaticCatalog::FindGood(kind, id);
    if (!m || m->ConsumableType != TypeConsumableItemEnum::Damage || !Owned(kind, id)) return 0;
    const int condition = StaticInstance::GetInventoryValue(kind, id);
    // A whole good stops here with 0, so OfferedSellPrice takes nothing off its sale value.
    if (condition >= 100) return 0;
    return StaticInstance::GetRepairItemCost(m->CurrencyTypePrice, m->Cost, condition);
}

int GameActions::OfferedSellPrice(UserInventoryEnums kind, const std::string& id) {
    const Merch* m = StaticCatalog::FindGood(kind, id);
    if (!m || !m->CanSell || !Owned(kind, id)) return 0;
    const std::int64_t sale =
        std::min<std::int64_t>(StaticInstance::GetSellCost(m->CurrencyTypePrice, m->Cost), StorePrice(kind, id));
    // Only a worn good has a repair price to take off. A sale value of 500 with repairs of 600
    // gives -100, which the next line lifts to 0, and Sell then refuses the good as worth nothing.
    const std::int64_t price = sale - RepairPrice(kind, id);
    return static_cast<int>(std::max<std::int64_t>(price, 0));
}

ActionOutcome GameActions::Buy(UserInventoryEnums kind, const std::string& id, int amount) {
    const Merch* good = StaticCatalog::FindGood(kind, id);
    if (!good || !StaticInstance::InventoryList(kind)) return Refused(ActionResult::NotFound);
    const TypeConsumableItemEnum type = good->ConsumableType;
    const CurrencyType currency = good->CurrencyTypePrice;
    int bought = 100;
    if (type == TypeConsumableItemEnum::Amount) {
        // With 990 owned there is room for 9, so a request for 20 buys 9. The refusal below also
        // guarantees a room of at least 1, which the clamp needs for its bounds.
        const int room = DefaultAndSetGame::MaxAmountItemInInventory - StaticInstance::GetInventoryValue(kind, id);
        if (room <= 0) return Refused(ActionResult::NoRoom);
        bought = std::clamp(amount, 1, room);
    } else if (Owned(kind, id)) {
        return Refused(ActionResult::NoRoom);  // owned once
    }
    // Reckoned from the pieces that fit and not from those asked for, so the player never pays for
    // the part that was cut off.
    const std::int64_t cost = OperationCost(type, good->Cost, bought);
    if (Balance(currency) < cost) return Refused(ActionResult::NotEnoughCoins);
    // Every check lies above this line. The good, the rig slots and the payment change together
    // before the single save, so the stored profile holds all of them.
    StaticInstance::SetInventoryValue(kind, type, id, true, bought, true);
    RigSlots::FillEmpty(kind);
    Take(currency, cost);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.coins = cost;
    o.amount = bought;
    return o;
}

ActionOutcome GameActions::Sell(UserInventoryEnums kind, const std::string& id, int amount) {
    const Merch* good = StaticCatalog::FindGood(kind, id);
    if (!good || !Owned(kind, id)) return Refused(ActionResult::NotFound);
    const TypeConsumableItemEnum type = good->ConsumableType;
    const int sold = RemovedAmount(kind, type, id, amount);
    // At the price the inventory offers: a good the store gave away sells for nothing.
    const std::int64_t worth = OperationCost(type, OfferedSellPrice(kind, id), sold);
    // Leaves before the removal, so a good that brings nothing stays in the inventory. Destroy is
    // the way to be rid of it.
    if (worth <= 0) return Refused(ActionResult::WorthNothing);
    // The worth has to be settled before this step: OfferedSellPrice answers 0 for a good that is
    // no longer owned. The proceeds are silver even when the good was bought for gold.
    StaticInstance::SetInventoryValue(kind, type, id, false, sold, true);
    StaticInstance::Csv(CurrencyType::SilverCoins, worth, true);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.coins = worth;
    o.amount = sold;
    return o;
}

// Uses the same amount rule as Sell but asks for no price, so goods that Sell refuses as worthless
// can leave this way.
ActionOutcome GameActions::Destroy(UserInventoryEnums kind, const std::string& id, int amount) {
    const Merch* good = StaticCatalog::FindGood(kind, id);
    if (!good || !Owned(kind, id)) return Refused(ActionResult::NotFound);
    const TypeConsumableItemEnum type = good->ConsumableType;
    const int gone = RemovedAmount(kind, type, id, amount);
    StaticInstance::SetInventoryValue(kind, type, id, false, gone, true);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.amount = gone;
    return o;
}

ActionOutcome GameActions::Repair(UserInventoryEnums kind, const std::string& id) {
    // Only a good that wears has a condition to restore.
    const Merch* good = StaticCatalog::FindGood(kind, id);
    if (!good || good->ConsumableType != TypeConsumableItemEnum::Damage || !Owned(kind, id))
        return Refused(ActionResult::NotFound);
    // A whole good costs 0, passes the balance check and is answered as Done with no coins.
    const std::int64_t cost = RepairPrice(kind, id);
    if (Balance(CurrencyType::SilverCoins) < cost) return Refused(ActionResult::NotEnoughCoins);
    // The inventory caps a condition at 100, so the good is whole again.
    StaticInstance::SetInventoryValue(kind, TypeConsumableItemEnum::Damage, id, true, 100, true);
    Take(CurrencyType::SilverCoins, cost);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.coins = cost;
    o.amount = 100;
    return o;
}

int GameActions::RepairHerePrice(UserInventoryEnums kind, const std::string& id) {
    if (kind != UserInventoryEnums::Reels && kind != UserInventoryEnums::Rods) return 0;
    const Merch* good = StaticCatalog::FindGood(kind, id);
    return good && good->Cost > 0 ? DefaultAndSetGame::CostRepairInLocation() : 0;
}

// The condition is not looked at here, so the caller decides that the good is broken. A free reel
// or rod has price 0, which any balance covers, and the payment is then skipped.
ActionOutcome GameActions::RepairHere(UserInventoryEnums kind, const std::string& id) {
    if ((kind != UserInventoryEnums::Reels && kind != UserInventoryEnums::Rods) || !Owned(kind, id))
        return Refused(ActionResult::NotFound);
    const std::int64_t cost = RepairHerePrice(kind, id);
    if (Balance(CurrencyType::GoldCoins) < cost) return Refused(ActionResult::NotEnoughCoins);
    StaticInstance::SetInventoryValue(kind, TypeConsumableItemEnum::Damage, id, true, 100, true);
    if (cost > 0) Take(CurrencyType::GoldCoins, cost);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.coins = cost;
    o.amount = 100;
    return o;
}

// A negative wear counts as 0, so this call cannot mend the device. The amount answered is the
// condition left, read back after the change, and not the wear asked for.
ActionOutcome GameActions::WearAlienDevice(int wear) {
    if (!Owned(UserInventoryEnums::Additions, AlienDeviceID)) return Refused(ActionResult::NotFound);
    // Kept at 0 rather than removed: the inventory offers a spent device no more.
    StaticInstance::SetInventoryValue(UserInventoryEnums::Additions, TypeConsumableItemEnum::Damage, AlienDeviceID,
                                      false, std::max(wear, 0), false);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.amount = StaticInstance::GetInventoryValue(UserInventoryEnums::Additions, AlienDeviceID);
    return o;
}

ActionOutcome GameActions::Improve(UserInventoryEnums storage) {
    const bool cage = storage == UserInventoryEnums::Cage;
    if (!cage && storage != UserInventoryEnums::Backpack) return Refused(ActionResult::NotFound);
    const Catalog* catalog = StaticCatalog::GameCatalog.get();
    // Levels are catalog positions counted from 0. With 7 cages the last level is 6: from level 5
    // the next can be bought, from level 6 it is refused. Without a catalog the count is 0, so the
    // purchase is refused too.
    const int levels = catalog ? static_cast<int>(cage ? catalog->Cages.size() : catalog->Backpacks.size()) : 0;
    const int level = cage ? StaticInstance::GetCageLevel() : StaticInstance::GetBackpackLevel();
    // Nothing to buy beyond the last level, so nothing is taken.
    if (level + 1 > levels - 1) return Refused(ActionResult::AtLastLevel);
    const int next = level + 1;
    const CurrencyType currency =
        cage ? StaticCatalog::GetCageCurrencyType(next) : StaticCatalog::GetBackpackCurrencyType(next);
    // A negative catalog price is held to 0, so an improvement can never add coins.
    const std::int64_t cost =
        std::max<std::int64_t>(cage ? StaticCatalog::GetCageCost(next) : StaticCatalog::GetBackpackCost(next), 0);
    if (Balance(currency) < cost) return Refused(ActionResult::NotEnoughCoins);
    if (cage) StaticInstance::SetCageLevel(level + 1);
    else StaticInstance::SetBackpackLevel(level + 1);
    Take(currency, cost);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.coins = cost;
    o.amount = 1;
    return o;
}

// Below the alien level it answers before drawing, so such a trip uses up no random number.
bool GameActions::DrawAlien(const std::string& idlocation) {
    if (StaticCatalog::GetLevelForLocation(idlocation) < AlienLevel) return false;
    // The upper bound is passed as 101 so that 100 can still come up. One value of 101 hits, just
    // under one per cent.
    return Platform::GetRandom().RangeInt(0, AlienDrawTop + 1) == AlienDrawHit;
}

// Takes no coins itself, so the fare must be settled before the call.
void GameActions::StartPaidTrip(const std::string& idlocation) {
    // Written on a miss as well, so a flag left by an earlier alien trip is cleared.
    StaticInstance::AlienLocation = DrawAlien(idlocation);
    StaticInstance::IDCurentLocation = StaticInstance::AlienLocation ? AlienLocationID : idlocation;
    // The way back is to the chosen water, also when the trip ended up with the aliens.
    StaticInstance::IDLocationFreeBack = idlocation;
    StaticInstance::SaveProfile();
}

ActionOutcome GameActions::PayTrip(const std::string& idlocation) {
    const LocationData* location = StaticCatalog::FindLocation(idlocation);
    if (!location) return Refused(ActionResult::NotFound);
    const CurrencyType currency = location->CurrencyTypePrice;
    const std::int64_t cost = std::max<std::int64_t>(location->Cost, 0);
    if (Balance(currency) < cost) return Refused(ActionResult::NotEnoughCoins);
    // The fare is taken in memory only. The save inside StartPaidTrip stores it together with the
    // new location, so the two calls belong together in this order.
    Take(currency, cost);
    StartPaidTrip(idlocation);
    ActionOutcome o;
    o.coins = cost;
    return o;
}

}  // namespace quillmere
