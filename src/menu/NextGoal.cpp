/*
 * Works out what the player should aim for next and words it as one line. Missing tackle comes
 * first, then the next water, and with neither the goal stays at Done. For does the reckoning from
 * plain values, ForPlayer feeds it the current profile, and Line fills the marks in a translated
 * text from the stored result.
 */
#include "menu/NextGoal.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Replaces the first occurrence only, and leaves the text alone when the mark is absent, so a text
// need not use every mark.
void Replace(std::string& s, const std::string& what, const std::string& with) {
    if (auto at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
}

std::string Amount(int textName, std::int64_t n) {
    std::string s = Txt(textName);
    Replace(s, "{n}", std::to_string(n));
    return s;
}

// Silver, gold, or both joined.
std::string Coins(std::int64_t silver, std::int64_t gold) {
    // An amount of zero or less is left out, but when both are, the result is zero silver and not
    // an empty string.
    std::string out;
    if (silver > 0) out = Amount(text::SilverAmount, silver);
    if (gold > 0) out += (out.empty() ? "" : " + ") + Amount(text::GoldAmount, gold);
    return out.empty() ? Amount(text::SilverAmount, 0) : out;
}

std::string ItemName(const TackleOffer& o) {
    switch (o.kind) {
        case UserInventoryEnums::FLines: return StaticCatalog::GetFLineName(o.id);
        case UserInventoryEnums::Reels: return StaticCatalog::GetReelName(o.id);
        case UserInventoryEnums::Rods: return StaticCatalog::GetRodName(o.id);
        default: return o.id;
    }
}
}  // namespace

NextGoal NextGoal::For(int level, std::int64_t silver, std::int64_t gold, const std::string& line,
                       const std::string& reel, const std::string& rod) {
    NextGoal g;
    const TackleGoal tackle = TackleGuide::NextTackle(level, line, reel, rod);
    if (!tackle.Complete()) {
        g.kind = Kind::Tackle;
        g.water = tackle.water;
        g.waterLevel = StaticCatalog::GetLevelForLocation(tackle.water);
        g.items = tackle.missing;
        for (const auto& o : g.items) (o.currency == CurrencyType::GoldCoins ? g.goldPrice : g.silverPrice) += o.price;
        // A surplus counts as nothing lacking: prices of 500 silver and 20 gold against 300 silver
        // and 25 gold leave 200 silver and 0 gold short.
        g.silverShort = std::max<std::int64_t>(0, g.silverPrice - silver);
        g.goldShort = std::max<std::int64_t>(0, g.goldPrice - gold);
        return g;
    }
    const std::string next = TackleGuide::NextWater(level);
    // "None" means there is no further water, and the untouched defaults already say Done.
    if (next == "None") return g;
    g.kind = Kind::Water;
    g.water = next;
    g.waterLevel = StaticCatalog::GetLevelForLocation(next);
    g.levelsToGo = std::max(0, g.waterLevel - level);
    return g;
}

NextGoal NextGoal::ForPlayer() {
    return For(StaticInstance::Gple(), StaticInstance::Gsc(), StaticInstance::Ggc(), StaticInstance::CurrentUserFLineID,
               StaticInstance::CurrentUserReelID, StaticInstance::CurrentUserRodID);
}

std::string NextGoal::Line() const {
    std::string s;
    switch (kind) {
        // Returns before the water mark is filled, since a finished goal still has "None" as its
        // water.
        case Kind::Done: return Txt(text::NextGoalDone);
        case Kind::Water:
            s = Txt(text::NextGoalWater);
            Replace(s, "{l}", std::to_string(waterLevel));
            Replace(s, "{n}", std::to_string(levelsToGo));
            break;
        case Kind::Tackle: {
            s = Txt(Affordable() ? text::NextGoalTackleReady : text::NextGoalTackleShort);
            std::string names;
            for (const auto& o : items) names += (names.empty() ? "" : ", ") + ItemName(o);
            Replace(s, "{i}", names);
            Replace(s, "{p}", Coins(silverPrice, goldPrice));
            Replace(s, "{m}", Coins(silverShort, goldShort));
            break;
        }
    }
    Replace(s, "{w}", StaticCatalog::GetLocationName(water));
    return s;
}

}  // namespace quillmere
