#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "catalog/EnumNames.h"
#include "engine/platform/Platform.h"

namespace quillmere::balance {

namespace {

// The fight targets. From the second water on holding is never a free win but no lottery
// either; the first water stays a forgiving lesson; a careful hand lands nearly everything and
// every species; the bars tell the items apart; fights last long enough to be played.
constexpr double kFirstWaterHolderLossMax = 10, kHolderLossMin = 15, kHolderLossMax = 40;
constexpr double kCarefulLandedMin = 90, kSpeciesLandedMin = 50, kBarsApartMin = 20;
constexpr float kMedianMin = 6, kMedianMax = 40;
constexpr int kSpeciesSample = 20;  // a species hooked fewer times is not judged
// The bars differ only for a catch heavier than two thirds of the weakest item, so the share
// of fights apart is the share of catches above that mark. With the store set's weakest item at
// 0.7-0.8 of the water's heaviest fish (--weak-reel 0.75 tries it at every water) that mark is
// about half the heaviest fish, and only 8 of the 33 waters from the second on catch a fifth of
// their fish above it: most waters are stocked with one or two species far heavier than the
// rest. A weaker reel (0.5) brings 24 waters to a fifth, but then the careful hand lands under
// 90 % at 14 of them. A fifth of the fights apart everywhere needs the waters restocked so that
// a fifth of their catches weigh over about half their heaviest fish; until then the ctest
// waives the target while printing the figure (Location_1 reaches it with its stock as it is).

// The what-ifs in force, printed above and below the table so that it is never taken for a
// table of the game's own rules.
void PrintWhatIfs(const RunSetup& run) {
    if (run.floorSpeed != StrainBars::MinSpeedMoveBar)
        std::printf("WHAT-IF, not the game's rules: the slowest bar rise speed is %.3g a second (the game's is %.3g)\n",
                    run.floorSpeed, StrainBars::MinSpeedMoveBar);
    if (run.weakReel > 0)
        std::printf("WHAT-IF, not the game's stock: every store set's reel holds %.2f of its water's heaviest fish\n",
                    run.weakReel);
    if (run.judgeLandable)
        std::printf(
            "WHAT-IF, not the game's target: the holder is judged only on fights a held reel can land at the "
            "floor speed (held for under %.1f s)\n",
            0.99 / run.floorSpeed);
}

void PrintHeader() {
    std::printf("%-12s %3s %-9s %6s %7s %6s %6s %6s %6s %7s %7s %6s %7s %8s %7s\n", "location", "lv", "hand", "hooked",
                "landed", "torn", "reel", "rod", "escap.", "median", "p90", "apart", "fish/h", "coins/h", "exp/h");
}

void PrintRow(const std::string& loc, int level, Policy p, const WaterTotals& w) {
    const double hours = w.seconds / 3600.0;
    std::printf("%-12s %3d %-9s %6d %6.1f%% %6.1f %6.1f %6.1f %6.1f %6.1fs %6.1fs %5.0f%% %7.1f %8.0f %7.0f\n",
                loc.c_str(), level, PolicyName(p), w.hooked, w.LandedPer100(), w.LossPer100(FightEnd::FlineTorn),
                w.LossPer100(FightEnd::ReelBroken), w.LossPer100(FightEnd::RodBroken), w.LossPer100(FightEnd::FishLost),
                w.FightQuantile(0.5), w.FightQuantile(0.9), w.hooked ? 100.0 * w.barsApart / w.hooked : 0,
                w.fish / hours, w.coins / hours, w.exp / hours);
}

// The holder's share over the fights a held reel could land at the floor speed.
void PrintLandableRow(const std::string& loc, int level, const WaterTotals& w) {
    const int longer = w.hooked - w.landableHooked, apartLonger = w.barsApart - w.landableApart;
    std::printf(
        "%-12s %3d %-9s %6d %6.1f%%  (of the %d fights a held reel can land, bars apart in %.0f %%; "
        "%d too long, apart in %.0f %%)\n",
        loc.c_str(), level, "holder*", w.landableHooked, w.LandableLandedPer100(), w.landableHooked,
        w.landableHooked ? 100.0 * w.landableApart / w.landableHooked : 0, longer,
        longer ? 100.0 * apartLonger / longer : 0);
}

struct Checker {
    std::vector<std::string> waived;
    bool judgeLandable = false;
    int missed = 0, waivedMisses = 0;
    const char* target = "";  // the target being tested, as --waive names it
    void Fail(const std::string& loc, const char* what, double value) {
        const bool waive = std::find(waived.begin(), waived.end(), target) != waived.end();
        std::printf("%s %-12s %s (%.1f)\n", waive ? "WAIVED" : "MISSED", loc.c_str(), what, value);
        ++(waive ? waivedMisses : missed);
    }
    void Holder(const std::string& loc, bool first, const WaterTotals& w) {
        target = "holder";
        if (judgeLandable && w.landableHooked == 0) {
            std::printf("UNJUDGED %-12s no fight a held reel can land at the floor speed\n", loc.c_str());
            return;
        }
        const double loss = 100 - (judgeLandable ? w.LandableLandedPer100() : w.LandedPer100());
        const std::string over = judgeLandable ? " of the fights a held reel can land" : "";
        if (first && loss > kFirstWaterHolderLossMax)
            Fail(loc, ("the holder loses more than 10 %" + over + " at the first water").c_str(), loss);
        if (!first && (loss < kHolderLossMin || loss > kHolderLossMax))
            Fail(loc, ("the holder's losses" + over + " are outside 15..40 %").c_str(), loss);
    }
    void Careful(const std::string& loc, bool first, const WaterTotals& w) {
        target = "careful";
        if (w.LandedPer100() < kCarefulLandedMin) Fail(loc, "the careful hand lands under 90 %", w.LandedPer100());
        target = "species";
        for (const auto& [fish, n] : w.species)
            if (n.hooked >= kSpeciesSample && 100.0 * n.landed / n.hooked < kSpeciesLandedMin)
                Fail(loc + " " + std::string(EnumName(fish)), "is all but unlandable for the careful hand",
                     100.0 * n.landed / n.hooked);
        target = "apart";
        const double apart = w.hooked ? 100.0 * w.barsApart / w.hooked : 0;
        if (!first && apart < kBarsApartMin) Fail(loc, "the bars rise apart in under a fifth of the fights", apart);
        target = "median";
        const float median = w.FightQuantile(0.5);
        if (median < kMedianMin || median > kMedianMax)
            Fail(loc, "the careful hand's median fight is outside 6..40 s", median);
    }
};

}  // namespace

int RunAll(const RunSetup& run, const std::vector<std::string>& locations, const std::vector<int>& levels,
           const std::vector<StoreKit>& kits, const Tackle& t) {
    if (run.store) {
        std::printf(
            "store tackle at each water's level; %d %s per water and hand, strike %.2f, cast x %.2f, "
            "let go at %.2f (careful %.2f, take up %.2f) after %.2f s, seed %u\n",
            run.fights > 0 ? run.fights : run.casts, run.fights > 0 ? "hooked fights" : "casts", run.strike, run.castX,
            run.hand.greed, run.hand.letGo, run.hand.takeUp, run.hand.reaction, run.seed);
        PrintWhatIfs(run);
        for (size_t i = 0; i < locations.size(); ++i)
            std::printf("  %-12s lv %2d: %s %s %s holds %d g, heaviest fish %d g, %zu species\n", locations[i].c_str(),
                        levels[i], kits[i].line.c_str(), kits[i].reel.c_str(), kits[i].rod.c_str(),
                        std::min({kits[i].lineLimit, kits[i].reelLimit, kits[i].rodLimit}), kits[i].heaviest,
                        kits[i].biteable.size());
    } else {
        std::printf(
            "tackle: %s %s %s %s %s %s; %d casts per location, strike %.2f, let go at %.2f after %.2f s, "
            "seed %u\n",
            t.bait.c_str(), t.hook.c_str(), t.flt.c_str(), t.line.c_str(), t.reel.c_str(), t.rod.c_str(), run.casts,
            run.strike, run.hand.greed, run.hand.reaction, run.seed);
        PrintWhatIfs(run);
    }
    PrintHeader();
    Checker check;
    check.waived = run.waived;
    check.judgeLandable = run.judgeLandable;
    for (size_t i = 0; i < locations.size(); ++i) {
        for (Policy p : run.policies) {
            // Every hand meets the same casts, bites and catches at a water.
            Platform::SetRandom(std::make_shared<Random>(run.seed + static_cast<unsigned>(i) * 7919u));
            std::mt19937 rng(run.seed * 31u + static_cast<unsigned>(i));
            WaterPlan plan;
            plan.location = locations[i];
            plan.hand = run.hand;
            plan.hand.policy = p;
            plan.strike = run.strike;
            plan.castX = run.castX;
            plan.floorSpeed = run.floorSpeed;
            plan.casts = run.casts;
            plan.fights = run.fights;
            if (run.store) plan.kit = &kits[i];
            else plan.tackle = &t;
            WaterTotals w = PlayWater(plan, rng);
            PrintRow(locations[i], levels[i], p, w);
            if (run.judgeLandable && p == Policy::Holder) PrintLandableRow(locations[i], levels[i], w);
            if (!run.check) continue;
            const bool first = levels[i] <= 1;
            if (p == Policy::Holder) check.Holder(locations[i], first, w);
            if (p == Policy::Careful) check.Careful(locations[i], first, w);
        }
    }
    PrintWhatIfs(run);
    if (!run.check) return 0;
    if (check.waivedMisses) std::printf("%d misses of waived targets\n", check.waivedMisses);
    if (check.missed) std::printf("%d targets missed\n", check.missed);
    else std::printf("every target held met at every water\n");
    return check.missed ? 1 : 0;
}

}  // namespace quillmere::balance
