// The reward actions: the prize of the wheel of fortune.
#include "state/GameActions.h"

#include "catalog/StaticCatalog.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/WheelOfFortune.h"

namespace quillmere {

namespace {

// Keeps an id the catalog does not list out of the inventory. Without a loaded catalog no id
// passes, so a bait prize then pays nothing.
bool IsBait(const std::string& id) {
    if (!StaticCatalog::GameCatalog) return false;
    for (const auto& b : StaticCatalog::GameCatalog->Baits)
        if (b.ID == id) return true;
    return false;
}

bool IsBooster(const std::string& id) {
    if (!StaticCatalog::GameCatalog) return false;
    for (const auto& a : StaticCatalog::GameCatalog->Additions)
        if (a.ID == id) return true;
    return false;
}

// The outcome starts as NotFound and turns to Done at the very end, so each early return reports
// an unpaid prize. A new kind must pass its checks before it changes the profile.
ActionOutcome Pay(const WheelPrize& prize) {
    ActionOutcome o;
    o.result = ActionResult::NotFound;
    // Parsed once for all kinds, but tested just where it is used: coins and baits need a number
    // above 0, while VIP time and boosters pay a fixed amount whatever the value says.
    const auto value = RecordText::ParseInt(prize.value);
    if (prize.kind == "silver" || prize.kind == "gold") {
        if (!value || *value <= 0) return o;
        StaticInstance::Csv(prize.kind == "gold" ? CurrencyType::GoldCoins : CurrencyType::SilverCoins, *value, true);
        o.coins = *value;
    } else if (prize.kind == "vip") {
        StaticInstance::AddMinusVIPTime(true, WheelOfFortune::VipSeconds, false);
        o.amount = WheelOfFortune::VipSeconds;
    } else if (prize.kind == "inventory") {
        if (!value || *value <= 0 || !IsBait(prize.id)) return o;
        StaticInstance::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, prize.id, true,
                                          static_cast<int>(*value), false);
        o.amount = static_cast<int>(*value);
    } else if (prize.kind == "addition") {
        // One piece is given, so the id is the sole condition here.
        if (!IsBooster(prize.id)) return o;
        StaticInstance::SetInventoryValue(UserInventoryEnums::Additions, TypeConsumableItemEnum::Amount, prize.id, true,
                                          1, false);
        o.amount = 1;
    } else {
        return o;
    }
    o.result = ActionResult::Done;
    return o;
}

}  // namespace

ActionOutcome GameActions::AwardWheelPrize(const std::string& record) {
    // Pay changes memory alone; the save that follows covers all its branches, so they need none
    // of their own.
    const ActionOutcome o = Pay(WheelOfFortune::SplitPrize(record));
    StaticInstance::SaveProfile();
    return o;
}

}  // namespace quillmere
