/*
 * Builds and runs the window for a find other than a fish, which the player puts into the backpack
 * or throws away. Create lays out the nodes once and leaves them hidden, and SetWindow stores the
 * find, its weight and its cost and writes them out. GetFind passes those stored values to the
 * game actions, so SetWindow has to come first. A find that is not kept leaves the window open
 * with a note that can open the backpack; otherwise both decisions tell the scene, play a sound
 * and hide the root node.
 */
#include "catch/WindowFindCatch.h"

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "catch/WindowNotePanel.h"
#include "common/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The widths and button positions below are worked out from this size, mostly with a margin of 40
// at the sides.
constexpr Vec2 kPanel{1300, 860};
}  // namespace

WindowFindCatch& WindowFindCatch::Create(Node& parent, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, "OBJFindCatchWindow", kPanel);
    // The panel's parent is the window's root: it holds the shade and this behaviour, and hiding
    // the window switches it off.
    Node& root = *panel.parent();
    if (!ownShade) {
        // With a shared background in the scene, this shade is made clear and stops catching
        // presses instead of being removed.
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
        shade->raycastTarget = false;
    }
    auto& w = root.AddBehaviour<WindowFindCatch>();
    w.AudioFX = &root.AddBehaviour<AudioSource>();

    w.TXTHeaderText = &ui::Label(panel, "TXTHeaderText", {40, 22}, {kPanel.x - 80, 76}, "", ui::size::Title,
                                 Color::White(), HAlign::Center);
    w.TXTHeaderText->bold = true;
    w.TXTHeaderText->wrap = false;
    w.TXTHeaderText->minFontSize = 28;

    Image& pic = ui::Box(panel, "FindPictureBox", {40, 110}, {640, 500}, ui::color::WindowDark, 22);
    w.IMGFindImage = &ui::Picture(pic.node(), "IMGFindImage", {50, 50}, {540, 400}, "");
    Node& print = pic.node().CreateChild("OBJValuableFindPrint");
    print.Place(layout::TopLeft, {0, 0}, {16, 16}, {330, 58});
    // The radius 29 is half the height of 58, which gives the badge round ends; without raycasts
    // it does not take presses.
    print.AddBehaviour<Panel>(Color{20, 110, 120, 255}, 29, Color{255, 255, 255, 200}, 3).raycastTarget = false;
    print.rotation = -4;
    w.TXTValuableFind = &ui::Label(print, "TXTValuableFind", {10, 0}, {310, 58}, "", ui::size::Small,
                                   ui::color::Turquoise, HAlign::Center);
    w.TXTValuableFind->color = Color::White();
    w.TXTValuableFind->bold = true;
    w.TXTValuableFind->wrap = false;
    w.TXTValuableFind->minFontSize = 16;
    w.OBJValuableFindPrint = &print;

    // Starts 30 to the right of the picture box, which ends at 680, and ends at 1260, level with
    // the note line and the keep button.
    Image& facts = ui::Box(panel, "FindFacts", {710, 110}, {550, 500}, ui::color::WindowDark, 22);
    Node& f = facts.node();
    w.TXTWeightValue = &ui::Label(f, "TXTWeightValue", {30, 40}, {490, 60}, "", ui::size::Body, ui::color::Ink);
    w.TXTWeightValue->wrap = false;
    w.TXTWeightValue->minFontSize = 18;
    ui::Box(f, "FactsRule", {30, 130}, {490, 3}, ui::color::Frame, 1);
    w.TXTSellCostText =
        &ui::Label(f, "TXTSellCostText", {30, 170}, {490, 50}, "", ui::size::Body, ui::color::Muted, HAlign::Center);
    ui::Picture(f, "CoinIcon", {160, 250}, {90, 90}, "ui/coin_silver");
    w.TXTCostValue = &ui::Label(f, "TXTCostValue", {260, 250}, {240, 90}, "", ui::size::Title, ui::color::Accent);
    w.TXTCostValue->bold = true;
    w.TXTCostValue->wrap = false;

    w.OBJNOTEPanel = &WindowNotePanel::Build(panel, "OBJNOTEPanel", {40, 636}, {kPanel.x - 80, 80}, "OpenBackpack",
                                             text::OpenBackpackButton, "ui/inventory");
    w.TXTOpenBackpack = w.OBJNOTEPanel->TXTButton;
    // The handlers capture the component behind the reference w, so they remain valid after Create
    // returns while the component lives.
    w.Keep(w.OBJNOTEPanel->BUTButton->onClick.Connect([&w] { w.OpenBackpack(); }));

    const float by = 740, bh = 84;
    auto& thr = ui::MakeButton(panel, "ThrowFind", {40, by}, {440, bh}, "", ui::ButtonStyle::Red);
    w.TXTThrowFisnButton = ui::ButtonLabel(thr.node());
    w.Keep(thr.onClick.Connect([&w] { w.ThrowFind(); }));
    auto& keep = ui::MakeButton(panel, "GetFind", {kPanel.x - 480, by}, {440, bh}, "", ui::ButtonStyle::Green);
    w.TXTGetFindButton = ui::ButtonLabel(keep.node());
    w.Keep(keep.onClick.Connect([&w] { w.GetFind(); }));

    // Hidden until the scene activates the root; SetWindow fills the window but does not show it.
    root.SetActive(false);
    return w;
}

void WindowFindCatch::SetWindow(GarbageEnums IDFind, int Weight) {
    CurrentFindID = IDFind;
    CurrentWeight = Weight;
    // The cost depends on the kind of find alone. The weight is shown and stored but does not
    // change the value.
    CurrentCost = StaticCatalog::GetCostFind(IDFind);
    // Clears the note that a failed keep of the previous find may have left.
    OBJNOTEPanel->Hide();
    TXTThrowFisnButton->SetText(Txt(text::ThrowAwayButton));
    TXTOpenBackpack->SetText(Txt(text::OpenBackpackButton));
    TXTGetFindButton->SetText(Txt(text::KeepButton));
    TXTSellCostText->SetText(Txt(text::ValueLabel));
    TXTWeightValue->SetText(Txt(text::WeightLabel) + ": " + StaticInstance::GetWeightInKG(Weight));
    TXTCostValue->SetText(std::to_string(CurrentCost.Get()));
    // One catalog flag drives both signs of a valuable find, the turquoise name and the print, so
    // they cannot disagree. The name's colour is set in either case, since the window is reused
    // and would otherwise keep the last one.
    const bool valuable = StaticCatalog::GetFindRar(IDFind);
    TXTHeaderText->SetText(StaticCatalog::GetGarbageName(IDFind));
    TXTHeaderText->color = valuable ? Color{84, 223, 217, 255} : Color{255, 255, 255, 255};
    IMGFindImage->sprite = StaticCatalog::GetGarbageSprite(IDFind);
    OBJValuableFindPrint->SetActive(valuable);
    if (valuable) TXTValuableFind->SetText(Txt(text::ValuableFindMark));
}

void WindowFindCatch::GetFind() {
    // Keeping a find saves the profile at once (the action does).
    const ActionOutcome kept =
        GameActions::KeepCatch(CatchTypeEnums::Finds, std::string(EnumName(CurrentFindID)), CurrentWeight, CurrentCost);
    // There is no check beforehand: the button stays usable, and the outcome of the action
    // decides. After a failure the find is still held here, so the player can make room and press
    // again.
    if (!kept.Done()) {
        OBJNOTEPanel->SetPanel(text::BackpackFullNote, 1);
        return;
    }
    // Reached when the find has been stored, so the scene does not hear of a decision that failed.
    if (CloseCatchWindow) CloseCatchWindow();
    Play(ACGetFind);
    node().SetActive(false);
}

void WindowFindCatch::ThrowFind() {
    if (CloseCatchWindow) CloseCatchWindow();
    Play(ACFindThrow);
    // Nothing is stored for a discarded find, so this path saves the profile itself, where keeping
    // leaves that to the action.
    StaticInstance::SaveProfile();
    node().SetActive(false);
}

void WindowFindCatch::OpenBackpack() {
    // Pressing the note's button dismisses the note even when no hook is set to open the backpack.
    OBJNOTEPanel->Hide();
    if (OpenBackpackWindow) OpenBackpackWindow();
}

void WindowFindCatch::Play(const std::string& clip) {
    // A sound hook set by the scene replaces the window's own source, and the volume is then up to
    // the hook. Without it the clip plays here, with the percentage setting turned into a factor:
    // 80 gives 0.8.
    if (SCRFXSound) {
        SCRFXSound(clip);
        return;
    }
    if (!AudioFX) return;
    AudioFX->volume = static_cast<float>(StaticInstance::SoundFX) / 100.0f;
    AudioFX->PlayOneShot(clip);
}

}  // namespace quillmere
