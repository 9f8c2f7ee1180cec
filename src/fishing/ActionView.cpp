/*
 * Builds the on-screen controls and read-outs of a fishing attempt as node trees and wires them
 * up. BuildActionView returns the buttons in an ActionView, while the builders write nodes,
 * images, scripts and two callbacks into FishingNodes. The order of the builders matters: the bite
 * sign becomes a child of the game panel, and the clips are sampled as soon as they are added, so
 * both sliding panels have to exist by then. The pointers handed out are plain ones into the scene
 * tree and hold only while those nodes live.
 */
#include "fishing/ActionView.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "common/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "fishing/FishInHookPanel.h"
#include "fishing/FloatVisualPanel.h"
#include "fishing/ReelButton.h"
#include "fishing/StrainBarPattern.h"
#include "fishing/WobblerVisualPanel.h"
#include "fishing/WorldView.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

// A round reel control held down to reel in: the wobbler's retrieve and the fight's reel share
// its look and its spinning picture.
struct ReelControl {
    Button& button;
    ReelButton& spin;
};
ReelControl MakeReelControl(Node& parent, const std::string& name, Vec2 at, float side, float pictureSide, Color border,
                            float borderWidth) {
    Node& n = parent.CreateChild(name);
    n.Place({0, 0}, {0, 0}, at, {side, side});
    // Half the side as corner radius turns the square into a disc: 110 for a side of 220.
    n.AddBehaviour<Panel>(ui::color::Window, side / 2, border, borderWidth).raycastTarget = false;
    auto& button = n.AddBehaviour<Button>();
    Node& picture = n.CreateChild("ReelPicture");
    picture.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {pictureSide, pictureSide});
    picture.AddBehaviour<Image>("ui/rod").preserveAspect = true;
    auto& spin = n.AddBehaviour<ReelButton>();
    // The script gets the child picture rather than the node itself, so the spin leaves the disc
    // and its border still.
    spin.TRFButtonImage = &picture;
    return {button, spin};
}

// A strain bar: caption, framed bar with its fill, and the load in per cent beside it.
struct Bar {
    Image* fill = nullptr;
    Text* figure = nullptr;
    // Null for a bar made without a condition strip, as the line's bar is, so test it before use.
    Image* condition = nullptr;
    Node* fastest = nullptr;  // the outline of the bar that rises fastest
};

Bar MakeBar(Node& parent, const std::string& name, float y, const std::string& caption, Color fillColor,
            bool withCondition, StrainBarPattern::Kind pattern) {
    Bar b;
    ui::Label(parent, name + "Caption", {24, y}, {140, 44}, caption, ui::size::Small, ui::color::Ink);
    // The frame spans x 170 to 450 and the fill 174 to 446, which leaves a rim of 4 at each end,
    // and the same above and below. Move the two together, or the fill leaves its frame.
    ui::Box(parent, name + "Frame", {170, y + 4}, {280, 36}, ui::color::WindowDark, 10);
    Node& fill = parent.CreateChild(name);
    fill.Place({0, 0}, {0, 0}, {174, y + 8}, {272, 28});
    b.fill = &fill.AddBehaviour<Image>();
    b.fill->color = fillColor;
    b.fill->fill = FillMethod::Horizontal;
    b.fill->fillAmount = 0;
    fill.CreateChild(name + "Pattern").AddBehaviour<StrainBarPattern>(pattern, b.fill);
    b.figure = &ui::Label(parent, name + "Percent", {462, y}, {100, 44}, "0%", ui::size::Small, ui::color::Accent,
                          HAlign::Right);
    b.figure->bold = true;
    // Drawn over the frame, so the fill stays in sight inside it.
    Node& mark = parent.CreateChild(name + "Fastest");
    // Reaches 6 beyond the frame on all four sides, so the outline surrounds the bar instead of
    // covering it. It stays hidden until MarkFastestBar picks this bar.
    mark.Place({0, 0}, {0, 0}, {164, y - 2}, {292, 48});
    mark.AddBehaviour<Panel>(Color::Clear(), 12, ui::color::Bad, 4).raycastTarget = false;
    mark.SetActive(false);
    b.fastest = &mark;
    if (withCondition) {
        Node& cond = parent.CreateChild(name + "Condition");
        // Lies directly under the frame, which ends at y + 40, and lines up with the fill.
        cond.Place({0, 0}, {0, 0}, {174, y + 40}, {272, 6});
        b.condition = &cond.AddBehaviour<Image>();
        b.condition->color = ui::color::Good;
        b.condition->fill = FillMethod::Horizontal;
    }
    return b;
}

std::string PercentText(float v) {
    char buf[16];
    // The clamp holds an overload at 100% and a negative load at 0%; 0.456 is rounded to 46%. At
    // most four characters are written, well within the buffer.
    std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(std::lround(Clamp01(v) * 100)));
    return buf;
}

// Game panel: strike (float), reel (wobbler), pull-out.
Node& BuildGamePanel(Node& gameUI, ActionView& v, GamePlayNodes& play) {
    // The name is a key: the HideShowGamePanel clip refers to this node by it, so a rename here
    // needs one in AddPanelClips. The same goes for ActionPanels.
    Node& gamePanel = gameUI.CreateChild("GamePanel");
    gamePanel.Fill();
    v.strike = &ui::MakeButton(gamePanel, "FloatJerk", {1520, 900}, {360, 140}, Txt(text::StrikeLabel));
    ReelControl wobReel = MakeReelControl(gamePanel, "PullUpWobbler", {1660, 820}, 220, 170, ui::color::Frame, 4);
    // Taking the address of a reference member gives the button itself, so the pointer stays good
    // after the local wobReel is gone.
    v.wobblerReel = &wobReel.button;
    v.pullOut = &ui::MakeButton(gamePanel, "PullOutRod", {40, 930}, {300, 110}, "\u2190 " + Txt(text::RodName),
                                ui::ButtonStyle::Blue);
    play.OBJButtonCutting = &v.strike->node();
    play.OBJButtonPullUpWobbler = &wobReel.button.node();
    play.SCRReelButtonPullUp = &wobReel.spin;
    return gamePanel;
}

// The three strain bars with their per-cent figures.
void BuildStrainBars(Node& actionPanels, GamePlayNodes& play) {
    Node& barPanel = actionPanels.CreateChild("ActionBarPanel");
    barPanel.Place({0, 0}, {0, 0}, {30, 30}, {590, 210});
    auto& barBox = barPanel.AddBehaviour<Panel>(ui::color::Window, 20, ui::color::Frame, 2);
    barBox.raycastTarget = false;
    // The rows are 64 apart, at 16, 80 and 144; the last one's outline ends at 190, inside the
    // panel's 210.
    Bar lineBar = MakeBar(barPanel, "FlineBar", 16, Txt(text::LineName), Color{120, 200, 255, 255}, false,
                          StrainBarPattern::Kind::Stripes);
    Bar reelBar = MakeBar(barPanel, "ReelBar", 80, Txt(text::ReelName), Color{255, 200, 90, 255}, true,
                          StrainBarPattern::Kind::Dots);
    Bar rodBar = MakeBar(barPanel, "RodBar", 144, Txt(text::RodName), Color{255, 140, 90, 255}, true,
                         StrainBarPattern::Kind::Slants);
    play.OBJActionBarPanel = &barPanel;
    play.IMGFlineBarImage = lineBar.fill;
    play.IMGReelBarImage = reelBar.fill;
    play.IMGRodBarImage = rodBar.fill;
    play.IMGReelPercentBar = reelBar.condition;
    play.IMGRodPercentBar = rodBar.condition;
    // The Bars are captured by value, which copies only pointers: the callback works after this
    // function returns, but must not be called once the panel is destroyed. The last two arguments
    // are accepted and ignored.
    play.ShowBarFigures = [lineBar, reelBar, rodBar](float l, float re, float ro, float, float) {
        lineBar.figure->SetText(PercentText(l));
        reelBar.figure->SetText(PercentText(re));
        rodBar.figure->SetText(PercentText(ro));
        // The colour follows the unclamped load: 0.3 is Ink, 0.5 is Accent, and 1.2 is Bad while
        // its figure stops at 100%.
        auto warn = [](Text* t, float v) {
            t->color = v > 0.99f ? ui::color::Bad : (v >= 0.5f ? ui::color::Accent : ui::color::Ink);
        };
        warn(lineBar.figure, l);
        warn(reelBar.figure, re);
        warn(rodBar.figure, ro);
    };
    // `bars` is a bit set: 1 for the line, 2 for the reel, 4 for the rod. So 5 outlines line and
    // rod together, and 0 clears all three.
    play.MarkFastestBar = [lineBar, reelBar, rodBar](int bars) {
        lineBar.fastest->SetActive((bars & 1) != 0);
        reelBar.fastest->SetActive((bars & 2) != 0);
        rodBar.fastest->SetActive((bars & 4) != 0);
    };
}

// Action panels: the three strain bars, fatigue, progress, reel and cut.
void BuildActionPanels(Node& gameUI, ActionView& v, FishingNodes& n) {
    // The fight's read-outs and buttons share this parent, so one clip on it moves and hides them
    // together.
    Node& actionPanels = gameUI.CreateChild("ActionPanels");
    actionPanels.Fill();
    BuildStrainBars(actionPanels, n.play);

    Node& powerPanel = actionPanels.CreateChild("FishPowerPanel");
    powerPanel.Place({0.5f, 0}, {0.5f, 0}, {0, 30}, {640, 70});
    powerPanel.AddBehaviour<Panel>(ui::color::Window, 20, ui::color::Frame, 2).raycastTarget = false;
    ui::Label(powerPanel, "Caption", {20, 8}, {260, 54}, Txt(text::FishStrengthBarLabel), ui::size::Small,
              ui::color::Ink);
    ui::Box(powerPanel, "Frame", {290, 18}, {330, 34}, ui::color::WindowDark, 10);
    Node& powerFill = powerPanel.CreateChild("FishPowerBar");
    powerFill.Place({0, 0}, {0, 0}, {294, 22}, {322, 26});
    auto& powerImage = powerFill.AddBehaviour<Image>();
    powerImage.color = ui::color::Good;
    powerImage.fill = FillMethod::Horizontal;

    Node& progress = actionPanels.CreateChild("ActionProgress");
    progress.Place({0.5f, 0}, {0.5f, 0}, {0, 116}, {640, 26});
    progress.AddBehaviour<Panel>(ui::color::WindowDark, 12, ui::color::Frame, 2).raycastTarget = false;
    Node& progressFill = progress.CreateChild("Fill");
    // No width yet, so the bar starts empty; the slider below takes this node as its fill.
    progressFill.Place({0, 0}, {0, 0}, {0, 0}, {0, 26});
    progressFill.AddBehaviour<Panel>(ui::color::Accent, 12).raycastTarget = false;
    auto& slider = progress.AddBehaviour<Slider>();
    slider.fill = &progressFill;
    // The slider only displays the progress; the player can't drag it.
    slider.interactable = false;

    ReelControl reelAction =
        MakeReelControl(actionPanels, "PressReelButtonAction", {1620, 780}, 260, 200, ui::color::Accent, 5);
    v.fightReel = &reelAction.button;
    v.fightReelSpin = &reelAction.spin;
    // Same place and size as the pull-out button of the game panel, so the two would cover each
    // other if both panels were up at once.
    v.cut = &ui::MakeButton(actionPanels, "FLineClip", {40, 930}, {300, 110}, "\u2702 " + Txt(text::LineName),
                            ui::ButtonStyle::Red);
    n.play.SCRReelButtonAction = &reelAction.spin;
    n.rig.OBJFishPowerPanel = &powerPanel;
    n.rig.IMGFishPowerBar = &powerImage;
    n.rig.SLDActionProgress = &slider;
}

// The UI clips: game panel and action panels slide up from below the screen, the main
// buttons slide down out of it.
void AddPanelClips(Animation& uiAnim) {
    // Played forwards this brings the panel in, whatever the clip names suggest: at time 0 it is
    // off and 330 lower, at 0.35 it is on and in place. The Active key at 0.0001 switches it on
    // almost at once, so the slide itself is visible.
    uiAnim.AddClip(Clip{"HideShowGamePanel", 0, {}}
                       .Add("GamePanel", AnimProperty::PositionY, {{0, 330}, {0.35f, 0}})
                       .Add("GamePanel", AnimProperty::Active, {{0, 0}, {0.0001f, 1}, {0.35f, 1}}));
    uiAnim.AddClip(Clip{"HideActionPanels", 0, {}}
                       .Add("ActionPanels", AnimProperty::PositionY, {{0, 330}, {0.4f, 0}})
                       .Add("ActionPanels", AnimProperty::Active, {{0, 0}, {0.0001f, 1}, {0.4f, 1}}));
    // The other way round: the buttons stay active up to 0.2999, so they are seen sliding out, and
    // go off at 0.3.
    uiAnim.AddClip(Clip{"HideAllMainButtons", 0, {}}
                       .Add("MainButtons", AnimProperty::PositionY, {{0, 0}, {0.3f, 330}})
                       .Add("MainButtons", AnimProperty::Active, {{0, 1}, {0.2999f, 1}, {0.3f, 0}}));
    // Puts the start state on the nodes now: both panels hidden, the main buttons in place.
    // Without it the panels would stay where they were built, on screen, until a clip first ran.
    uiAnim.Sample("HideShowGamePanel", 0);
    uiAnim.Sample("HideActionPanels", 0);
    uiAnim.Sample("HideAllMainButtons", 0);
}

// Close-up float and wobbler depth views.
void BuildCloseUps(Node& controller, const WorldView& world, GamePlayNodes& play) {
    Node& floatView = controller.CreateChild("FloatVisualPanel");
    // Both close-ups take this same corner and size and start hidden; show one at a time, or they
    // overlap.
    floatView.Place({1, 0}, {1, 0}, {-30, 30}, {220, 300});
    floatView.AddBehaviour<Panel>(Color{40, 70, 90, 220}, 20, ui::color::Frame, 2).raycastTarget = false;
    floatView.clipChildren = true;
    ui::Box(floatView, "WaterLine", {0, 150}, {220, 150}, Color{30, 90, 120, 200}, 0);
    Node& floatPic = floatView.CreateChild("FloatImage");
    // The pivot lies at 0.9 of the height, so 162 of the picture's 180 stand above the water line
    // at y 150 and 18 below it.
    floatPic.Place({0, 0}, {0.5f, 0.9f}, {110, 150}, {90, 180});
    auto& floatImage = floatPic.AddBehaviour<Image>();
    floatImage.preserveAspect = true;
    auto& floatVisual = floatView.AddBehaviour<FloatVisualPanel>();
    floatVisual.FloatImage = &floatImage;
    floatVisual.FloatTransform = &floatPic;
    floatVisual.SCRFloat = world.rig;
    floatVisual.anchor = {110, 150 + 25.6f};
    floatView.SetActive(false);

    Node& wobView = controller.CreateChild("WobblerVisualPanel");
    wobView.Place({1, 0}, {1, 0}, {-30, 30}, {220, 300});
    wobView.AddBehaviour<Panel>(Color{25, 60, 80, 220}, 20, ui::color::Frame, 2).raycastTarget = false;
    ui::Box(wobView, "Bottom", {0, 270}, {220, 30}, Color{90, 75, 50, 230}, 0);
    Node& wobPic = wobView.CreateChild("WoblerImage");
    wobPic.Place({0, 0}, {0.5f, 0.5f}, {110, 150}, {130, 70});
    auto& wobImage = wobPic.AddBehaviour<Image>();
    wobImage.preserveAspect = true;
    auto& wobVisual = wobView.AddBehaviour<WobblerVisualPanel>();
    wobVisual.OBJWobblerImage = &wobImage;
    wobVisual.TransformWobler = &wobPic;
    wobVisual.centreY = 150;
    wobView.SetActive(false);
    play.OBJFloatVisualPanel = &floatView;
    play.SCRFloatVisualP = &floatVisual;
    play.OBJWobblerVisualPanel = &wobView;
    play.SCRWobblerVisualP = &wobVisual;
}

// The bite sign: shown exactly while the float shows a bite.
// It sits in the game panel, so it leaves the screen with the panel at a hook-up.
void BuildBiteSign(Node& gamePanel, GamePlayNodes& play) {
    Node& biteSign = gamePanel.CreateChild("BiteIndicator");
    biteSign.Place({0.5f, 0}, {0.5f, 0}, {0, 170}, {420, 90});
    biteSign.AddBehaviour<Panel>(Color{200, 60, 40, 235}, 45, ui::color::Accent, 4).raycastTarget = false;
    auto& biteText = ui::Label(biteSign, "Text", {0, 0}, {420, 90}, Txt(text::BiteLabel), ui::size::Heading,
                               Color::White(), HAlign::Center);
    biteText.bold = true;
    Node& strikeHint = biteSign.CreateChild("StrikeNow");
    // Anchored to the sign's lower edge and pivoted at its own top, the hint hangs 10 below the
    // sign. As a child it shows only while the sign is active as well.
    strikeHint.Place({0.5f, 1}, {0.5f, 0}, {0, 10}, {300, 60});
    strikeHint.AddBehaviour<Panel>(ui::color::Accent, 30).raycastTarget = false;
    auto& strikeText = ui::Label(strikeHint, "Text", {0, 0}, {300, 60}, Txt(text::StrikeLabel) + "!", ui::size::Body,
                                 ui::color::WindowDark, HAlign::Center);
    strikeText.bold = true;
    strikeHint.SetActive(false);
    biteSign.SetActive(false);
    play.OBJBiteIndicator = &biteSign;
    play.OBJStrikeHint = &strikeHint;

    // The note of a missed strike, placed over the float when it shows.
    Node& timing = gamePanel.CreateChild("StrikeTimingNotice");
    timing.Place({0, 0}, {0, 0}, {960, 400}, {340, 76});
    timing.AddBehaviour<Panel>(Color{20, 30, 45, 225}, 38, ui::color::Bad, 3).raycastTarget = false;
    auto& timingText = ui::Label(timing, "Text", {0, 0}, {340, 76}, "", ui::size::Body, Color::White(), HAlign::Center);
    timingText.bold = true;
    // The label starts empty and is written later; Text then shrinks a long note in steps of 2,
    // down to 22, until it fits 340 by 76.
    timingText.minFontSize = 22;
    timing.SetActive(false);
    play.OBJStrikeTiming = &timing;
    play.TXTStrikeTiming = &timingText;
}

// The "fish on" banner of a hook-up.
void BuildHookBanner(Node& controller, GamePlayNodes& play) {
    Node& hookBanner = controller.CreateChild("FishInHookPanel");
    hookBanner.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {700, 110});
    hookBanner.AddBehaviour<Panel>(Color{30, 120, 60, 235}, 30, ui::color::Accent, 3).raycastTarget = false;
    auto& hookText =
        ui::Label(hookBanner, "TXTFishInHook", {0, 0}, {700, 110}, "", ui::size::Title, Color::White(), HAlign::Center);
    hookText.bold = true;
    auto& hookAnim = hookBanner.AddBehaviour<Animation>();
    // The banner pops from 0.4 of its size to 1.1 at time 0.2, settles at 1 by 0.35 and holds. The
    // clip switches it off itself at 1.6.
    hookAnim.AddClip(Clip{"FishInHookPanelAnim", 0, {}}
                         .Add("", AnimProperty::Active, {{0, 1}, {1.59f, 1}, {1.6f, 0}})
                         .Add("", AnimProperty::ScaleX, {{0, 0.4f}, {0.2f, 1.1f}, {0.35f, 1}, {1.6f, 1}})
                         .Add("", AnimProperty::ScaleY, {{0, 0.4f}, {0.2f, 1.1f}, {0.35f, 1}, {1.6f, 1}}));
    auto& hookPanel = hookBanner.AddBehaviour<FishInHookPanel>();
    hookPanel.TXTFishInHook = &hookText;
    hookPanel.Anim = &hookAnim;
    hookBanner.SetActive(false);
    play.SCRFishInHook = &hookPanel;
}

}  // namespace

ActionView BuildActionView(Node& controller, Node& gameUI, Animation& uiAnim, const WorldView& world, FishingNodes& n) {
    ActionView v;
    Node& gamePanel = BuildGamePanel(gameUI, v, n.play);
    BuildActionPanels(gameUI, v, n);
    AddPanelClips(uiAnim);
    BuildCloseUps(controller, world, n.play);
    BuildBiteSign(gamePanel, n.play);
    BuildHookBanner(controller, n.play);
    return v;
}

}  // namespace quillmere
