/*
 * Builds and fills the window that announces a new level. Create makes the hidden node tree once,
 * and SetWindow refills it for the player's current level without showing it, which is left to the
 * caller. SetWindow stores CurrentLevel first, because CheckItemsAndAdd and ShowNewWater both
 * select catalog entries by it. It also grants the level bonus and calls the cloud save, so it
 * does more than refresh texts.
 */
#include "rewards/LevelUpWindow.h"

#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr Vec2 kPanel{1300, 920};
// The list box is 1300 - 120 = 1180 wide, so a slot of 1116 leaves 64 to spare.
constexpr float kSlotWidth = 1116, kSlotHeight = 96;
std::string Quoted(int label, const std::string& name) { return Txt(label) + " \"" + name + "\""; }
}  // namespace

LevelUpWindow& LevelUpWindow::Create(Node& parent, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, "OBJNewLevelWindow", kPanel);
    Node& root = *panel.parent();
    // Without its own shade the root's Image stays but turns transparent and lets presses through.
    // This relies on MakeWindow having put an Image on the root.
    if (!ownShade) {
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
        shade->raycastTarget = false;
    }
    auto& w = root.AddBehaviour<LevelUpWindow>();
    w.TXTHeaderText = &ui::Label(panel, "TXTHeaderText", {40, 24}, {kPanel.x - 80, 76}, "", ui::size::Title,
                                 ui::color::Gold, HAlign::Center);
    w.TXTHeaderText->bold = true;

    // The level in a round badge.
    Node& badge = panel.CreateChild("LevelBadge");
    badge.Place(layout::TopLeft, {0, 0}, {60, 116}, {150, 150});
    // The corner radius of 75 is half the 150 side, which turns the square into a circle.
    badge.AddBehaviour<Panel>(Color{58, 44, 10, 255}, 75, ui::color::Gold, 5).raycastTarget = false;
    w.TXTLevelValue = &ui::Label(badge, "TXTLevelValue", {0, 0}, {150, 150}, "", 72, ui::color::Gold, HAlign::Center);
    w.TXTLevelValue->bold = true;
    w.TXTCongratulationText = &ui::Label(panel, "TXTCongratulationText", {240, 116}, {kPanel.x - 300, 100}, "",
                                         ui::size::Body, ui::color::Ink);

    // The VIP bonus of level 2.
    Image& bonus = ui::Box(panel, "OBJBonusPanel", {240, 220}, {kPanel.x - 300, 70}, Color{58, 44, 10, 240}, 18);
    w.OBJBonusPanel = &bonus.node();
    ui::Picture(bonus.node(), "VIPIcon", {16, 8}, {80, 54}, "ui/vip");
    w.TXTBonusText = &ui::Label(bonus.node(), "TXTBonusText", {112, 0}, {kPanel.x - 440, 70}, "+ 01:00:00",
                                ui::size::Body, ui::color::Gold);
    w.TXTBonusText->bold = true;

    w.TXTAccessIsOpenText = &ui::Label(panel, "TXTAccessIsOpenText", {60, 306}, {kPanel.x - 120, 56}, "",
                                       ui::size::Heading, ui::color::Ink);
    Image& list = ui::Box(panel, "ListBox", {60, 370}, {kPanel.x - 120, 420}, ui::color::WindowDark, 22);
    w.OBJListBox = &list.node();
    w.TXTNewWaterText = &ui::Label(panel, "TXTNewWaterText", {60, 716}, {kPanel.x - 120, 80}, "", ui::size::Body,
                                   ui::color::Accent, HAlign::Center);
    w.TXTNewWaterText->minFontSize = 20;
    // Shares space with the bottom of the full-height list, so it stays hidden until ShowNewWater
    // shortens the list.
    w.TXTNewWaterText->node().SetActive(false);
    Node& box = list.node().CreateChild("SCRScrollBox");
    box.Fill(8);
    w.SCRScrollBox = &box.AddBehaviour<VerticalScrollBox>();

    auto& close = ui::MakeButton(panel, "OpenCloseSubWindows", {(kPanel.x - 420) / 2, 812}, {420, 84},
                                 Txt(text::OkLabel), ui::ButtonStyle::Green);
    w.Keep(close.onClick.Connect([&w] {
        // When onClose is set it replaces the hiding, so the callback must hide the window itself
        // if it should go away.
        if (w.onClose) w.onClose();
        else w.node().SetActive(false);
    }));
    root.SetActive(false);
    return w;
}

void LevelUpWindow::SetWindow() {
    // The window is reused from level to level: old slots are removed and the scroll position is
    // reset before new ones are added.
    SCRScrollBox->ClearScrolBox();
    SCRScrollBox->SetDefScrollPosition();
    CurrentLevel = StaticInstance::Gple();
    // Hidden first, so a bonus shown for an earlier level does not linger when none is given this
    // time.
    OBJBonusPanel->SetActive(false);
    TXTHeaderText->SetText(Txt(text::LevelUpHeader));
    TXTLevelValue->SetText(std::to_string(CurrentLevel));
    TXTCongratulationText->SetText(Txt(text::LevelUpCongratulation));
    TXTAccessIsOpenText->SetText(Txt(text::NowAvailableHeading));
    CheckItemsAndAdd();
    ShowNewWater();
    // The bonus of level 2 (an hour of VIP), given and saved by its action.
    if (GameActions::GiveLevelUpBonus().Done()) OBJBonusPanel->SetActive(true);
    // Called last, after the bonus has been given, so the cloud save comes after that change.
    if (SaveToGP) SaveToGP();
}

// Adds a slot for each entry whose opening level equals CurrentLevel exactly: something that opens
// at level 4 is listed at 4 and not again at 5. Lines, reels and rods must also be shown in the
// store, while locations have no such condition. Without a catalog the list stays empty.
void LevelUpWindow::CheckItemsAndAdd() {
    const auto& catalog = StaticCatalog::GameCatalog;
    if (!catalog) return;
    for (const auto& l : catalog->Locations)
        if (StaticCatalog::GetLevelForLocation(l.ID) == CurrentLevel)
            AddSlot(StaticCatalog::GetLocationSprite(l.ID),
                    Quoted(text::LocationLabel, StaticCatalog::GetLocationName(l.ID)));
    for (const auto& f : catalog->FLines)
        if (StaticCatalog::GetLevelForFLine(f.ID) == CurrentLevel && StaticCatalog::GetShowFLineInStore(f.ID))
            AddSlot(StaticCatalog::GetFLineSprite(f.ID), Quoted(text::LineName, StaticCatalog::GetFLineName(f.ID)));
    for (const auto& r : catalog->Reels)
        if (StaticCatalog::GetLevelForReel(r.ID) == CurrentLevel && StaticCatalog::GetShowReelInStore(r.ID))
            AddSlot(StaticCatalog::GetReelSprite(r.ID), Quoted(text::ReelName, StaticCatalog::GetReelName(r.ID)));
    for (const auto& r : catalog->Rods)
        if (StaticCatalog::GetLevelForRod(r.ID) == CurrentLevel && StaticCatalog::GetShowRodInStore(r.ID))
            AddSlot(StaticCatalog::GetRodUISprite(r.ID), Quoted(text::RodName, StaticCatalog::GetRodName(r.ID)));
}

// A water this level opens is named once more under the list, with where the map shows it.
void LevelUpWindow::ShowNewWater() {
    // Stays empty when no location opens at this level; if several do, the last one in catalog
    // order is named.
    std::string water;
    if (const auto& catalog = StaticCatalog::GameCatalog)
        for (const auto& l : catalog->Locations)
            if (StaticCatalog::GetLevelForLocation(l.ID) == CurrentLevel) water = StaticCatalog::GetLocationName(l.ID);
    const bool opened = !water.empty();
    // Set in both directions, because the note may still be visible from an earlier level.
    TXTNewWaterText->node().SetActive(opened);
    // The list makes room for the note only when there is one.
    OBJListBox->size.y = opened ? 340 : 420;
    if (!opened) return;
    std::string note = Txt(text::NewWaterOnMapNote);
    const std::size_t at = note.find("{n}");
    if (at != std::string::npos) note.replace(at, 3, water);
    TXTNewWaterText->SetText(note);
}

// Builds one row, picture on the left and name beside it, as a separate node and then hands its
// ownership to the scroll box. The row must be complete before the move, since slot is empty
// afterwards.
void LevelUpWindow::AddSlot(const std::string& ItemImage, const std::string& ItemName) {
    auto slot = std::make_unique<Node>("OBJSlot");
    slot->size = {kSlotWidth, kSlotHeight};
    auto& bg = slot->AddBehaviour<Panel>(ui::color::Window, 16, ui::color::Frame, 2);
    bg.raycastTarget = false;
    ui::Picture(*slot, "ItemImage", {12, 8}, {150, 80}, ItemImage);
    Text& name = ui::Label(*slot, "ItemName", {180, 0}, {kSlotWidth - 200, kSlotHeight}, ItemName, ui::size::Body,
                           Color::White());
    name.minFontSize = 18;
    SCRScrollBox->AddSlot(std::move(slot));
}

}  // namespace quillmere
