#pragma once
// The careful player of the progression run: the game's rules for the trip, the catch, the
// market, the store and the tasks, with the player's own choices on top. Internal to
// Progression.cpp and ProgressionMenu.cpp.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Progression.h"
#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"
#include "catalog/TackleGuide.h"
#include "fishing/CatchRules.h"

namespace quillmere::balance {

// The float rig the player fishes a water with, and the distances worth casting to.
struct FloatRig {
    std::string bait = "None", hook = "None", flt = "None";
    int nearest = 300, farthest = 1500;
    bool Found() const { return bait != "None"; }
};

class ProgressionPlayer {
public:
    ProgressionPlayer(const ProgressionPlan& plan, ProgressionRun& out);
    void Play();

private:
    // ---- time and records (Progression.cpp) --------------------------------------------------
    void Advance(double seconds);
    double Minute() const { return t_ / 60.0; }
    void Record(TimelineRow& row) const;
    void Earn(Source s, double silver);
    long long Spendable() const;
    void NoteSpendable();
    void LevelsReached(int before);
    // ---- at the water (Progression.cpp) ------------------------------------------------------
    void Session(double end);
    void FishUntil(double end);
    bool TackleReady() const;
    void Cast(CatchRules& rules, const FloatRig& rig);
    void Land(CatchRules& rules, const FloatRig& rig, float reelLeft, float rodLeft);
    void LandFish(CatchRules& rules, const FloatRig& rig);
    void LandFind(const CatchRules& rules);
    void Lose(FightEnd end);
    void AdvanceEpic(EpicTaskEnum first, EpicTaskEnum second = EpicTaskEnum::None,
                     EpicTaskEnum third = EpicTaskEnum::None);
    void CountDailyTask(FishEnums fish);
    // ---- at home (ProgressionMenu.cpp) -------------------------------------------------------
    void Menu();
    void Market();
    void HandInCollections();
    void Wheel();
    void Shop();
    void BuyKit();
    void StockRig();
    void Repairs();
    void Storage();
    void Travel();
    bool Pay(long long silverWorth);
    long long Reserve() const;
    bool BuyGood(UserInventoryEnums kind, const std::string& id, int amount);
    FloatRig ChooseRig(const std::string& water) const;
    std::vector<FishEnums> TaskFish() const;
    std::string TaskWater() const;

    const ProgressionPlan& plan_;
    ProgressionRun& out_;
    std::mt19937 rng_;
    double t_ = 0;  // seconds of play
    double sessionStart_ = 0;
    int nextRow_ = 0;  // minute of the next timeline row
    bool firstHourTaken_ = false;
    Earnings earned_;
    std::vector<std::pair<double, long long>> spendable_;  // (minute, what he could pay)
    std::vector<std::pair<double, double>> fishIncome_;    // (minute, value of a kept fish)
    bool cageFull_ = false, backpackFull_ = false;
    bool cageWasFull_ = false, backpackWasFull_ = false;
    bool forTasks_ = false;  // fishing a water for the day's tasks, not the best one
    bool taskDone_ = false;  // a task was finished there: back to the best water
    SessionTasks* session_ = nullptr;
};

}  // namespace quillmere::balance
