// quillmere-balance: plays many float casts per location with a given tackle, using the game's
// own bite, catch, wait and fight rules, and prints catch rates, fish per hour, coins and
// experience per hour and what the losses were.
//
//   quillmere-balance [--casts N] [--seed S] [--locations Location_0,Location_1]
//                     [--bait ID --hook ID --float ID --line ID --reel ID --rod ID]
//                     [--strike P] [--greed G] [--reaction R] [--content DIR]
//
// --help lists the options with their ranges; a value out of range or an id the catalog does
// not know is refused before anything is played.
//
// The model angler casts to a random distance, strikes a bite with probability P (default
// 0.8; a miss means a fresh full wait), and in the fight holds the reel until a strain bar
// reaches G (default 0.9), lets go R seconds later (default 0.2: a hand is not instant) and
// waits until every bar has fallen below 0.3. Without a biting species at
// the distance the angler waits for the "nothing bites" hint (13 s) and casts again.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "fishing/CatchRules.h"
#include "state/DefaultAndSetGame.h"

using namespace quillmere;

namespace {

struct Tackle {
    std::string bait, hook, flt, line, reel, rod;
};

struct Totals {
    int casts = 0, empty = 0, bites = 0, missed = 0, fish = 0, finds = 0, monsters = 0;
    double seconds = 0;
    long long coins = 0, exp = 0;
    std::map<std::string, int> losses;
};

// Scene geometry of the fight: the far and near lines, the pull-out point.
constexpr float kMinY = -2.4f, kMaxY = -0.3f;
const Vec2 kPullOut{3.4f, -4.1f};

enum class Outcome { Landed, FlineTorn, ReelBroken, RodBroken, FishLost };

// One fight with the exact per-frame rules at 50 frames a second; returns its length in `secs`.
float gGreed = 0.9f;     // the bar at which the angler decides to let go
float gReaction = 0.2f;  // seconds between deciding and letting go

Outcome Fight(int weight, bool find, float power, int distance, const Tackle& t, float& secs) {
    const float dt = 0.02f;
    const float upLine = CatchRules::RiseSpeed(weight, StaticCatalog::GetFLineMaxWeight(t.line));
    const float upReel = CatchRules::RiseSpeed(weight, StaticCatalog::GetReelMaxWeight(t.reel));
    const float upRod = CatchRules::RiseSpeed(weight, StaticCatalog::GetRodMaxWeight(t.rod));
    float line = 0, reel = 0, rod = 0, condReel = 1, condRod = 1;
    float fishLostTime = Platform::GetRandom().RangeFloat(5, 15), lostClock = 0;
    float frac = (distance - 300) / 1200.f;
    Vec2 start{-2.65f, kMinY + (kMaxY - kMinY) * frac}, pos = start;
    float fishPower = power, deltaPower = 1;
    bool press = false;
    float late = 0;  // how long the angler has been meaning to let go
    secs = 0;
    for (int step = 0; step < 50 * 600; ++step) {
        secs += dt;
        float top = std::max({line, reel, rod});
        late = press && top >= gGreed ? late + dt : 0;
        if (press && late >= gReaction) press = false;
        else if (!press && top < 0.3f) {
            press = true;
            lostClock = 0;
        }
        // The rig.
        float d = Clamp01((pos.y - kMinY) / (kMaxY - kMinY));
        float minS, maxS;
        Vec2 target;
        if (press) {
            minS = 0.1f * 1.2f;
            maxS = 0.425f * 1.2f;
            target = kPullOut;
            if (!find) {
                fishPower = std::clamp(fishPower - dt, 0.f, power);
                deltaPower = power > 0 ? fishPower / power : 0;
            }
        } else {
            float k = find ? 0.f : 0.9f + 3.3f * deltaPower;
            minS = 0.1f * k;
            maxS = 0.425f * k;
            target = start;
        }
        float speed = maxS + (minS - maxS) * d;
        Vec2 to = target - pos;
        float len = to.Length();
        if (len > 0) pos = speed * dt >= len ? target : pos + to * (speed * dt / len);
        if (Vec2::Distance(pos, kPullOut) <= 0.001f) return Outcome::Landed;
        // The bars, in the game's order.
        if (press) {
            line = Clamp01(line + upLine * dt);
            reel = Clamp01(reel + upReel * dt);
            rod = Clamp01(rod + upRod * dt);
            if (line > 0.99f) return Outcome::FlineTorn;
            if (reel > 0.99f && (condReel = Clamp01(condReel - 0.6f * dt)) < 0.01f) return Outcome::ReelBroken;
            if (rod > 0.99f && (condRod = Clamp01(condRod - 0.6f * dt)) < 0.01f) return Outcome::RodBroken;
        } else {
            line = Clamp01(line - 1.05f * dt);
            reel = Clamp01(reel - 1.05f * dt);
            rod = Clamp01(rod - 1.05f * dt);
            if (rod == 0 && (lostClock += dt) > fishLostTime) return Outcome::FishLost;
        }
    }
    return Outcome::FishLost;
}

void PlayLocation(const std::string& loc, const Tackle& t, int casts, float strike, Totals& out) {
    CatchRules rules;
    rules.BuildPools(loc);
    const int hookMin = StaticCatalog::GetHookMinWeight(t.hook), hookMax = StaticCatalog::GetHookMaxWeight(t.hook);
    // Fixed time of one attempt: cast timers 1.2 s, flight 0.9 s, settling 0.9 s, panels and the
    // return to ready about 2 s.
    const double overhead = 5.0;
    for (int c = 0; c < casts; ++c) {
        ++out.casts;
        out.seconds += overhead;
        int distance = Platform::GetRandom().RangeInt(300, 1501);
        rules.SetPossibleFishFloat(distance, t.bait, t.hook);
        if (rules.PossibleFish.empty()) {
            ++out.empty;
            out.seconds += 13;
            continue;
        }
        // Waits until a bite is struck.
        for (;;) {
            rules.SetCatch(FishingGameType::Float, {}, hookMin, hookMax);
            rules.SetFloatWaitingTime(true, false, false);
            out.seconds += rules.WaitingFishTime + 1.5;
            ++out.bites;
            if (Platform::GetRandom().Value() < strike) break;
            ++out.missed;
        }
        const bool find = rules.CurrentTypeCatch == CatchTypeEnums::Finds;
        float power = find ? 0.f : StaticCatalog::GetPowerFish(rules.IDFishCatch);
        float secs = 0;
        Outcome o = Fight(rules.WeightCatch, find, power, distance, t, secs);
        out.seconds += secs + 3.0;  // plus the hook-up panels
        switch (o) {
            case Outcome::Landed:
                if (find) {
                    ++out.finds;
                    out.coins += StaticCatalog::GetCostFind(rules.IDFindCatch);
                } else {
                    ++out.fish;
                    if (rules.FishMonster) ++out.monsters;
                    out.coins += StaticCatalog::GetCostFish(rules.IDFishCatch, rules.WeightCatch);
                    out.exp += StaticCatalog::GetEXPFish(rules.IDFishCatch, rules.WeightCatch);
                }
                out.seconds += 4;  // the catch window
                break;
            case Outcome::FlineTorn: ++out.losses["line torn"]; break;
            case Outcome::ReelBroken: ++out.losses["reel broken"]; break;
            case Outcome::RodBroken: ++out.losses["rod broken"]; break;
            case Outcome::FishLost: ++out.losses["escaped"]; break;
        }
    }
}

// A record id given on the command line must name a record of its kind.
template <typename Records>
bool Known(const Records& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.ID == id; });
}

// The ids the options name, checked against the catalog; an unknown one would silently play
// with the fallback record instead.
bool CheckIds(const Catalog& cat, const std::vector<std::string>& locations, const Tackle& t) {
    bool ok = true;
    auto check = [&](bool known, const char* kind, const std::string& id) {
        if (known) return;
        std::fprintf(stderr, "quillmere-balance: the catalog has no %s \"%s\"\n", kind, id.c_str());
        ok = false;
    };
    for (const auto& loc : locations) check(Known(cat.Locations, loc), "location", loc);
    check(Known(cat.Baits, t.bait), "bait", t.bait);
    check(Known(cat.Hooks, t.hook), "hook", t.hook);
    check(Known(cat.Floats, t.flt), "float", t.flt);
    check(Known(cat.FLines, t.line), "line", t.line);
    check(Known(cat.Reels, t.reel), "reel", t.reel);
    check(Known(cat.Rods, t.rod), "rod", t.rod);
    return ok;
}

std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// A number that must lie above `low` (not at it) and at most `high`.
CLI::Validator AboveUpTo(double low, double high) {
    const std::string range = "(" + Number(low) + " .. " + Number(high) + "]";
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            double v = 0;
            if (!CLI::detail::lexical_cast(text, v)) return "not a number: " + text;
            if (!(v > low && v <= high)) return "must be above " + Number(low) + " and at most " + Number(high);
            return {};
        },
        range);
}

}  // namespace

int main(int argc, char** argv) {
    int casts = 2000;
    unsigned seed = 7;
    float strike = 0.8f;
    std::vector<std::string> locations{"Location_0", "Location_1", "Location_2"};
    std::filesystem::path content = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content";
    Tackle t;
    CLI::App cli{"Plays many float casts per location with the game's own rules and prints catch rates.",
                 "quillmere-balance"};
    cli.add_option("--casts", casts, "Casts per location")->check(CLI::Range(1, 10000000))->capture_default_str();
    cli.add_option("--seed", seed, "Seed of the random source")->capture_default_str();
    cli.add_option("--locations", locations, "Locations to fish at, comma separated")
        ->delimiter(',')
        ->capture_default_str();
    cli.add_option("--bait", t.bait, "Bait id (default: the first bait of the catalog)");
    cli.add_option("--hook", t.hook, "Hook id (default: the first hook)");
    cli.add_option("--float", t.flt, "Float id (default: the first float)");
    cli.add_option("--line", t.line, "Line id (default: the first line)");
    cli.add_option("--reel", t.reel, "Reel id (default: the first reel)");
    cli.add_option("--rod", t.rod, "Rod id (default: the first rod)");
    cli.add_option("--strike", strike, "Chance that the angler strikes a bite in time")
        ->check(AboveUpTo(0, 1))
        ->capture_default_str();
    cli.add_option("--greed", gGreed, "Strain bar at which the angler decides to let go of the reel")
        ->check(CLI::Range(0.1, 1.0))
        ->capture_default_str();
    cli.add_option("--reaction", gReaction, "Seconds between deciding to let go and letting go")
        ->check(AboveUpTo(0, 2))
        ->capture_default_str();
    cli.add_option("--content", content, "Content folder (holds catalog/)")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (std::any_of(locations.begin(), locations.end(), [](const std::string& l) { return l.empty(); })) {
        std::fprintf(stderr, "quillmere-balance: --locations: an empty location id\n");
        return 2;
    }
    auto result = CatalogLoader::LoadFromDirectory(content / "catalog");
    if (!result.Ok()) {
        std::fprintf(stderr, "%s\n", result.Message().c_str());
        return 1;
    }
    StaticCatalog::SetGameCatalog(result.catalog);
    const Catalog& cat = *result.catalog;
    // The starter tackle: the first record of every kind, as a new profile gets it.
    auto firstId = [](const auto& records) { return records.empty() ? std::string("None") : records.front().ID; };
    if (t.bait.empty()) t.bait = firstId(cat.Baits);
    if (t.hook.empty()) t.hook = firstId(cat.Hooks);
    if (t.flt.empty()) t.flt = firstId(cat.Floats);
    if (t.line.empty()) t.line = firstId(cat.FLines);
    if (t.reel.empty()) t.reel = firstId(cat.Reels);
    if (t.rod.empty()) t.rod = firstId(cat.Rods);
    if (!CheckIds(cat, locations, t)) return 2;
    Platform::SetRandom(std::make_shared<Random>(seed));
    std::printf("tackle: %s %s %s %s %s %s; %d casts per location, strike %.2f, let go at %.2f after %.2f s, seed %u\n",
                t.bait.c_str(), t.hook.c_str(), t.flt.c_str(), t.line.c_str(), t.reel.c_str(), t.rod.c_str(), casts,
                strike, gGreed, gReaction, seed);
    std::printf("%-12s %6s %6s %8s %8s %9s %9s %8s  %s\n", "location", "landed", "empty", "fish/h", "finds/h",
                "coins/h", "exp/h", "monst.", "losses per 100 casts");
    for (const auto& loc : locations) {
        Totals tot;
        PlayLocation(loc, t, casts, strike, tot);
        double hours = tot.seconds / 3600.0;
        std::string losses;
        for (const auto& [cause, n] : tot.losses) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s %.1f  ", cause.c_str(), 100.0 * n / tot.casts);
            losses += buf;
        }
        std::printf("%-12s %5.1f%% %5.1f%% %8.1f %8.1f %9.0f %9.0f %8d  %s\n", loc.c_str(),
                    100.0 * (tot.fish + tot.finds) / tot.casts, 100.0 * tot.empty / tot.casts, tot.fish / hours,
                    tot.finds / hours, tot.coins / hours, tot.exp / hours, tot.monsters, losses.c_str());
    }
    return 0;
}
