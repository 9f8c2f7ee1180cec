/*
 * Builds the fishing scene's windows as node trees, hidden until needed, and hands them out in two
 * ways. GameLogicNodes receives the nodes, texts and callbacks through which the game logic shows
 * and fills them, while WindowsView receives the buttons and behaviours for the caller.
 * BuildWindowsView runs the builders in a fixed order, because the order of siblings decides which
 * window lies above which. The callbacks hold references to the built nodes and behaviours, so
 * they may be called only while those exist.
 */
#include "fishing/WindowsView.h"

#include <string>

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/VerticalScrollBox.h"
#include "fishing/EhoFishWindow.h"
#include "fishing/EhoSounder.h"
#include "fishing/RepairINVInGameWindow.h"
#include "fishing/WindowTraining.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

// Returns the panel, to which callers add their content, while the window is shown and hidden
// through the panel's parent, the background. That is why the builders below store parent() in the
// logic nodes: activating the panel alone would leave it under an inactive background.
Node& SceneWindow(Node& parent, const std::string& name, Vec2 size, const std::string& title) {
    Node& panel = ui::MakeWindow(parent, name, size, title);
    Node* bg = panel.parent();
    // The scene's own backgrounds darken; the window's own one only takes the presses.
    if (auto* img = bg->Get<Image>()) img->color = Color::Clear();
    bg->SetActive(false);
    return panel;
}

// A darkening layer over the whole parent. As a raycast target it also stops presses from reaching
// what lies below it, and its place among the siblings decides what that is.
Node& Shade(Node& windows, const std::string& name) {
    Node& n = windows.CreateChild(name);
    n.Fill();
    auto& img = n.AddBehaviour<Image>();
    img.color = ui::color::Shade;
    img.raycastTarget = true;
    n.SetActive(false);
    return n;
}

// A window of a header, a text and an OK button: the details and the repair windows.
struct InfoWindow {
    Node* root = nullptr;
    Text* header = nullptr;
    Text* info = nullptr;
    Button* close = nullptr;
};

// Header and info start empty and are filled later through the returned pointers. The root is the
// background node, the one to activate.
InfoWindow MakeInfoWindow(Node& windows, const std::string& name, const std::string& closeName) {
    Node& w = SceneWindow(windows, name, {900, 420}, "");
    InfoWindow v;
    v.root = w.parent();
    v.header = &ui::Label(w, "Header", {40, 24}, {820, 70}, "", ui::size::Heading, ui::color::Accent, HAlign::Center);
    v.info = &ui::Label(w, "Info", {40, 110}, {820, 150}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    v.close = &ui::MakeButton(w, closeName, {300, 290}, {300, 100}, Txt(text::OkLabel));
    return v;
}

// Hangs on the controller, not on the windows layer, and takes no presses on its panel, so the
// text can stand over the scene without blocking it.
void BuildDialogue(Node& controller, GameLogicNodes& logic) {
    Node& dialogue = controller.CreateChild("OBJDialogueWindow");
    dialogue.Place({0.5f, 0}, {0.5f, 0}, {0, 280}, {900, 120});
    dialogue.AddBehaviour<Panel>(ui::color::Window, 24, ui::color::Frame, 2).raycastTarget = false;
    logic.TXTDialogue =
        &ui::Label(dialogue, "Text", {30, 10}, {840, 100}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    dialogue.SetActive(false);
    // Set here together with TXTDialogue, so the logic can change the text while the box is still
    // hidden.
    logic.OBJDialogueWindow = &dialogue;
}

// One step of the lesson: a little picture of what to watch, and the OK that ends the step.
Node& TrainingStep(Node& training, const std::string& name, WindowsView& v, int step) {
    // Both steps use the same rectangle in the training window; WindowTraining::SetWindow shows
    // one and hides the other.
    Node& panel = training.CreateChild(name);
    panel.Place({0, 0}, {0, 0}, {40, 290}, {1020, 330});
    panel.AddBehaviour<Panel>(ui::color::WindowDark, 20).raycastTarget = false;
    if (step == 1) {
        ui::Picture(panel, "Float", {60, 30}, {150, 270}, "ui/float_closeup");
        ui::Label(panel, "Bite", {240, 40}, {420, 60}, Txt(text::BiteLabel), ui::size::Heading, ui::color::Accent);
        ui::Box(panel, "Strike", {240, 130}, {320, 110}, Color{70, 170, 90, 255}, 30).raycastTarget = false;
        ui::Label(panel, "StrikeText", {240, 130}, {320, 110}, Txt(text::StrikeLabel), ui::size::ButtonLabel,
                  ui::color::Ink, HAlign::Center);
    } else {
        // Sample bars with fixed fills, unrelated to any real strain: of a width of 420 they cover
        // 231, 147 and 336.
        const Color bars[3] = {Color{110, 200, 240, 255}, Color{240, 200, 90, 255}, Color{240, 120, 90, 255}};
        const float fills[3] = {0.55f, 0.35f, 0.8f};
        const int names[3] = {text::LineName, text::ReelName, text::RodName};
        for (int i = 0; i < 3; ++i) {
            // Rows start at 40, 110 and 180; with bars 40 high this leaves a gap of 30 between
            // them.
            const float y = 40.f + i * 70.f;
            ui::Label(panel, "BarName" + std::to_string(i), {40, y}, {170, 40}, Txt(names[i]), ui::size::Small,
                      ui::color::Muted);
            ui::Box(panel, "Bar" + std::to_string(i), {210, y}, {420, 40}, Color{40, 58, 78, 255}, 14).raycastTarget =
                false;
            // Added after the empty bar at the same origin, so that the fill lies on top of it.
            ui::Box(panel, "BarFill" + std::to_string(i), {210, y}, {420 * fills[i], 40}, bars[i], 14).raycastTarget =
                false;
        }
        ui::Picture(panel, "Reel", {700, 30}, {170, 170}, "goods/Reel_Simple");
    }
    // The step number goes into the name, giving "CloseTrainingWindow_1" and
    // "CloseTrainingWindow_2", and the button is stored in the view's field for that step.
    Button& ok =
        ui::MakeButton(panel, "CloseTrainingWindow_" + std::to_string(step), {700, 220}, {280, 90}, Txt(text::OkLabel));
    (step == 1 ? v.trainingClose1 : v.trainingClose2) = &ok;
    return panel;
}

void BuildTraining(Node& windows, WindowsView& v, GameLogicNodes& logic) {
    Node& training = SceneWindow(windows, "OBJTrainingWindow", {1100, 660}, "");
    // The behaviour sits on the background node, the same node the logic shows and hides as the
    // training window.
    auto& w = training.parent()->AddBehaviour<WindowTraining>();
    w.TXTHeadeText = &ui::Label(training, "TXTHeadeText", {40, 24}, {1020, 70}, "", ui::size::Heading,
                                ui::color::Accent, HAlign::Center);
    w.TXTHeadeText->bold = true;
    w.TXTHelptext =
        &ui::Label(training, "Text", {50, 100}, {1000, 180}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    w.OBJStep1Panel = &TrainingStep(training, "OBJStep1Panel", v, 1);
    w.OBJStep2Panel = &TrainingStep(training, "OBJStep2Panel", v, 2);
    logic.TXTTraining = w.TXTHelptext;
    logic.OBJTrainingWindow = training.parent();
    // Reads the buttons that TrainingStep has just stored in the view, so both panels must be
    // built before this.
    logic.OBJTrainingClose1 = &v.trainingClose1->node();
    logic.OBJTrainingClose2 = &v.trainingClose2->node();
    // Captures the behaviour itself, not the local name, so the call stays valid after this
    // function returns, for as long as the node lives.
    logic.SetTrainingWindow = [&w](int step) { w.SetWindow(step); };
    v.training = &w;
}

// The repair window: what broke, the two prices, repair here or close.
void BuildRepair(Node& windows, WindowsView& v, GameLogicNodes& logic) {
    // The title is left empty because RepairINVInGameWindow::SetWindow writes its own header, as
    // it does the info text, labels, prices and picture.
    Node& w = SceneWindow(windows, "OBJINVBrokenWindow", {1000, 640}, "");
    auto& r = w.parent()->AddBehaviour<RepairINVInGameWindow>();
    r.TXTHeaderText =
        &ui::Label(w, "Header", {40, 24}, {920, 70}, "", ui::size::Heading, ui::color::Accent, HAlign::Center);
    r.IMGItem = &ui::Picture(w, "IMGItem", {60, 120}, {200, 200}, "");
    r.TXTInfoText = &ui::Label(w, "Info", {290, 120}, {660, 200}, "", ui::size::Body, ui::color::Ink, HAlign::Left);
    ui::Box(w, "Prices", {60, 340}, {880, 130}, ui::color::WindowDark, 18).raycastTarget = false;
    r.TXTCostForHomeText =
        &ui::Label(w, "TXTCostForHomeText", {90, 350}, {420, 50}, "", ui::size::Small, ui::color::Muted);
    ui::Picture(w, "SilverIcon", {90, 404}, {48, 48}, "ui/coin_silver");
    r.TXTCostForHomeValue =
        &ui::Label(w, "TXTCostForHomeValue", {150, 400}, {300, 56}, "", ui::size::Heading, ui::color::Ink);
    r.TXTCostForLocationText =
        &ui::Label(w, "TXTCostForLocationText", {530, 350}, {400, 50}, "", ui::size::Small, ui::color::Muted);
    ui::Picture(w, "GoldIcon", {530, 404}, {48, 48}, "ui/coin_gold");
    r.TXTCostForLocationValue =
        &ui::Label(w, "TXTCostForLocationValue", {590, 400}, {300, 56}, "", ui::size::Heading, ui::color::Gold);
    r.TXTNotCoins =
        &ui::Label(w, "TXTNotCoins", {60, 474}, {880, 40}, "", ui::size::Small, ui::color::Bad, HAlign::Center);
    v.brokenClose =
        &ui::MakeButton(w, "CloseINVBrokenWindow", {120, 520}, {340, 96}, Txt(text::OkLabel), ui::ButtonStyle::Blue);
    // Built without a label; SetWindow writes it through TXTRepairButton, which is taken from the
    // button on the next line.
    v.repair = &ui::MakeButton(w, "PressRepairButton", {540, 520}, {340, 96}, "", ui::ButtonStyle::Green);
    r.TXTRepairButton = ui::ButtonLabel(v.repair->node());
    logic.OBJINVBrokenWindow = w.parent();
    // The logic gets the same header and info texts that SetWindow writes, so whichever writes
    // last is what the player sees.
    logic.TXTINVBrokenHeader = r.TXTHeaderText;
    logic.TXTINVBrokenInfo = r.TXTInfoText;
    logic.SetRepairWindow = [&r](UserInventoryEnums kind, const std::string& id, const std::string& header) {
        r.SetWindow(kind, id, header);
    };
    v.repairWindow = &r;
}

// The echo sounder's corner over the lake (under every window) and its species list.
void BuildEho(Node& controller, WindowsView& v, GameLogicNodes& logic) {
    // Created on the controller before the windows layer, which keeps it below the windows. Value,
    // weight and button label start empty and belong to EhoSounder.
    Node& main = controller.CreateChild("OBJEhoSounderMainWindow");
    main.Place({1, 0}, {1, 0}, {-40, 190}, {400, 250});
    main.AddBehaviour<Panel>(Color{14, 40, 52, 225}, 22, Color{84, 223, 217, 255}, 2).raycastTarget = false;
    auto& eho = main.AddBehaviour<EhoSounder>();
    ui::Label(main, "FishIcon", {20, 14}, {360, 40}, Txt(text::FishFinderLabel), ui::size::Small, ui::color::Turquoise,
              HAlign::Center);
    eho.OBJFishValue =
        &ui::Label(main, "OBJFishValue", {20, 58}, {360, 56}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    eho.OBJWeightFishValue = &ui::Label(main, "OBJWeightFishValue", {20, 112}, {360, 44}, "", ui::size::Small,
                                        ui::color::Accent, HAlign::Center);
    v.ehoFishButton = &ui::MakeButton(main, "OBJFishButton", {50, 168}, {300, 66}, "", ui::ButtonStyle::Blue);
    eho.OBJFishButton = &v.ehoFishButton->node();
    eho.OBJFishButtonText = ui::ButtonLabel(v.ehoFishButton->node());
    // Hidden after its parts are wired; StartEho is the entry given to the logic for bringing the
    // sounder to life.
    main.SetActive(false);
    logic.OBJEhoSounderMainWindow = &main;
    logic.StartEho = [&eho] { eho.StartEho(); };
    v.eho = &eho;
}

// Only the frame and an empty scroll box are made here; the rows are left to EhoFishWindow, which
// gets the box through its ScrollBox pointer.
void BuildEhoFishWindow(Node& windows, WindowsView& v, GameLogicNodes& logic) {
    Node& w = SceneWindow(windows, "OBJEhoSounderFishWindow", {900, 820}, Txt(text::FishThatTakeIt));
    auto& list = w.parent()->AddBehaviour<EhoFishWindow>();
    Node& box = w.CreateChild("ScrollBox");
    box.Place({0, 0}, {0, 0}, {40, 110}, {820, 560});
    box.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    list.ScrollBox = &box.AddBehaviour<VerticalScrollBox>();
    v.ehoFishClose = &ui::MakeButton(w, "ShowCloseEhoFishWindow", {300, 700}, {300, 96}, Txt(text::OkLabel));
    logic.OBJEhoSounderFishWindow = w.parent();
    v.ehoFish = &list;
}

// The go-home question; on the free way back it tells the player so.
void BuildGoHome(Node& windows, WindowsView& v, GameLogicNodes& logic) {
    Node& goHome = SceneWindow(windows, "OBJGoHomeWindow", {900, 470}, Txt(text::GoHomeQuestion));
    Node& goHomeFreeBack = goHome.CreateChild("OBJFreeBackPanel");
    goHomeFreeBack.Place({0, 0}, {0, 0}, {60, 200}, {780, 110});
    goHomeFreeBack.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    auto& goHomeFreeBackText = ui::Label(goHomeFreeBack, "TXTFreeBackText", {20, 6}, {740, 98}, "", ui::size::Small,
                                         ui::color::Turquoise, HAlign::Center);
    // Hidden by default, so the window shows just the question and the note until SetGoHomeWindow
    // has found a free way back.
    goHomeFreeBack.SetActive(false);
    ui::Label(goHome, "GoHomeNote", {60, 110}, {780, 80}, Txt(text::BoostersEndOnLeavingNote), ui::size::Small,
              ui::color::Muted, HAlign::Center);
    v.goHomeNo = &ui::MakeButton(goHome, "GoHomeNo", {60, 340}, {360, 100}, Txt(text::No), ui::ButtonStyle::Red);
    v.goHomeYes = &ui::MakeButton(goHome, "GoHome", {480, 340}, {360, 100}, Txt(text::Yes), ui::ButtonStyle::Green);
    logic.OBJGoHomeWindow = goHome.parent();
    // Compares the locations at each call, not once at building, so the panel follows the current
    // place. It only prepares the content; showing the window is a separate step through
    // OBJGoHomeWindow.
    logic.SetGoHomeWindow = [&goHomeFreeBack, &goHomeFreeBackText] {
        const bool freeBack = SI::IDCurentLocation == SI::IDLocationFreeBack;
        goHomeFreeBack.SetActive(freeBack);
        if (freeBack) goHomeFreeBackText.SetText(Txt(text::FreeBackNextTimeNote));
    };
}

// The input mask: while shown no control of the scene can be pressed.
Node& BuildInputMask(Node& controller) {
    // A clear image over the whole controller: it is invisible, yet as a raycast target it takes
    // the presses meant for the controls beneath.
    Node& mask = controller.CreateChild("ButtonsMaskPanel");
    mask.Fill();
    auto& maskImage = mask.AddBehaviour<Image>();
    maskImage.color = Color::Clear();
    maskImage.raycastTarget = true;
    mask.SetActive(false);
    return mask;
}

}  // namespace

// The two callbacks let the caller add windows of its own: those from underTop lie below the top
// background and are darkened by it, those from overTop lie above it. Either may be empty.
WindowsView BuildWindowsView(Node& controller, FishingNodes& n, const std::function<void(Node& layer)>& underTop,
                             const std::function<void(Node& layer)>& overTop) {
    WindowsView v;
    GameLogicNodes& logic = n.logic;
    // Must come before the windows layer is created, or the sounder's corner would cover the
    // windows.
    BuildEho(controller, v, logic);
    Node& windows = controller.CreateChild("Windows");
    windows.Fill();
    v.layer = &windows;
    // First child of the layer, so it darkens the scene but none of the windows added after it.
    logic.OBJWindowsBG = &Shade(windows, "OBJWindowsBG");
    InfoWindow details = MakeInfoWindow(windows, "OBJDetailsWindow", "CloseDetailsWindow");
    logic.OBJDetailsWindow = details.root;
    logic.TXTDetailsHeader = details.header;
    logic.TXTDetailsInfo = details.info;
    v.detailsClose = details.close;
    BuildRepair(windows, v, logic);
    BuildDialogue(controller, logic);
    BuildTraining(windows, v, logic);
    BuildEhoFishWindow(windows, v, logic);
    if (underTop) underTop(windows);
    // Windows opened over another window darken with the top background, below them.
    logic.OBJTopWindowsBG = &Shade(windows, "OBJTopWindowsBG");
    if (overTop) overTop(windows);
    // The details window also opens over another window (a booster's details over the
    // inventory), so it lies above the top background.
    details.root->SetAsLastSibling();
    // Built after the details window has been moved to the end, so the go-home question lies above
    // that one too.
    BuildGoHome(windows, v, logic);
    // Last child added to the controller here, so that it covers the windows, the dialogue and the
    // sounder alike.
    n.play.OBJButtonsMaskPanel = &BuildInputMask(controller);
    return v;
}

}  // namespace quillmere
