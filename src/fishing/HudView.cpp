/*
 * Creates the HUD's node tree in code and hands out pointers to its parts by two routes. Buttons
 * and anchor nodes go into the returned HudView, while the widgets that the controllers repaint go
 * into FishingNodes, mostly `n.hud`, `n.play` and `n.logic`. BuildHudView makes the full-canvas
 * controller node first and then hangs each layer under it in drawing order, so moving a call
 * changes what covers what. No button is connected to an action here, and most texts are
 * placeholders that stand until the first update.
 */
#include "fishing/HudView.h"

#include <array>
#include <string>

#include "common/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "fishing/DragCastingZone.h"
#include "fishing/WorldView.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

// Shows the distance label only while the marker is shown.
class LabelWithMarker : public Behaviour {
public:
    // The marker belongs to the world and the label to the HUD, so hiding one does not hide the
    // other and the state has to be copied over.
    Node* marker = nullptr;
    Text* label = nullptr;

protected:
    // Copies the marker's state once per late update. activeInHierarchy also turns false when a
    // parent of the marker is hidden. Only the Text is switched: its node, which carries this
    // behaviour too, stays active so the copying can go on.
    void LateUpdate() override {
        if (marker && label) label->SetEnabled(marker->activeInHierarchy());
    }
};

// The tackle panel: bait, hook, float or wobbler, line, reel, rod. Answers the third caption.
Text* BuildTacklePanel(Node& mainButtons, MainGameUINodes& hud, std::array<Button*, 7>& buttons) {
    // Fills entries 0 to 5 of `buttons` and leaves entry 6 to the caller. The slot index made here
    // is the one MainGameUI uses to repaint a slot and to choose the inventory category.
    Node& tackle = mainButtons.CreateChild("TacklePanel");
    tackle.Place({0, 0}, {0, 0}, {370, 926}, {1120, 124});
    tackle.AddBehaviour<Panel>(ui::color::Window, 22, ui::color::Frame, 2).raycastTarget = false;
    // In slot order: entry i captions slot i. Entry 2 is only the starting caption, as that slot
    // holds a float or a wobbler depending on the rig.
    const int captions[6] = {text::BaitLabel, text::HookName, text::FloatName,
                             text::LineName,  text::ReelName, text::RodName};
    std::array<Text*, 6> slotCaptions{};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // Node names count from 1 while the arrays count from 0: i = 0 gives "OBJInventoryButton1"
        // and i = 2 gives "OBJInventorySlot3".
        Node& slot = tackle.CreateChild(i < 2 ? "OBJInventoryButton" + n : "OBJInventorySlot" + n);
        // A step of 185 with a width of 175 leaves gaps of 10. The last slot starts at 10 + 5 *
        // 185 = 935 and ends at 1110, which keeps the same margin of 10 inside the 1120 wide
        // panel.
        slot.Place({0, 0}, {0, 0}, {10.f + i * 185.f, 8}, {175, 108});
        auto& frame = slot.AddBehaviour<Panel>(ui::color::WindowDark, 16);
        frame.raycastTarget = false;
        // A tap on a slot opens the inventory on that slot's kind.
        buttons[static_cast<size_t>(i)] = &slot.AddBehaviour<Button>();
        Node& pic = slot.CreateChild("OBJInventoryImage" + n);
        pic.Place({0, 0}, {0, 0}, {8, 36}, {64, 64});
        hud.OBJInventoryImage[static_cast<size_t>(i)] = &pic.AddBehaviour<Image>();
        hud.OBJInventoryImage[static_cast<size_t>(i)]->preserveAspect = true;
        slotCaptions[static_cast<size_t>(i)] =
            &ui::Label(slot, "Caption", {6, 2}, {163, 34}, Txt(captions[i]), 20, ui::color::Muted, HAlign::Center);
        slotCaptions[static_cast<size_t>(i)]->wrap = false;
        slotCaptions[static_cast<size_t>(i)]->minFontSize = 14;
        // "---" is also what UpdateInventoryPanel writes for an empty slot, so the panel reads as
        // empty until its first update.
        auto& value = ui::Label(slot, "OBJInventoryValue" + n, {74, 42}, {96, 56}, "---", ui::size::Body,
                                ui::color::Ink, HAlign::Center);
        value.bold = true;
        value.wrap = false;
        value.minFontSize = 16;
        hud.OBJInventoryValue[static_cast<size_t>(i)] = &value;
        // The bait and hook slots are kept as whole nodes because UpdateInventoryPanel hides both
        // of them for the wobbler rig.
        if (i == 0) hud.OBJInventoryButton1 = &slot;
        if (i == 1) hud.OBJInventoryButton2 = &slot;
        // Only the reel (i = 4) and the rod (i = 5) show a condition, so only they get a broken
        // mark. It lies over the item's picture, inset by 2 on each side, and stays hidden until
        // the condition of a fitted item is down to 0.
        if (i >= 4) {
            Node& crash = slot.CreateChild("OBJInventoryCrashPanel" + n);
            crash.Place({0, 0}, {0, 0}, {10, 38}, {60, 60});
            crash.AddBehaviour<Image>("ui/broken").preserveAspect = true;
            crash.SetActive(false);
            (i == 4 ? hud.OBJInventoryCrashPanel5 : hud.OBJInventoryCrashPanel6) = &crash;
        }
    }
    return slotCaptions[2];
}

// Main buttons: the cast, the rig switch and the tackle line, the cage and backpack fill.
void BuildMainButtons(Node& gameUI, HudView& v, FishingNodes& n) {
    Node& mainButtons = gameUI.CreateChild("MainButtons");
    mainButtons.Fill();
    v.cast = &ui::MakeButton(mainButtons, "StartCast", {1520, 900}, {360, 140}, Txt(text::CastLabel));
    // Made without a text; its label is handed to the game logic below as TXTRigKind.
    auto& rigButton =
        ui::MakeButton(mainButtons, "SwitchFishingType", {40, 930}, {300, 110}, "", ui::ButtonStyle::Blue);
    v.rigSwitch = &rigButton;
    v.home = &ui::IconButton(mainButtons, "ShowGoHomeWindow", {40, 40}, 110, "ui/home");
    MainGameUINodes& hud = n.hud;
    Node& rigPic = rigButton.node().CreateChild("OBJFishingTypeImage");
    rigPic.Place({0, 0.5f}, {0, 0.5f}, {16, 0}, {70, 90});
    hud.OBJFishingTypeImage = &rigPic.AddBehaviour<Image>();
    hud.OBJFishingTypeImage->preserveAspect = true;
    hud.OBJFishingTypeImage->raycastTarget = false;
    // Moves the label clear of the rig picture, which spans 16 to 86 across the button: the text
    // starts at 90 and ends at 290 of 300. The label can be null, and then nothing is moved.
    if (Text* rigLabel = ui::ButtonLabel(rigButton.node())) rigLabel->node().Place({0, 0}, {0, 0}, {90, 0}, {200, 110});
    v.rigSlotCaption = BuildTacklePanel(mainButtons, hud, v.inventory);
    // Entry 6 completes the array after BuildTacklePanel has filled 0 to 5.
    // MainGameUI::OpenInventory maps 6 to the additions.
    v.inventory[6] = &ui::IconButton(mainButtons, "OpenInventory_6", {1470, 40}, 110, "goods/Add_Energy");

    // Cage and backpack fill, top right.
    v.cage = &ui::IconButton(mainButtons, "CageButton", {1620, 40}, 110, "ui/cage");
    // Centred under its icon: the icon's middle is 1620 + 55 = 1675 and so is the label's, 1600 +
    // 75. The backpack's pair below follows the same sum.
    auto& cageValue = ui::Label(mainButtons, "OBJValueCage", {1600, 152}, {150, 44}, "0%", ui::size::Body,
                                ui::color::Ink, HAlign::Center);
    cageValue.bold = true;
    cageValue.shadow = true;
    hud.OBJValueCage = &cageValue;
    // No icon is given, since the picture depends on the backpack's level. UpdateBackpackInfo sets
    // it through IMGBackPack, which is the button's own Image.
    v.backpack = &ui::IconButton(mainButtons, "BackpackButton", {1770, 40}, 110, "");
    auto& backpackValue = ui::Label(mainButtons, "OBJValueBackpack", {1750, 152}, {150, 44}, "0%", ui::size::Body,
                                    ui::color::Ink, HAlign::Center);
    backpackValue.bold = true;
    backpackValue.shadow = true;
    hud.OBJValueBackpack = &backpackValue;
    hud.IMGBackPack = v.backpack->node().Get<Image>();
    n.logic.OBJMainButtons = &mainButtons;
    n.logic.TXTRigKind = ui::ButtonLabel(rigButton.node());
}

// The three addition slots, top centre; each shows its picture and remaining time.
void BuildAdditionSlots(Node& controller, MainGameUINodes& hud) {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Node& panel = controller.CreateChild("OBJAdditionPanel" + n);
        // Offsets of -200, 0 and 200 around the centre; panels 180 wide leave gaps of 20.
        panel.Place({0.5f, 0}, {0.5f, 0}, {(i - 1) * 200.f, 30}, {180, 80});
        panel.AddBehaviour<Panel>(ui::color::Window, 20, ui::color::Accent, 2).raycastTarget = false;
        Node& pic = panel.CreateChild("OBJAdditionImage" + n);
        pic.Place({0, 0.5f}, {0, 0.5f}, {8, 0}, {64, 64});
        hud.OBJAdditionImage[static_cast<size_t>(i)] = &pic.AddBehaviour<Image>();
        hud.OBJAdditionImage[static_cast<size_t>(i)]->preserveAspect = true;
        auto& time =
            ui::Label(panel, "OBJAdditionTime" + n, {76, 14}, {100, 52}, "10:00", ui::size::Body, ui::color::Ink);
        time.bold = true;
        time.wrap = false;  // "09:57" keeps to one line, smaller if it must
        time.minFontSize = 20;
        hud.OBJAdditionPanel[static_cast<size_t>(i)] = &panel;
        hud.OBJAdditionTime[static_cast<size_t>(i)] = &time;
        // Has to start hidden: SHowHideAdditionIcons loads the picture and resets the time only
        // when it finds the panel inactive.
        panel.SetActive(false);
    }
}

// The New Year prize panel, top centre under the addition slots; it takes no press.
void BuildPrizePanel(Node& controller, MainGameUINodes& hud) {
    Node& prizePanel = controller.CreateChild("OBJPrizePanel");
    // The addition slots end at 30 + 80 = 110, so starting at 140 keeps the two apart when both
    // are shown.
    prizePanel.Place({0.5f, 0}, {0.5f, 0}, {0, 140}, {640, 260});
    prizePanel.AddBehaviour<Image>("ui/ng_prize_panel");
    auto& prizeHeader = ui::Label(prizePanel, "TXTPrizeHeader", {230, 34}, {380, 60}, Txt(text::GiftHeader),
                                  ui::size::Heading, ui::color::Accent, HAlign::Center);
    prizeHeader.bold = true;
    prizeHeader.shadow = true;
    Node& prizePicture = prizePanel.CreateChild("IMGPrizeImage");
    prizePicture.Place({0, 0}, {0.5f, 0.5f}, {128, 136}, {150, 150});
    auto& prizeImage = prizePicture.AddBehaviour<Image>();
    prizeImage.preserveAspect = true;
    auto& prizeText = ui::Label(prizePanel, "TXTPrizeText", {230, 104}, {380, 120}, "", ui::size::Title, ui::color::Ink,
                                HAlign::Center);
    prizeText.bold = true;
    prizeText.shadow = true;
    prizeText.minFontSize = 24;
    hud.OBJPrizePanel = &prizePanel;
    hud.TXTPrizeText = &prizeText;
    hud.IMGPrizeImage = &prizeImage;
    // Shown by MainGameUI::ShowPrizePanel, whose timer hides it again.
    prizePanel.SetActive(false);
}

}  // namespace

// The world view comes first: `world.drag` must be set, as the distance label is stored in it, and
// `world.zone` is the marker that label follows.
HudView BuildHudView(Node& uiRoot, const WorldView& world, FishingNodes& n) {
    HudView v;
    Node& controller = uiRoot.CreateChild("GameLogic");
    controller.Fill();
    v.controller = &controller;
    // The controller's first child, so it lies beneath the rest of the HUD. Its colour starts with
    // zero alpha and therefore tints nothing until IMGPressReelPower is changed.
    Node& overlay = controller.CreateChild("IMGPressReelPower");
    overlay.Fill();
    auto& overlayImage = overlay.AddBehaviour<Image>();
    overlayImage.color = Color{252, 67, 27, 0};
    n.play.IMGPressReelPower = &overlayImage;
    // The New Year gifts float here: above the lake, under every control and window of the HUD.
    Node& giftLayer = controller.CreateChild("NGGiftLayer");
    giftLayer.Fill();
    v.giftLayer = &giftLayer;

    Node& distanceLabelNode = controller.CreateChild("TextValueDistance");
    distanceLabelNode.Place({0, 0}, {0.5f, 0}, {0, 0}, {220, 50});
    auto& distanceLabel = distanceLabelNode.AddBehaviour<Text>("3.0 m.", ui::size::Body, ui::color::Ink);
    distanceLabel.align = HAlign::Center;
    distanceLabel.bold = true;
    distanceLabel.shadow = true;
    world.drag->TextValueDistance = &distanceLabel;
    auto& labelFollow = distanceLabelNode.AddBehaviour<LabelWithMarker>();
    labelFollow.marker = world.zone;
    labelFollow.label = &distanceLabel;

    Node& gameUI = controller.CreateChild("GameUI");
    gameUI.Fill();
    // One Animation serves two users: it is stored for the play controller and passed to
    // BuildActionView.
    auto& uiAnim = gameUI.AddBehaviour<Animation>();
    n.play.ANMGameUI = &uiAnim;

    BuildMainButtons(gameUI, v, n);
    // The addition slots and the prize panel hang from the controller, not from GameUI, so hiding
    // GameUI or its main buttons leaves them alone.
    BuildAdditionSlots(controller, n.hud);
    v.action = BuildActionView(controller, gameUI, uiAnim, world, n);
    // Added last so that the prize is drawn over the HUD parts made before it.
    BuildPrizePanel(controller, n.hud);
    return v;
}

}  // namespace quillmere
