/*
 * Builds a plain-text sheet of a catalog as one string, with four sections written in turn to the
 * same stream: counts, species, finds and rigs. The sections walk the catalog's records for lists
 * and order, and ask StaticCatalog and CatchFilter for names, costs, distances and bites. Those
 * StaticCatalog queries take no catalog argument, so the entry point installs the catalog and the
 * language before the first section runs. Gaps in the data do not stop the sheet; they appear as
 * marks in capitals in the text.
 */
#include "CatalogReport.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "catalog/CatchFilter.h"
#include "catalog/StaticCatalog.h"

namespace quillmere::content {

namespace {

// One decimal is kept, so 1250 becomes "12.5" and 300 becomes "3.0". The unit is left to the
// caller, which lets a range print it once.
std::string Metres(int centimetres) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", centimetres / 100.0);
    return buffer;
}

// The switch to kilograms comes at exactly 1000: 999 gives "999 g", 1000 gives "1.0 kg" and 1500
// gives "1.5 kg". Unlike Metres, the unit is part of the result, because the two ends of one range
// may need different units.
std::string Grams(int grams) {
    char buffer[32];
    if (grams >= 1000) std::snprintf(buffer, sizeof buffer, "%.1f kg", grams / 1000.0);
    else std::snprintf(buffer, sizeof buffer, "%d g", grams);
    return buffer;
}

std::string FishLabel(FishEnums f) { return std::string(EnumName(f)) + " (" + StaticCatalog::GetFishName(f) + ")"; }

void Counts(std::ostringstream& out, const Catalog& c) {
    out << "== Counts\n"
        << "locations " << c.Locations.size() << ", species " << c.Fishes.size() << ", finds " << c.Garbages.size()
        << "\n"
        << "baits " << c.Baits.size() << ", hooks " << c.Hooks.size() << ", floats " << c.Floats.size() << ", wobblers "
        << c.Wobblers.size() << ", lines " << c.FLines.size() << ", reels " << c.Reels.size() << ", rods "
        << c.Rods.size() << ", additions " << c.Additions.size() << "\n"
        << "cage levels " << c.Cages.size() << ", backpack levels " << c.Backpacks.size() << ", epic tasks "
        << c.EpicTasks.size() << ", collections " << c.CollectionTasks.size() << "\n\n";
}

void Species(std::ostringstream& out, const Catalog& c) {
    // The catalog stores species per location; this map turns that round to locations per species,
    // with the IDs in catalog order.
    std::map<FishEnums, std::vector<std::string>> homes;
    for (const auto& l : c.Locations)
        for (FishEnums f : l.FishInLocation) homes[f].push_back(l.ID);
    out << "== Species: homes, experience and value (before bonuses) at min and max weight\n";
    for (const auto& fish : c.Fishes) {
        const FishEnums f = fish.FishEnum;
        out << FishLabel(f);
        if (fish.MonsterFish) out << " [monster]";
        if (fish.PredatoryFish) out << " [predator]";
        if (fish.Trophy) out << " [trophy]";
        out << "\n  weight " << Grams(fish.MinWeight) << " .. " << Grams(fish.MaxWeight) << ", distance "
            << Metres(StaticCatalog::GetMinDistanceFish(f)) << " .. " << Metres(StaticCatalog::GetMaxDistanceFish(f))
            << " m, depth " << fish.BottomDepth << " .. " << fish.UpperDepth << ", power "
            << StaticCatalog::GetPowerFish(f) << "\n"
            << "  exp " << StaticCatalog::GetEXPFish(f, fish.MinWeight) << " .. "
            << StaticCatalog::GetEXPFish(f, fish.MaxWeight) << ", value "
            << StaticCatalog::GetCostFish(f, fish.MinWeight) << " .. " << StaticCatalog::GetCostFish(f, fish.MaxWeight)
            << " silver\n  homes:";
        // Looked up with find, so a species that no location lists stays out of the map and is
        // printed as NONE.
        const auto it = homes.find(f);
        if (it == homes.end()) out << " NONE";
        else
            for (const auto& id : it->second) out << " " << id;
        out << "\n";
    }
    out << "\n";
}

void Finds(std::ostringstream& out, const Catalog& c) {
    out << "== Finds per location (chance of a find per bite, then each find: value, weight)\n";
    for (const auto& l : c.Locations) {
        out << l.ID << " " << StaticCatalog::GetLocationName(l.ID) << ": finds " << l.GarbageSaturationValue << "%\n";
        for (GarbageEnums g : l.GarbageInLocation) {
            out << "  " << EnumName(g) << " (" << StaticCatalog::GetGarbageName(g) << ")"
                << (StaticCatalog::GetFindRar(g) ? " [rare]" : "") << " " << StaticCatalog::GetCostFind(g)
                << " silver, " << Grams(StaticCatalog::GetWeightFind(g)) << "\n";
        }
    }
    out << "\n";
}

// For each location, works through float rigs, then wobblers, then monsters, then the ordinary
// species that nothing can take. Baits, hooks and wobblers are tried from the whole catalog,
// whatever the location.
void Rigs(std::ostringstream& out, const Catalog& c) {
    out << "== What bites where: float rig (bait -> species, distances, hooks that admit it) and\n"
        << "   wobbler rig (wobbler -> predators, distances, depths)\n";
    for (const auto& l : c.Locations) {
        out << l.ID << " " << StaticCatalog::GetLocationName(l.ID) << " (level " << l.RequiredLevel << ", fish "
            << l.FishSaturationValue << "%)\n";
        const auto ordinary = CatchFilter::OrdinaryFish(l.FishInLocation);
        for (const auto& bait : c.Baits) {
            // The rows are gathered apart from the main stream, so that the bait's heading is
            // printed only once something is known to bite on it.
            std::ostringstream line;
            int caught = 0;
            for (FishEnums f : ordinary) {
                // Ask the filter at the near end of the species' window: the same call the
                // fishing scene makes at the end of a cast.
                const int d = StaticCatalog::GetMinDistanceFish(f);
                // The species goes through the filter alone, so a non-empty answer further down
                // can only mean this one, and the hooks collected belong to it.
                const auto atDistance = CatchFilter::FishAtDistance({f}, d);
                std::string hooks;
                for (const auto& hook : c.Hooks) {
                    // A hook is listed when the filter leaves the species in for this bait and the
                    // hook's weight range. The comma goes before every hook but the first.
                    if (!CatchFilter::PossibleFishFloat(atDistance, bait.PossibleFish, hook.MinWeightFish,
                                                        hook.MaxWeightFish)
                             .empty())
                        hooks += (hooks.empty() ? "" : ",") + hook.ID;
                }
                if (hooks.empty()) continue;
                ++caught;
                line << "    " << EnumName(f) << " " << Metres(d) << "-" << Metres(StaticCatalog::GetMaxDistanceFish(f))
                     << " m, hooks " << hooks << "\n";
            }
            if (caught) out << "  " << bait.ID << ":\n" << line.str();
        }
        const auto predators = CatchFilter::OrdinaryPredators(l.FishInLocation);
        for (const auto& wob : c.Wobblers) {
            // The wobbler is matched on weight range alone here; distance and depth are printed
            // beside each predator for the reader and do not narrow the list.
            const auto taken = CatchFilter::PossibleFishWobbler(predators, wob.MinWeightFish, wob.MaxWeightFish);
            if (taken.empty()) continue;
            out << "  " << wob.ID << ":";
            for (FishEnums f : taken)
                out << " " << EnumName(f) << " " << Metres(StaticCatalog::GetMinDistanceFish(f)) << "-"
                    << Metres(StaticCatalog::GetMaxDistanceFish(f)) << " m depth "
                    << StaticCatalog::GetBottomDepthFish(f) << "-" << StaticCatalog::GetUpperDepthFish(f) << ";";
            out << "\n";
        }
        // Monsters are picked straight from the location's list and shown apart from the rigs,
        // with no bait, hook or wobbler named for them.
        std::string monsters;
        for (FishEnums f : l.FishInLocation)
            if (StaticCatalog::GetFishMonster(f)) monsters += " " + std::string(EnumName(f));
        if (!monsters.empty()) out << "  monsters (by chance):" << monsters << "\n";
        std::string uncatchable;
        // Looks for one working rig per species. Distance is left out: the species is handed
        // directly to the float filter. Once a rig is found, the short-circuit in "any ||" skips
        // the remaining filter calls.
        for (FishEnums f : ordinary) {
            bool any = false;
            for (const auto& bait : c.Baits)
                for (const auto& hook : c.Hooks)
                    any = any || !CatchFilter::PossibleFishFloat({f}, bait.PossibleFish, hook.MinWeightFish,
                                                                 hook.MaxWeightFish)
                                      .empty();
            // Wobblers are a second chance for predators only, so a species that is not predatory
            // and that no bait and hook pair takes is listed as not catchable.
            if (!any && StaticCatalog::GetPredatoryFish(f))
                for (const auto& wob : c.Wobblers)
                    any = any || CatchFilter::WeightRangeOverlaps(f, wob.MinWeightFish, wob.MaxWeightFish);
            if (!any) uncatchable += " " + std::string(EnumName(f));
        }
        if (!uncatchable.empty()) out << "  NOT CATCHABLE HERE:" << uncatchable << "\n";
    }
}

}  // namespace

std::string CatalogReport(const std::shared_ptr<const Catalog>& catalog, int language) {
    std::ostringstream out;
    if (!catalog) return "no catalog\n";
    // A null catalog has already returned, so StaticCatalog is left untouched in that case.
    // Otherwise both settings stay in force after the report is built, and a caller that needs
    // another catalog or language must set it again.
    StaticCatalog::SetGameCatalog(catalog);
    // The language is captured by value because the callable outlives this call.
    StaticCatalog::CurrentLanguage = [language] { return language; };
    const Catalog& c = *catalog;
    Counts(out, c);
    Species(out, c);
    Finds(out, c);
    Rigs(out, c);
    return out.str();
}

}  // namespace quillmere::content
