// The catch records of StaticInstance: cage, backpack, album and favourites.
#include <algorithm>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/RecordText.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Keeps the player's catch as text entries in static lists. A cage or album entry is several parts
// joined by a separator with its numbers encoded, while a backpack entry is a bare find id.
// AddCatchItem and AddFishInAlbum write the parts in a fixed order and the getters cut them out
// again by position, so a change of order has to be made on both sides. CatchFits answers whether
// the cage or backpack has room; AddCatchItem does not ask it. The last functions turn weights
// into stars or display texts and keep no state.
std::string Part(const std::string& entry, std::string_view separator, std::size_t index) {
    auto parts = RecordText::Split(entry, separator);
    return index < parts.size() ? parts[index] : std::string();
}

// Refuses a negative index before the cast to an unsigned type, so the getters can cast and
// subscript once this has passed.
bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

std::string NowDateTimeText() {
    auto t = Platform::GetClock().Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d / %02d:%02d", t.day, t.month, t.year, t.hour, t.minute);
    return buffer;
}
}  // namespace

// A fish is stored as id, encoded weight and encoded cost (parts 0, 1 and 2), since these belong
// to the single catch. A find is stored by id only, because its weight and cost are looked up in
// the catalog when asked for. Other types are ignored.
void StaticInstance::AddCatchItem(CatchTypeEnums typeitem, const std::string& iditem, int weightitem, int costitem) {
    if (typeitem == CatchTypeEnums::Fish) {
        FishInCage.push_back(iditem + std::string(CATCHSEPARATOR) + EncodeInt(weightitem) +
                             std::string(CATCHSEPARATOR) + EncodeInt(costitem));
    } else if (typeitem == CatchTypeEnums::Finds) {
        ItemsInBackpack.push_back(iditem);
    }
}

bool StaticInstance::ChekCatchAvailableItems(CatchTypeEnums catchtype) {
    if (catchtype == CatchTypeEnums::Fish) return !FishInCage.empty();
    if (catchtype == CatchTypeEnums::Finds) return !ItemsInBackpack.empty();
    return false;
}

// An index outside the list, or another catch type, gives the text "Error" instead of an empty id.
std::string StaticInstance::GetItemCBID(CatchTypeEnums typeitem, int index) {
    if (typeitem == CatchTypeEnums::Fish && InRange(index, FishInCage.size()))
        return Part(FishInCage[static_cast<std::size_t>(index)], CATCHSEPARATOR, 0);
    if (typeitem == CatchTypeEnums::Finds && InRange(index, ItemsInBackpack.size()))
        return ItemsInBackpack[static_cast<std::size_t>(index)];
    return "Error";
}

// A fish's weight is decoded from its own entry, a find's comes from the catalog by its id. A bad
// index gives 0, so it adds nothing to the sum in CatchFits.
int StaticInstance::GetItemCBWeight(CatchTypeEnums typeitem, int index) {
    if (typeitem == CatchTypeEnums::Fish && InRange(index, FishInCage.size()))
        return static_cast<int>(DecodeInt(Part(FishInCage[static_cast<std::size_t>(index)], CATCHSEPARATOR, 1), 0));
    if (typeitem == CatchTypeEnums::Finds && InRange(index, ItemsInBackpack.size()))
        return StaticCatalog::GetWeightFind(
            StaticCatalog::ParseStringInGarbageEnum(ItemsInBackpack[static_cast<std::size_t>(index)]));
    return 0;
}

int StaticInstance::GetItemCBCost(CatchTypeEnums typeitem, int index) {
    if (typeitem == CatchTypeEnums::Fish && InRange(index, FishInCage.size()))
        return static_cast<int>(DecodeInt(Part(FishInCage[static_cast<std::size_t>(index)], CATCHSEPARATOR, 2), 0));
    if (typeitem == CatchTypeEnums::Finds && InRange(index, ItemsInBackpack.size()))
        return StaticCatalog::GetCostFind(
            StaticCatalog::ParseStringInGarbageEnum(ItemsInBackpack[static_cast<std::size_t>(index)]));
    return 0;
}

// The levels are held only in encoded form; 0 is the fallback handed to the decoder.
int StaticInstance::GetCageLevel() { return static_cast<int>(DecodeInt(PlayerCageLevelCODE, 0)); }
int StaticInstance::GetBackpackLevel() { return static_cast<int>(DecodeInt(PlayerBackpackLevelCODE, 0)); }
void StaticInstance::SetCageLevel(int level) { PlayerCageLevelCODE = EncodeInt(level); }
void StaticInstance::SetBackpackLevel(int level) { PlayerBackpackLevelCODE = EncodeInt(level); }

// Two limits must both hold: the number of entries and the weight allowed by the current cage or
// backpack level. A catch that brings the total exactly to the maximum still fits.
bool StaticInstance::CatchFits(CatchTypeEnums typeitem, int weightitem) {
    const bool fish = typeitem == CatchTypeEnums::Fish;
    const std::size_t count = fish ? FishInCage.size() : ItemsInBackpack.size();
    // The new catch is not in the list yet, so a count equal to the maximum already means full.
    if (count >= static_cast<std::size_t>(DefaultAndSetGame::GetMaxItemsInStorage())) return false;
    // Summed in 64 bits, so that many large weights cannot overflow an int.
    std::int64_t total = weightitem;
    for (std::size_t i = 0; i < count; ++i) total += GetItemCBWeight(typeitem, static_cast<int>(i));
    const int maxWeight = fish ? StaticCatalog::GetCageMaxWeight(GetCageLevel())
                               : StaticCatalog::GetBackpackMaxWeight(GetBackpackLevel());
    return total <= maxWeight;
}

// Records a caught fish in the album. A known species has its count raised, and its weight, place,
// bait and time are replaced only when newrecord is set; the caller decides what a record is, as
// no weights are compared here.
void StaticInstance::AddFishInAlbum(FishEnums idfish, bool newfish, bool newrecord, int weighfish,
                                    const std::string& idlocation, const std::string& idinventory) {
    const std::string name(EnumName(idfish));
    const std::string sep(ALBUMSEPARATOR);
    // The only place that fixes the order of an album entry: name, weight, location, bait, time,
    // count. The album getters below read parts 0 to 5 in this order.
    auto make = [&](int weight, const std::string& loc, const std::string& bait, const std::string& when,
                    std::int64_t count) {
        return name + sep + EncodeInt(weight) + sep + loc + sep + bait + sep + when + sep + EncodeInt(count);
    };
    const bool known = GetFishAvailableAlbum(idfish);
    // A species the album does not hold yet always gets its first entry (whatever the caller
    // passed as newfish), so the album never holds a species twice.
    if (!known) {
        FishInAlbum.push_back(make(weighfish, idlocation, idinventory, NowDateTimeText(), 1));
        return;
    }
    (void)newfish;
    // Valid only because the species was found above: this lookup also returns 0 when nothing
    // matches.
    const int p = GetFishIndexAlbum(idfish);
    auto parts = RecordText::Split(FishInAlbum[static_cast<std::size_t>(p)], ALBUMSEPARATOR);
    // A shorter entry is filled up with empty parts, so the reads up to parts[5] stay inside the
    // vector.
    parts.resize(6);
    // One more catch, held at 9999999: a stored count of 4 becomes 5, and 9999999 stays as it is.
    const std::int64_t count = std::clamp<std::int64_t>(DecodeInt(parts[5], 1) + 1, 0, 9999999);
    std::string entry = newrecord ? make(weighfish, idlocation, idinventory, NowDateTimeText(), count)
                                  : make(static_cast<int>(DecodeInt(parts[1], 0)), parts[2], parts[3], parts[4], count);
    // Written back in the same place, so album indexes stay valid.
    FishInAlbum[static_cast<std::size_t>(p)] = std::move(entry);
}

// Compares the whole text before the first separator, so a species whose name merely begins with
// another's does not match.
bool StaticInstance::GetFishAvailableAlbum(FishEnums IDFish) {
    const std::string_view name = EnumName(IDFish);
    for (const auto& e : FishInAlbum)
        if (std::string_view(e).substr(0, e.find(ALBUMSEPARATOR)) == name) return true;
    return false;
}

// Returns 0 both for the first entry and for a species not in the album; ask GetFishAvailableAlbum
// first to tell them apart.
int StaticInstance::GetFishIndexAlbum(FishEnums IDFish) {
    const std::string_view name = EnumName(IDFish);
    for (std::size_t i = 0; i < FishInAlbum.size(); ++i)
        if (std::string_view(FishInAlbum[i]).substr(0, FishInAlbum[i].find(ALBUMSEPARATOR)) == name)
            return static_cast<int>(i);
    return 0;
}

// An index out of range gives the enum value 0, not an error.
FishEnums StaticInstance::GetAlbumFishEnum(int indexfish) {
    if (!InRange(indexfish, FishInAlbum.size())) return static_cast<FishEnums>(0);
    return StaticCatalog::ParseStringInFishEnum(
        Part(FishInAlbum[static_cast<std::size_t>(indexfish)], ALBUMSEPARATOR, 0));
}

// 50 stands in both for an index out of range and as the decoder's fallback.
int StaticInstance::GetAlbumFishWeight(int indexfish) {
    if (!InRange(indexfish, FishInAlbum.size())) return 50;
    return static_cast<int>(DecodeInt(Part(FishInAlbum[static_cast<std::size_t>(indexfish)], ALBUMSEPARATOR, 1), 50));
}

std::string StaticInstance::GetLocForAlbumFish(int indexfish) {
    if (!InRange(indexfish, FishInAlbum.size())) return "";
    return Part(FishInAlbum[static_cast<std::size_t>(indexfish)], ALBUMSEPARATOR, 2);
}

std::string StaticInstance::GetBaitForAlbumFish(int indexfish) {
    if (!InRange(indexfish, FishInAlbum.size())) return "";
    return Part(FishInAlbum[static_cast<std::size_t>(indexfish)], ALBUMSEPARATOR, 3);
}

std::string StaticInstance::GetDateTimeAlbumFish(int indexfish) {
    if (!InRange(indexfish, FishInAlbum.size())) return "Error";
    return Part(FishInAlbum[static_cast<std::size_t>(indexfish)], ALBUMSEPARATOR, 4);
}

// Falls back to 1, the count a species gets with its first entry.
int StaticInstance::GetTotalCatchFish(int indexfish) {
    if (!InRange(indexfish, FishInAlbum.size())) return 1;
    return static_cast<int>(DecodeInt(Part(FishInAlbum[static_cast<std::size_t>(indexfish)], ALBUMSEPARATOR, 5), 1));
}

// Rates a weight from 1 to 5 by tenths of the species' range. For 100 to 1100 the step is 100:
// below 400 gives 1, below 600 gives 2, below 900 gives 3, below 1050 gives 4, and the rest 5. The
// step is an integer division, so a range under 10 has step 0 and every weight from minweight up
// gets 5.
int StaticInstance::GetValueStars(int curentweight, int minweight, int maxweight) {
    const int step = (maxweight - minweight) / 10;
    if (curentweight < minweight + 3 * step) return 1;
    if (curentweight < minweight + 5 * step) return 2;
    if (curentweight < minweight + 8 * step) return 3;
    if (static_cast<float>(curentweight) < static_cast<float>(minweight) + 9.5f * static_cast<float>(step)) return 4;
    return 5;
}

// Places the decimal point by working on the digits, which avoids floating-point rounding: 1250
// becomes "1.250" and 50 becomes "0.050".
std::string StaticInstance::GetWeightInKG(std::int64_t valuegramm) {
    if (valuegramm <= 0) return "0 " + Txt(text::KilogramsWhole);
    std::string digits = std::to_string(valuegramm);
    std::string number;
    if (digits.size() >= 4) number = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
    else number = std::string("0.") + std::string(3 - digits.size(), '0') + digits;
    int unit = text::KilogramsFractional;
    // Exactly three digits follow the point, so ".000" means whole kilograms: 2000 gives "2.000",
    // which is cut to "2" and takes the other unit text.
    if (number.find(".000") != std::string::npos) {
        std::string cleaned;
        for (std::size_t i = 0; i < number.size();) {
            if (number.compare(i, 4, ".000") == 0) i += 4;
            else cleaned += number[i++];
        }
        number = cleaned;
        unit = text::KilogramsWhole;
    }
    return number + " " + Txt(unit);
}

std::string StaticInstance::GetTextWeightBait(int weightindex) {
    if (weightindex < 0 || weightindex > 4) return "Error";
    // Relies on the five bait size texts having consecutive numbers from BaitSizeVerySmall on.
    return Txt(text::BaitSizeVerySmall + weightindex);
}

}  // namespace quillmere
