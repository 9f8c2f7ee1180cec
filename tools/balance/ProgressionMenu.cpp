// The careful player at home: the market, the collections, the wheel, the store, the repairs,
// the cage and backpack, and the trip to the water.
#include <algorithm>
#include <cmath>

#include "ProgressionPlayer.h"
#include "catalog/CatalogRecords.h"
#include "catalog/CatchFilter.h"
#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/WheelOfFortune.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::balance {

using SI = StaticInstance;

namespace {
constexpr double kMenuVisit = 30;  // going home, the market and the store, and back
constexpr double kLoading = 5;     // the fishing scene's loading panel
// Stock the careful player keeps of the parts a loss or a landing uses up.
constexpr int kBaitLow = 15, kBaitBuy = 40, kPartLow = 4, kPartBuy = 10, kLineLow = 3, kLineBuy = 5;
constexpr int kWornBelow = 40;  // a reel or rod below this condition goes for repair

long long SilverOf(CurrencyType c, long long price) {
    return c == CurrencyType::GoldCoins ? price * DefaultAndSetGame::cer() : price;
}

bool InAnyCollection(GarbageEnums find) {
    for (const auto& c : TasksGetSet::CollectionTasks())
        if (std::find(c.ItemsForCollection.begin(), c.ItemsForCollection.end(), find) != c.ItemsForCollection.end())
            return true;
    return false;
}

// What a wheel prize is worth in silver: coins as they are (gold at the exchange's rate),
// goods at their store price, an hour of VIP at the half again it adds to an hour of fish.
double PrizeWorth(const std::string& record, double fishPerHour) {
    const WheelPrize p = WheelOfFortune::SplitPrize(record);
    const double value = std::atof(p.value.c_str());
    if (p.kind == "silver") return value;
    if (p.kind == "gold") return value * DefaultAndSetGame::cer();
    if (p.kind == "vip") return 0.5 * fishPerHour;
    if (p.kind == "inventory")
        return value * static_cast<double>(
                           SilverOf(StaticCatalog::GetBaitCurrencyType(p.id), StaticCatalog::GetCostBait(p.id)));
    if (p.kind == "addition")
        return static_cast<double>(
            SilverOf(StaticCatalog::GetAdditionCurrencyType(p.id), StaticCatalog::GetCostAddition(p.id)));
    return 0;
}
}  // namespace

void ProgressionPlayer::Menu() {
    Advance(kMenuVisit);
    Market();
    HandInCollections();
    Wheel();
    Shop();
    Travel();
    StockRig();
    NoteSpendable();
}

// Sells the cage, and the finds no unfinished collection still asks for (one of each kept).
void ProgressionPlayer::Market() {
    if (!SI::FishInCage.empty()) GameActions::SellAllCatch(CatchTypeEnums::Fish);
    std::vector<std::string> kept;
    for (const std::string& entry : std::vector<std::string>(SI::ItemsInBackpack)) {
        const auto find = EnumFromName<GarbageEnums>(entry);
        if (find && InAnyCollection(*find) && std::find(kept.begin(), kept.end(), entry) == kept.end()) {
            kept.push_back(entry);
            continue;
        }
        GameActions::SellCatch(CatchTypeEnums::Finds, entry);
    }
}

void ProgressionPlayer::HandInCollections() {
    const int n = static_cast<int>(TasksGetSet::CollectionTasks().size());
    for (int i = 0; i < n; ++i) {
        if (!GameActions::CollectionReady(i)) continue;
        const CurrencyType c = TasksGetSet::CollectionTasks()[static_cast<size_t>(i)].TypeCoins;
        const ActionOutcome o = GameActions::HandInCollection(i);
        if (o.Done()) Earn(Source::Collections, static_cast<double>(SilverOf(c, o.coins)));
    }
}

// The day's wheel, offered on the first visit home after the twentieth catch of the run.
void ProgressionPlayer::Wheel() {
    if (SI::ValueCatchInSession() < DefaultAndSetGame::DefValueCatchForWOF() || SI::GETSETShowWOFInSession()) return;
    SI::GETSETShowWOFInSession(true);
    double lastHour = 0;
    for (const auto& [minute, value] : fishIncome_)
        if (minute >= Minute() - 60) lastHour += value;
    const double played = std::clamp(Minute(), 1.0, 60.0);
    WheelSpin spin;
    spin.minute = Minute();
    spin.level = SI::Gple();
    spin.fishPer15Minutes = lastHour * 15.0 / played;
    const auto prizes =
        WheelOfFortune::CreatePrizes(WheelOfFortune::DefaultPlan(), SI::VIPActive(), Platform::GetRandom());
    for (const auto& p : prizes) {
        const double worth = PrizeWorth(p, spin.fishPer15Minutes * 4);
        spin.expected += worth / static_cast<double>(prizes.size());
        const std::string kind = WheelOfFortune::SplitPrize(p).kind;
        if (kind == "silver" || kind == "gold") spin.largest = std::max(spin.largest, worth);
    }
    const std::string won =
        WheelOfFortune::PrizeOfSector(prizes, Platform::GetRandom().RangeInt(1, WheelOfFortune::SectorCount + 1));
    const WheelPrize p = WheelOfFortune::SplitPrize(won);
    const ActionOutcome o = GameActions::AwardWheelPrize(won);
    if (p.kind == "silver" || p.kind == "gold") {
        spin.won = static_cast<double>(
            SilverOf(p.kind == "gold" ? CurrencyType::GoldCoins : CurrencyType::SilverCoins, o.coins));
        Earn(Source::Wheel, spin.won);
    }
    out_.spins.push_back(spin);
}

void ProgressionPlayer::Shop() {
    Repairs();
    BuyKit();
    Storage();
}

// Makes sure `silverWorth` silver is in hand, changing gold when the silver falls short.
bool ProgressionPlayer::Pay(long long silverWorth) {
    const long long short_ = silverWorth - SI::Gsc();
    if (short_ <= 0) return true;
    const long long gold = (short_ + DefaultAndSetGame::cer() - 1) / DefaultAndSetGame::cer();
    if (SI::Ggc() < gold) return false;
    return GameActions::ExchangeGold(static_cast<int>(gold)).Done() && SI::Gsc() >= silverWorth;
}

bool ProgressionPlayer::BuyGood(UserInventoryEnums kind, const std::string& id, int amount) {
    const Merch* m = StaticCatalog::FindGood(kind, id);
    if (!m) return false;
    const bool counted = m->ConsumableType == TypeConsumableItemEnum::Amount;
    const long long price = static_cast<long long>(m->Cost) * (counted ? amount : 1);
    if (m->CurrencyTypePrice == CurrencyType::GoldCoins ? SI::Ggc() < price : !Pay(price)) return false;
    const ActionOutcome o = GameActions::Buy(kind, id, amount);
    if (!o.Done()) return false;
    const bool tackle =
        kind == UserInventoryEnums::FLines || kind == UserInventoryEnums::Reels || kind == UserInventoryEnums::Rods;
    if (tackle && out_.firstPurchase.empty()) {
        out_.firstPurchase = id;
        out_.firstPurchasePrice = SilverOf(m->CurrencyTypePrice, m->Cost);
    }
    return true;
}

// The cheapest line, reel and rod that hold the heaviest fish of the best water open to him,
// and once those are his, the next water's as far as they are on sale: each bought as soon as
// it can be paid for.
void ProgressionPlayer::BuyKit() {
    for (;;) {
        TackleGoal goal =
            TackleGuide::NextTackle(SI::Gple(), SI::CurrentUserFLineID, SI::CurrentUserReelID, SI::CurrentUserRodID);
        if (goal.Complete()) return;
        std::sort(goal.missing.begin(), goal.missing.end(),
                  [](const TackleOffer& a, const TackleOffer& b) { return a.SilverWorth() < b.SilverWorth(); });
        const TackleOffer& o = goal.missing.front();
        const int pieces = o.kind == UserInventoryEnums::FLines ? kLineBuy : 1;
        // He never spends the silver his bait, hooks and floats need.
        const long long purse = SI::Gsc() + static_cast<long long>(SI::Ggc()) * DefaultAndSetGame::cer();
        if (purse - o.SilverWorth() * pieces < Reserve() || !BuyGood(o.kind, o.id, pieces)) return;
        *SI::CurrentIDOf(o.kind) = o.id;
    }
}

// What he keeps in hand: a full stock of the parts he uses up (the rig for the best water and
// his line) and the fare to the best water.
long long ProgressionPlayer::Reserve() const {
    const FloatRig rig = ChooseRig(TackleGuide::BestOpenWater(SI::Gple()));
    auto price = [](UserInventoryEnums kind, const std::string& id) {
        const Merch* m = StaticCatalog::FindGood(kind, id);
        return m ? SilverOf(m->CurrencyTypePrice, m->Cost) : 0;
    };
    long long sum = kBaitBuy * price(UserInventoryEnums::Baits, rig.bait) +
                    kPartBuy * price(UserInventoryEnums::Hooks, rig.hook) +
                    kPartBuy * price(UserInventoryEnums::Floats, rig.flt) +
                    kLineBuy * price(UserInventoryEnums::FLines, SI::CurrentUserFLineID);
    // And the fare to the best water, until it is paid.
    const std::string best = TackleGuide::BestOpenWater(SI::Gple());
    if (best != SI::IDLocationFreeBack)
        sum += SilverOf(StaticCatalog::GetLocationCurrencyType(best), StaticCatalog::GetCostTravel(best));
    return sum;
}

void ProgressionPlayer::Repairs() {
    for (UserInventoryEnums kind : {UserInventoryEnums::Reels, UserInventoryEnums::Rods}) {
        const std::string id = *SI::CurrentIDOf(kind);
        if (id == "None" || SI::GetInventoryValue(kind, id) >= kWornBelow) continue;
        // A good that cost nothing (the starter tackle) is mended for nothing.
        const int price = GameActions::RepairPrice(kind, id);
        if (Pay(price)) GameActions::Repair(kind, id);
    }
}

// A cage (or backpack) found full is made bigger once the tackle is bought and the next size
// costs at most half of what he could pay.
void ProgressionPlayer::Storage() {
    const Catalog& cat = *StaticCatalog::GameCatalog;
    const bool kitDone =
        TackleGuide::NextTackle(SI::Gple(), SI::CurrentUserFLineID, SI::CurrentUserReelID, SI::CurrentUserRodID)
            .Complete();
    if (!kitDone) return;
    auto improve = [&](bool& wasFull, UserInventoryEnums kind, int level, int levels, CurrencyType c, int price) {
        if (!wasFull || level + 1 >= levels) return;
        const long long worth = SilverOf(c, price);
        if (Spendable() < 2 * worth) return;
        if (c == CurrencyType::GoldCoins ? SI::Ggc() < price : !Pay(price)) return;
        if (GameActions::Improve(kind).Done()) wasFull = false;
    };
    const int cage = SI::GetCageLevel(), backpack = SI::GetBackpackLevel();
    if (cage + 1 < static_cast<int>(cat.Cages.size()))
        improve(cageWasFull_, UserInventoryEnums::Cage, cage, static_cast<int>(cat.Cages.size()),
                cat.Cages[static_cast<size_t>(cage + 1)].CurrencyTypePrice,
                cat.Cages[static_cast<size_t>(cage + 1)].Cost);
    if (backpack + 1 < static_cast<int>(cat.Backpacks.size()))
        improve(backpackWasFull_, UserInventoryEnums::Backpack, backpack, static_cast<int>(cat.Backpacks.size()),
                cat.Backpacks[static_cast<size_t>(backpack + 1)].CurrencyTypePrice,
                cat.Backpacks[static_cast<size_t>(backpack + 1)].Cost);
}

// To the best water open to him: free back to the water of his last paid trip, else paid.
void ProgressionPlayer::Travel() {
    const std::string best = TackleGuide::BestOpenWater(SI::Gple());
    const std::string forTasks = session_ && session_->finished == 0 ? TaskWater() : "None";
    const std::string target = forTasks != "None" ? forTasks : best;
    forTasks_ = target != best;
    if (target == "None") return;
    if (target == SI::IDLocationFreeBack) {
        SI::IDCurentLocation = target;
    } else {
        const CurrencyType c = StaticCatalog::GetLocationCurrencyType(target);
        const int fare = StaticCatalog::GetCostTravel(target);
        const bool paid = c == CurrencyType::GoldCoins ? SI::Ggc() >= fare : Pay(fare);
        if (paid) GameActions::PayTrip(target);
        else if (SI::IDLocationFreeBack != "None") SI::IDCurentLocation = SI::IDLocationFreeBack;
    }
    Advance(kLoading);
}

// The rig for the water he is at, with enough of each part for the session.
void ProgressionPlayer::StockRig() {
    const FloatRig rig = ChooseRig(SI::IDCurentLocation);
    if (!rig.Found()) return;
    auto stock = [&](UserInventoryEnums kind, const std::string& id, int low, int buy) {
        const int have = SI::GetInventoryValue(kind, id);
        if (have < low) {
            // As many as he can pay for, up to the stock he keeps.
            const Merch* m = StaticCatalog::FindGood(kind, id);
            int n = buy - have;
            const long long unit = m ? std::max<long long>(1, SilverOf(m->CurrencyTypePrice, m->Cost)) : 1;
            const long long can = SI::Gsc() + static_cast<long long>(SI::Ggc()) * DefaultAndSetGame::cer();
            n = static_cast<int>(std::min<long long>(n, can / unit));
            if (n > 0) BuyGood(kind, id, n);
        }
        if (SI::GetInventoryValue(kind, id) > 0) *SI::CurrentIDOf(kind) = id;
    };
    stock(UserInventoryEnums::Baits, rig.bait, kBaitLow, kBaitBuy);
    stock(UserInventoryEnums::Hooks, rig.hook, kPartLow, kPartBuy);
    stock(UserInventoryEnums::Floats, rig.flt, kPartLow, kPartBuy);
    if (SI::CurrentUserFLineID != "None") stock(UserInventoryEnums::FLines, SI::CurrentUserFLineID, kLineLow, kLineBuy);
}

// Until a task of the day is done: the open water where the day's task fish come most often
// to the rig he would fish it with, when that is not the best water anyway.
std::string ProgressionPlayer::TaskWater() const {
    const std::vector<FishEnums> tasks = TaskFish();
    if (tasks.empty()) return "None";
    const int level = SI::Gple();
    auto chance = [&](const std::string& water) {
        const FloatRig rig = ChooseRig(water);
        const Merch* bait = StaticCatalog::FindGood(UserInventoryEnums::Baits, rig.bait);
        if (!bait) return 0.0;
        const auto& takes = static_cast<const BaitsData*>(bait)->PossibleFish;
        const std::vector<FishEnums> fish = TackleGuide::HookableFish(water);
        int taken = 0;
        double wanted = 0;
        for (FishEnums f : fish) {
            if (std::find(takes.begin(), takes.end(), f) == takes.end()) continue;
            ++taken;
            for (int i = 0; i < static_cast<int>(TasksGetSet::GetSetDayTasks().size()); ++i)
                if (TasksGetSet::GetFishIDDTask(i) == f && !TasksGetSet::DTaskCompleteCheck(i))
                    wanted = std::max(wanted, 1.0 / std::max(1, TasksGetSet::GetFishTargetValueDTask(i) -
                                                                    TasksGetSet::GetFishCurrentValueDTask(i)));
        }
        return taken ? wanted / taken : 0.0;
    };
    const std::string best = TackleGuide::BestOpenWater(level);
    std::string pick = "None";
    double top = chance(best);
    // Only the waters opened lately: an old pond pays too little to spend a session there.
    constexpr int kRecentLevels = 4;
    for (const auto& l : StaticCatalog::GameCatalog->Locations) {
        if (l.RequiredLevel > level || l.RequiredLevel < level - kRecentLevels || l.ID == best) continue;
        const double c = chance(l.ID);
        if (c > top * 1.5) {
            top = c;
            pick = l.ID;
        }
    }
    return pick;
}

std::vector<FishEnums> ProgressionPlayer::TaskFish() const {
    std::vector<FishEnums> out;
    const int n = static_cast<int>(TasksGetSet::GetSetDayTasks().size());
    for (int i = 0; i < n; ++i)
        if (!TasksGetSet::DTaskCompleteCheck(i)) out.push_back(TasksGetSet::GetFishIDDTask(i));
    return out;
}

// The bait, hook and float that promise the most at the water: the species they take, each at
// the value of a fish of the middle of the weights the hook lets bite, less where the rig
// could not hold the heavy ones, more for a species of one of the day's tasks.
FloatRig ProgressionPlayer::ChooseRig(const std::string& water) const {
    const Catalog& cat = *StaticCatalog::GameCatalog;
    const std::vector<FishEnums> fish = TackleGuide::HookableFish(water);
    const std::vector<FishEnums> tasks = TaskFish();
    const int holds = TackleGuide::RigHolds(SI::CurrentUserFLineID, SI::CurrentUserReelID, SI::CurrentUserRodID);
    FloatRig best;
    double bestScore = 0;
    long long bestPrice = 0;
    for (const auto& b : cat.Baits) {
        if (!b.ShowInShop) continue;
        const FloatsData* fl = nullptr;
        for (const auto& f : cat.Floats)
            if (f.ShowInShop && f.RequiredBaitWeight == b.BaitWeight && (!fl || f.Cost < fl->Cost)) fl = &f;
        if (!fl) continue;
        for (const auto& h : cat.Hooks) {
            if (!h.ShowInShop) continue;
            double score = 0;
            int nearest = 1500, farthest = 300;
            for (FishEnums f : fish) {
                const FishData& r = *StaticCatalog::FindFish(f);
                if (std::find(b.PossibleFish.begin(), b.PossibleFish.end(), f) == b.PossibleFish.end() ||
                    !CatchFilter::RangesOverlap(r.MinWeight, r.MaxWeight, h.MinWeightFish, h.MaxWeightFish))
                    continue;
                const int lo = std::max(r.MinWeight, h.MinWeightFish), hi = std::min(r.MaxWeight, h.MaxWeightFish);
                double value = StaticCatalog::GetCostFish(f, (lo + hi) / 2);
                // The share of the weights a careful hand brings in against what the rig holds.
                const double held = std::clamp((0.9 * holds - lo) / std::max(1, hi - lo), 0.0, 1.0);
                value *= 0.2 + 0.8 * held;
                if (std::find(tasks.begin(), tasks.end(), f) != tasks.end()) value *= 3;
                score += value;
                nearest = std::min(nearest, StaticCatalog::GetMinDistanceFish(f));
                farthest = std::max(farthest, StaticCatalog::GetMaxDistanceFish(f));
            }
            const long long price = SilverOf(b.CurrencyTypePrice, b.Cost) + SilverOf(h.CurrencyTypePrice, h.Cost);
            if (score > bestScore || (score == bestScore && score > 0 && price < bestPrice)) {
                bestScore = score;
                bestPrice = price;
                best = FloatRig{b.ID, h.ID, fl->ID, nearest, farthest};
            }
        }
    }
    return best;
}

}  // namespace quillmere::balance
