/*
 * Shows what the player keeps in the cage or the backpack and lets entries be thrown away. Opening
 * picks the storage, resets the totals and starts a routine that adds one row per stored entry,
 * summing weight and price as it goes. The header and value show dashes until the last row is in.
 * A row's button comes back through DestroyItem, which changes the profile first and then corrects
 * the same running totals instead of listing everything again. The chosen catch type steers every
 * step, so it has to be set before the window is filled.
 */
#include "catch/CageBPGame.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "catch/CageBackpackSlot.h"
#include "common/NotItemsMessage.h"
#include "common/PageTabs.h"
#include "common/SCRSoundFX.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Gives the profile's live list, not a copy, so its size is current each time it is read. Every
// type other than Fish leads to the backpack.
std::vector<std::string>& Storage(CatchTypeEnums t) {
    return t == CatchTypeEnums::Fish ? StaticInstance::FishInCage : StaticInstance::ItemsInBackpack;
}
// The limit follows the current cage or backpack level, so it is worked out when it is needed and
// not kept between openings as a number.
int MaxWeightOf(CatchTypeEnums t) {
    return t == CatchTypeEnums::Fish ? StaticCatalog::GetCageMaxWeight(StaticInstance::GetCageLevel())
                                     : StaticCatalog::GetBackpackMaxWeight(StaticInstance::GetBackpackLevel());
}
}  // namespace

std::string CageBPGame::StorageName() const {
    return Txt(CurrentCatchType == CatchTypeEnums::Fish ? text::CageName : text::BackpackName);
}

// Relies on HeaderText and MaxWeightStorage, which SetWindow fills before the routine starts. The
// weight comes in already formatted.
std::string CageBPGame::Header(const std::string& weight) const {
    return HeaderText + " (" + weight + " / " + MaxWeightStorage + ")";
}

// Prints amountitemsinstorage as it stands, so callers refresh that count from the list first.
void CageBPGame::WriteCount() {
    if (OBJAmountItemsValue)
        OBJAmountItemsValue->SetText(std::to_string(amountitemsinstorage) + " / " +
                                     std::to_string(DefaultAndSetGame::GetMaxItemsInStorage()));
}

// The type is stored before SetWindow because the list, limit, texts and rows are all chosen by
// it. The enum's value also serves as the tab's position.
void CageBPGame::OpenWindow(CatchTypeEnums catchtype) {
    CurrentCatchType = catchtype;
    node().SetActive(true);
    PageTabs::Select(BUTTabs, {}, static_cast<int>(catchtype));
    SetWindow();
}

// Hiding the window ends a half-done fill. The next OpenWindow begins again at the first entry, so
// nothing has to be resumed.
void CageBPGame::OnDisable() { StopAllRoutines(); }

void CageBPGame::SetWindow() {
    // An earlier fill must end first: it shares addi and the totals with the new one and would put
    // its rows into the same list.
    StopAllRoutines();
    HeaderText = StorageName();
    if (!StaticInstance::ChekCatchAvailableItems(CurrentCatchType)) {
        ShowNotItemsMessage();
        // A fill that was cut short never reached the step that takes the cover away, so it is
        // hidden here too.
        if (OBJLoadingPanel) OBJLoadingPanel->SetActive(false);
        return;
    }
    if (OBJLoadingPanel) OBJLoadingPanel->SetActive(true);
    if (OBJNotItemsPanel) OBJNotItemsPanel->SetActive(false);
    if (OBJGeneralWindowPanel) OBJGeneralWindowPanel->SetActive(true);
    if (SCRScrollBox) {
        SCRScrollBox->ClearScrolBox();
        SCRScrollBox->SetDefScrollPosition();
    }
    // The routine only adds to these, so without the reset a second opening would count every
    // entry on top of the old sums.
    addi = 0;
    TotalweightItemsInStorage = 0;
    TotalCostValue = 0;
    if (OBJTotalCostValue) OBJTotalCostValue->SetText("---");
    if (OBJTotalCostText) OBJTotalCostText->SetText(Txt(text::TotalValueLabel));
    MaxWeightStorage = StaticInstance::GetWeightInKG(MaxWeightOf(CurrentCatchType));
    // This count is the routine's end mark as well as the number shown.
    amountitemsinstorage = static_cast<int>(Storage(CurrentCatchType).size());
    if (OBJHeaderText) OBJHeaderText->SetText(HeaderText + " ( --- / " + MaxWeightStorage + ")");
    WriteCount();
    StartRoutine(EntryRoutine());
}

// Waits, adds the entry at addi, moves on, and finishes once addi reaches the count. With 20
// entries that makes 20 waits of 0.03, so at least 0.6 seconds pass before the totals appear. The
// end is tested after the step, so one pass runs whatever the count is.
Routine CageBPGame::EntryRoutine() {
    while (true) {
        co_await Wait(EntryDelay);
        const CageBackpackEntry e = CageBackpackSlot::ReadEntry(CurrentCatchType, addi);
        // An entry that cannot be read gets no row and adds nothing to the sums, but addi still
        // moves past it and the fill goes on.
        if (e.ok && SCRScrollBox) {
            const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
            // serial_ is not reset between fills, so node names do not repeat within this window.
            auto owned = CageBackpackSlot::Make(serial_++, width);
            auto* slot = owned->Get<CageBackpackSlot>();
            // The row reaches DestroyItem through this pointer; left null, its button would do
            // nothing.
            slot->SCRCageBPGame = this;
            slot->SetSlot(ActionCageBackpackEnums::Destroy, e.stored, e.name, e.color, e.sprite, e.weight, e.cost);
            SCRScrollBox->AddSlot(std::move(owned));
            // Runs after AddSlot so the new row is counted too. The whole list is marked again
            // with each find added.
            if (CurrentCatchType == CatchTypeEnums::Finds)
                CageBackpackSlot::MarkCollectionFinds(SCRScrollBox->TRFContentPanel());
            // Adding in 64 bits keeps the sum from overflowing an int before it is limited:
            // 99999990 + 20 gives 100000010, which is stored as 99999999.
            TotalweightItemsInStorage = static_cast<int>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(TotalweightItemsInStorage) + e.weight, 0, MaxWeightSum));
            TotalCostValue = static_cast<int>(
                std::clamp<std::int64_t>(static_cast<std::int64_t>(TotalCostValue) + e.cost, 0, MaxCostSum));
        }
        ++addi;
        if (addi >= amountitemsinstorage) {
            if (OBJHeaderText) OBJHeaderText->SetText(Header(StaticInstance::GetWeightInKG(TotalweightItemsInStorage)));
            if (OBJTotalCostValue) OBJTotalCostValue->SetText(std::to_string(TotalCostValue));
            if (OBJLoadingPanel) OBJLoadingPanel->SetActive(false);
            co_return;
        }
    }
}

// Takes the entry's stored text. On failure it returns before touching the window, and the caller
// keeps its row; on success the caller removes the row itself.
bool CageBPGame::DestroyItem(const std::string& id) {
    const ActionOutcome gone = GameActions::ThrowAwayCatch(CurrentCatchType, id);
    if (!gone.Done()) return false;
    // Fetched after the throw, so the size already leaves the entry out.
    const auto& list = Storage(CurrentCatchType);
    HeaderText = StorageName();
    amountitemsinstorage = static_cast<int>(list.size());
    if (CurrentCatchType == CatchTypeEnums::Fish) {
        if (UpdateCageInfo) UpdateCageInfo();
    } else if (UpdateBackpackInfo) {
        UpdateBackpackInfo();
    }
    if (SCRSoundControll)
        SCRSoundControll->PlaySoundFX(CurrentCatchType == CatchTypeEnums::Fish ? DeleteFishSound : DeleteFindSound);
    // Takes off the price and weight reported by the action: a total of 120 less a price of 45
    // leaves 75. The lower bound keeps a total from going below 0.
    TotalCostValue = std::clamp(TotalCostValue - gone.price, 0, MaxCostSum);
    TotalweightItemsInStorage = std::clamp(TotalweightItemsInStorage - gone.weight, 0, MaxWeightSum);
    if (OBJTotalCostValue) OBJTotalCostValue->SetText(std::to_string(TotalCostValue));
    if (OBJHeaderText) OBJHeaderText->SetText(Header(StaticInstance::GetWeightInKG(TotalweightItemsInStorage)));
    WriteCount();
    if (list.empty()) ShowNotItemsMessage();
    return true;
}

// Works out the limit itself instead of using MaxWeightStorage, since SetWindow comes here for an
// empty storage before it has set that text.
void CageBPGame::ShowNotItemsMessage() {
    if (OBJGeneralWindowPanel) OBJGeneralWindowPanel->SetActive(false);
    if (OBJNotItemsPanel) OBJNotItemsPanel->SetActive(true);
    if (OBJAmountItemsValue)
        OBJAmountItemsValue->SetText("0 / " + std::to_string(DefaultAndSetGame::GetMaxItemsInStorage()));
    HeaderText = StorageName();
    if (OBJHeaderText)
        OBJHeaderText->SetText(HeaderText + " (0 / " + StaticInstance::GetWeightInKG(MaxWeightOf(CurrentCatchType)) +
                               ")");
    if (SCRNotItems)
        SCRNotItems->SetWindow(CurrentCatchType == CatchTypeEnums::Fish ? text::CageEmpty : text::BackpackEmpty);
}

// The behaviour sits on the panel's parent, so switching its node hides the shade together with
// the window. The result starts hidden, and OpenWindow both shows and fills it.
CageBPGame& CageBPGame::Create(Node& parent, bool ownShade) {
    constexpr Vec2 kPanel{1500, 900};
    Node& panel = ui::MakeWindow(parent, "CageBPGame", kPanel);
    Node& root = *panel.parent();
    if (!ownShade)
        if (auto* shade = root.Get<Image>()) shade->color = Color::Clear();
    auto& w = root.AddBehaviour<CageBPGame>();
    w.SCRSoundControll = &root.CreateChild("CageSounds").AddBehaviour<SCRSoundFX>();

    // Cage and backpack tabs, header and count.
    const char* tabIcons[] = {"ui/cage", "ui/inventory"};
    for (int i = 0; i < 2; ++i) {
        auto& tab = ui::IconButton(panel, "OpenWindow_" + std::to_string(i), {40.0f + i * 110, 26}, 90, tabIcons[i]);
        tab.disabledTint = {255, 226, 140, 255};
        w.BUTTabs[i] = &tab;
        CageBPGame* self = &w;
        // The position is copied into the handler because the loop variable is gone by the time of
        // a click. The cast means tabIcons must stay in the order of the enum's values 0 and 1.
        w.Keep(tab.onClick.Connect([self, i] { self->OpenWindow(static_cast<CatchTypeEnums>(i)); }));
    }
    w.OBJHeaderText = &ui::Label(panel, "OBJHeaderText", {270, 26}, {800, 90}, "", ui::size::Heading);
    w.OBJHeaderText->bold = true;
    w.OBJHeaderText->wrap = false;
    w.OBJHeaderText->minFontSize = 24;
    w.OBJAmountItemsValue = &ui::Label(panel, "OBJAmountItemsValue", {1080, 26}, {260, 90}, "", ui::size::Heading,
                                       ui::color::Accent, HAlign::Right);
    w.BUTClose = &ui::IconButton(panel, "CloseCageBPGame", {1380, 30}, 80, "ui/close");
    CageBPGame* self = &w;
    // CloseWindow is looked up at the click, so it can be set after Create has returned.
    w.Keep(w.BUTClose->onClick.Connect([self] {
        if (self->CloseWindow) self->CloseWindow();
        else self->node().SetActive(false);
    }));

    Node& general = panel.CreateChild("OBJGeneralWindowPanel");
    general.Place({0, 0}, {0, 0}, {40, 140}, {1420, 720});
    w.OBJGeneralWindowPanel = &general;
    Node& list = general.CreateChild("SCRScrollBox");
    list.Place({0, 0}, {0, 0}, {0, 0}, {1420, 620});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 20).raycastTarget = false;
    w.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    w.OBJTotalCostText =
        &ui::Label(general, "OBJTotalCostText", {20, 636}, {500, 70}, "", ui::size::Heading, ui::color::Muted);
    w.OBJTotalCostValue = &ui::Label(general, "OBJTotalCostValue", {960, 636}, {380, 70}, "---", ui::size::Heading,
                                     ui::color::Accent, HAlign::Right);
    w.OBJTotalCostValue->bold = true;
    ui::Picture(general, "TotalCostCoin", {1356, 644}, {56, 56}, "ui/coin_silver");

    w.SCRNotItems = &NotItemsMessage::Build(panel, "OBJNotItemsPanel", {40, 140}, {1420, 620});
    w.OBJNotItemsPanel = &w.SCRNotItems->node();
    w.OBJNotItemsPanel->SetActive(false);

    Node& cover = panel.CreateChild("OBJLoadingPanel");
    // Same place and size as the general panel, so the cover lies over both the list and the total
    // row.
    cover.Place({0, 0}, {0, 0}, {40, 140}, {1420, 720});
    cover.AddBehaviour<Panel>(Color{16, 28, 42, 235}, 20);
    ui::Label(cover, "LoadingText", {0, 0}, {1420, 720}, "...", ui::size::Title, ui::color::Muted, HAlign::Center);
    cover.SetActive(false);
    w.OBJLoadingPanel = &cover;
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
