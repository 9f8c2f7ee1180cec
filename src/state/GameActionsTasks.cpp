// The actions of the album and the tasks screen: favourites, collection hand-ins and the epic
// tasks' rewards. Each one checks against the records themselves, changes the profile and
// saves at once.
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/TaskRecords.h"

namespace quillmere {

namespace {

ActionOutcome Refused(ActionResult r) {
    ActionOutcome o;
    o.result = r;
    return o;
}

const CollectionTasksData* FindCollection(int index) {
    const Catalog* c = StaticCatalog::GameCatalog.get();
    if (!c || index < 0 || index >= static_cast<int>(c->CollectionTasks.size())) return nullptr;
    return &c->CollectionTasks[static_cast<size_t>(index)];
}

const EpicTasksData* FindEpic(EpicTaskEnum task) {
    const Catalog* c = StaticCatalog::GameCatalog.get();
    if (!c || task == EpicTaskEnum::None) return nullptr;
    for (const auto& t : c->EpicTasks)
        if (t.IDEpictask == task) return &t;
    return nullptr;
}

bool Listed(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// How a prize good of this kind is owned, from its catalog record (nothing for a kind that
// is not one of the goods kinds or a good the catalog does not know).
bool PrizeType(UserInventoryEnums kind, const std::string& id, TypeConsumableItemEnum& type) {
    const Merch* good = StaticCatalog::FindGood(kind, id);
    if (good) type = good->ConsumableType;
    return good != nullptr;
}

// Adds `count` of a good as its kind is owned; the number of pieces (or 1 for a whole good)
// that was added, 0 when nothing could be.
int AddGood(UserInventoryEnums kind, const std::string& id, int count) {
    TypeConsumableItemEnum type = TypeConsumableItemEnum::Amount;
    if (count <= 0 || !PrizeType(kind, id, type)) return 0;
    if (type == TypeConsumableItemEnum::Amount) {
        const int before = StaticInstance::GetInventoryValue(kind, id);
        StaticInstance::SetInventoryValue(kind, type, id, true, count, false);
        return StaticInstance::GetInventoryValue(kind, id) - before;
    }
    if (type == TypeConsumableItemEnum::Permanent && StaticInstance::GetItemInInventory(kind, id)) return 0;
    // A good that wears arrives whole (an owned one is made whole again).
    const int before = StaticInstance::GetItemInInventory(kind, id) ? StaticInstance::GetInventoryValue(kind, id) : 0;
    StaticInstance::SetInventoryValue(kind, type, id, true, 100 - before, false);
    return 1;
}

// The epic reward goods by the part of their identifier.
bool RewardKind(const std::string& id, UserInventoryEnums& kind) {
    static const std::pair<const char*, UserInventoryEnums> parts[] = {
        {"Hook_", UserInventoryEnums::Hooks},   {"Float_", UserInventoryEnums::Floats},
        {"Wob_", UserInventoryEnums::Wobblers}, {"Fline_", UserInventoryEnums::FLines},
        {"Reel_", UserInventoryEnums::Reels},   {"Rod_", UserInventoryEnums::Rods},
    };
    for (const auto& [part, k] : parts)
        if (id.find(part) != std::string::npos) {
            kind = k;
            return true;
        }
    return false;
}

}  // namespace

ActionOutcome GameActions::SetFavorite(FishEnums fish, bool favorite) {
    const std::string name(EnumName(fish));
    auto& list = StaticInstance::FavoritesFish;
    if (name.empty()) return Refused(ActionResult::NotFound);
    if (favorite) {
        if (!StaticInstance::GetFishAvailableAlbum(fish)) return Refused(ActionResult::NotFound);
        if (Listed(list, name)) return Refused(ActionResult::NoRoom);
        list.push_back(name);
    } else {
        auto it = std::find(list.begin(), list.end(), name);
        if (it == list.end()) return Refused(ActionResult::NotFound);
        list.erase(it);
    }
    StaticInstance::SaveProfile();
    return {};
}

int GameActions::FindsInBackpack(GarbageEnums find) {
    const std::string name(EnumName(find));
    return static_cast<int>(
        std::count(StaticInstance::ItemsInBackpack.begin(), StaticInstance::ItemsInBackpack.end(), name));
}

bool GameActions::CollectionReady(int collection) {
    const CollectionTasksData* c = FindCollection(collection);
    if (!c || c->ItemsForCollection.empty()) return false;
    for (GarbageEnums g : c->ItemsForCollection)
        if (FindsInBackpack(g) < 1) return false;
    return true;
}

ActionOutcome GameActions::HandInCollection(int collection) {
    if (!CollectionReady(collection)) return Refused(ActionResult::NotFound);
    const CollectionTasksData& c = *FindCollection(collection);
    std::vector<std::string> wanted;
    for (GarbageEnums g : c.ItemsForCollection) {
        std::string name(EnumName(g));
        if (!Listed(wanted, name)) wanted.push_back(std::move(name));
    }
    auto& backpack = StaticInstance::ItemsInBackpack;
    for (const auto& name : wanted) backpack.erase(std::find(backpack.begin(), backpack.end(), name));
    ActionOutcome o;
    if (c.ValueCoins > 0) {
        const std::int64_t before = Balance(c.TypeCoins);
        StaticInstance::Csv(c.TypeCoins, c.ValueCoins, true);
        o.coins = Balance(c.TypeCoins) - before;
    }
    o.amount = AddGood(c.TypeItemPrize, c.IDPrize, c.ValuePrize);
    StaticInstance::SaveProfile();
    return o;
}

std::string GameActions::EpicPaidKey(EpicTaskEnum task) { return "Paid_" + std::string(EnumName(task)); }

bool GameActions::EpicTaskComplete(EpicTaskEnum task) {
    const EpicTasksData* t = FindEpic(task);
    if (!t) return false;
    const std::string name(EnumName(task));
    const std::string sep(TaskRecords::SeparatorTaskCreate);
    long long count = -1;
    // The last entry of the task decides, as it does for the progress shown.
    for (const auto& e : TaskRecords::ETasksValueTargetItems) {
        const auto at = e.find(sep);
        if (at == std::string::npos || e.compare(0, at, name) != 0 || at != name.size()) continue;
        try {
            count = std::stoll(e.substr(at + sep.size()));
        } catch (...) {
            count = 0;
        }
    }
    return count >= 0 && count >= t->TargetValue;
}

bool GameActions::EpicRewardPaid(EpicTaskEnum task) {
    const auto& opened = TaskRecords::IDItemsForETasksComplete;
    if (Listed(opened, EpicPaidKey(task))) return true;
    const EpicTasksData* t = FindEpic(task);
    if (!t || !Listed(opened, t->IDItemReward)) return false;
    // Saves from before the per-task record name only the good: it was paid to the first
    // completed task that gives it, unless one of those tasks is recorded as paid already.
    const Catalog* c = StaticCatalog::GameCatalog.get();
    for (const auto& other : c->EpicTasks) {
        if (other.IDItemReward != t->IDItemReward) continue;
        if (Listed(opened, EpicPaidKey(other.IDEpictask))) return false;
    }
    for (const auto& other : c->EpicTasks)
        if (other.IDItemReward == t->IDItemReward && EpicTaskComplete(other.IDEpictask))
            return other.IDEpictask == task;
    return false;
}

ActionOutcome GameActions::GiveEpicReward(EpicTaskEnum task, bool withGold) {
    const EpicTasksData* t = FindEpic(task);
    if (!t || EpicRewardPaid(task)) return Refused(ActionResult::NotFound);
    ActionOutcome o;
    UserInventoryEnums kind = UserInventoryEnums::Hooks;
    auto& opened = TaskRecords::IDItemsForETasksComplete;
    if (RewardKind(t->IDItemReward, kind)) {
        const bool wears = kind == UserInventoryEnums::Reels || kind == UserInventoryEnums::Rods;
        const TypeConsumableItemEnum type = wears ? TypeConsumableItemEnum::Damage : TypeConsumableItemEnum::Amount;
        const int before = StaticInstance::GetItemInInventory(kind, t->IDItemReward)
                               ? StaticInstance::GetInventoryValue(kind, t->IDItemReward)
                               : 0;
        StaticInstance::SetInventoryValue(kind, type, t->IDItemReward, true, wears ? 100 - before : 1, false);
        if (!Listed(opened, t->IDItemReward)) opened.push_back(t->IDItemReward);
        o.amount = 1;
    }
    opened.push_back(EpicPaidKey(task));
    if (withGold && t->GoldReward > 0) {
        const std::int64_t before = Balance(CurrencyType::GoldCoins);
        StaticInstance::Csv(CurrencyType::GoldCoins, t->GoldReward, true);
        o.coins = Balance(CurrencyType::GoldCoins) - before;
    }
    StaticInstance::SaveProfile();
    return o;
}

}  // namespace quillmere
