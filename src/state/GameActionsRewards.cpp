// The reward actions: the prize of the wheel of fortune, the daily task's gold, the level-up
// bonus, the boosters of the fishing scene and the developer commands' grants.
#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "state/BoosterSlots.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/NGEventControl.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/TaskRecords.h"
#include "state/WheelOfFortune.h"

namespace quillmere {

namespace {

bool IsBait(const std::string& id) {
    // Without a loaded catalog no id counts as bait, so Pay refuses bait prizes.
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

ActionOutcome Refused(ActionResult r) {
    ActionOutcome o;
    o.result = r;
    return o;
}

// The kinds that ActivateBooster can start; it answers NotFound for an addition of another kind.
bool TimedBooster(AdditionTypeEnum kind) {
    return kind == AdditionTypeEnum::Energy || kind == AdditionTypeEnum::Blood || kind == AdditionTypeEnum::HorseShoe ||
           kind == AdditionTypeEnum::Lure;
}

ActionOutcome Pay(const WheelPrize& prize) {
    ActionOutcome o;
    // The outcome starts as a refusal and turns to Done only at the end, so each early return
    // below reports NotFound with nothing granted.
    o.result = ActionResult::NotFound;
    // Parsed once for all kinds, but only coins and bait depend on it; a VIP or booster prize is
    // paid even when this text is not a number.
    const auto value = RecordText::ParseInt(prize.value);
    if (prize.kind == "silver" || prize.kind == "gold") {
        if (!value || *value <= 0) return o;
        StaticInstance::Csv(prize.kind == "gold" ? CurrencyType::GoldCoins : CurrencyType::SilverCoins, *value, true);
        o.coins = *value;
    } else if (prize.kind == "vip") {
        StaticInstance::AddMinusVIPTime(true, WheelOfFortune::VipSeconds, false);
        o.amount = WheelOfFortune::VipSeconds;
    } else if (prize.kind == "inventory") {
        // Bait needs both a positive count and an id known to the catalog; otherwise the inventory
        // is left alone.
        if (!value || *value <= 0 || !IsBait(prize.id)) return o;
        StaticInstance::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, prize.id, true,
                                          static_cast<int>(*value), false);
        o.amount = static_cast<int>(*value);
    } else if (prize.kind == "addition") {
        // One booster is given whatever number the prize carries.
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
    const ActionOutcome o = Pay(WheelOfFortune::SplitPrize(record));
    // Runs for a refused prize too, so the profile is written after every call.
    StaticInstance::SaveProfile();
    return o;
}

ActionOutcome GameActions::PayDailyTaskGold(int indextask) {
    const auto task = TaskRecords::ReadDayTask(indextask);
    // A task that cannot be read and one that is not complete get the same answer, before any gold
    // moves.
    if (!task || !task->Complete()) return Refused(ActionResult::NotFound);
    StaticInstance::Csv(CurrencyType::GoldCoins, task->reward, true);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    // The reported gold is never below zero, even if the task's reward is.
    o.coins = std::max<long long>(task->reward, 0);
    return o;
}

ActionOutcome GameActions::GiveLevelUpBonus() {
    constexpr int kHour = 3600, kBonusLevel = 2;
    // The level must be exactly 2; a player already at level 3 is refused like one at level 1.
    if (StaticInstance::Gple() != kBonusLevel) return Refused(ActionResult::NotFound);
    // The remaining time plus the bonus hour may reach 86399 seconds, one short of a full day.
    // With 82799 seconds left the sum is exactly 86399 and the hour is given; with 82800 it is
    // refused. Permanent VIP is refused as well.
    if (StaticInstance::VIPPermanent() || StaticInstance::GetVIPSeconds() + kHour > 86399)
        return Refused(ActionResult::NoRoom);
    StaticInstance::AddMinusVIPTime(true, kHour, false);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.amount = kHour;
    return o;
}

ActionOutcome GameActions::ActivateBooster(BoosterTimers& timers, const std::string& id) {
    const Merch* good = StaticCatalog::FindGood(UserInventoryEnums::Additions, id);
    // The null test comes first, and passing this check is what makes reading good->ConsumableType
    // further down valid. The booster must also be of a timed kind and be in the inventory.
    if (!good || !TimedBooster(StaticCatalog::GetAdditionType(id)) ||
        !StaticInstance::GetItemInInventory(UserInventoryEnums::Additions, id))
        return Refused(ActionResult::NotFound);
    // The timer is started before the piece is taken, so when StartBooster returns a negative
    // number the player keeps the booster.
    if (StartBooster(timers, id, DefaultAndSetGame::SecondForAddAdditions()) < 0) return Refused(ActionResult::NoRoom);
    StaticInstance::SetInventoryValue(UserInventoryEnums::Additions, good->ConsumableType, id, false, 1, true);
    StaticInstance::SaveProfile();
    ActionOutcome o;
    o.amount = 1;
    return o;
}

ActionOutcome GameActions::GrantForDeveloper(DeveloperGrant grant, const std::string& mark) {
    auto& marks = StaticInstance::UserSystemID;
    // A non-empty mark makes the grant a one-time one: it is looked up here and recorded below, so
    // a second call with it gets NoRoom. An empty mark skips both steps and the grant can be
    // repeated.
    if (!mark.empty() && std::find(marks.begin(), marks.end(), mark) != marks.end())
        return Refused(ActionResult::NoRoom);
    ActionOutcome o;
    switch (grant) {
        // This case, ResetEvent and Vip act at once and set no coins; the coin cases only choose a
        // sum, which is paid after the switch.
        case DeveloperGrant::MaxExp: StaticInstance::Adop(DefaultAndSetGame::GetMaxPlayerEXP()); break;
        case DeveloperGrant::Silver: o.coins = 1'500'000; break;
        case DeveloperGrant::GoldSmall: o.coins = 100; break;
        case DeveloperGrant::GoldMedium: o.coins = 500; break;
        case DeveloperGrant::GoldLarge: o.coins = 1000; break;
        case DeveloperGrant::ResetEvent: NGEventControl::ResetNGEvent(); break;
        case DeveloperGrant::Vip: StaticInstance::AddMinusVIPTime(true, 0, true); break;
    }
    // Silver is the one grant paid in silver; the three gold sizes share the other branch.
    if (o.coins > 0)
        StaticInstance::Csv(grant == DeveloperGrant::Silver ? CurrencyType::SilverCoins : CurrencyType::GoldCoins,
                            o.coins, true);
    // Recorded only once the grant has been made, and ahead of the save that follows.
    if (!mark.empty()) marks.push_back(mark);
    StaticInstance::SaveProfile();
    return o;
}

}  // namespace quillmere
