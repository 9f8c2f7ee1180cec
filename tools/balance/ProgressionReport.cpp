/*
 * Plays the same plan over a run of consecutive seeds, prints what came of it, and measures the
 * results against fixed economy targets. RunProgression collects every run first, because the
 * median seed, the level averages and the quantiles need the whole set. The check functions each
 * reduce the runs to a median and an unlucky-tenth figure and pass the verdict to one shared
 * Checker, which prints it and counts the misses. Prices are the exception: they are judged from
 * the catalog alone, so the seeds do not affect them. The miss count decides the exit code only
 * when checking was asked for.
 */
#include "ProgressionReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numeric>
#include <string>

#include "catalog/CatalogRecords.h"
#include "catalog/StaticCatalog.h"
#include "catalog/TackleGuide.h"

namespace quillmere::balance {

namespace {

// The economy's targets for the first hours.
constexpr double kFishShareMin = 0.6;         // of the first hour's silver
constexpr double kFirstPurchaseMinutes = 10;  // the first line, reel or rod within reach
constexpr double kKitMinutes = 20;            // a new water's tackle within reach after it opens
constexpr int kKitLevelTop = 20;              // ... up to this level
constexpr double kTaskMinutes = 20;           // a daily task finished within a session ...
constexpr int kTaskLevelTop = 10;             // ... begun between levels 1 and this
constexpr double kPriceOrderMin = 0.7;        // rank correlation of price and worth in a water
constexpr double kWheelShareMax = 1.0;        // a spin's mean prize against 15 minutes of fish
// Stands in for an event that did not happen in a run. Infinity sorts behind every real time, so
// enough such runs push the median or the tail past any limit and the target is missed.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Positions in an ascending sort. For waiting times the unlucky end is the high one, 0.9; for
// shares and levels less is worse, so their "unlucky tenth" is read at 0.1 with kLuckyTail.
const double kMedian = 0.5, kLuckyTail = 0.1, kUnluckyTail = 0.9;

// Cuts through the first underscore only: "a_b_c" becomes "b_c", and an id without one, such as
// "None", stays whole.
std::string Short(const std::string& id) {
    const auto at = id.find('_');
    return at == std::string::npos ? id : id.substr(at + 1);
}

void PrintTimeline(const ProgressionRun& r, int minutes) {
    std::printf("\nthe median seed (%u): timeline\n", r.seed);
    std::printf("%5s %3s %8s %5s  %-12s %-10s %-12s %-10s %8s %6s %6s %6s %6s %6s\n", "min", "lv", "silver", "gold",
                "water", "line", "reel", "rod", "earned", "fish", "finds", "tasks", "wheel", "coll.");
    for (const auto& row : r.rows) {
        // Stopping at the first late row relies on the rows being in order of minute.
        if (row.minute > minutes) break;
        const Earnings& e = row.earned;
        std::printf("%5d %3d %8lld %5lld  %-12s %-10s %-12s %-10s %8.0f %5.0f%% %5.0f%% %5.0f%% %5.0f%% %5.0f%%\n",
                    row.minute, row.level, row.silver, row.gold, row.water.c_str(), Short(row.line).c_str(),
                    Short(row.reel).c_str(), Short(row.rod).c_str(), e.Total(), 100 * e.Share(Source::Fish),
                    100 * e.Share(Source::Finds), 100 * e.Share(Source::Tasks), 100 * e.Share(Source::Wheel),
                    100 * e.Share(Source::Collections));
    }
    std::printf("where the silver came from, all %d minutes:", r.rows.empty() ? 0 : r.rows.back().minute);
    // Taken from the last row of the run, not the last one printed, so the totals cover the whole
    // run even when the table stops earlier.
    const Earnings& e = r.rows.empty() ? Earnings{} : r.rows.back().earned;
    for (int s = 0; s < kSources; ++s)
        std::printf(" %s %.0f (%.0f %%)", SourceName(static_cast<Source>(s)), e.by[static_cast<size_t>(s)],
                    100 * e.Share(static_cast<Source>(s)));
    std::printf("\n");
}

// The price of each species of a water against its typical weight and its rarity there: the
// share of bites it gets with any bait, averaged over the casting distances.
struct PriceOrder {
    std::string water;
    int level = 0, species = 0;
    // Rank correlations of price with typical weight alone, and with typical weight divided by
    // share of bites.
    double byWeight = 0, byWorth = 0;
};

// At each casting distance the species in reach split the bites evenly, and a species' share is
// its mean over the distances. One that is alone at 60 distances and has one rival at 60 more gets
// (60 + 30) / 120 = 0.75.
std::vector<PriceOrder> PriceOrders() {
    std::vector<PriceOrder> out;
    for (const auto& l : StaticCatalog::GameCatalog->Locations) {
        const std::vector<FishEnums> fish = TackleGuide::HookableFish(l.ID);
        std::map<FishEnums, double> share;
        int places = 0;
        for (int d = 300; d <= 1500; d += 10) {
            std::vector<FishEnums> here;
            for (FishEnums f : fish)
                if (StaticCatalog::GetMinDistanceFish(f) <= d && d <= StaticCatalog::GetMaxDistanceFish(f))
                    here.push_back(f);
            // Distances where nothing bites are not counted in places, so the shares of a water's
            // species add up to 1 over the distances that do have fish.
            if (here.empty()) continue;
            ++places;
            for (FishEnums f : here) share[f] += 1.0 / static_cast<double>(here.size());
        }
        std::vector<double> price, weight, worth;
        for (FishEnums f : fish) {
            const FishData& r = *StaticCatalog::FindFish(f);
            const double typical = (r.MinWeight + r.MaxWeight) / 2.0;
            const double s = places ? share[f] / places : 0;
            price.push_back(StaticCatalog::GetCostFish(f, static_cast<int>(typical)));
            weight.push_back(typical);
            // Rarity raises worth: a typical weight of 400 with a share of 0.25 counts as 1600. A
            // species no sampled distance reaches has share 0, so a large factor replaces the
            // division and ranks it as extremely rare. Only the order of these numbers matters
            // later.
            worth.push_back(s > 0 ? typical / s : typical * 1e6);
        }
        out.push_back({l.ID, l.RequiredLevel, static_cast<int>(fish.size()), RankCorrelation(price, weight),
                       RankCorrelation(price, worth)});
    }
    return out;
}

// Over all seeds: minutes spent at each level and what fishing brought there a minute.
void PrintLevels(const std::vector<ProgressionRun>& runs) {
    std::vector<double> minutes, fish;
    for (const auto& r : runs)
        for (size_t l = 0; l < r.levelMinutes.size(); ++l) {
            // Runs may end at different levels, so the sums grow to the longest one; resize fills
            // the new levels with 0 and keeps what was already added.
            if (minutes.size() <= l) {
                minutes.resize(l + 1);
                fish.resize(l + 1);
            }
            minutes[l] += r.levelMinutes[l];
            fish[l] += r.levelFish[l];
        }
    std::printf("level:          ");
    // Index 0 is skipped, since levels are printed from 1.
    for (size_t l = 1; l < minutes.size(); ++l) std::printf(" %6zu", l);
    std::printf("\nminutes at it:  ");
    // Divided by all runs, including those that never got to the level, so high levels can show
    // small averages.
    for (size_t l = 1; l < minutes.size(); ++l) std::printf(" %6.1f", minutes[l] / static_cast<double>(runs.size()));
    std::printf("\nfish a minute:  ");
    // Total income over total minutes, which weights each run by its time there: 500 in 10 minutes
    // and 3000 in 30 give 87.5, not the 75 that averaging 50 and 100 would.
    for (size_t l = 1; l < minutes.size(); ++l) std::printf(" %6.0f", minutes[l] > 0 ? fish[l] / minutes[l] : 0);
    std::printf("\n\n");
}

struct Checker {
    bool check = false;
    int missed = 0;
    // The caller decides whether the target held; median and tail are only printed, so they must
    // be in the unit passed along.
    void Target(bool held, const char* what, double median, double tail, const char* unit) {
        std::printf("%s %-66s median %7.1f%s, unlucky tenth %7.1f%s\n", held ? "held  " : "MISSED", what, median, unit,
                    tail, unit);
        if (!held) ++missed;
    }
};

void CheckShares(const std::vector<ProgressionRun>& runs, Checker& c) {
    std::vector<double> fish;
    for (const auto& r : runs) fish.push_back(100 * r.firstHour.Share(Source::Fish));
    const double m = Quantile(fish, kMedian), t = Quantile(fish, kLuckyTail);
    // Both figures must pass. The shares were gathered as percentages, hence the factor of 100 on
    // the limit.
    c.Target(m >= 100 * kFishShareMin && t >= 100 * kFishShareMin,
             "fish bring at least 60 % of the first hour's silver", m, t, " %");
    std::vector<double> first;
    // A negative minute marks a run in which no purchase came within reach.
    for (const auto& r : runs) first.push_back(r.firstPurchaseAffordable < 0 ? kNever : r.firstPurchaseAffordable);
    const double fm = Quantile(first, kMedian), ft = Quantile(first, kUnluckyTail);
    c.Target(fm <= kFirstPurchaseMinutes && ft <= kFirstPurchaseMinutes,
             "the first line, reel or rod is within reach by minute 10", fm, ft, " min");
}

// Delays are pooled by water across the seeds, and each water becomes a target of its own.
void CheckKits(const std::vector<ProgressionRun>& runs, Checker& c) {
    std::map<std::string, std::vector<double>> delays;
    std::map<std::string, int> levels;
    for (const auto& r : runs)
        for (const auto& w : r.waters) {
            if (w.level > kKitLevelTop) continue;
            // A water opened in the run's last 20 minutes has not had its chance.
            const double left = r.rows.empty() ? 0 : r.rows.back().minute - w.openedMinute;
            // Only waters still out of reach are dropped for lack of time. In a 120-minute run,
            // one opened at 110 and never afforded is left out, one opened at 90 counts as never,
            // and one opened at 110 and afforded at 115 counts with its delay.
            if (w.affordableMinute < 0 && left < kKitMinutes) continue;
            delays[w.water].push_back(w.affordableMinute < 0 ? kNever : w.Delay());
            levels[w.water] = w.level;
        }
    // The map runs by water name; pairs of level and name put the report in order of level, with
    // the name settling ties.
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [water, d] : delays) order.emplace_back(levels[water], water);
    std::sort(order.begin(), order.end());
    for (const auto& [level, water] : order) {
        const auto& d = delays[water];
        const double m = Quantile(d, kMedian), t = Quantile(d, kUnluckyTail);
        const std::string what = water + " (level " + std::to_string(level) + ", " + std::to_string(d.size()) +
                                 " seeds): its tackle within 20 minutes of opening";
        c.Target(m <= kKitMinutes && t <= kKitMinutes, what.c_str(), m, t, " min");
    }
}

void CheckTasks(const std::vector<ProgressionRun>& runs, Checker& c) {
    std::vector<double> first;
    for (const auto& r : runs)
        for (const auto& s : r.sessions)
            if (s.startLevel <= kTaskLevelTop && s.tasks > 0)
                first.push_back(s.firstMinute < 0 ? kNever : s.firstMinute);
    const double m = Quantile(first, kMedian), t = Quantile(first, kUnluckyTail);
    const std::string what =
        "a daily task done in a 20-minute session at levels 1-10 (" + std::to_string(first.size()) + " sessions)";
    c.Target(m <= kTaskMinutes && t <= kTaskMinutes, what.c_str(), m, t, " min");
}

// Each run is represented by its worst spin, so one overgenerous wheel is not averaged away by
// modest ones. Runs without a spin add nothing.
void CheckWheel(const std::vector<ProgressionRun>& runs, Checker& c) {
    std::vector<double> worst, largest;
    for (const auto& r : runs) {
        double w = 0, l = 0;
        for (const auto& s : r.spins) {
            // With no fish income there is nothing to divide by, so the spin is passed over.
            if (s.fishPer15Minutes <= 0) continue;
            w = std::max(w, s.expected / s.fishPer15Minutes);
            l = std::max(l, s.largest / s.fishPer15Minutes);
        }
        if (!r.spins.empty()) {
            worst.push_back(w);
            largest.push_back(l);
        }
    }
    const double m = Quantile(worst, kMedian), t = Quantile(worst, kUnluckyTail);
    c.Target(m <= kWheelShareMax && t <= kWheelShareMax,
             "a wheel spin's mean prize is at most 15 minutes of fishing (ratio)", m, t, "x");
    // For information only: a single large prize does not count as a miss, the mean prize does.
    std::printf("       (its largest coin prize against 15 minutes of fishing: median %.1fx, unlucky tenth %.1fx)\n",
                Quantile(largest, kMedian), Quantile(largest, kUnluckyTail));
}

void CheckPrices(Checker& c) {
    double worst = 1;
    std::string where;
    for (const auto& p : PriceOrders()) {
        // With few species a rank correlation moves in coarse steps: three untied species allow
        // only 1, 0.5, -0.5 and -1. Four allow steps of 0.2, so such a water needs 0.8 to clear
        // the 0.7 limit.
        if (p.species < 4) continue;
        if (p.byWorth < worst) {
            worst = p.byWorth;
            where = p.water;
        }
        if (p.byWorth < kPriceOrderMin)
            std::printf("       %-12s lv %2d: price against weight %.2f, against weight and rarity %.2f\n",
                        p.water.c_str(), p.level, p.byWeight, p.byWorth);
    }
    const std::string what = "a catch's price follows weight and rarity in every water (worst " + where + ")";
    // There is one figure, not one per seed, so the worst water fills both the median and the tail
    // column.
    c.Target(worst >= kPriceOrderMin, what.c_str(), worst, worst, "");
}

}  // namespace

// Takes the nearest actual value instead of interpolating, which also keeps infinity usable. For
// ten values, 0.9 gives 0.9 * 9 + 0.5 = 8.6, so index 8, the ninth smallest. An empty list gives
// 0. The list is taken by value because it gets sorted.
double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t i = std::min(values.size() - 1, static_cast<size_t>(q * static_cast<double>(values.size() - 1) + 0.5));
    return values[i];
}

// Spearman's correlation: the ordinary correlation computed on ranks, so only order counts and not
// the size of the gaps. Entries are paired by index, and anything beyond the shorter list is
// ignored.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
    const size_t n = std::min(a.size(), b.size());
    if (n < 2) return 0;
    auto ranks = [n](const std::vector<double>& v) {
        std::vector<size_t> idx(n);
        std::iota(idx.begin(), idx.end(), 0);
        // Sorts positions rather than values, so each rank can be written back to the entry it
        // belongs to.
        std::sort(idx.begin(), idx.end(), [&](size_t x, size_t y) { return v[x] < v[y]; });
        std::vector<double> r(n);
        for (size_t i = 0; i < n;) {
            size_t j = i;
            while (j + 1 < n && v[idx[j + 1]] == v[idx[i]]) ++j;
            // Equal values share the mean of the ranks they span: in 10, 20, 20, 30 the twenties
            // sit at positions 1 and 2 and both get (1 + 2) / 2 + 1 = 2.5.
            for (size_t k = i; k <= j; ++k) r[idx[k]] = (static_cast<double>(i + j) / 2.0) + 1;
            i = j + 1;
        }
        return r;
    };
    const auto ra = ranks(a), rb = ranks(b);
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / static_cast<double>(n);
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / static_cast<double>(n);
    double num = 0, da = 0, db = 0;
    for (size_t i = 0; i < n; ++i) {
        num += (ra[i] - ma) * (rb[i] - mb);
        da += (ra[i] - ma) * (ra[i] - ma);
        db += (rb[i] - mb) * (rb[i] - mb);
    }
    // If all values in either list are equal, its spread is 0 and the correlation is undefined; 0
    // is returned instead of dividing by it.
    return da > 0 && db > 0 ? num / std::sqrt(da * db) : 0;
}

int RunProgression(const ProgressionOptions& o) {
    std::vector<ProgressionRun> runs;
    runs.reserve(static_cast<size_t>(o.seeds));
    for (int i = 0; i < o.seeds; ++i) {
        ProgressionPlan plan = o.plan;
        // Starting from seed 100, three runs use 100, 101 and 102, so any one can be replayed
        // alone by its printed seed.
        plan.seed = o.plan.seed + static_cast<unsigned>(i);
        runs.push_back(PlayProgression(plan));
    }
    std::printf(
        "progression: %d seeds from %u, %d minutes each in sessions of %d, strike %.2f, careful hand "
        "(let go %.2f, take up %.2f, after %.2f s)\n",
        o.seeds, o.plan.seed, o.plan.minutes, o.plan.sessionMinutes, o.plan.strike, o.plan.hand.letGo,
        o.plan.hand.takeUp, o.plan.hand.reaction);
    // The median seed by what it earned in all.
    std::vector<size_t> byEarned(runs.size());
    std::iota(byEarned.begin(), byEarned.end(), 0);
    auto earned = [&](size_t i) { return runs[i].rows.empty() ? 0.0 : runs[i].rows.back().earned.Total(); };
    std::sort(byEarned.begin(), byEarned.end(), [&](size_t a, size_t b) { return earned(a) < earned(b); });
    // With an even number of runs this picks the upper of the two middle ones: the third of four.
    if (!runs.empty()) PrintTimeline(runs[byEarned[byEarned.size() / 2]], o.timelineMinutes);
    std::vector<double> levels;
    for (const auto& r : runs) levels.push_back(r.rows.empty() ? 1 : r.rows.back().level);
    std::printf("level at the end: median %.0f, unlucky tenth %.0f\n", Quantile(levels, kMedian),
                Quantile(levels, kLuckyTail));
    PrintLevels(runs);
    Checker c;
    c.check = o.check;
    CheckShares(runs, c);
    CheckKits(runs, c);
    CheckTasks(runs, c);
    CheckWheel(runs, c);
    CheckPrices(c);
    // The targets have been printed either way; without the check option a miss does not turn into
    // a failing exit code.
    if (!o.check) return 0;
    if (c.missed) std::printf("%d economy targets missed\n", c.missed);
    else std::printf("every economy target met\n");
    return c.missed ? 1 : 0;
}

}  // namespace quillmere::balance
