// The actions on the cage and the backpack (keeping, selling and throwing away catches) and the
// coin exchange.
#include <algorithm>
#include <vector>

#include "state/CollectionFinds.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {

// Returns the live list, not a copy, so callers erase from and replace the stored entries
// directly. Any type other than Fish selects the backpack.
std::vector<std::string>& Storage(CatchTypeEnums type) {
    return type == CatchTypeEnums::Fish ? StaticInstance::FishInCage : StaticInstance::ItemsInBackpack;
}

// Takes the first entry equal to `stored` out of its storage, with its stored weight and price.
ActionOutcome TakeEntry(CatchTypeEnums type, const std::string& stored) {
    ActionOutcome o;
    auto& list = Storage(type);
    const auto it = std::find(list.begin(), list.end(), stored);
    if (it == list.end()) {
        o.result = ActionResult::NotFound;
        return o;
    }
    // Price and weight are looked up by position, so both are read before the erase; afterwards
    // this index would belong to the next entry or to none.
    const int index = static_cast<int>(it - list.begin());
    o.price = StaticInstance::GetItemCBCost(type, index);
    o.weight = StaticInstance::GetItemCBWeight(type, index);
    o.amount = 1;
    list.erase(it);
    return o;
}

}  // namespace

ActionOutcome GameActions::KeepCatch(CatchTypeEnums type, const std::string& id, int weight, int price) {
    ActionOutcome o;
    if (!StaticInstance::CatchFits(type, weight)) {
        o.result = ActionResult::NoRoom;
        return o;
    }
    StaticInstance::AddCatchItem(type, id, weight, price);
    // Only finds are saved here; a kept fish is added to the cage without this method writing the
    // profile.
    if (type == CatchTypeEnums::Finds) StaticInstance::SaveProfile();
    o.amount = 1;
    o.weight = weight;
    o.price = price;
    return o;
}

ActionOutcome GameActions::SellCatch(CatchTypeEnums type, const std::string& stored) {
    ActionOutcome o = TakeEntry(type, stored);
    // An entry that was not found ends here, before any payment or save.
    if (!o.Done()) return o;
    // An entry priced at zero or less is still removed, but no silver is paid for it.
    if (o.price > 0) {
        o.coins = o.price;
        StaticInstance::Csv(CurrencyType::SilverCoins, o.coins, true);
    }
    StaticInstance::SaveProfile();
    return o;
}

ActionOutcome GameActions::SellAllCatch(CatchTypeEnums type) { return SellAllCatch(type, false); }

ActionOutcome GameActions::SellAllCatch(CatchTypeEnums type, bool keepCollectionFinds) {
    ActionOutcome o;
    auto& list = Storage(type);
    std::vector<std::vector<int>> needed;
    // One inner list per storage entry, by the same index; a non-empty one marks an entry to keep.
    // Left empty, it makes kept() false throughout and everything is sold.
    if (keepCollectionFinds && type == CatchTypeEnums::Finds) needed = CollectionFinds::Needed(list);
    const auto kept = [&needed](size_t i) { return i < needed.size() && !needed[i].empty(); };
    // Each entry's own price, summed in 64 bits, so a storage worth more than any shown sum is
    // paid in full (the balance keeps its own maximum).
    std::vector<std::string> left;
    // The storage stays unchanged during the loop because price and weight are fetched by index;
    // kept entries are gathered in `left`.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (kept(static_cast<size_t>(i))) {
            left.push_back(list[static_cast<size_t>(i)]);
            continue;
        }
        o.coins += std::max(0, StaticInstance::GetItemCBCost(type, i));
        // The sum is made in 64 bits and then capped, so it cannot overflow int: 99,999,990 plus
        // 25 is reported as 99,999,999. Negative weights count as 0.
        o.weight = static_cast<int>(std::min<std::int64_t>(
            static_cast<std::int64_t>(o.weight) + std::max(0, StaticInstance::GetItemCBWeight(type, i)), 99999999));
        ++o.amount;
    }
    // Reached both for an empty storage and when every entry is kept; nothing is changed or saved.
    if (o.amount == 0) {
        o.result = ActionResult::NotFound;
        return o;
    }
    list = std::move(left);
    if (o.coins > 0) StaticInstance::Csv(CurrencyType::SilverCoins, o.coins, true);
    StaticInstance::SaveProfile();
    return o;
}

ActionOutcome GameActions::ThrowAwayCatch(CatchTypeEnums type, const std::string& stored) {
    ActionOutcome o = TakeEntry(type, stored);
    // The outcome still carries the entry's price, but nothing is credited.
    if (o.Done()) StaticInstance::SaveProfile();
    return o;
}

ActionOutcome GameActions::ExchangeGold(int gold) {
    ActionOutcome o;
    // Zero or a negative request becomes 1, so the smallest exchange is one gold.
    const int asked = std::clamp(gold, 1, MaxGoldForExchange);
    if (StaticInstance::Ggc() < asked) {
        o.result = ActionResult::NotEnoughCoins;
        return o;
    }
    // Silver stops at its maximum: only the gold whose silver fits is taken.
    const std::int64_t rate = DefaultAndSetGame::cer();
    const std::int64_t room = std::max<std::int64_t>(DefaultAndSetGame::msc() - StaticInstance::Gsc(), 0);
    // Whole gold only: with a rate of 100, room for 250 silver and 5 gold asked, 250 / 100 gives
    // 2, so 2 gold are taken and 200 silver paid. The rate must not be zero.
    const int taken = static_cast<int>(std::min<std::int64_t>(asked, room / rate));
    if (taken <= 0) {
        o.result = ActionResult::NoRoom;
        return o;
    }
    StaticInstance::Csv(CurrencyType::GoldCoins, taken, false);
    StaticInstance::Csv(CurrencyType::SilverCoins, taken * rate, true);
    StaticInstance::SaveProfile();
    o.amount = taken;
    o.coins = taken * rate;
    return o;
}

}  // namespace quillmere
