/*
 * Picks the store tackle for a water and simulates a long run of float casts there, summing time,
 * outcomes and earnings into one WaterTotals. ChooseStoreKit works from the catalog passed to it,
 * whereas PlayWater and Tally look records up through StaticCatalog, so a catalog must be
 * installed before play. Each cast runs from a random distance through the species in reach, the
 * bites and the strike to a fight, whose result Tally books. The CatchRules object carries the
 * current catch from the bite to the tally.
 */
#include "Water.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "fishing/CatchRules.h"

namespace quillmere::balance {

namespace {
// Gold counted at the exchange's rough worth in silver when comparing prices.
constexpr long long kGoldInSilver = 1000;

long long Price(const Merch& m) {
    return m.CurrencyTypePrice == CurrencyType::GoldCoins ? m.Cost * kGoldInSilver : m.Cost;
}

// Tracks two candidates in one pass: the cheapest item that holds the load and the strongest one
// on sale. The strongest is the fallback when nothing holds the load, and null comes back only
// when nothing is on sale at this level. For a load of 900, items holding 800 at 10, 1000 at 50
// and 2000 at 40 silver give the 2000 one. Ties keep the earlier record.
template <typename Items>
const typename Items::value_type* Cheapest(const Items& items, int level, int load) {
    const typename Items::value_type *best = nullptr, *strongest = nullptr;
    for (const auto& i : items) {
        if (!i.ShowInShop || i.RequiredLevel > level) continue;
        if (!strongest || i.MaxWeightFish > strongest->MaxWeightFish) strongest = &i;
        if (i.MaxWeightFish >= load && (!best || Price(i) < Price(*best))) best = &i;
    }
    return best ? best : strongest;
}

// A bait counts only if a float on sale requires exactly its weight. Levels are not looked at
// here, unlike for wobblers and tackle.
bool TakesABait(const Catalog& cat, FishEnums f) {
    for (const auto& b : cat.Baits) {
        if (!b.ShowInShop || std::find(b.PossibleFish.begin(), b.PossibleFish.end(), f) == b.PossibleFish.end())
            continue;
        for (const auto& fl : cat.Floats)
            if (fl.ShowInShop && fl.RequiredBaitWeight == b.BaitWeight) return true;
    }
    return false;
}
}  // namespace

StoreKit ChooseStoreKit(const Catalog& cat, const LocationData& water) {
    StoreKit kit;
    const int level = water.RequiredLevel;
    for (FishEnums f : water.FishInLocation) {
        auto rec =
            std::find_if(cat.Fishes.begin(), cat.Fishes.end(), [&](const FishData& d) { return d.FishEnum == f; });
        if (rec == cat.Fishes.end() || rec->MonsterFish) continue;
        // The weight ranges must overlap by more than an endpoint: a wobbler for 500 to 2000 suits
        // a species of 1500 to 4000, but not one starting at 2000.
        bool wobbler = rec->PredatoryFish && std::any_of(cat.Wobblers.begin(), cat.Wobblers.end(), [&](const auto& w) {
                           return w.ShowInShop && w.RequiredLevel <= level && rec->MinWeight < w.MaxWeightFish &&
                                  w.MinWeightFish < rec->MaxWeight;
                       });
        if (!wobbler && !TakesABait(cat, f)) continue;
        if (std::find(kit.biteable.begin(), kit.biteable.end(), f) == kit.biteable.end()) kit.biteable.push_back(f);
        kit.heaviest = std::max(kit.heaviest, rec->MaxWeight);
    }
    // With nothing on sale the id stays empty and the limit 0.
    if (auto* l = Cheapest(cat.FLines, level, kit.heaviest)) kit.line = l->ID, kit.lineLimit = l->MaxWeightFish;
    if (auto* r = Cheapest(cat.Reels, level, kit.heaviest)) kit.reel = r->ID, kit.reelLimit = r->MaxWeightFish;
    if (auto* r = Cheapest(cat.Rods, level, kit.heaviest)) kit.rod = r->ID, kit.rodLimit = r->MaxWeightFish;
    return kit;
}

float WaterTotals::FightQuantile(double q) const {
    if (fightSeconds.empty()) return 0;
    std::vector<float> s = fightSeconds;
    // Rounds to the nearest rank: four fights at q 0.5 give 0.5 * 3 + 0.5 = 2, the third shortest.
    // The empty check above keeps size() - 1 from wrapping.
    const size_t i = std::min(s.size() - 1, static_cast<size_t>(q * (s.size() - 1) + 0.5));
    std::nth_element(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(i), s.end());
    return s[i];
}

namespace {
// Records a fight's outcome and what a landing earned.
void Tally(const CatchRules& rules, const FightResult& f, WaterTotals& out) {
    const bool find = rules.CurrentTypeCatch == CatchTypeEnums::Finds;
    ++out.hooked;
    out.fightSeconds.push_back(f.seconds);
    if (f.barsApart) ++out.barsApart;
    if (f.landableHeld) {
        ++out.landableHooked;
        if (f.outcome == FightEnd::Landed) ++out.landableLanded;
        if (f.barsApart) ++out.landableApart;
    }
    out.seconds += f.seconds + 3.0;  // plus the hook-up panels
    ++out.losses[static_cast<int>(f.outcome)];
    // A monster still gets a map entry, but its hooked count stays 0, so it never reaches the
    // sample size the species target asks for.
    SpeciesTally* sp = find ? nullptr : &out.species[rules.IDFishCatch];
    if (sp && !rules.FishMonster) ++sp->hooked;
    if (f.outcome != FightEnd::Landed) return;
    out.seconds += 4;  // the catch window
    // A find earns coins but no experience and is kept out of the fish count; LandedPer100 adds
    // the two together.
    if (find) {
        ++out.finds;
        out.coins += StaticCatalog::GetCostFind(rules.IDFindCatch);
        return;
    }
    if (!rules.FishMonster) ++sp->landed;
    ++out.fish;
    if (rules.FishMonster) ++out.monsters;
    out.coins += StaticCatalog::GetCostFish(rules.IDFishCatch, rules.WeightCatch);
    out.exp += StaticCatalog::GetEXPFish(rules.IDFishCatch, rules.WeightCatch);
}
}  // namespace

// Either plan.tackle or plan.kit must be set; tackle wins if both are.
WaterTotals PlayWater(const WaterPlan& plan, std::mt19937& rng) {
    WaterTotals out;
    CatchRules rules;
    rules.BuildPools(plan.location);
    const Tackle* t = plan.tackle;
    const StoreKit* kit = plan.kit;
    const int hookMin = t ? StaticCatalog::GetHookMinWeight(t->hook) : 0;
    const int hookMax = t ? StaticCatalog::GetHookMaxWeight(t->hook) : INT_MAX;
    FightSetup setup;
    setup.castX = plan.castX;
    setup.floorSpeed = plan.floorSpeed;
    setup.lineLimit = t ? StaticCatalog::GetFLineMaxWeight(t->line) : kit->lineLimit;
    setup.reelLimit = t ? StaticCatalog::GetReelMaxWeight(t->reel) : kit->reelLimit;
    setup.rodLimit = t ? StaticCatalog::GetRodMaxWeight(t->rod) : kit->rodLimit;
    // Fixed time of one attempt: cast timers 1.2 s, flight 0.9 s, settling 0.9 s, panels and the
    // return to ready about 2 s.
    const double overhead = 5.0;
    // The cap of 50 casts per wanted fight ends the run at a water where little or nothing bites:
    // 3000 fights allow 150000 casts.
    const int maxCasts = plan.fights > 0 ? plan.fights * 50 : plan.casts;
    auto& random = Platform::GetRandom();
    while (out.casts < maxCasts && (plan.fights <= 0 || out.hooked < plan.fights)) {
        ++out.casts;
        out.seconds += overhead;
        const int distance = random.RangeInt(300, 1501);
        if (t) {
            rules.SetPossibleFishFloat(distance, t->bait, t->hook);
        } else {
            // A buyer with a bait and hook to suit every species the store can reach.
            rules.PossibleFish.clear();
            for (FishEnums f : rules.GetFishInCastingZone(distance))
                if (std::find(kit->biteable.begin(), kit->biteable.end(), f) != kit->biteable.end())
                    rules.PossibleFish.push_back(f);
        }
        if (rules.PossibleFish.empty()) {
            ++out.empty;
            out.seconds += 13;  // the "nothing bites" hint
            continue;
        }
        // A missed bite is followed by another on the same cast, with a new catch and wait but no
        // new overhead. The strike chance must be above 0 or the loop cannot end.
        for (;;) {
            rules.SetCatch(FishingGameType::Float, {}, hookMin, hookMax);
            rules.SetFloatWaitingTime(true, false, false);
            out.seconds += rules.WaitingFishTime + 1.5;
            ++out.bites;
            if (random.Value() < plan.strike) break;
            ++out.missed;
        }
        setup.find = rules.CurrentTypeCatch == CatchTypeEnums::Finds;
        setup.weight = rules.WeightCatch;
        setup.power = setup.find ? 0.f : StaticCatalog::GetPowerFish(rules.IDFishCatch);
        setup.distance = distance;
        Tally(rules, PlayFight(setup, plan.hand, rng), out);
    }
    return out;
}

}  // namespace quillmere::balance
