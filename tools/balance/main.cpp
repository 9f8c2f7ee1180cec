// quillmere-balance: plays many float casts per water with the game's own bite, catch, wait and
// fight rules and a model angler's hand, and prints per water and hand how many hooked fish
// were landed, what the losses were, how long the fights lasted and what an hour earns.
//
//   quillmere-balance [--casts N | --fights N] [--seed S] [--locations all|Location_0,...]
//                     [--policy current,holder,careful,careless|all] [--tackle starter|store]
//                     [--bait ID --hook ID --float ID --line ID --reel ID --rod ID]
//                     [--strike P] [--greed G] [--let-go A] [--take-up B] [--reaction R]
//                     [--cast-x X] [--check] [--content DIR]
//                     [--floor-speed F] [--judge-holder all|landable] [--weak-reel F]
//                     [--progression MINUTES [--seeds N] [--session MINUTES]]
//
// --help lists the options with their ranges; a value out of range or an id the catalog does
// not know is refused before anything is played.
//
// The hands: `current` holds until a bar reaches G (0.9), lets go R seconds later (0.2) and
// takes up once every bar is below 0.3; `holder` holds from hook-up to landing; `careful` lets
// go once a bar passes A (0.7) and takes up once every bar is below B (0.3), R seconds after
// seeing it each time; `careless` presses and lets go at random. Every angler casts to a random
// distance from the place the scene puts the casting zone (X = 1, beside the rod) and strikes
// a bite with probability P (0.8). Without a biting species at the distance it waits for the
// "nothing bites" hint (13 s) and casts again.
//
// --tackle store fits each water with the cheapest line, reel and rod on sale at its level that
// hold its heaviest ordinary species, and a bait and hook to suit each species. --check plays
// the holder and the careful hand with the store tackle at every water and tests the fight
// targets (Report.cpp); the exit status is 1 when one is missed that --waive does not name.
//
// What-ifs weigh candidate changes of the fight before anyone changes the game: they act
// on the simulator's fights and judgement only, and the table names them when they are in
// force. --floor-speed F makes F the slowest rise speed of a bar (the game's is 0.1; the speed
// still runs from 1.9 at half the catch weight down to F at one and a half times it).
// --judge-holder landable tests the holder's target only over the fights a held reel could
// land at the floor speed: held for less than 0.99 / F seconds, the time a bar rising at F
// takes to fill. A third weighs a change of the stock: --weak-reel F gives every water's store
// set a reel that holds F times its heaviest fish.
//
// --progression MINUTES plays a careful player from a new profile over many seeds (--seeds,
// 200) in sessions of --session minutes (20), one a day, and prints the median seed's
// timeline, where the silver came from and the economy's targets (ProgressionReport.cpp); with
// --check the exit status is 1 when one is missed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "ProgressionReport.h"
#include "Report.h"
#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"

using namespace quillmere;
using namespace quillmere::balance;

namespace {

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

struct Options {
    int casts = 2000, fights = 0;
    unsigned seed = 7;
    float strike = 0.8f, castX = 1.f;
    Hand hand;
    std::vector<std::string> locations{"Location_0", "Location_1", "Location_2"};
    std::vector<std::string> policies{"current"};
    std::string tackle = "starter";
    bool check = false;
    std::vector<std::string> waived;
    float floorSpeed = StrainBars::MinSpeedMoveBar;
    float weakReel = 0;  // 0: the store's own reel
    std::string judgeHolder = "all";
    std::filesystem::path content = std::filesystem::path(QUILLMERE_SOURCE_DIR) / "content";
    Tackle t;
    int progression = 0;  // minutes; 0: the fight table instead
    int seeds = 200;
    int session = 20;
};

void AddOptions(CLI::App& cli, Options& o) {
    cli.add_option("--casts", o.casts, "Casts per water and hand")
        ->check(CLI::Range(1, 10000000))
        ->capture_default_str();
    cli.add_option("--fights", o.fights,
                   "Cast until this many catches are hooked per water and hand (instead of --casts)")
        ->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", o.seed, "Seed of the random source")->capture_default_str();
    cli.add_option("--locations", o.locations, "Waters to fish at, comma separated, or all")
        ->delimiter(',')
        ->capture_default_str();
    cli.add_option("--policy", o.policies, "Hands to play: current, holder, careful, careless, or all")
        ->delimiter(',')
        ->check(CLI::IsMember({"current", "holder", "careful", "careless", "all"}))
        ->capture_default_str();
    cli.add_option("--tackle", o.tackle, "starter (or the ids given) or store (the cheapest set that holds each water)")
        ->check(CLI::IsMember({"starter", "store"}))
        ->capture_default_str();
    cli.add_option("--bait", o.t.bait, "Bait id (default: the first bait of the catalog)");
    cli.add_option("--hook", o.t.hook, "Hook id (default: the first hook)");
    cli.add_option("--float", o.t.flt, "Float id (default: the first float)");
    cli.add_option("--line", o.t.line, "Line id (default: the first line)");
    cli.add_option("--reel", o.t.reel, "Reel id (default: the first reel)");
    cli.add_option("--rod", o.t.rod, "Rod id (default: the first rod)");
    cli.add_option("--strike", o.strike, "Chance that the angler strikes a bite in time")
        ->check(AboveUpTo(0, 1))
        ->capture_default_str();
    cli.add_option("--greed", o.hand.greed, "Strain bar at which the current hand decides to let go of the reel")
        ->check(CLI::Range(0.1, 1.0))
        ->capture_default_str();
    cli.add_option("--let-go", o.hand.letGo, "Strain bar above which the careful hand lets go")
        ->check(CLI::Range(0.1, 1.0))
        ->capture_default_str();
    cli.add_option("--take-up", o.hand.takeUp, "Strain bar below which the careful hand takes up again")
        ->check(CLI::Range(0.0, 0.9))
        ->capture_default_str();
    cli.add_option("--reaction", o.hand.reaction, "Seconds between seeing a mark and acting on it")
        ->check(AboveUpTo(0, 2))
        ->capture_default_str();
    cli.add_option("--cast-x", o.castX,
                   "Where along the water the casting zone lies (-6.3 far left .. 1 beside the rod)")
        ->check(CLI::Range(-6.3, 1.0))
        ->capture_default_str();
    cli.add_flag("--check", o.check, "Play the holder and the careful hand with the store tackle and test the targets");
    cli.add_option("--waive", o.waived,
                   "Targets --check reports but does not hold: holder, careful, species, apart, median")
        ->delimiter(',')
        ->check(CLI::IsMember({"holder", "careful", "species", "apart", "median"}));
    cli.add_option("--floor-speed", o.floorSpeed,
                   "What-if, simulator only: the slowest rise speed of a strain bar, per second (the game's is 0.1)")
        ->check(AboveUpTo(0, 1.9))
        ->capture_default_str();
    cli.add_option("--weak-reel", o.weakReel,
                   "What-if for --tackle store: the store set's reel holds this share of the water's heaviest fish "
                   "(as if such a reel were on sale there), the line and rod as the store has them")
        ->check(AboveUpTo(0, 1.5));
    cli.add_option("--judge-holder", o.judgeHolder,
                   "What-if for --check: all (the game's target) or landable (only the fights a held reel can land "
                   "at the floor speed, held for under 0.99 / floor seconds)")
        ->check(CLI::IsMember({"all", "landable"}))
        ->capture_default_str();
    cli.add_option("--progression", o.progression,
                   "Play a careful player from a new profile for this many minutes, over many seeds, and print the "
                   "median seed's timeline and where the silver came from (with --check: the economy's targets)")
        ->check(CLI::Range(1, 6000));
    cli.add_option("--seeds", o.seeds, "Seeds of the progression (one new profile each)")
        ->check(CLI::Range(1, 100000))
        ->capture_default_str();
    cli.add_option("--session", o.session, "Minutes of a progression session (one a day)")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    cli.add_option("--content", o.content, "Content folder (holds catalog/)")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
}

// Fills in the defaults the options leave open: the starter tackle, every water, every hand.
void Resolve(const Catalog& cat, Options& o) {
    auto firstId = [](const auto& records) { return records.empty() ? std::string("None") : records.front().ID; };
    if (o.t.bait.empty()) o.t.bait = firstId(cat.Baits);
    if (o.t.hook.empty()) o.t.hook = firstId(cat.Hooks);
    if (o.t.flt.empty()) o.t.flt = firstId(cat.Floats);
    if (o.t.line.empty()) o.t.line = firstId(cat.FLines);
    if (o.t.reel.empty()) o.t.reel = firstId(cat.Reels);
    if (o.t.rod.empty()) o.t.rod = firstId(cat.Rods);
    if (o.check) {
        o.tackle = "store";
        o.policies = {"holder", "careful"};
        if (o.fights <= 0) o.fights = 3000;
    }
    if (std::find(o.locations.begin(), o.locations.end(), "all") != o.locations.end()) {
        std::vector<const LocationData*> byLevel;
        for (const auto& l : cat.Locations) byLevel.push_back(&l);
        std::stable_sort(byLevel.begin(), byLevel.end(),
                         [](auto* a, auto* b) { return a->RequiredLevel < b->RequiredLevel; });
        o.locations.clear();
        for (auto* l : byLevel) o.locations.push_back(l->ID);
    }
    if (std::find(o.policies.begin(), o.policies.end(), "all") != o.policies.end())
        o.policies = {"current", "holder", "careful", "careless"};
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Plays many float casts per water with the game's own rules and prints how the fights went.",
                 "quillmere-balance"};
    AddOptions(cli, o);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (std::any_of(o.locations.begin(), o.locations.end(), [](const std::string& l) { return l.empty(); })) {
        std::fprintf(stderr, "quillmere-balance: --locations: an empty location id\n");
        return 2;
    }
    auto result = CatalogLoader::LoadFromDirectory(o.content / "catalog");
    if (!result.Ok()) {
        std::fprintf(stderr, "%s\n", result.Message().c_str());
        return 1;
    }
    const Catalog& cat = *result.catalog;
    if (o.progression > 0) {
        StaticCatalog::SetGameCatalog(result.catalog);
        ProgressionOptions p;
        p.plan.minutes = o.progression;
        p.plan.sessionMinutes = o.session;
        p.plan.seed = o.seed;
        p.plan.hand = o.hand;
        p.plan.hand.policy = Policy::Careful;
        p.plan.strike = o.strike;
        p.seeds = o.seeds;
        p.check = o.check;
        return RunProgression(p);
    }
    Resolve(cat, o);
    if (!CheckIds(cat, o.locations, o.t)) return 2;
    // The store kits are read from the plain records, before installing protects the prices.
    std::vector<StoreKit> kits;
    for (const auto& id : o.locations)
        for (const auto& l : cat.Locations)
            if (l.ID == id) kits.push_back(ChooseStoreKit(cat, l));
    if (o.weakReel > 0)
        for (auto& k : kits) k.reelLimit = static_cast<int>(o.weakReel * static_cast<float>(k.heaviest));
    std::vector<int> levels;
    for (const auto& id : o.locations)
        for (const auto& l : cat.Locations)
            if (l.ID == id) levels.push_back(l.RequiredLevel);
    StaticCatalog::SetGameCatalog(result.catalog);
    RunSetup run{o.seed,
                 o.casts,
                 o.fights,
                 o.strike,
                 o.castX,
                 o.hand,
                 o.tackle == "store",
                 o.check,
                 {},
                 o.waived,
                 o.floorSpeed,
                 o.judgeHolder == "landable",
                 o.weakReel};
    for (const auto& name : o.policies) {
        Policy p;
        if (PolicyFromName(name, p)) run.policies.push_back(p);
    }
    return RunAll(run, o.locations, levels, kits, o.t);
}
