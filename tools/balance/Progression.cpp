/*
 * Simulates a new player's first hours by driving the game's static profile and task state, and
 * gathers a timeline, earnings and milestones. PlayProgression sets up the platform and a fresh
 * profile, then Play cuts the time into sessions, in which visits to the menu alternate with
 * rounds of fishing. A cast runs from bite to fight to Land or Lose, which change the inventory
 * and book the income. Time passes through Advance, which also writes the rows, so a step's time
 * has to be spent before its effects are applied if it belongs to the old level. The state is
 * shared, so one run must end before another is set up.
 */
#include "Progression.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ProgressionPlayer.h"
#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PreferenceStore.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere::balance {

using SI = StaticInstance;

namespace {
// Seconds of an attempt outside the wait and the fight: the cast's timers and flight (2.1 s),
// the float settling, the panels and the return to ready; the hook-up banners; the catch and
// loss windows; the "nothing bites" hint after an empty cast.
constexpr double kCastOverhead = 5, kBiteToStrike = 1.5, kHookUp = 3, kCatchWindow = 4, kLossWindow = 3;
constexpr double kNothingBites = 13;
constexpr int kLevelForVipGift = 2;
}  // namespace

const char* SourceName(Source s) {
    switch (s) {
        case Source::Fish: return "fish";
        case Source::Finds: return "finds";
        case Source::Tasks: return "tasks";
        case Source::Wheel: return "wheel";
        case Source::Collections: return "collections";
        case Source::Count: break;
    }
    return "?";
}

double Earnings::Total() const {
    double sum = 0;
    for (double v : by) sum += v;
    return sum;
}

double Earnings::Share(Source s) const {
    const double total = Total();
    return total > 0 ? (*this)[s] / total : 0;
}

// The fights get a generator of their own, apart from the platform's, which takes the plan's seed
// as it is. Seed 7 gives 7 * 31 + 1 = 218 here.
ProgressionPlayer::ProgressionPlayer(const ProgressionPlan& plan, ProgressionRun& out)
    : plan_(plan), out_(out), rng_(plan.seed * 31u + 1u) {}

// ---- time and records -------------------------------------------------------------------------

void ProgressionPlayer::Advance(double seconds) {
    const double before = t_;
    t_ += seconds;
    // The whole span is booked on the level held now, so callers advance before they grant
    // experience. Both vectors grow together, which is what lets LandFish index levelFish by the
    // level of the cast.
    const auto level = static_cast<size_t>(SI::Gple());
    if (out_.levelMinutes.size() <= level) {
        out_.levelMinutes.resize(level + 1);
        out_.levelFish.resize(level + 1);
    }
    out_.levelMinutes[level] += seconds / 60.0;
    // The VIP countdown runs with the game clock, in whole seconds.
    const int ticks = static_cast<int>(std::floor(t_) - std::floor(before));
    if (ticks > 0 && SI::VIPActive() && !SI::VIPPermanent()) SI::AddMinusVIPTime(false, ticks, false);
    // One long step can pass several row marks; each gets its row, with the state as it is at the
    // end of the step. rowEvery must be above zero or this loop would not end.
    while (nextRow_ <= plan_.minutes && Minute() >= nextRow_) {
        TimelineRow row;
        row.minute = nextRow_;
        Record(row);
        out_.rows.push_back(row);
        nextRow_ += plan_.rowEvery;
    }
    // The snapshot falls on the first step that reaches minute 60, so it can hold slightly more
    // than an hour. Play fills it in for shorter runs.
    if (!firstHourTaken_ && Minute() >= 60) {
        out_.firstHour = earned_;
        firstHourTaken_ = true;
    }
}

void ProgressionPlayer::Record(TimelineRow& row) const {
    row.level = SI::Gple();
    row.silver = SI::Gsc();
    row.gold = SI::Ggc();
    row.water = SI::IDCurentLocation;
    row.line = SI::CurrentUserFLineID;
    row.reel = SI::CurrentUserReelID;
    row.rod = SI::CurrentUserRodID;
    row.earned = earned_;
}

void ProgressionPlayer::Earn(Source s, double silver) { earned_[s] += silver; }

long long ProgressionPlayer::Spendable() const {
    // Gold is turned into silver, and the fish in the cage count at their sale value. At 1000
    // silver to the gold coin, 2500 silver, 3 gold and a fish worth 400 make 5900. The cast to
    // long long keeps the product from overflowing an int.
    long long sum = SI::Gsc() + static_cast<long long>(SI::Ggc()) * DefaultAndSetGame::cer();
    for (int i = 0; i < static_cast<int>(SI::FishInCage.size()); ++i)
        sum += std::max(0, SI::GetItemCBCost(CatchTypeEnums::Fish, i));
    return sum;
}

void ProgressionPlayer::NoteSpendable() { spendable_.emplace_back(Minute(), Spendable()); }

void ProgressionPlayer::LevelsReached(int before) {
    const int now = SI::Gple();
    // One catch may raise more than one level, so everything below works on the range above
    // `before` up to and including `now`.
    if (now <= before) return;
    // The level-up window's gift: an hour of VIP on reaching level 2.
    if (before < kLevelForVipGift && now >= kLevelForVipGift && !SI::VIPPermanent() &&
        SI::GetVIPSeconds() + 3600 <= 86399)
        SI::AddMinusVIPTime(true, 3600, false);
    const Catalog& cat = *StaticCatalog::GameCatalog;
    for (const auto& l : cat.Locations) {
        // Going from level 3 to 5 opens the waters of levels 4 and 5. Those open at the starting
        // level are not listed.
        if (l.RequiredLevel <= before || l.RequiredLevel > now) continue;
        WaterOpening w;
        w.water = l.ID;
        w.level = l.RequiredLevel;
        w.openedMinute = Minute();
        // The price is fixed at this moment because it depends on the line, reel and rod he uses
        // now; a later purchase would make it smaller.
        w.kitCost = TackleGuide::GoalFor(l.ID, now, SI::CurrentUserFLineID, SI::CurrentUserReelID, SI::CurrentUserRodID)
                        .SilverToBuy();
        out_.waters.push_back(w);
    }
}

// ---- the run ----------------------------------------------------------------------------------

void ProgressionPlayer::Play() {
    const double total = plan_.minutes * 60.0;
    // Sizes the level vectors and takes a row that is already due before any time has passed.
    Advance(0);
    while (t_ < total) {
        out_.sessions.push_back({});
        // Points into the vector, so it is taken anew after the push_back, which may move the
        // elements. Nothing may add a session while this one is being played.
        session_ = &out_.sessions.back();
        Session(std::min(total, t_ + plan_.sessionMinutes * 60.0));
    }
    session_ = nullptr;
    // What he could pay, minute by minute, tells when each price came within reach.
    auto reach = [this](double from, long long price) {
        // Samples are in time order, so the first match is the earliest. They are taken after
        // casts and at session ends, so a water opened at minute 42.0 may first show as affordable
        // at the 42.3 sample. -1 means the price stayed out of reach.
        for (const auto& [minute, can] : spendable_)
            if (minute >= from && can >= price) return minute;
        return -1.0;
    };
    if (!out_.firstPurchase.empty()) out_.firstPurchaseAffordable = reach(0, out_.firstPurchasePrice);
    // A cost of zero means he already owned what the water needs, so the delay is zero.
    for (auto& w : out_.waters) w.affordableMinute = w.kitCost <= 0 ? w.openedMinute : reach(w.openedMinute, w.kitCost);
    TimelineRow last;
    last.minute = static_cast<int>(std::lround(Minute()));
    Record(last);
    // The run can end a little past its limit, in the middle of a cast. At minute 180.02 the
    // closing row rounds to 180 and is dropped if the timeline already has that row.
    if (out_.rows.empty() || out_.rows.back().minute != last.minute) out_.rows.push_back(last);
    if (!firstHourTaken_) out_.firstHour = earned_;
}

// One run of the game on a day of its own: the day's tasks, the wheel not yet offered.
void ProgressionPlayer::Session(double end) {
    sessionStart_ = t_;
    SI::ValueCatchInSession(0);
    SI::GETSETShowWOFInSession(false);
    // The day's tasks must exist before they are counted two lines below.
    TasksGetSet::CreateDayTasks();
    session_->startLevel = SI::Gple();
    session_->tasks = static_cast<int>(TasksGetSet::GetSetDayTasks().size());
    // Each pass moves the clock: either the rest of the session is skipped, or FishUntil makes at
    // least one cast, since it clears its stop flags first. That is what guarantees the loop ends.
    while (t_ < end) {
        Menu();
        if (!TackleReady()) {
            // Nothing to fish with and nothing to buy it with: the day is over.
            Advance(end - t_);
            break;
        }
        FishUntil(end);
    }
    Market();
    Wheel();
    // Sampled after the market and the wheel, so that what they did to the purse is included.
    NoteSpendable();
}

bool ProgressionPlayer::TackleReady() const {
    for (const std::string* id : {&SI::CurrentUserBaitID, &SI::CurrentUserHookID, &SI::CurrentUserFloatID,
                                  &SI::CurrentUserFLineID, &SI::CurrentUserReelID, &SI::CurrentUserRodID})
        if (*id == "None") return false;
    // For reels and rods the inventory value is the condition in per cent. A reel at 0 is still
    // the chosen one but cannot be fished with.
    return SI::GetInventoryValue(UserInventoryEnums::Reels, SI::CurrentUserReelID) > 0 &&
           SI::GetInventoryValue(UserInventoryEnums::Rods, SI::CurrentUserRodID) > 0;
}

// Fishes the current water until the session ends, the cage or backpack is full, or the rig
// lacks a part.
void ProgressionPlayer::FishUntil(double end) {
    CatchRules rules;
    // The pools depend on the water alone, which stays the same for the whole round, so they are
    // built once.
    rules.BuildPools(SI::IDCurentLocation);
    // He casts where the fish his rig takes can bite (anywhere, with a rig he did not choose).
    const FloatRig chosen = ChooseRig(SI::IDCurentLocation);
    FloatRig rig{SI::CurrentUserBaitID, SI::CurrentUserHookID, SI::CurrentUserFloatID};
    // The chosen range of distances holds for that bait and hook. With other tackle the rig keeps
    // the default range of FloatRig; the float is not compared.
    if (rig.bait == chosen.bait && rig.hook == chosen.hook) {
        rig.nearest = chosen.nearest;
        rig.farthest = chosen.farthest;
    }
    cageFull_ = backpackFull_ = false;
    taskDone_ = false;
    // The last condition matters just on a round fished for the daily tasks, which ends with the
    // first task completed so that he goes back to the menu.
    while (t_ < end && TackleReady() && !cageFull_ && !backpackFull_ && !(forTasks_ && taskDone_)) {
        Cast(rules, rig);
        NoteSpendable();
    }
}

void ProgressionPlayer::Cast(CatchRules& rules, const FloatRig& rig) {
    auto& random = Platform::GetRandom();
    ++out_.casts;
    Advance(kCastOverhead);
    const int distance = random.RangeInt(rig.nearest, rig.farthest + 1);
    rules.SetPossibleFishFloat(distance, rig.bait, rig.hook);
    // An empty cast costs time but no tackle, and it still counts among the casts.
    if (rules.PossibleFish.empty()) {
        Advance(kNothingBites);
        return;
    }
    const int hookMin = StaticCatalog::GetHookMinWeight(rig.hook), hookMax = StaticCatalog::GetHookMaxWeight(rig.hook);
    // A missed strike brings a new catch and a new wait, and costs no bait. With a strike chance
    // of 0.8 a hook-up takes 1.25 bites on average. The chance must be above zero or the loop
    // would not end.
    for (;;) {
        rules.SetCatch(FishingGameType::Float, {}, hookMin, hookMax);
        rules.SetFloatWaitingTime(true, false, SI::FishInAlbum.empty());
        Advance(rules.WaitingFishTime + kBiteToStrike);
        if (random.Value() < plan_.strike) break;
    }
    SI::ValueLuckyJerksCatch(SI::ValueLuckyJerksCatch() + 1);
    Advance(kHookUp);
    // fishLostTime stays at 0, so PlayFight draws it. The floor speed also keeps its default, the
    // game's own.
    FightSetup setup;
    setup.find = rules.CurrentTypeCatch == CatchTypeEnums::Finds;
    setup.weight = rules.WeightCatch;
    setup.power = setup.find ? 0.f : StaticCatalog::GetPowerFish(rules.IDFishCatch);
    setup.distance = distance;
    setup.lineLimit = StaticCatalog::GetFLineMaxWeight(SI::CurrentUserFLineID);
    setup.reelLimit = StaticCatalog::GetReelMaxWeight(SI::CurrentUserReelID);
    setup.rodLimit = StaticCatalog::GetRodMaxWeight(SI::CurrentUserRodID);
    setup.reelCondition = SI::GetInventoryValue(UserInventoryEnums::Reels, SI::CurrentUserReelID);
    setup.rodCondition = SI::GetInventoryValue(UserInventoryEnums::Rods, SI::CurrentUserRodID);
    const FightResult fight = PlayFight(setup, plan_.hand, rng_);
    // The fight's time is spent before Land, so it is booked on the level he fought at; the catch
    // window after it goes to the level he has by then.
    Advance(fight.seconds);
    if (fight.outcome == FightEnd::Landed) {
        Land(rules, rig, fight.reelLeft, fight.rodLeft);
        Advance(kCatchWindow);
    } else {
        Lose(fight.outcome);
        Advance(kLossWindow);
    }
}

void ProgressionPlayer::Land(CatchRules& rules, const FloatRig& rig, float reelLeft, float rodLeft) {
    ++out_.landed;
    const auto D = TypeConsumableItemEnum::Damage;
    // Per cent becomes 0..1 here, the scale on which the fight returns reelLeft and rodLeft: a
    // condition of 80 is 0.8. Both are read before any wear is written.
    const float reelAtCast = SI::GetInventoryValue(UserInventoryEnums::Reels, SI::CurrentUserReelID) / 100.f;
    const float rodAtCast = SI::GetInventoryValue(UserInventoryEnums::Rods, SI::CurrentUserRodID) / 100.f;
    const int reelWear = StrainBars::LandingWear(reelAtCast, reelLeft, rules.WeightCatch,
                                                 StaticCatalog::GetReelMaxWeight(SI::CurrentUserReelID));
    const int rodWear = StrainBars::LandingWear(rodAtCast, rodLeft, rules.WeightCatch,
                                                StaticCatalog::GetRodMaxWeight(SI::CurrentUserRodID));
    if (reelWear > 0)
        SI::SetInventoryValue(UserInventoryEnums::Reels, D, SI::CurrentUserReelID, false, reelWear, false);
    if (rodWear > 0) SI::SetInventoryValue(UserInventoryEnums::Rods, D, SI::CurrentUserRodID, false, rodWear, false);
    SI::SetInventoryValue(UserInventoryEnums::Baits, TypeConsumableItemEnum::Amount, rig.bait, false, 1, true);
    SI::ValueCatchInSession(SI::ValueCatchInSession() + 1);
    if (rules.CurrentTypeCatch == CatchTypeEnums::Finds) LandFind(rules);
    else LandFish(rules, rig);
}

void ProgressionPlayer::LandFish(CatchRules& rules, const FloatRig& rig) {
    // Read before LevelsReached, which may start the VIP gift. The fish that brings him to level 2
    // is therefore still valued without VIP.
    const bool vip = SI::VIPActive();
    const LandingResult landing = rules.LandFish(FishingGameType::Float, rig.bait, SI::IDCurentLocation, vip);
    const int before = SI::Gple();
    if (before < DefaultAndSetGame::GetDefMpl()) SI::Adop(landing.totalExp);
    LevelsReached(before);
    AdvanceEpic(EpicTaskEnum::AllFish1, EpicTaskEnum::AllFish2, EpicTaskEnum::AllFish3);
    if (StaticCatalog::GetFishMonster(rules.IDFishCatch))
        AdvanceEpic(EpicTaskEnum::AllMonsters1, EpicTaskEnum::AllMonsters2);
    CountDailyTask(rules.IDFishCatch);
    // The catch window's value: the base, half again with VIP, half again for a trophy.
    const int base = StaticCatalog::GetCostFish(rules.IDFishCatch, rules.WeightCatch);
    // Half is at least 1, so a fish worth 1 still gains from a bonus; a base of 101 gives 50.
    const int half = std::clamp(base / 2, 1, 999999);
    const bool trophy = landing.stars > 4 && StaticCatalog::GetFishTrophy(rules.IDFishCatch);
    // Both bonuses are taken from the base and do not multiply: a base of 400 with VIP and a
    // trophy gives 400 + 200 + 200 = 800.
    const int total = base + (vip ? half : 0) + (trophy ? half : 0);
    const std::string name(EnumName(rules.IDFishCatch));
    if (GameActions::KeepCatch(CatchTypeEnums::Fish, name, rules.WeightCatch, total).Done()) {
        Earn(Source::Fish, total);
        fishIncome_.emplace_back(Minute(), total);
        // The silver goes to the level he fished at, matching the minutes booked there, even if
        // this fish raised him to the next.
        const auto level = static_cast<size_t>(before);
        if (out_.levelFish.size() > level) out_.levelFish[level] += total;
    } else {
        // The fish has already given its experience and counted for the tasks, but brings no
        // silver. cageFull_ ends this round and is cleared by the next; cageWasFull_ is not
        // cleared there.
        cageFull_ = cageWasFull_ = true;  // released: it does not fit
    }
}

void ProgressionPlayer::LandFind(const CatchRules& rules) {
    SI::ValueCatchFinds(SI::ValueCatchFinds() + 1);
    const bool rare = StaticCatalog::GetFindRar(rules.IDFindCatch);
    if (rare) SI::ValueCatchVFinds(SI::ValueCatchVFinds() + 1);
    AdvanceEpic(EpicTaskEnum::AllFind1);
    if (rare) AdvanceEpic(EpicTaskEnum::AllRarFind1);
    const int cost = StaticCatalog::GetCostFind(rules.IDFindCatch);
    // The counters and tasks above have moved even if the find does not fit. Then it pays nothing
    // and the round ends.
    if (GameActions::KeepCatch(CatchTypeEnums::Finds, std::string(EnumName(rules.IDFindCatch)), rules.WeightCatch, cost)
            .Done())
        Earn(Source::Finds, cost);
    else backpackFull_ = backpackWasFull_ = true;
}

// The tackle each loss costs, as the fishing scene takes it.
void ProgressionPlayer::Lose(FightEnd end) {
    ++out_.lost;
    const auto A = TypeConsumableItemEnum::Amount, D = TypeConsumableItemEnum::Damage;
    auto take = [&](UserInventoryEnums kind, const std::string& id, TypeConsumableItemEnum type, int n, bool del) {
        if (id != "None") SI::SetInventoryValue(kind, type, id, false, n, del);
    };
    // A fish that gets away costs one bait. The other losses take the line with the float, hook
    // and bait on it.
    if (end == FightEnd::FishLost) {
        take(UserInventoryEnums::Baits, SI::CurrentUserBaitID, A, 1, true);
        return;
    }
    take(UserInventoryEnums::FLines, SI::CurrentUserFLineID, A, 1, true);
    // A damage of 100 takes the whole condition at once, so TackleReady fails until he has a
    // working reel again; the rod below works the same way.
    if (end == FightEnd::ReelBroken) take(UserInventoryEnums::Reels, SI::CurrentUserReelID, D, 100, false);
    if (end == FightEnd::RodBroken) take(UserInventoryEnums::Rods, SI::CurrentUserRodID, D, 100, false);
    take(UserInventoryEnums::Floats, SI::CurrentUserFloatID, A, 1, true);
    take(UserInventoryEnums::Hooks, SI::CurrentUserHookID, A, 1, true);
    take(UserInventoryEnums::Baits, SI::CurrentUserBaitID, A, 1, true);
}

// Counts the catch for the first open task of the chain; a completed task pays its gold and
// its good at once, as the task-completed window does.
void ProgressionPlayer::AdvanceEpic(EpicTaskEnum first, EpicTaskEnum second, EpicTaskEnum third) {
    for (EpicTaskEnum t : {first, second, third}) {
        // Negative progress marks a task that is not open, so the search moves on to the next in
        // the chain. The return below makes a catch count for one task: with the first closed and
        // the second open, just the second advances.
        if (t == EpicTaskEnum::None || TasksGetSet::GetETaskProgressValue(t) < 0) continue;
        if (TasksGetSet::AddItemAndCheckCompETask(t)) {
            const ActionOutcome o = GameActions::GiveEpicReward(t, true);
            Earn(Source::Tasks, static_cast<double>(o.coins) * DefaultAndSetGame::cer());
        }
        return;
    }
}

void ProgressionPlayer::CountDailyTask(FishEnums fish) {
    const int idx = TasksGetSet::GetIndexTask(fish);
    // The order matters: the last call counts the fish, so it must not run for a fish without a
    // task or for a task already complete. It lets the code go on only when this catch completes
    // the task.
    if (idx < 0 || TasksGetSet::DTaskCompleteCheck(idx) || !TasksGetSet::AddFishDTaskAndCheck(idx)) return;
    const int gold = TasksGetSet::GetGetGoldRewardDTask(idx);
    SI::Csv(CurrencyType::GoldCoins, gold, true);
    Earn(Source::Tasks, static_cast<double>(gold) * DefaultAndSetGame::cer());
    if (session_) {
        // Tested before the count goes up, so the minute is that of the first finished task and
        // later ones leave it alone.
        if (session_->finished == 0) session_->firstMinute = (t_ - sessionStart_) / 60.0;
        ++session_->finished;
    }
    taskDone_ = true;
}

// ---- entry --------------------------------------------------------------------------------------

ProgressionRun PlayProgression(const ProgressionPlan& plan) {
    // The seeded generator, an empty preference store and a fixed clock are in place before the
    // state is reset, so runs of the same plan start from the same conditions.
    Platform::SetRandom(std::make_shared<Random>(plan.seed));
    Platform::SetPreferences(std::make_shared<PreferenceStore>());
    // A spring day: no New Year event.
    Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-03-02 10:00:00")));
    SI::ResetForTests();
    TasksGetSet::ResetForTests();
    SI::SetDefaultProfile();
    SI::Calcuple();
    ProgressionRun out;
    out.seed = plan.seed;
    // The player writes its results straight into `out`, so `out` is declared first and outlives
    // it.
    ProgressionPlayer player(plan, out);
    player.Play();
    return out;
}

}  // namespace quillmere::balance
