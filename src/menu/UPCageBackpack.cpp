/*
 * Shows the current level, capacity and next upgrade of either the cage or the backpack, and
 * offers that upgrade for confirmation. Build() makes the nodes with empty texts, and SetWindow()
 * picks the storage and fills them through UpdateWindow(). UpdateWindow() also stores CanImprove,
 * the cost and the currency, which OpenConfirmWindow() then uses, so it has to run again after a
 * level changes. The upgrade itself is left to the confirm window.
 */
#include "menu/UPCageBackpack.h"

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/ConfirmWindow.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The store page of the backpack upgrade (9 is the cage).
constexpr int UpBackpackPage = 10;

// Counts the catalog's levels, or gives 0 before the catalog is loaded. The cast to int matters:
// UpdateWindow() subtracts 1, and an unsigned zero would wrap to a huge number and allow an
// upgrade.
int Levels(bool cage) {
    const auto* c = StaticCatalog::GameCatalog.get();
    if (!c) return 0;
    return static_cast<int>(cage ? c->Cages.size() : c->Backpacks.size());
}
}  // namespace

void UPCageBackpack::SetWindow(int storeenum) {
    // Any page other than 10 is treated as the cage, so CurentStoreEnum holds 9 or 10 after this
    // call.
    CurentStoreEnum = storeenum == 10 ? 10 : 9;
    UpdateWindow();
}

void UPCageBackpack::UpdateWindow() {
    // The texts do not exist until Build() has made them, so an earlier call has nothing to fill.
    if (!HeaderText) return;
    const bool cage = CurentStoreEnum != 10;
    CurentInventoryEnum = cage ? UserInventoryEnums::Cage : UserInventoryEnums::Backpack;
    const int level = cage ? StaticInstance::GetCageLevel() : StaticInstance::GetBackpackLevel();
    // Turns a level's maximum weight into display text. It is used for the current level and, when
    // there is one, the next.
    auto capacity = [cage](int l) {
        return StaticInstance::GetWeightInKG(cage ? StaticCatalog::GetCageMaxWeight(l)
                                                  : StaticCatalog::GetBackpackMaxWeight(l));
    };
    HeaderText->SetText(Txt(cage ? text::UpgradeCageHeader : text::UpgradeBackpackHeader));
    CurentLevelItemText->SetText(Txt(cage ? text::CageLevelLabel : text::BackpackLevelLabel));
    // The cage has one picture for all its levels, while the backpack's picture depends on the
    // level.
    ItemImage->sprite = cage ? CageImage : StaticCatalog::GetBackPackSprite(level);
    CapacityValue->SetText(capacity(level));
    // Levels count from zero, so the last one is Levels - 1. With five levels, level 3 can be
    // improved (3 < 4) and level 4 cannot.
    CanImprove = level < Levels(cage) - 1;
    if (CanImprove) {
        // The cost is kept XORed with kMask, and applying the same mask again gives the number
        // back. Read it through GetImproveCost(), not from cost_ directly.
        cost_ = (cage ? StaticCatalog::GetCageCost(level + 1) : StaticCatalog::GetBackpackCost(level + 1)) ^ kMask;
        curtype =
            cage ? StaticCatalog::GetCageCurrencyType(level + 1) : StaticCatalog::GetBackpackCurrencyType(level + 1);
    }
    CostText->SetText(Txt(text::UpgradeCostLabel));
    RequiredLevelText->SetText(Txt(text::RequiredLevelLabel));
    CapacityText->SetText(Txt(text::CapacityLabel));
    Improve->SetText(Txt(text::UpgradeButton));
    Details->SetText(Txt(text::DetailsButton));
    ImproveButton->SetInteractable(CanImprove);
    CapacityNextlevelValue->SetText(CanImprove ? capacity(level + 1) : "");
    if (CanImprove) {
        CostValue->SetText(std::to_string(GetImproveCost()));
        CoinsImage->sprite = curtype == CurrencyType::GoldCoins ? "ui/coin_gold" : "ui/coin_silver";
        CoinsImage->color = DefaultAndSetGame::GetMoneyIconColor(curtype);
        CapacityNextLevelText->SetText(Txt(text::NextLevelCapacityLabel));
        // Shown counting from one: stored level 0 reads "1".
        CurentLevelItemValue->SetText(std::to_string(level + 1));
    } else {
        // At the top level cost_ and curtype keep whatever they held before. The texts here do not
        // use them, and OpenConfirmWindow() stops on CanImprove.
        CostValue->SetText("---");
        CoinsImage->sprite = "ui/coin_silver";
        CoinsImage->color = Color::White();
        CapacityNextLevelText->SetText("");
        CurentLevelItemValue->SetText(std::to_string(level + 1) + " (" + Txt(text::MaxLevelMark) + ")");
    }
    // Hides the parent of the label, not just its text, so no empty row is left at the top level.
    CapacityNextLevelText->node().parent()->SetActive(CanImprove);
}

// Does nothing without a confirm window or at the top level. The header, picture and price are
// those last set by UpdateWindow(), so the player confirms what the panel shows.
void UPCageBackpack::OpenConfirmWindow() {
    if (!ConfirmPanel || !CanImprove) return;
    ConfirmPanel->SetWindow(ConfirmTypeEnum::Improve, "None", HeaderText->text, ItemImage->sprite, curtype,
                            GetImproveCost(), TypeConsumableItemEnum::Permanent, CurentInventoryEnum);
    ConfirmPanel->Show(true);
}

void UPCageBackpack::PressSubButton() {
    const bool backpack = CurentStoreEnum == UpBackpackPage;
    const int help = backpack ? text::help::BackpackUpgradeDetails : text::help::CageUpgradeDetails;
    // The link is an optional callback, and calling an empty one would throw, hence the check.
    if (SCRMenuLogic.ShowCloseDetailsWindow)
        SCRMenuLogic.ShowCloseDetailsWindow(Txt(text::DetailsButton), "", StaticInstance::GetlocalisedHelpText(help));
}

// The panel becomes a child of `parent`, and the returned reference is valid as long as that node
// lives. `confirm` may be null; the upgrade button then has no effect.
UPCageBackpack& UPCageBackpack::Build(Node& parent, Vec2 size, ConfirmWindow* confirm, TripLinks links) {
    Node& root = parent.CreateChild("UPCageBackpack");
    root.Place({0, 0}, {0, 0}, {0, 0}, size);
    root.AddBehaviour<Panel>(ui::color::Window, 26, ui::color::Frame, 3);
    auto& p = root.AddBehaviour<UPCageBackpack>();
    p.ConfirmPanel = confirm;
    p.SCRMenuLogic = std::move(links);
    p.HeaderText = &ui::Label(root, "HeaderText", {40, 20}, {size.x - 80, 70}, "", ui::size::Heading, ui::color::Ink,
                              HAlign::Center);
    p.HeaderText->bold = true;
    ui::Box(root, "ItemImageBox", {60, 110}, {380, 380}, ui::color::WindowDark, 24);
    p.ItemImage = &ui::Picture(root, "ItemImage", {90, 140}, {320, 320}, "");

    float y = 110;
    const float rx = 500, rw = size.x - rx - 60;
    // Adds a row and stores its two texts straight in the panel's fields through the reference
    // parameters. Each row is 64 high with a gap of 10, so the four rows start at 110, 184, 258
    // and 332; the order of the calls is the order on screen.
    auto row = [&](const std::string& key, Text*& label, Text*& value) -> Node& {
        ui::DetailRow r = ui::MakeDetailRow(root, key, {rx, y}, {rw, 64}, ui::size::Body, 18);
        label = r.label;
        value = r.value;
        y += 74;
        return *r.row;
    };
    row("CurentLevelItemText", p.CurentLevelItemText, p.CurentLevelItemValue);
    row("CapacityText", p.CapacityText, p.CapacityValue);
    row("CapacityNextLevelText", p.CapacityNextLevelText, p.CapacityNextlevelValue);
    Node& cost = row("CostText", p.CostText, p.CostValue);
    // Narrows the value to make room for the coin picture, which takes 48 and ends 16 before the
    // row's right edge.
    p.CostValue->node().size.x -= 60;
    p.CoinsImage = &ui::Picture(cost, "CoinsImage", {rw - 64, 8}, {48, 48}, "ui/coin_silver");
    // Stays hidden but has to exist, because UpdateWindow() sets its text without a check.
    p.RequiredLevelText = &ui::Label(root, "RequiredLevelText", {rx, y}, {rw, 1}, "", ui::size::Small);
    p.RequiredLevelText->node().SetActive(false);  // no level is needed for storage

    const float by = size.y - 130;
    // The two buttons split the column with a gap of 30. For a panel 1400 wide, rw is 840 and each
    // button 405: the first spans 500 to 905, the second 935 to 1340.
    auto& improve =
        ui::MakeButton(root, "OpenConfirmWindow", {rx, by}, {(rw - 30) / 2, 96}, "", ui::ButtonStyle::Green);
    p.ImproveButton = &improve;
    p.Improve = ui::ButtonLabel(improve.node());
    auto& details = ui::MakeButton(root, "PressSubButton", {rx + (rw + 30) / 2, by}, {(rw - 30) / 2, 96}, "",
                                   ui::ButtonStyle::Blue);
    p.Details = ui::ButtonLabel(details.node());
    UPCageBackpack* self = &p;
    p.Keep(improve.onClick.Connect([self] { self->OpenConfirmWindow(); }));
    p.Keep(details.onClick.Connect([self] { self->PressSubButton(); }));
    return p;
}

}  // namespace quillmere
