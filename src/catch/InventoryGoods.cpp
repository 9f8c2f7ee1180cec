/*
 * Turns an inventory kind and an item id into a uniform record, so that callers need not know
 * which catalog getters belong to which kind. CatalogRecord reads the static data, and
 * InventoryGoodOf adds the player's own value on top of it. PageIds supplies the ids of a kind,
 * which can then be passed back in to get the records. The kind numbers 0 to 7 must mean the same
 * in both switches and in the range check of InventoryGoodOf.
 */
#include "catch/InventoryGoods.h"

#include "catalog/StaticCatalog.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {

using S = StaticCatalog;

// Each case replaces the whole record by position, so the values must follow the field order of
// InventoryGood. The field `value` is left out of the lists and so stays 0. An unknown kind, such
// as 9, returns the id and the cast kind with the defaults: no cost and not for sale.
InventoryGood CatalogRecord(int kind, const std::string& id) {
    InventoryGood g;
    g.id = id;
    g.kind = static_cast<UserInventoryEnums>(kind);
    switch (kind) {
        case 0:
            // The right side is built in full before the assignment, so g.kind still holds the
            // kind set above.
            g = {id,
                 S::GetBaitSprite(id),
                 S::GetBaitName(id),
                 g.kind,
                 S::GetBaitTypeItem(id),
                 S::GetBaitCurrencyType(id),
                 S::GetCostBait(id),
                 S::GetBaitCanSell(id)};
            break;
        case 1:
            g = {id,
                 S::GetHookSprite(id),
                 S::GetHookName(id),
                 g.kind,
                 S::GetHookTypeItem(id),
                 S::GetHookCurrencyType(id),
                 S::GetCostHook(id),
                 S::GetHookCanSell(id)};
            break;
        case 2:
            g = {id,
                 S::GetFloatSprite(id),
                 S::GetFloatName(id),
                 g.kind,
                 S::GetFloatTypeItem(id),
                 S::GetFloatCurrencyType(id),
                 S::GetCostFloat(id),
                 S::GetFloatCanSell(id)};
            break;
        case 3:
            g = {id,
                 S::GetWobblerSprite(id),
                 S::GetWobblerName(id),
                 g.kind,
                 S::GetWobblerTypeItem(id),
                 S::GetWobblerCurrencyType(id),
                 S::GetCostWobbler(id),
                 S::GetWobblerCanSell(id)};
            break;
        case 4:
            g = {id,
                 S::GetFLineSprite(id),
                 S::GetFLineName(id),
                 g.kind,
                 S::GetFlineTypeItem(id),
                 S::GetFLineCurrencyType(id),
                 S::GetCostFline(id),
                 S::GetFlineCanSell(id)};
            break;
        case 5:
            g = {id,
                 S::GetReelSprite(id),
                 S::GetReelName(id),
                 g.kind,
                 S::GetReelTypeItem(id),
                 S::GetReelCurrencyType(id),
                 S::GetCostReel(id),
                 S::GetReelCanSell(id)};
            break;
        // Kinds 6 and 7 take their picture from the UISprite getters, where the kinds above use
        // the plain Sprite ones.
        case 6:
            g = {id,
                 S::GetRodUISprite(id),
                 S::GetRodName(id),
                 g.kind,
                 S::GetRodTypeItem(id),
                 S::GetRodCurrencyType(id),
                 S::GetCostRod(id),
                 S::GetRodCanSell(id)};
            break;
        case 7:
            g = {id,
                 S::GetAdditionUISprite(id),
                 S::GetAdditionName(id),
                 g.kind,
                 S::GetAdditionTypeItem(id),
                 S::GetAdditionCurrencyType(id),
                 S::GetCostAddition(id),
                 S::GetAdditionCanSell(id)};
            break;
        default: break;
    }
    return g;
}

// A template, so that one body serves any of the catalog's lists whose records have an ID member.
// The order of the records is kept.
template <typename Records>
std::vector<std::string> Ids(const Records& records) {
    std::vector<std::string> ids;
    for (const auto& r : records) ids.push_back(r.ID);
    return ids;
}

// The catalog's goods of a page, in catalog order.
std::vector<std::string> PageIds(int page) {
    // Before a catalog is loaded the pointer is null, and the page then counts as empty.
    const auto* c = StaticCatalog::GameCatalog.get();
    if (!c) return {};
    switch (page) {
        case 0: return Ids(c->Baits);
        case 1: return Ids(c->Hooks);
        case 2: return Ids(c->Floats);
        case 3: return Ids(c->Wobblers);
        case 4: return Ids(c->FLines);
        case 5: return Ids(c->Reels);
        case 6: return Ids(c->Rods);
        case 7: return Ids(c->Additions);
        default: return {};
    }
}

}  // namespace

InventoryGood InventoryGoodOf(int kind, const std::string& id) {
    InventoryGood g = CatalogRecord(kind, id);
    // The range check keeps a kind outside the enum's eight pages from reaching the player's
    // state; `value` then stays 0.
    if (kind >= 0 && kind <= 7) g.value = StaticInstance::GetInventoryValue(g.kind, id);
    return g;
}

InventoryGood CatalogGoodOf(int kind, const std::string& id) { return CatalogRecord(kind, id); }

std::vector<std::string> InventoryKindIds(int kind) { return PageIds(kind); }

}  // namespace quillmere
