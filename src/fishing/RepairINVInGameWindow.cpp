/*
 * Fills the repair window for one broken rod or reel and carries out the repair. SetWindow looks
 * the item up by kind and id, keeps both together with the picture, and shows the two prices.
 * PressRepairButton acts on what was kept, so SetWindow has to run before it. The repair is asked
 * for by kind and id; the displayed price is not passed along.
 */
#include "fishing/RepairINVInGameWindow.h"

#include "catalog/StaticCatalog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/GameLogicScript.h"
#include "state/GameActions.h"
#include "state/NoticeCreator.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

namespace {
void Say(Text* t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

void RepairINVInGameWindow::SetWindow(UserInventoryEnums invenum, const std::string& id,
                                      const std::string& headertext) {
    // Clears the refusal left by an earlier press, so a newly shown item does not start with it.
    Say(TXTNotCoins, "");
    InventoryEnum = invenum;
    IDItem = id;
    int price = 0;
    CurrencyType currency = CurrencyType::SilverCoins;
    std::string name = "Error";
    int first = 0, second = 0;
    if (invenum == UserInventoryEnums::Rods) {
        ItemImage = StaticCatalog::GetRodUISprite(id);
        price = StaticCatalog::GetCostRod(id);
        currency = StaticCatalog::GetRodCurrencyType(id);
        name = StaticCatalog::GetRodName(id);
        first = text::RodName, second = text::RodBrokenNeedsRepair;
    } else if (invenum == UserInventoryEnums::Reels) {
        ItemImage = StaticCatalog::GetReelSprite(id);
        price = StaticCatalog::GetCostReel(id);
        currency = StaticCatalog::GetReelCurrencyType(id);
        name = StaticCatalog::GetReelName(id);
        first = text::ReelName, second = text::ReelBrokenNeedsRepair;
    } else {
        // For other kinds the price stays 0 and the name "Error", and the previous item's picture
        // is dropped.
        ItemImage.clear();
    }
    if (IMGItem) IMGItem->sprite = ItemImage;
    SetCosts(SI::GetRepairItemCost(currency, price, 0), GameActions::RepairHerePrice(invenum, id));
    Say(TXTHeaderText, headertext);
    Say(TXTInfoText, Txt(first) + " \"" + name + "\" " + Txt(second));
    Say(TXTRepairButton, Txt(text::ConfirmRepairQuestion));
    Say(TXTCostForHomeText, Txt(text::RepairAtHomeLabel));
    Say(TXTCostForLocationText, Txt(text::RepairHereLabel));
    Say(TXTCostForHomeValue, SI::SetNullIntText(CostHome()));
    Say(TXTCostForLocationValue, SI::SetNullIntText(CostLocation()));
}

void RepairINVInGameWindow::PressRepairButton() {
    const ActionOutcome o = GameActions::RepairHere(InventoryEnum, IDItem);
    // Too few coins leaves the window open with the note; other failures return without a message.
    if (o.result == ActionResult::NotEnoughCoins) return Say(TXTNotCoins, Txt(text::NotEnoughCoinsNote));
    if (!o.Done()) return;
    if (SCRGamelogic) SCRGamelogic->OpenCloseINVBrokenWindow(true);
    // The coin sound depends on the coins in the outcome, so a repair that reports 0 is silent.
    if (o.coins > 0 && SCRSoundFXControl) SCRSoundFXControl(ACCoinsSound);
    if (SCRGamelogic && SCRGamelogic->UpdateInventoryPanel) SCRGamelogic->UpdateInventoryPanel();
    if (SI::SCRNoticeCreate)
        SI::SCRNoticeCreate->CreateNotice(ItemImage, Color::White(), Txt(text::RepairedNotice), true, false);
}

}  // namespace quillmere
