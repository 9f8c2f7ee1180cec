/*
 * Shows the engine's widgets on one page: controls on the left, pictures and animation in the
 * middle, a scrolling list on the right and a window on top. Build creates the ShowcaseScene
 * behaviour on a node of its own and passes it to the helpers. They store in it the widgets that
 * handlers and routines need later. Awake connects the Escape key, and Start sets the fish
 * swimming and starts two endless routines. Most positions are relative to the panel, but the line
 * renderers take points with the panel's own offset added.
 */
#include "scenes/ShowcaseScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/EffectPresets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

namespace {

constexpr Color kInk{236, 242, 247, 255};
constexpr Color kMuted{150, 172, 190, 255};
constexpr Color kAccent{255, 209, 102, 255};
constexpr Color kFrame{86, 132, 168, 255};

// Places the text by its top-left corner inside the parent and returns the behaviour, so callers
// can set weight, shadow and the like afterwards.
Text& AddText(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, float fontSize,
              Color color = kInk, HAlign align = HAlign::Left) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, size);
    auto& t = n.AddBehaviour<Text>(text, fontSize, color);
    t.align = align;
    return t;
}

// A picture button with a centred caption; the caption is the button node's child "Label".
Button& AddButton(Node& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& caption,
                  Color tint = Color::White()) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, size);
    auto& button = n.AddBehaviour<Button>();
    n.AddBehaviour<Image>("ui/button", tint);
    Node& label = n.CreateChild("Label");
    // The caption keeps 16 units free at each edge, so a 380 by 100 button leaves it 348 by 68. It
    // stays on one line and shrinks from 34 to no less than 20 to fit.
    label.Fill(16);
    auto& t = label.AddBehaviour<Text>(caption, 34, Color::White());
    t.align = HAlign::Center;
    t.bold = true;
    t.shadow = true;
    t.wrap = false;
    t.minFontSize = 20;
    return button;
}

// A plain coloured rectangle with no picture; a radius of 0 keeps the corners square. The caller
// may still give the image a sprite afterwards, as the list's icons do.
Image& AddBox(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color color, float radius) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, size);
    auto& img = n.AddBehaviour<Image>();
    img.color = color;
    img.cornerRadius = radius;
    return img;
}

}  // namespace

void ShowcaseScene::Build(Scene& scene) {
    scene.camera().background = {14, 30, 46, 255};
    Node& ui = scene.ui();
    // The coordinates below are written for a canvas of 1920 by 1080.
    ui.size = {1920, 1080};
    // The behaviour's node becomes the root of the page, so the widgets it points to live in its
    // own subtree.
    auto& self = ui.CreateChild("Showcase").AddBehaviour<ShowcaseScene>();
    Node& root = self.node();
    root.Fill();

    // Backdrop: a darker lake below a lighter sky band.
    AddBox(root, "Sky", {0, 0}, {1920, 540}, {24, 52, 76, 255}, 0);
    AddBox(root, "Lake", {0, 540}, {1920, 540}, {12, 28, 44, 255}, 0);

    Node& panel = root.CreateChild("ShowcasePanel");
    // Centring puts the panel's top-left corner at (130, 70): (1920 - 1660) / 2 and (1080 - 940) /
    // 2. The line renderers below repeat these two numbers, so a new panel size has to be carried
    // over to them.
    panel.Place(layout::Center, {0.5f, 0.5f}, {0, 0}, {1660, 940});
    panel.AddBehaviour<Panel>(Color{26, 42, 60, 246}, 32, kFrame, 3);

    auto& title = AddText(panel, "ShowcaseTitle", {60, 36}, {1540, 90}, "Quillmere — Рыбалка начинается!", 66, kInk,
                          HAlign::Center);
    title.bold = true;
    title.shadow = true;
    AddText(panel, "ShowcaseSubtitle", {60, 126}, {1540, 50},
            "Engine <color=#FFD166>showcase</color> · <color=#7BDFF2>кнопки</color>, "
            "<color=#9BE564>списки</color> и <color=#F28C8C>окна</color>",
            32, kMuted, HAlign::Center);
    Node& divider = panel.CreateChild("Divider");
    auto& line = divider.AddBehaviour<LineRenderer>();
    // The line runs from (210, 270) to (1710, 270), which is 80 units inside the panel's edges and
    // 200 below its top.
    line.points = {{130 + 80, 70 + 200}, {130 + 1660 - 80, 70 + 200}};
    line.width = 3;
    line.color = kFrame.WithAlpha(160);

    BuildControls(self, panel);
    BuildPictures(self, panel);
    BuildList(panel);
    // Built last and on the root, not on the panel, so that it covers the whole page.
    BuildWindow(self, root);
}

// Left column: controls.
void ShowcaseScene::BuildControls(ShowcaseScene& self, Node& panel) {
    // `left` is the column's edge in panel coordinates; the rows below are placed from it.
    const float left = 80;
    auto& press = AddButton(panel, "ShowcaseButton", {left, 240}, {380, 100}, "Press me · Нажми");
    self.counter_ = &AddText(panel, "ShowcaseCounter", {left + 410, 240}, {300, 100}, "Presses: 0", 38, kAccent);
    self.counter_->bold = true;
    Node& sparkNode = panel.CreateChild("ShowcaseSparks");
    // This is the middle of the button: 80 + 190 across and 240 + 50 down, so the sparks burst
    // from its centre.
    sparkNode.position = {left + 190, 290};
    self.sparks_ = &sparkNode.AddBehaviour<ParticleEmitter>();
    ApplyEffect(*self.sparks_, Effect::ShowcaseSparks);
    // Each press adds one to the count, rewrites the text and emits 24 sparks. The connection is
    // kept by `self`, which also owns the counter.
    self.Keep(press.onClick.Connect([&self] {
        self.presses_++;
        self.counter_->SetText("Presses: " + std::to_string(self.presses_));
        self.sparks_->Emit(24);
    }));

    Node& toggleNode = panel.CreateChild("ShowcaseToggle");
    toggleNode.Place(layout::TopLeft, {0, 0}, {left, 380}, {520, 64});
    auto& toggle = toggleNode.AddBehaviour<Toggle>();
    // The box is created before the tick, so the tick is drawn over it.
    AddBox(toggleNode, "Box", {0, 0}, {64, 64}, {16, 28, 42, 255}, 14);
    Node& check = toggleNode.CreateChild("Checkmark");
    check.Place(layout::TopLeft, {0, 0}, {0, 0}, {64, 64});
    check.AddBehaviour<Text>("✓", 48, Color{155, 229, 100, 255}).align = HAlign::Center;
    toggle.checkmark = &check;
    AddText(toggleNode, "Label", {88, 0}, {430, 64}, "Sound on · Звук включён", 32);
    // Switched on only after the checkmark is assigned, so the toggle already has the node it
    // controls.
    toggle.SetIsOn(true, false);

    Node& sliderNode = panel.CreateChild("ShowcaseSlider");
    sliderNode.Place(layout::TopLeft, {0, 0}, {left, 500}, {440, 18});
    auto& slider = sliderNode.AddBehaviour<Slider>();
    sliderNode.AddBehaviour<Image>().color = {16, 28, 42, 255};
    sliderNode.Get<Image>()->cornerRadius = 9;
    Node& fill = sliderNode.CreateChild("Fill");
    // The fill starts with no width and has the height of the 18-unit track.
    fill.size = {0, 18};
    auto& fillImg = fill.AddBehaviour<Image>();
    fillImg.color = {123, 223, 242, 255};
    fillImg.cornerRadius = 9;
    Node& handle = sliderNode.CreateChild("Handle");
    // The handle is placed by its centre: y 9 is half the track's height. A radius of 22 on a
    // 44-unit square makes it a circle.
    handle.pivot = {0.5f, 0.5f};
    handle.position = {0, 9};
    handle.size = {44, 44};
    auto& handleImg = handle.AddBehaviour<Image>();
    handleImg.cornerRadius = 22;
    slider.fill = &fill;
    slider.handle = &handle;
    self.sliderValue_ = &AddText(panel, "ShowcaseSliderValue", {left + 470, 480}, {240, 60}, "", 30, kMuted);
    // The value is a fraction, shown as a rounded percentage: 0.576 becomes 58, where a plain cast
    // would give 57.
    self.Keep(slider.onValueChanged.Connect([&self](float v) {
        self.sliderValue_->SetText("Volume " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    }));
    // Set after the handler is connected, so the change can write "Volume 60%" into a label that
    // was created empty.
    slider.SetValue(0.6f);

    Node& inputNode = panel.CreateChild("ShowcaseInput");
    inputNode.Place(layout::TopLeft, {0, 0}, {left, 580}, {620, 84});
    auto& input = inputNode.AddBehaviour<InputField>();
    auto& inputBg = inputNode.AddBehaviour<Panel>(Color{16, 28, 42, 255}, 16, kFrame, 2);
    inputBg.raycastTarget = false;
    Node& inputText = inputNode.CreateChild("Text");
    // The typed text and the placeholder below share the same inset and font size, so the first
    // letter appears where the hint stood.
    inputText.Fill(22);
    input.textComponent = &inputText.AddBehaviour<Text>("", 32, kInk);
    input.textComponent->wrap = false;
    Node& placeholder = inputNode.CreateChild("Placeholder");
    placeholder.Fill(22);
    input.placeholder = &placeholder.AddBehaviour<Text>("Your name · Ваше имя", 32, Color{110, 130, 150, 255});
    input.characterLimit = 24;
    self.greeting_ =
        &AddText(panel, "ShowcaseGreeting", {left, 676}, {620, 50}, "Type a name and press Enter", 28, kMuted);
    // Submitting an empty name brings the prompt back instead of greeting nobody.
    self.Keep(input.onSubmit.Connect([&self](const std::string& name) {
        self.greeting_->SetText(name.empty() ? "Type a name and press Enter"
                                             : "Привет, <color=#FFD166>" + name + "</color>!");
    }));

    AddButton(panel, "OpenShowcaseWindow", {left, 760}, {380, 100}, "Open window · Окно", {170, 225, 255, 255});
    // The button is fetched by the name given on the line above, so both strings have to match.
    // The window does not exist yet at this point; OpenWindow looks at window_ only when pressed.
    self.Keep(panel.FindChild("OpenShowcaseWindow")->Get<Button>()->onClick.Connect([&self] { self.OpenWindow(); }));
}

// Middle column: pictures, an animation, a routine and fills.
void ShowcaseScene::BuildPictures(ShowcaseScene& self, Node& panel) {
    const float mid = 760;
    Node& blink = panel.CreateChild("ShowcaseBlink");
    blink.Place(layout::TopLeft, {0, 0}, {mid, 240}, {320, 50});
    auto& blinkText = blink.AddBehaviour<Text>("<color=#F25F5C>●</color> LIVE · в эфире", 30, kInk);
    blinkText.bold = true;
    // The whole node is kept, since the routine blinks it by switching it off and on.
    self.blink_ = &blink;

    Node& fish = panel.CreateChild("ShowcaseFish");
    // The centre pivot makes the rotation swing about the fish's middle, not about a corner.
    fish.pivot = {0.5f, 0.5f};
    fish.position = {mid + 180, 420};
    fish.size = {360, 200};
    auto& fishImg = fish.AddBehaviour<Image>("fish/Golavl");
    fishImg.preserveAspect = true;
    auto& anim = fish.AddBehaviour<Animation>();
    Clip swim;
    swim.name = "Swim";
    swim.length = 2.4f;
    // The fish rises from 420 to 398 and sinks back while it tilts from -4 to 4. Both tracks end
    // on their first value, so a repeat shows no jump, and 420 is also the position set above.
    swim.Add("", AnimProperty::PositionY, {{0, 420}, {1.2f, 398}, {2.4f, 420}});
    swim.Add("", AnimProperty::Rotation, {{0, -4}, {1.2f, 4}, {2.4f, -4}});
    anim.AddClip(std::move(swim));
    auto& animator = fish.AddBehaviour<Animator>();
    // The state's name is the one Start passes to Play, so the two have to match.
    animator.AddState("Swim", "Swim", true);

    Node& water = panel.CreateChild("ShowcaseWater");
    auto& wave = water.AddBehaviour<LineRenderer>();
    // The 41 points run from x 870 to 1270, ten units apart, and y swings 8 units about 630. The
    // phase reaches 40 * 0.55 = 22 radians, about three and a half waves.
    for (int i = 0; i <= 40; ++i) {
        float x = 130 + mid - 20 + i * 10.f;
        wave.points.push_back({x, 70 + 560 + 8 * std::sin(i * 0.55f)});
    }
    wave.width = 6;
    wave.color = {123, 223, 242, 200};
    Node& rippleNode = panel.CreateChild("ShowcaseRipples");
    // The ripples start under the fish's centre and at the wave's level: 560 in the panel is 630
    // on the canvas.
    rippleNode.position = {mid + 180, 560};
    self.ripples_ = &rippleNode.AddBehaviour<ParticleEmitter>();
    ApplyEffect(*self.ripples_, Effect::ShowcaseRipples);

    Node& star = panel.CreateChild("ShowcaseStar");
    star.Place(layout::TopLeft, {0, 0}, {mid, 640}, {110, 110});
    auto& starImg = star.AddBehaviour<Image>("ui/star");
    starImg.fill = FillMethod::Radial360;
    // The label beside the star is fixed text saying 70%, so a change here has to be made there as
    // well.
    starImg.fillAmount = 0.7f;
    AddText(panel, "ShowcaseStarLabel", {mid + 130, 660}, {260, 70}, "70% · радиальная", 26, kMuted);
    Node& bar = panel.CreateChild("ShowcaseBar");
    bar.Place(layout::TopLeft, {0, 0}, {mid, 790}, {360, 44});
    AddBox(bar, "Track", {0, 0}, {360, 44}, {16, 28, 42, 255}, 22);
    Node& barFill = bar.CreateChild("Fill");
    barFill.Place(layout::TopLeft, {0, 0}, {0, 0}, {360, 44});
    auto& barImg = barFill.AddBehaviour<Image>("ui/bar_fill");
    barImg.fill = FillMethod::Horizontal;
    // About 223 of the 360 units are filled; the track behind shows through in the rest.
    barImg.fillAmount = 0.62f;
}

// Right column: a list of 30 entries.
void ShowcaseScene::BuildList(Node& panel) {
    // `right` is the left edge of the right column; the frame ends at 1600, 60 units inside the
    // panel.
    const float right = 1180;
    Node& listFrame = panel.CreateChild("ShowcaseListFrame");
    listFrame.Place(layout::TopLeft, {0, 0}, {right, 240}, {420, 620});
    listFrame.AddBehaviour<Panel>(Color{14, 24, 36, 255}, 20, kFrame.WithAlpha(120), 2).raycastTarget = false;
    Node& list = listFrame.CreateChild("ShowcaseList");
    list.Fill(6);
    auto& box = list.AddBehaviour<VerticalScrollBox>();
    box.spacing = 8;
    box.padding = 10;
    // Thirty rows of 64 with gaps of 8 come to 2152 units, far more than the 608 the list has in
    // height, so there is something to scroll.
    for (int i = 1; i <= 30; ++i) {
        Node& entry = box.TRFContentPanel().CreateChild("Entry_" + std::to_string(i));
        // Only the height is given; the width is left at zero until the layout below.
        entry.size = {0, 64};
        auto& bg = entry.AddBehaviour<Panel>(i % 2 ? Color{34, 54, 76, 255} : Color{28, 46, 66, 255}, 14);
        bg.raycastTarget = false;
        AddBox(entry, "Icon", {12, 12}, {40, 40}, Color::White(), 0);
        // Every third row gets the gold coin and the others silver, so 10 of the 30 are gold. The
        // box was made white so that it does not tint the picture.
        entry.FindChild("Icon")->Get<Image>()->sprite = i % 3 ? "ui/coin_silver" : "ui/coin_gold";
        AddText(entry, "Name", {64, 0}, {236, 64}, "Запись " + std::to_string(i) + " · Entry", 25);
        // The value is ten times the row number: row 7 shows +70. It is aligned right, so the
        // digits end on one line.
        AddText(entry, "Value", {296, 0}, {82, 64}, "<color=#FFD166>+" + std::to_string(i * 10) + "</color>", 25, kInk,
                HAlign::Right);
    }
    // Runs once, after the last row is in, so that the layout counts them all.
    box.Relayout();
}

// The small window over a darkened background; closed at first.
void ShowcaseScene::BuildWindow(ShowcaseScene& self, Node& root) {
    Node& window = root.CreateChild("ShowcaseWindow");
    window.Fill();
    auto& shade = window.AddBehaviour<Image>();
    shade.color = {0, 0, 0, 170};
    shade.raycastTarget = true;  // presses behind the window go nowhere
    Node& wp = window.CreateChild("ShowcaseWindowPanel");
    wp.Place(layout::Center, {0.5f, 0.5f}, {0, 0}, {900, 460});
    wp.AddBehaviour<Panel>(Color{32, 52, 74, 255}, 28, Color{123, 178, 214, 255}, 3);
    auto& wTitle =
        AddText(wp, "Title", {40, 34}, {820, 70}, "A small window · Маленькое окно", 40, kInk, HAlign::Center);
    wTitle.bold = true;
    AddText(wp, "Body", {70, 120}, {760, 150},
            "The darkened background takes every press behind it. <color=#FFD166>Esc</color> closes it too. "
            "Фон за окном не пропускает нажатия.",
            28, kMuted, HAlign::Center);
    AddButton(wp, "CloseShowcaseWindow", {280, 320}, {340, 96}, "Close · Закрыть");
    self.Keep(wp.FindChild("CloseShowcaseWindow")->Get<Button>()->onClick.Connect([&self] { self.CloseWindow(); }));
    // The shade node is the one kept, not the panel in it, so one switch shows or hides both.
    self.window_ = &window;
    window.SetActive(false);
}

// Without an app there is no keyboard to listen to, and the Escape key is simply not connected.
void ShowcaseScene::Awake() {
    if (App* a = app()) {
        Keep(a->input().keyPressed.Connect([this](Key k) {
            if (k != Key::Escape) return;
            // Escape closes the window if it is open and otherwise quits, so leaving from an open
            // window takes two presses.
            if (window_ && window_->activeSelf()) CloseWindow();
            else if (App* a = app()) a->Quit();
        }));
    }
}

void ShowcaseScene::Start() {
    // The fish is found by name, and a missing fish or animator only skips the animation; the
    // routines start either way.
    if (auto* fish = node().Find("ShowcaseFish"))
        if (auto* animator = fish->Get<Animator>()) animator->Play("Swim");
    StartRoutine(Blink());
    StartRoutine(Ripples());
}

void ShowcaseScene::OpenWindow() {
    if (window_) window_->SetActive(true);
}

// Reached from the window's own button and from Escape. Closing a window that is already closed
// changes nothing.
void ShowcaseScene::CloseWindow() {
    if (window_) window_->SetActive(false);
}

// Waits before the first switch, so the text is visible for 0.6 seconds at the start; a full cycle
// takes 1.2. The wait is also what hands control back on each pass of the endless loop.
Routine ShowcaseScene::Blink() {
    for (;;) {
        co_await Wait(0.6f);
        if (blink_) blink_->SetActive(!blink_->activeSelf());
    }
}

Routine ShowcaseScene::Ripples() {
    for (;;) {
        if (ripples_) ripples_->Emit(ripples_->burstCount);
        co_await Wait(1.6f);
    }
}

}  // namespace quillmere
