/*
 * Asks one question at a time about a good, a trip or an upgrade and carries out the answer.
 * Create builds the hidden window once; for each question SetWindow stores what is asked and fills
 * the widgets, and Show, a separate call, makes it visible. The amount buttons change
 * AmountItemValue, which Perform later passes on with the stored ID and inventory type.
 * PressButtonYes then turns the outcome into refreshes, notices and sounds. BlockButtons and the
 * two routine handles tie press, release and click together, so their order matters.
 */
#include "menu/ConfirmWindow.h"

#include <algorithm>

#include "common/AmountStepper.h"
#include "common/NOTEPanel.h"
#include "common/SCRSoundFX.h"
#include "common/UISoundsPlay.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/RigSlots.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Any currency other than gold is drawn as silver.
std::string CoinSprite(CurrencyType c) { return c == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver"; }
}  // namespace

// Goods that are not counted get a fixed 100 and no chooser, so that value reaches the price and
// the action unchanged.
void ConfirmWindow::SetDefaultAmount() { AmountItemValue = ItemType == TypeConsumableItemEnum::Amount ? 1 : 100; }

std::int64_t ConfirmWindow::GetCostOperation() const {
    return GameActions::OperationCost(ItemType, UnitPrice(), AmountItemValue);
}

std::int64_t ConfirmWindow::GetUserCoinsForOperation() const { return GameActions::Balance(CurType); }

void ConfirmWindow::SetWindow(ConfirmTypeEnum typeaction, const std::string& ID, const std::string& nameitem,
                              const std::string& spriteitem, CurrencyType curtype, std::int64_t cost,
                              TypeConsumableItemEnum itemtype, UserInventoryEnums inventoryenum) {
    // The background goes on here, not in Show, so each fill has to end in Finish, PressButtonNo
    // or a trip's scene change.
    Links.Background(true);
    // A sale that would bring nothing (a worn good whose repair costs more than it sells for)
    // is asked as what it is: the good is destroyed, for no coins.
    if (typeaction == ConfirmTypeEnum::Sell && GameActions::OperationCost(itemtype, cost, 1) <= 0) {
        // The parameters themselves are changed before they are stored, so the question, the
        // hidden price and the action performed on yes all follow the same choice.
        typeaction = ConfirmTypeEnum::Destroy;
        cost = 0;
    }
    IDItem = ID;
    CurentitemImage = spriteitem;
    ActionType = typeaction;
    CurType = curtype;
    // XOR with the same mask undoes itself, so UnitPrice() gives back the exact cost; a cost of 0
    // is stored as the mask. Read the price through UnitPrice(), never from this field.
    DefaultCost = cost ^ kCostMask;
    ItemType = itemtype;
    InventoryType = inventoryenum;
    // Reads ItemType, so it has to follow the assignment above.
    SetDefaultAmount();
    // A window filled anew never inherits a held button from the last one.
    StopRepeat();
    BlockButtons = false;

    const std::string quoted = " \"" + nameitem + "\"?";
    bool costShown = true;
    int costLabel = text::PriceLabel;
    std::string question;
    switch (typeaction) {
        case ConfirmTypeEnum::Buy:
            question = Txt(text::ConfirmBuyQuestion) + quoted;
            // A purchase is capped by the room left: the inventory's limit less what the player
            // already owns.
            MaxItemValue =
                DefaultAndSetGame::MaxAmountItemInInventory - StaticInstance::GetInventoryValue(inventoryenum, ID);
            break;
        case ConfirmTypeEnum::Sell:
            question = Txt(text::ConfirmSellQuestion) + quoted;
            costLabel = text::ValueLabel;
            MaxItemValue = StaticInstance::GetInventoryValue(inventoryenum, ID);
            break;
        case ConfirmTypeEnum::Destroy:
            question = Txt(text::ConfirmDiscardQuestion) + quoted;
            costShown = false;
            MaxItemValue = StaticInstance::GetInventoryValue(inventoryenum, ID);
            break;
        case ConfirmTypeEnum::Repair:
            question = Txt(text::ConfirmRepairQuestion) + quoted;
            costLabel = text::RepairCostLabel;
            break;
        case ConfirmTypeEnum::GoLocation:
            question = Txt(text::GoFishing) + quoted;
            costLabel = text::TravelCostLabel;
            break;
        case ConfirmTypeEnum::Improve:
            question = nameitem + "?";
            costLabel = text::UpgradeCostLabel;
            break;
    }
    // A full inventory leaves no room and would give 0, but the amount never goes below 1 and
    // std::clamp needs its upper bound to be no lower than its lower one. The window then still
    // offers one piece and leaves the refusal to the action.
    MaxItemValue = std::max(1, MaxItemValue);
    if (HeaderText) HeaderText->SetText(question);
    if (CostPanel) CostPanel->SetActive(costShown);
    if (CostText) CostText->SetText(Txt(costLabel));
    ShowTextNotEnoughCoins(false);
    if (ItemImage) ItemImage->sprite = spriteitem;
    if (YesText) YesText->SetText(Txt(text::Yes));
    if (NoText) NoText->SetText(Txt(text::No));
    if (costShown) {
        // This is the cost as passed in; a total for the chosen amount is first written by
        // AddMinusValue.
        if (CostValueText) CostValueText->SetText(StaticInstance::SetNullIntText(cost));
        if (CostTypeImage) {
            CostTypeImage->sprite = CoinSprite(curtype);
            CostTypeImage->color = DefaultAndSetGame::GetMoneyIconColor(curtype);
        }
    }
    const bool counted = itemtype == TypeConsumableItemEnum::Amount;
    if (AmountPanel) AmountPanel->SetActive(counted);
    if (AmountButtonsPanel) AmountButtonsPanel->SetActive(counted);
    if (AmountText) AmountText->SetText(Txt(text::AmountLabel));
    if (AmountValueText) AmountValueText->SetText(std::to_string(AmountItemValue));
    // Called for every action, so that a warning left from an earlier trip question is hidden
    // again.
    ShowRigWarning(typeaction == ConfirmTypeEnum::GoLocation);
}

// A trip with a rig that cannot cast (no bait, no line, ...) says so before the fare is paid.
void ConfirmWindow::ShowRigWarning(bool trip) {
    if (!RigWarningText) return;
    const bool warn = trip && !RigSlots::CanCast();
    RigWarningText->node().SetActive(warn);
    if (!warn) return;
    std::string parts;
    // Joins the missing parts with commas: the first gets no separator, so two parts read as "a,
    // b".
    for (int name : RigSlots::Missing(FishingGameType::Float)) parts += (parts.empty() ? "" : ", ") + Txt(name);
    RigWarningText->SetText(Txt(text::TackleNotReadyHeader) + ". " + Txt(text::StillNeedToCast) + " " + parts);
}

void ConfirmWindow::Show(bool show) { node().SetActive(show); }
bool ConfirmWindow::Shown() const { return node().activeInHierarchy(); }

void ConfirmWindow::OnEnable() {
    StopRepeat();
    BlockButtons = false;
}

// Hiding the window in the middle of a hold ends the repeat, and the next showing does not start
// with its buttons blocked.
void ConfirmWindow::OnDisable() {
    StopRepeat();
    BlockButtons = false;
}

// Clears the handles so that a routine is not stopped twice. BlockButtons is left alone on
// purpose: ClickRightLeftButton calls this first and then still needs to know whether the hold had
// begun to repeat.
void ConfirmWindow::StopRepeat() {
    if (repeat_) StopRoutine(repeat_);
    if (release_) StopRoutine(release_);
    repeat_ = {};
    release_ = {};
}

void ConfirmWindow::WriteCost(std::int64_t value) {
    if (CostValueText) CostValueText->SetText(StaticInstance::SetNullIntText(value));
}

void ConfirmWindow::AddMinusValue() {
    // The sum is made in 64 bits so it cannot overflow before the clamp. With a limit of 8, an
    // amount of 5 and a step of +10 gives 15 and ends at 8; a step of -10 gives -5 and ends at 1.
    const std::int64_t next = static_cast<std::int64_t>(AmountItemValue) + AddValue;
    AmountItemValue = static_cast<int>(std::clamp<std::int64_t>(next, 1, std::max(1, MaxItemValue)));
    if (AmountValueText) AmountValueText->SetText(std::to_string(AmountItemValue));
    // The note belonged to the old amount; the new one may be affordable.
    ShowTextNotEnoughCoins(false);
    if (SoundUIControl) SoundUIControl->PlaySound(ClickButtonSound);
    // Without a unit price, as for a good being destroyed, the cost text is left as it is.
    if (UnitPrice() > 0) WriteCost(GetCostOperation());
}

void ConfirmWindow::PressRightLeftButton(int addvalue) {
    // Set while a held button is repeating, so a second button pressed meanwhile cannot take the
    // repeat over.
    if (BlockButtons) return;
    StopRepeat();
    AddValue = addvalue;
    // Nothing is added on the press itself. A short tap is counted by the click that follows it,
    // and only a hold longer than half a second starts the repeat.
    TimeAutoClick = FirstRepeatDelay;
    repeat_ = StartRoutine(AutoClick());
}

// On the amount buttons' beat (common/AmountStepper): on time at any frame rate.
Routine ConfirmWindow::AutoClick() {
    auto now = [this] { return app() ? app()->time().time : 0.0; };
    RepeatBeat beat(now(), TimeAutoClick);
    for (;;) {
        co_await Wait(beat.WaitFor(now()));
        // Set only after the first wait, so it marks a hold that has really repeated. From here
        // the click at its end is not counted as a further step, and yes is ignored until the hold
        // is over.
        BlockButtons = true;
        TimeAutoClick = RepeatDelay;
        // A slow frame can owe more than one step; each goes through AddMinusValue and is clamped
        // on its own.
        for (int n = beat.Take(now(), RepeatDelay); n > 0; --n) AddMinusValue();
    }
}

void ConfirmWindow::ClickRightLeftButton(int addvalue) {
    // Also cancels the ReleaseCheck started by the release just before, which would otherwise
    // clear the state on the next frame.
    StopRepeat();
    if (!BlockButtons) {
        AddValue = addvalue;
        AddMinusValue();
    } else {
        // This click ends a long hold whose steps are already counted, so it only unlocks the
        // buttons.
        BlockButtons = false;
    }
}

void ConfirmWindow::StopAutoClick() {
    StopRepeat();
    BlockButtons = false;
}

// A release that is not a click (the finger slid off the button) ends the repeat; a click that
// follows the release in the same moment takes over first and cancels this.
Routine ConfirmWindow::ReleaseCheck() {
    // Waits one frame so that a click belonging to this release can arrive first.
    co_await NextFrame();
    // The handle is dropped before StopAutoClick, which would otherwise stop the very routine that
    // is running here.
    release_ = {};
    StopAutoClick();
}

void ConfirmWindow::ShowTextNotEnoughCoins(bool active) {
    if (!OBJNOTEPanel) return;
    OBJNOTEPanel->node().SetActive(active);
    if (active) OBJNOTEPanel->SetPanel(text::NotEnoughCoinsNote, 1);
}

void ConfirmWindow::Notice(const std::string& text, bool positive) {
    if (StaticInstance::SCRNoticeCreate)
        StaticInstance::SCRNoticeCreate->CreateNotice(CurentitemImage, Color::White(), text, positive, false);
}

void ConfirmWindow::PlayCoins() {
    if (SoundFXControll) SoundFXControll->PlaySoundFX(CoinsSound);
}

void ConfirmWindow::Finish() {
    Links.Background(false);
    Show(false);
}

void ConfirmWindow::PressButtonNo() {
    StopAutoClick();
    Links.Background(false);
    Show(false);
}

// The action prices the good itself from the catalog: the window names only what it is about.
ActionOutcome ConfirmWindow::Perform() const {
    switch (ActionType) {
        case ConfirmTypeEnum::Buy: return GameActions::Buy(InventoryType, IDItem, AmountItemValue);
        case ConfirmTypeEnum::Sell: return GameActions::Sell(InventoryType, IDItem, AmountItemValue);
        case ConfirmTypeEnum::Destroy: return GameActions::Destroy(InventoryType, IDItem, AmountItemValue);
        case ConfirmTypeEnum::Repair: return GameActions::Repair(InventoryType, IDItem);
        case ConfirmTypeEnum::GoLocation: return GameActions::PayTrip(IDItem);
        case ConfirmTypeEnum::Improve: return GameActions::Improve(InventoryType);
    }
    // Reached only if ActionType holds none of the listed values; the result makes PressButtonYes
    // close the window without a notice.
    ActionOutcome none;
    none.result = ActionResult::NotFound;
    return none;
}

// The rules (coins, limits, saving) are the actions'; the window shows what happened.
void ConfirmWindow::PressButtonYes() {
    // While a held button repeats, the amount is still changing, so yes has to wait.
    if (BlockButtons) return;
    const ActionOutcome done = Perform();
    if (done.result == ActionResult::NotEnoughCoins) {
        // The window stays open here, so the player can lower the amount and try again.
        ShowTextNotEnoughCoins(true);
        return;
    }
    if (!done.Done()) {
        // Nothing to do (the last level reached, the good gone, no room): nothing was taken.
        Finish();
        return;
    }
    const bool counted = ItemType == TypeConsumableItemEnum::Amount;
    // The notice uses the amount the action reports, not the one chosen in the window.
    const std::string pieces = std::to_string(done.amount);
    switch (ActionType) {
        case ConfirmTypeEnum::Buy:
            if (SCRStoreScrollMenu) SCRStoreScrollMenu();
            Notice(counted ? "+" + pieces : Txt(text::PurchasedNotice), true);
            break;
        case ConfirmTypeEnum::Sell:
        case ConfirmTypeEnum::Destroy:
            if (SCRInventoryScrollMenu)
                SCRInventoryScrollMenu(!StaticInstance::GetItemInInventory(InventoryType, IDItem));
            Notice(counted ? "-" + pieces
                           : Txt(ActionType == ConfirmTypeEnum::Sell ? text::SoldNotice : text::DiscardedNotice),
                   false);
            break;
        case ConfirmTypeEnum::Repair:
            if (SCRInventoryScrollMenu) SCRInventoryScrollMenu(false);
            Notice(Txt(text::RepairedNotice), true);
            break;
        case ConfirmTypeEnum::GoLocation:
            Links.OpenLevel();
            if (done.coins > 0) PlayCoins();
            // The background stays while the scene changes.
            Show(false);
            // Returning here skips Finish, which would switch the background off, and the shared
            // coin sound below.
            return;
        case ConfirmTypeEnum::Improve:
            if (SCRStoreUpCageBackpack) SCRStoreUpCageBackpack();
            Notice(Txt(text::UpgradedNotice), true);
            PlayCoins();
            break;
    }
    // An upgrade has already played its sound above, so it is left out here to avoid playing it
    // twice.
    if (done.coins > 0 && ActionType != ConfirmTypeEnum::Improve) PlayCoins();
    Finish();
}

ConfirmWindow& ConfirmWindow::Create(Node& parent, TripLinks links) {
    Node& panel = ui::MakeWindow(parent, "ConfirmWindow", {1100, 700});
    // MakeWindow returns the inner panel. The behaviour goes on its parent, so Show switches the
    // shade and the panel together.
    Node& root = *panel.parent();
    // The menu's background already darkens the screen; this shade only takes the presses.
    if (auto* shade = root.Get<Image>()) shade->color = Color::Clear();
    auto& w = root.AddBehaviour<ConfirmWindow>();
    w.Links = std::move(links);
    w.SoundUIControl = &root.AddBehaviour<UISoundsPlay>();
    w.SoundFXControll = &root.CreateChild("ConfirmSounds").AddBehaviour<SCRSoundFX>();

    w.HeaderText =
        &ui::Label(panel, "HeaderText", {50, 30}, {1000, 120}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.HeaderText->bold = true;
    w.HeaderText->minFontSize = 28;
    ui::Box(panel, "ItemImageBox", {60, 170}, {280, 280}, ui::color::WindowDark, 20);
    w.ItemImage = &ui::Picture(panel, "ItemImage", {80, 190}, {240, 240}, "");

    w.CostPanel = &panel.CreateChild("CostPanel");
    w.CostPanel->Place({0, 0}, {0, 0}, {380, 180}, {660, 90});
    w.CostPanel->AddBehaviour<Panel>(ui::color::WindowDark, 16).raycastTarget = false;
    w.CostText = &ui::Label(*w.CostPanel, "CostText", {24, 0}, {300, 90}, "", ui::size::Body, ui::color::Muted);
    w.CostValueText = &ui::Label(*w.CostPanel, "CostValueText", {300, 0}, {270, 90}, "", ui::size::Heading,
                                 ui::color::Accent, HAlign::Right);
    w.CostValueText->bold = true;
    w.CostTypeImage = &ui::Picture(*w.CostPanel, "CostTypeImage", {586, 17}, {56, 56}, "ui/coin_silver");

    w.AmountPanel = &panel.CreateChild("AmountPanel");
    w.AmountPanel->Place({0, 0}, {0, 0}, {380, 290}, {660, 90});
    w.AmountPanel->AddBehaviour<Panel>(ui::color::WindowDark, 16).raycastTarget = false;
    w.AmountText = &ui::Label(*w.AmountPanel, "AmountText", {24, 0}, {300, 90}, "", ui::size::Body, ui::color::Muted);
    w.AmountValueText = &ui::Label(*w.AmountPanel, "AmountValueText", {300, 0}, {340, 90}, "1", ui::size::Heading,
                                   ui::color::Ink, HAlign::Right);
    w.AmountValueText->bold = true;

    w.AmountButtonsPanel = &panel.CreateChild("AmountButtonsPanel");
    w.AmountButtonsPanel->Place({0, 0}, {0, 0}, {380, 392}, {660, 80});
    // Four buttons of 150, placed every 170, fill the row's 660 exactly.
    const int steps[] = {-10, -1, 1, 10};
    for (int i = 0; i < 4; ++i) {
        const int step = steps[i];
        // to_string already writes the minus sign, so only positive steps need a sign added.
        const std::string caption = step > 0 ? "+" + std::to_string(step) : std::to_string(step);
        auto& b = ui::MakeButton(*w.AmountButtonsPanel, "PressRightLeftButton_" + std::to_string(step),
                                 {static_cast<float>(i * 170), 0}, {150, 80}, caption,
                                 step > 0 ? ui::ButtonStyle::Green : ui::ButtonStyle::Blue);
        ConfirmWindow* self = &w;
        w.Keep(b.onDown.Connect([self, step] { self->PressRightLeftButton(step); }));
        // Stops the repeat at once but leaves BlockButtons set, because the click that may follow
        // reads it. If no click comes, ReleaseCheck clears it a frame later.
        w.Keep(b.onUp.Connect([self] {
            if (self->repeat_) self->StopRoutine(self->repeat_);
            self->repeat_ = {};
            if (self->release_) self->StopRoutine(self->release_);
            self->release_ = self->StartRoutine(self->ReleaseCheck());
        }));
        w.Keep(b.onClick.Connect([self, step] { self->ClickRightLeftButton(step); }));
    }

    // Covers the same place as the amount panel and its buttons, so the warning and the chooser
    // are not meant to show together.
    w.RigWarningText = &ui::Label(panel, "RigWarningText", {380, 290}, {660, 180}, "", ui::size::Body, ui::color::Bad);
    w.RigWarningText->minFontSize = 24;
    w.RigWarningText->node().SetActive(false);

    w.OBJNOTEPanel = &NOTEPanel::Build(panel, "OBJNOTEPanel", {60, 482}, {980, 64});
    w.OBJNOTEPanel->node().SetActive(false);

    // No on the left, yes on the right, as in every question of the game.
    auto& yes = ui::MakeButton(panel, "PressButtonYes", {590, 570}, {360, 96}, "", ui::ButtonStyle::Green);
    w.YesText = ui::ButtonLabel(yes.node());
    auto& no = ui::MakeButton(panel, "PressButtonNo", {150, 570}, {360, 96}, "", ui::ButtonStyle::Red);
    w.NoText = ui::ButtonLabel(no.node());
    ConfirmWindow* self = &w;
    w.Keep(yes.onClick.Connect([self] { self->PressButtonYes(); }));
    w.Keep(no.onClick.Connect([self] { self->PressButtonNo(); }));
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
