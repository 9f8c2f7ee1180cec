/*
 * Turns a page number and a good's id into the texts, prices and extra button of the detail panel.
 * InventoryDetailsOf looks up the good first, then adds the prices, and lets InfoLines and
 * SubButton fill the rest of the same struct by page. What a page does not set keeps its default,
 * so empty lines and the None action are normal results.
 */
#include "menu/InventoryDetails.h"

#include "catalog/StaticCatalog.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

using S = StaticCatalog;

std::string Range(int lo, int hi) {
    return StaticInstance::GetWeightInKG(lo) + " - " + StaticInstance::GetWeightInKG(hi);
}

// These additions get the duration and stacking lines; other kinds on page 7 keep both information
// lines empty.
bool TimedAddition(AdditionTypeEnum kind) {
    return kind == AdditionTypeEnum::Energy || kind == AdditionTypeEnum::Blood || kind == AdditionTypeEnum::HorseShoe ||
           kind == AdditionTypeEnum::Lure;
}

// Pages 0 to 6 fill just the first line, and a timed addition on page 7 fills both.
void InfoLines(int page, const std::string& id, InventoryDetails& d) {
    switch (page) {
        case 0:
            d.info1 = Txt(text::BaitSizeLabel),
            d.infoValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetWeightBait(id)));
            break;
        case 1:
            d.info1 = Txt(text::FishWeightLabel),
            d.infoValue1 = Range(S::GetHookMinWeight(id), S::GetHookMaxWeight(id));
            break;
        case 2:
            d.info1 = Txt(text::ForBaitLabel);
            d.infoValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetRequiredWeightBaitForFloat(id)));
            break;
        case 3:
            d.info1 = Txt(text::FishWeightLabel),
            d.infoValue1 = Range(S::GetWobblerMinWeight(id), S::GetWobblerMaxWeight(id));
            break;
        case 4:
            d.info1 = Txt(text::MaxLoadLabel), d.infoValue1 = StaticInstance::GetWeightInKG(S::GetFLineMaxWeight(id));
            break;
        case 5:
            d.info1 = Txt(text::MaxLoadLabel), d.infoValue1 = StaticInstance::GetWeightInKG(S::GetReelMaxWeight(id));
            break;
        case 6:
            d.info1 = Txt(text::MaxLoadLabel), d.infoValue1 = StaticInstance::GetWeightInKG(S::GetRodMaxWeight(id));
            break;
        case 7:
            if (TimedAddition(S::GetAdditionType(id))) {
                d.info1 = Txt(text::BoosterDurationLabel), d.infoValue1 = Txt(text::BoosterDurationValue);
                d.info2 = Txt(text::BoosterStacksUpToLabel), d.infoValue2 = Txt(text::BoosterStackLimitValue);
            }
            break;
        default: break;
    }
}

// Reads d.good, so the good must be set before the call. Pages 1, 2 and 4 match no branch and stay
// without an extra button.
void SubButton(int page, InventoryDetails& d) {
    const bool wears = d.good.type == TypeConsumableItemEnum::Damage;
    if (page == 0) {
        d.sub = InventorySubAction::FishList, d.subText = Txt(text::FishThatTakeIt), d.subUsable = true;
    } else if (page == 3 || (page == 7 && !wears)) {
        d.sub = InventorySubAction::Details, d.subText = Txt(text::DetailsButton), d.subUsable = true;
    } else if (page == 5 || page == 6 || (page == 7 && wears)) {
        d.sub = InventorySubAction::Repair, d.subText = Txt(text::ConfirmRepairQuestion),
        d.subUsable = d.good.value < 100;
    }
}

}  // namespace

InventoryDetails InventoryDetailsOf(int page, const std::string& id) {
    InventoryDetails d;
    d.good = InventoryGoodOf(page, id);
    // For a page outside 0 to 7 the result holds what the lookup gave, with zero prices, no texts
    // and no button.
    if (page < 0 || page > 7) return d;
    // The prices are the actions' own, so what the panel shows is what a sale or repair moves.
    d.repairCost = GameActions::RepairPrice(d.good.kind, id);
    d.sellCost = GameActions::OfferedSellPrice(d.good.kind, id);
    InfoLines(page, id, d);
    SubButton(page, d);
    return d;
}

}  // namespace quillmere
