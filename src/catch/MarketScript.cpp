/*
 * Runs the market screen: it lists the stored catch of the open tab, keeps the running weight and
 * price, and sells single entries or the whole lot. Build creates the nodes and then starts the
 * first listing through OnEnable. SetWindow resets the totals and raises the loading cover, after
 * which EntryRoutine adds the entries one at a time and lowers the cover at the end. Kind, read
 * from OpenedMarketSubMenu, decides which storage is used, so the tab index must be set before the
 * window is refreshed. Sales go through GameActions, and the screen is then brought in line with
 * the storage.
 */
#include "catch/MarketScript.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "catch/CageBackpackSlot.h"
#include "common/NotItemsMessage.h"
#include "common/PageTabs.h"
#include "common/SCRSoundFX.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/CollectionFinds.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

namespace {
// Returns the live list, not a copy, so a size read after a sale already reflects it. Any kind but
// Fish means the backpack.
std::vector<std::string>& Storage(CatchTypeEnums t) {
    return t == CatchTypeEnums::Fish ? StaticInstance::FishInCage : StaticInstance::ItemsInBackpack;
}
std::string Count(int n) {
    return std::to_string(n) + " / " + std::to_string(DefaultAndSetGame::GetMaxItemsInStorage());
}
}  // namespace

std::string MarketScript::StorageName() const {
    return Txt(Kind() == CatchTypeEnums::Fish ? text::CageName : text::BackpackName);
}

// Clamps in 64 bits before narrowing, so adding a price cannot overflow: 9999000 + 5000 becomes
// 9999999, and a negative result becomes 0. The sum is stored XORed with kMask and
// SellAllCostValue undoes that, so sum_ must not be written directly. Its initial value kMask
// reads as 0.
void MarketScript::SetSum(std::int64_t v) {
    sum_ = static_cast<int>(std::clamp<std::int64_t>(v, 0, MaxCostSum)) ^ kMask;
}

void MarketScript::OnEnable() {
    // Build adds the behaviour before its nodes; it calls this again once they exist.
    if (!built_) return;
    if (OBJButtonSellAllText) OBJButtonSellAllText->SetText(Txt(text::SellAllButton));
    // The label of tab i is the text with id MarketFishPage + i, so the two tab texts must have
    // consecutive ids in tab order.
    for (int i = 0; i < 2; ++i)
        if (ButtonsMarketMenu[i])
            if (auto* t = ui::ButtonLabel(ButtonsMarketMenu[i]->node())) t->SetText(Txt(text::MarketFishPage + i));
    SetActiveButtonsMarketMenu();
    SetWindow();
}

// The cover is normally lowered at the end of EntryRoutine. Stopping the routine here removes that
// chance, so a raised cover has to be lowered by hand.
void MarketScript::OnDisable() {
    StopAllRoutines();
    if (OBJSellAllQuestion) OBJSellAllQuestion->SetActive(false);
    if (coverRaised_) Cover(false);
}

void MarketScript::Cover(bool show) {
    coverRaised_ = show;
    SCRMenuLogic.LoadingCover(show);
}

void MarketScript::SetActiveButtonsMarketMenu() {
    PageTabs::Select(ButtonsMarketMenu, ActiveImagesMarketMenu, OpenedMarketSubMenu);
}

// An index other than 0 or 1 is ignored. Choosing the tab that is already open is not filtered out
// and loads the list afresh.
void MarketScript::ActiveMarketSubMenu(int index) {
    if (index < 0 || index > 1) return;
    OpenedMarketSubMenu = index;
    SetActiveButtonsMarketMenu();
    SCRMenuLogic.Title();
    SetWindow();
}

// Starts the listing over for the open tab. An earlier run must be stopped first, because two
// routines would share addi and the totals and would count entries twice.
void MarketScript::SetWindow() {
    StopAllRoutines();
    const CatchTypeEnums kind = Kind();
    // EntryRoutine reads an entry before it compares addi with the count, so an empty storage has
    // to be turned away here.
    if (!StaticInstance::ChekCatchAvailableItems(kind)) {
        ShowNotItemsMessage();
        Cover(false);
        return;
    }
    Cover(true);
    if (OBJNotItemsPanel) OBJNotItemsPanel->SetActive(false);
    if (OBJGeneralWindowPanel) OBJGeneralWindowPanel->SetActive(true);
    if (SCRScrollBox) {
        SCRScrollBox->ClearScrolBox();
        SCRScrollBox->SetDefScrollPosition();
    }
    // The routine adds to these values, so they must be back at zero before it starts.
    TotalweightItemsInStorage = 0;
    addi = 0;
    SetSum(0);
    HeaderText = StorageName();
    MaxWeightStorage = StaticInstance::GetWeightInKG(
        kind == CatchTypeEnums::Fish ? StaticCatalog::GetCageMaxWeight(StaticInstance::GetCageLevel())
                                     : StaticCatalog::GetBackpackMaxWeight(StaticInstance::GetBackpackLevel()));
    amountitemsinstorage = static_cast<int>(Storage(kind).size());
    // The real weight and price are known only after the last entry has been read; dashes hold
    // their place until then.
    if (OBJHeaderText) OBJHeaderText->SetText(HeaderText + " ( --- / " + MaxWeightStorage + ")");
    if (OBJAmountItemsValue) OBJAmountItemsValue->SetText(Count(amountitemsinstorage));
    if (OBJButtonSellAllText) OBJButtonSellAllText->SetText(Txt(text::SellAllButton));
    if (OBJSellAllCostValue) OBJSellAllCostValue->SetText("---");
    if (OBJSellAllQuestion) OBJSellAllQuestion->SetActive(false);
    StartRoutine(EntryRoutine());
}

// Adds one entry per pass after a wait of EntryDelay, which spreads the work over time: 40 entries
// take at least 40 * 0.03 = 1.2 seconds. It ends after the pass in which addi reaches the count,
// so with three entries it reads 0, 1 and 2.
Routine MarketScript::EntryRoutine() {
    const CatchTypeEnums kind = Kind();
    while (true) {
        co_await Wait(EntryDelay);
        const CageBackpackEntry e = CageBackpackSlot::ReadEntry(kind, addi);
        // An entry that cannot be read adds no slot and no price, but addi still moves on below,
        // so the loop cannot get stuck on it.
        if (e.ok && SCRScrollBox) {
            // The padding is taken off on both sides, so that the entry fits between them.
            const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
            auto owned = CageBackpackSlot::Make(serial_++, width);
            auto* slot = owned->Get<CageBackpackSlot>();
            slot->SCRMarket = this;
            slot->SetSlot(ActionCageBackpackEnums::Sell, e.stored, e.name, e.color, e.sprite, e.weight, e.cost);
            // Ownership of the node passes to the scroll box here and `owned` is empty afterwards,
            // so the slot is set up before this line.
            SCRScrollBox->AddSlot(std::move(owned));
            // Must follow AddSlot, so that the new entry is already in the content panel being
            // marked.
            if (kind == CatchTypeEnums::Finds) CageBackpackSlot::MarkCollectionFinds(SCRScrollBox->TRFContentPanel());
            // Adds in 64 bits and clamps before going back to int, as SetSum does for the price.
            TotalweightItemsInStorage = static_cast<int>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(TotalweightItemsInStorage) + e.weight, 0, MaxWeightSum));
            SetSum(static_cast<std::int64_t>(SellAllCostValue()) + e.cost);
        }
        ++addi;
        if (addi >= amountitemsinstorage) {
            if (OBJHeaderText)
                OBJHeaderText->SetText(HeaderText + " (" + StaticInstance::GetWeightInKG(TotalweightItemsInStorage) +
                                       " / " + MaxWeightStorage + ")");
            if (OBJSellAllCostValue) OBJSellAllCostValue->SetText(std::to_string(SellAllCostValue()));
            Cover(false);
            co_return;
        }
    }
}

// Sells one entry and corrects the totals by what the outcome reports instead of listing
// everything again. If the sale is not done, nothing on the screen changes. The scroll box is not
// touched here, so after a true result the sold entry's slot is left to the caller.
bool MarketScript::SellItem(const std::string& stringcurentitem) {
    const CatchTypeEnums kind = Kind();
    const ActionOutcome sold = GameActions::SellCatch(kind, stringcurentitem);
    if (!sold.Done()) return false;
    auto& list = Storage(kind);
    HeaderText = StorageName();
    amountitemsinstorage = static_cast<int>(list.size());
    // The price comes off the running sum: 120 less a price of 30 leaves 90. SetSum stops it from
    // going below 0.
    SetSum(static_cast<std::int64_t>(SellAllCostValue()) - sold.price);
    TotalweightItemsInStorage = std::clamp(TotalweightItemsInStorage - sold.weight, 0, MaxWeightSum);
    if (sold.coins > 0 && SCRSoundControll) SCRSoundControll->PlaySoundFX(CoinsSound);
    if (OBJSellAllCostValue) OBJSellAllCostValue->SetText(std::to_string(SellAllCostValue()));
    if (OBJHeaderText)
        OBJHeaderText->SetText(HeaderText + " (" + StaticInstance::GetWeightInKG(TotalweightItemsInStorage) + " / " +
                               MaxWeightStorage + ")");
    if (OBJAmountItemsValue) OBJAmountItemsValue->SetText(Count(amountitemsinstorage));
    if (list.empty()) ShowNotItemsMessage();
    return true;
}

// Either opens the question and returns without selling, or sells at once. The question needs its
// panel and its text; if either is missing, the sale goes ahead without asking.
void MarketScript::SellAllItems() {
    if (Kind() == CatchTypeEnums::Finds) {
        const auto needed = CollectionFinds::Summarise(CollectionFinds::OfBackpack());
        if (needed.finds > 0 && OBJSellAllQuestion && TXTSellAllQuestion) {
            std::string names;
            // The separator goes in front of every name but the first, giving "A, B" for two
            // collections.
            for (int c : needed.collections) names += (names.empty() ? "" : ", ") + TasksGetSet::NameTaskCollection(c);
            std::string q = Txt(text::SellAllCollectionFindsQuestion);
            // Replaces the first {n} with the number of finds and, below, the first {c} with the
            // collection names. Each mark is three characters long, hence the 3. A text without a
            // mark is left as it is.
            if (auto at = q.find("{n}"); at != std::string::npos) q.replace(at, 3, std::to_string(needed.finds));
            if (auto at = q.find("{c}"); at != std::string::npos) q.replace(at, 3, names);
            TXTSellAllQuestion->SetText(q);
            if (TXTKeepCollectionFinds) TXTKeepCollectionFinds->SetText(Txt(text::KeepCollectionFindsButton));
            if (TXTSellCollectionFinds) TXTSellCollectionFinds->SetText(Txt(text::SellCollectionFindsTooButton));
            OBJSellAllQuestion->SetActive(true);
            return;
        }
    }
    SellAll(false);
}

// The flag is turned round on the way: the button that sells the collection finds too passes true
// here, and SellAll then gets false for keeping them.
void MarketScript::ConfirmSellAll(bool sellCollectionFinds) {
    if (OBJSellAllQuestion) OBJSellAllQuestion->SetActive(false);
    SellAll(!sellCollectionFinds);
}

void MarketScript::CloseSellAllQuestion() {
    if (OBJSellAllQuestion) OBJSellAllQuestion->SetActive(false);
}

// Sells the open tab's storage and then looks at what is left, not at the outcome, to choose the
// next view. Anything left over, whether kept or unsold, leads to a fresh listing through
// SetWindow.
void MarketScript::SellAll(bool keepCollectionFinds) {
    const CatchTypeEnums kind = Kind();
    const ActionOutcome sold = GameActions::SellAllCatch(kind, keepCollectionFinds);
    if (sold.coins > 0 && SCRSoundControll) SCRSoundControll->PlaySoundFX(CoinsSound);
    // What the collections need stays and is listed again.
    if (!Storage(kind).empty()) {
        SetWindow();
        return;
    }
    // A listing that is still running would go on adding to the totals reset below.
    StopAllRoutines();
    amountitemsinstorage = 0;
    TotalweightItemsInStorage = 0;
    SetSum(0);
    // The header and count follow the emptied storage instead of showing what was sold.
    HeaderText = StorageName();
    if (OBJHeaderText)
        OBJHeaderText->SetText(HeaderText + " (" + StaticInstance::GetWeightInKG(0) + " / " + MaxWeightStorage + ")");
    if (OBJAmountItemsValue) OBJAmountItemsValue->SetText(Count(0));
    if (SCRScrollBox) {
        SCRScrollBox->ClearScrolBox();
        SCRScrollBox->SetDefScrollPosition();
    }
    // The routine stopped above can no longer lower the cover itself.
    Cover(false);
    ShowNotItemsMessage();
}

// Swaps the list for the message; SetWindow makes the opposite swap when there is something to
// list. The wording follows the open tab.
void MarketScript::ShowNotItemsMessage() {
    if (OBJGeneralWindowPanel) OBJGeneralWindowPanel->SetActive(false);
    if (OBJNotItemsPanel) OBJNotItemsPanel->SetActive(true);
    if (SCRNotItems)
        SCRNotItems->SetWindow(Kind() == CatchTypeEnums::Fish ? text::NoFishInCage : text::NoFindsInBackpack);
}

void MarketScript::BuildSellAllQuestion(Node& root) {
    Node& panel = ui::MakeWindow(root, "OBJSellAllQuestion", {1000, 480});
    // MakeWindow returns the inner panel. Its parent is kept because hiding that takes the whole
    // window away, not just the panel.
    OBJSellAllQuestion = panel.parent();
    TXTSellAllQuestion = &ui::Label(panel, "TXTSellAllQuestion", {60, 60}, {880, 220}, "", ui::size::Body,
                                    ui::color::Ink, HAlign::Center);
    TXTSellAllQuestion->minFontSize = 22;
    // Two buttons of 420 with a gap of 40 and margins of 60 fill the width: 60 + 420 + 40 + 420 +
    // 60 = 1000.
    auto& keep = ui::MakeButton(panel, "ConfirmSellAll_Keep", {60, 320}, {420, 100}, "", ui::ButtonStyle::Green);
    auto& sell = ui::MakeButton(panel, "ConfirmSellAll_Sell", {520, 320}, {420, 100}, "", ui::ButtonStyle::Plain);
    // Overhangs the corner by 20 on purpose of its numbers: 924 + 96 = 1020 on a panel 1000 wide,
    // and 20 above the top edge.
    auto& close = ui::IconButton(panel, "CloseSellAllQuestion", {1000 - 76, -20}, 96, "ui/close");
    TXTKeepCollectionFinds = ui::ButtonLabel(keep.node());
    TXTSellCollectionFinds = ui::ButtonLabel(sell.node());
    MarketScript* self = this;
    Keep(keep.onClick.Connect([self] { self->ConfirmSellAll(false); }));
    Keep(sell.onClick.Connect([self] { self->ConfirmSellAll(true); }));
    Keep(close.onClick.Connect([self] { self->CloseSellAllQuestion(); }));
    OBJSellAllQuestion->SetActive(false);
}

// Creates the behaviour first and its nodes after it, so an OnEnable that comes during the
// building finds built_ false and returns. The first real listing is started by hand at the end.
MarketScript& MarketScript::Build(Node& container, const TripLinks& links) {
    Node& root = container.CreateChild("Market");
    root.Fill();
    auto& m = root.AddBehaviour<MarketScript>();
    m.SCRMenuLogic = links;
    m.SCRSoundControll = &root.CreateChild("MarketSounds").AddBehaviour<SCRSoundFX>();
    // Read after Fill, since the layout below is worked out from the root's filled size.
    const float w = root.size.x, h = root.size.y;

    for (int i = 0; i < 2; ++i) {
        const float x = i * 330.0f;
        auto [b, marker] = PageTabs::Add(root, "ActiveImagesMarketMenu_" + std::to_string(i),
                                         "ActiveMarketSubMenu_" + std::to_string(i), {x, 0}, {310, 80}, "",
                                         {ui::ButtonStyle::Plain, 4, 22});
        m.ActiveImagesMarketMenu[i] = &marker;
        m.ButtonsMarketMenu[i] = &b;
        MarketScript* self = &m;
        // The index is captured by value; a reference to the loop variable would be dangling by
        // the time of a click.
        m.Keep(b.onClick.Connect([self, i] { self->ActiveMarketSubMenu(i); }));
    }
    m.OBJHeaderText = &ui::Label(root, "OBJHeaderText", {700, 0}, {w - 1000, 80}, "", ui::size::Heading);
    m.OBJHeaderText->bold = true;
    m.OBJHeaderText->wrap = false;
    m.OBJHeaderText->minFontSize = 22;
    m.OBJAmountItemsValue = &ui::Label(root, "OBJAmountItemsValue", {w - 280, 0}, {280, 80}, "", ui::size::Heading,
                                       ui::color::Accent, HAlign::Right);

    // The side panel gets what the list leaves, less a gap of 24: 480 - 24 = 456, whatever the
    // width of the root.
    const float top = 100, listW = w - 480;
    Node& general = root.CreateChild("OBJGeneralWindowPanel");
    general.Place({0, 0}, {0, 0}, {0, top}, {w, h - top});
    m.OBJGeneralWindowPanel = &general;
    Node& list = general.CreateChild("SCRScrollBox");
    list.Place({0, 0}, {0, 0}, {0, 0}, {listW, h - top});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget = false;
    m.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();

    Node& side = general.CreateChild("SellAllPanel");
    side.Place({0, 0}, {0, 0}, {listW + 24, 0}, {w - listW - 24, h - top});
    side.AddBehaviour<Panel>(ui::color::Window, 26, ui::color::Frame, 3);
    const float sw = w - listW - 24;
    ui::Picture(side, "MarketIcon", {(sw - 180) / 2, 40}, {180, 180}, "ui/market");
    m.OBJSellAllCostValue = &ui::Label(side, "OBJSellAllCostValue", {30, 260}, {sw - 130, 80}, "---", ui::size::Title,
                                       ui::color::Accent, HAlign::Right);
    m.OBJSellAllCostValue->bold = true;
    ui::Picture(side, "SellAllCoin", {sw - 92, 272}, {60, 60}, "ui/coin_silver");
    m.BUTSellAll =
        &ui::MakeButton(side, "SellAllItems", {30, h - top - 130}, {sw - 60, 96}, "", ui::ButtonStyle::Green);
    m.OBJButtonSellAllText = ui::ButtonLabel(m.BUTSellAll->node());
    MarketScript* self = &m;
    m.Keep(m.BUTSellAll->onClick.Connect([self] { self->SellAllItems(); }));

    m.BuildSellAllQuestion(root);
    m.SCRNotItems = &NotItemsMessage::Build(root, "OBJNotItemsPanel", {0, top}, {w, h - top});
    m.OBJNotItemsPanel = &m.SCRNotItems->node();
    m.OBJNotItemsPanel->SetActive(false);
    // Must be set before the call below, which would otherwise return at once and leave the market
    // empty.
    m.built_ = true;
    // If the root is still inactive, the listing waits for the OnEnable that comes when it is
    // shown.
    if (root.activeInHierarchy()) m.OnEnable();
    return m;
}

}  // namespace quillmere
