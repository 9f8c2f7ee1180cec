#include "menu/InventoryDetails.h"

#include "catalog/StaticCatalog.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {

using S = StaticCatalog;

std::string Txt(int i) { return StaticInstance::GetlocalisedString(i); }

std::string Range(int lo, int hi) { return StaticInstance::GetWeightInKG(lo) + " - " + StaticInstance::GetWeightInKG(hi); }

bool TimedAddition(AdditionTypeEnum kind) {
    return kind == AdditionTypeEnum::Energy || kind == AdditionTypeEnum::Blood || kind == AdditionTypeEnum::HorseShoe ||
           kind == AdditionTypeEnum::Lure;
}

void InfoLines(int page, const std::string& id, InventoryDetails& d) {
    switch (page) {
        case 0:
            d.info1 = Txt(59), d.infoValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetWeightBait(id)));
            break;
        case 1: d.info1 = Txt(65), d.infoValue1 = Range(S::GetHookMinWeight(id), S::GetHookMaxWeight(id)); break;
        case 2:
            d.info1 = Txt(66);
            d.infoValue1 = StaticInstance::GetTextWeightBait(static_cast<int>(S::GetRequiredWeightBaitForFloat(id)));
            break;
        case 3: d.info1 = Txt(65), d.infoValue1 = Range(S::GetWobblerMinWeight(id), S::GetWobblerMaxWeight(id)); break;
        case 4: d.info1 = Txt(67), d.infoValue1 = StaticInstance::GetWeightInKG(S::GetFLineMaxWeight(id)); break;
        case 5: d.info1 = Txt(67), d.infoValue1 = StaticInstance::GetWeightInKG(S::GetReelMaxWeight(id)); break;
        case 6: d.info1 = Txt(67), d.infoValue1 = StaticInstance::GetWeightInKG(S::GetRodMaxWeight(id)); break;
        case 7:
            if (TimedAddition(S::GetAdditionType(id))) {
                d.info1 = Txt(78), d.infoValue1 = Txt(83);
                d.info2 = Txt(80), d.infoValue2 = Txt(82);
            }
            break;
        default: break;
    }
}

void SubButton(int page, InventoryDetails& d) {
    const bool wears = d.good.type == TypeConsumableItemEnum::Damage;
    if (page == 0) {
        d.sub = InventorySubAction::FishList, d.subText = Txt(28), d.subUsable = true;
    } else if (page == 3 || (page == 7 && !wears)) {
        d.sub = InventorySubAction::Details, d.subText = Txt(89), d.subUsable = true;
    } else if (page == 5 || page == 6 || (page == 7 && wears)) {
        d.sub = InventorySubAction::Repair, d.subText = Txt(74), d.subUsable = d.good.value < 100;
    }
}

}  // namespace

InventoryDetails InventoryDetailsOf(int page, const std::string& id) {
    InventoryDetails d;
    d.good = InventoryGoodOf(page, id);
    if (page < 0 || page > 7) return d;
    // The prices are the actions' own, so what the panel shows is what a sale or repair moves.
    d.repairCost = GameActions::RepairPrice(d.good.kind, id);
    d.sellCost = GameActions::OfferedSellPrice(d.good.kind, id);
    InfoLines(page, id, d);
    SubButton(page, d);
    return d;
}

}  // namespace quillmere
