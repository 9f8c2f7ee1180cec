/*
 * Polls the lesson's step and shows its line of text. Refresh reads the stored step, lets LoopHint
 * advance it from the present game state, stores a change and then sets the panel and text. The
 * behaviour sits on a host node and hides just the panel beneath it, so the host stays active and
 * polling goes on while nothing is shown.
 */
#include "common/LoopHintBanner.h"

#include "common/UiKit.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr int kLookEvery = 10;  // frames
constexpr Vec2 kSize{1240, 84};
constexpr int kStoreScreen = 2, kMarketScreen = 5, kLocationsScreen = 0;

void Replace(std::string& s, const std::string& what, const std::string& with) {
    // Replaces the first occurrence and leaves text without the marker as it is.
    if (auto at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
}
}  // namespace

void LoopHintBanner::Refresh() {
    using Step = LoopHint::Step;
    const Step was = LoopHint::Stored();
    Step step = was;
    int line = -1;
    // The presence of this callback decides between menu and water, so a menu banner needs it set
    // before its first Refresh.
    if (OpenScreen) {
        step = LoopHint::InMenu(step, OpenScreen(), StaticInstance::FishInCage.empty());
        line = LoopHint::TextInMenu(step);
    } else {
        const bool cageFull = LoopHint::CageFullAt(StaticInstance::IDCurentLocation);
        // Without a FloatRig callback the float rig is assumed to be on.
        const bool baitOut = (!FloatRig || FloatRig()) && LoopHint::BaitOut();
        // The lesson waits until the player has fished a little: a rig without bait at the
        // first cast is the store's business, not a full day's end.
        if (step != Step::NotYet || cageFull || (baitOut && !StaticInstance::FishInCage.empty()))
            step = LoopHint::AtWater(step, StaticInstance::Gple(), cageFull, baitOut);
        // An empty cage and no bait leave the step at NotYet, which has no text here (-1), so the
        // panel stays hidden.
        line = LoopHint::TextAtWater(step, cageFull);
    }
    if (step != was) LoopHint::Store(step);
    const bool show = line >= 0;
    if (OBJLoopHintPanel) OBJLoopHintPanel->SetActive(show);
    if (!show || !TXTLoopHint) return;
    std::string s = Txt(line);
    // Uses the step as just advanced, so the screen name fits the new line; ToWater names the
    // locations screen.
    const int screen = step == Step::ToMarket ? kMarketScreen : step == Step::ToStore ? kStoreScreen : kLocationsScreen;
    Replace(s, "{b}", ScreenName ? ScreenName(screen) : "");
    TXTLoopHint->SetText(s);
}

void LoopHintBanner::Skip() {
    LoopHint::Store(LoopHint::Step::Done);
    if (OBJLoopHintPanel) OBJLoopHintPanel->SetActive(false);
}

void LoopHintBanner::Start() { Refresh(); }

void LoopHintBanner::Update() {
    // Checked on every frame, before the count, so a lesson ended elsewhere hides this panel
    // without waiting for the next Refresh.
    if (LoopHint::Stored() == LoopHint::Step::Done) {
        if (OBJLoopHintPanel && OBJLoopHintPanel->activeSelf()) OBJLoopHintPanel->SetActive(false);
        return;
    }
    if (++frames_ % kLookEvery == 0) Refresh();
}

LoopHintBanner& LoopHintBanner::Build(Node& parent, float y) {
    Node& host = parent.CreateChild("LoopHint");
    host.Place(layout::Top, {0.5f, 0}, {0, y}, kSize);
    auto& banner = host.AddBehaviour<LoopHintBanner>();
    Node& panel = host.CreateChild("OBJLoopHintPanel");
    panel.Place(layout::TopLeft, {0, 0}, {0, 0}, kSize);
    panel.AddBehaviour<quillmere::Panel>(Color{20, 44, 66, 245}, 26, ui::color::Accent, 3).raycastTarget = false;
    ui::Picture(panel, "LoopHintIcon", {16, 12}, {60, 60}, "ui/star");
    // The width is 1240 - 96 - 250 = 894, so the text ends at 990, short of the skip button at
    // 1240 - 236 = 1004.
    banner.TXTLoopHint = &ui::Label(panel, "TXTLoopHint", {96, 6}, {kSize.x - 96 - 250, kSize.y - 12}, "",
                                    ui::size::Small, ui::color::Ink);
    banner.TXTLoopHint->minFontSize = 18;
    auto& skip = ui::MakeButton(panel, "SkipLoopHint", {kSize.x - 236, 12}, {220, 60}, Txt(text::LoopHintSkip),
                                ui::ButtonStyle::Blue);
    if (Text* caption = ui::ButtonLabel(skip.node())) caption->minFontSize = 16;
    LoopHintBanner* self = &banner;
    banner.Keep(skip.onClick.Connect([self] { self->Skip(); }));
    banner.OBJLoopHintPanel = &panel;
    panel.SetActive(false);
    return banner;
}

}  // namespace quillmere
