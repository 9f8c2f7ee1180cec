#include "fishing/WindowsView.h"

#include <string>

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

Node& SceneWindow(Node& parent, const std::string& name, Vec2 size, const std::string& title) {
    Node& panel = ui::MakeWindow(parent, name, size, title);
    Node* bg = panel.parent();
    // The scene's own backgrounds darken; the window's own one only takes the presses.
    if (auto* img = bg->Get<Image>()) img->color = Color::Clear();
    bg->SetActive(false);
    return panel;
}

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

InfoWindow MakeInfoWindow(Node& windows, const std::string& name, const std::string& closeName) {
    Node& w = SceneWindow(windows, name, {900, 420}, "");
    InfoWindow v;
    v.root = w.parent();
    v.header = &ui::Label(w, "Header", {40, 24}, {820, 70}, "", ui::size::Heading, ui::color::Accent, HAlign::Center);
    v.info = &ui::Label(w, "Info", {40, 110}, {820, 150}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    v.close = &ui::MakeButton(w, closeName, {300, 290}, {300, 100}, Txt(text::OkLabel));
    return v;
}

void BuildDialogue(Node& controller, GameLogicNodes& logic) {
    Node& dialogue = controller.CreateChild("OBJDialogueWindow");
    dialogue.Place({0.5f, 0}, {0.5f, 0}, {0, 280}, {900, 120});
    dialogue.AddBehaviour<Panel>(ui::color::Window, 24, ui::color::Frame, 2).raycastTarget = false;
    logic.TXTDialogue = &ui::Label(dialogue, "Text", {30, 10}, {840, 100}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    dialogue.SetActive(false);
    logic.OBJDialogueWindow = &dialogue;
}

void BuildTraining(Node& windows, WindowsView& v, GameLogicNodes& logic) {
    Node& training = SceneWindow(windows, "OBJTrainingWindow", {900, 420}, "");
    logic.TXTTraining = &ui::Label(training, "Text", {40, 60}, {820, 180}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    v.trainingClose1 = &ui::MakeButton(training, "CloseTrainingWindow_1", {300, 290}, {300, 100}, Txt(text::OkLabel));
    v.trainingClose2 = &ui::MakeButton(training, "CloseTrainingWindow_2", {300, 290}, {300, 100}, Txt(text::OkLabel));
    logic.OBJTrainingWindow = training.parent();
    logic.OBJTrainingClose1 = &v.trainingClose1->node();
    logic.OBJTrainingClose2 = &v.trainingClose2->node();
}

// The go-home question; on the free way back it tells the player so.
void BuildGoHome(Node& windows, WindowsView& v, GameLogicNodes& logic) {
    Node& goHome = SceneWindow(windows, "OBJGoHomeWindow", {900, 470}, Txt(text::GoHomeQuestion));
    Node& goHomeFreeBack = goHome.CreateChild("OBJFreeBackPanel");
    goHomeFreeBack.Place({0, 0}, {0, 0}, {60, 200}, {780, 110});
    goHomeFreeBack.AddBehaviour<Panel>(ui::color::WindowDark, 18).raycastTarget = false;
    auto& goHomeFreeBackText =
        ui::Label(goHomeFreeBack, "TXTFreeBackText", {20, 6}, {740, 98}, "", ui::size::Small, ui::color::Turquoise, HAlign::Center);
    goHomeFreeBack.SetActive(false);
    ui::Label(goHome, "GoHomeNote", {60, 110}, {780, 80}, Txt(text::BoostersEndOnLeavingNote), ui::size::Small, ui::color::Muted,
              HAlign::Center);
    v.goHomeNo = &ui::MakeButton(goHome, "GoHomeNo", {60, 340}, {360, 100}, Txt(text::No), ui::ButtonStyle::Red);
    v.goHomeYes = &ui::MakeButton(goHome, "GoHome", {480, 340}, {360, 100}, Txt(text::Yes), ui::ButtonStyle::Green);
    logic.OBJGoHomeWindow = goHome.parent();
    logic.SetGoHomeWindow = [&goHomeFreeBack, &goHomeFreeBackText] {
        const bool freeBack = SI::IDCurentLocation == SI::IDLocationFreeBack;
        goHomeFreeBack.SetActive(freeBack);
        if (freeBack) goHomeFreeBackText.SetText(Txt(text::FreeBackNextTimeNote));
    };
}

// The input mask: while shown no control of the scene can be pressed.
Node& BuildInputMask(Node& controller) {
    Node& mask = controller.CreateChild("ButtonsMaskPanel");
    mask.Fill();
    auto& maskImage = mask.AddBehaviour<Image>();
    maskImage.color = Color::Clear();
    maskImage.raycastTarget = true;
    mask.SetActive(false);
    return mask;
}

}  // namespace

WindowsView BuildWindowsView(Node& controller, FishingNodes& n, const std::function<void(Node& layer)>& underTop,
                             const std::function<void(Node& layer)>& overTop) {
    WindowsView v;
    GameLogicNodes& logic = n.logic;
    Node& windows = controller.CreateChild("Windows");
    windows.Fill();
    v.layer = &windows;
    logic.OBJWindowsBG = &Shade(windows, "OBJWindowsBG");
    InfoWindow details = MakeInfoWindow(windows, "OBJDetailsWindow", "CloseDetailsWindow");
    logic.OBJDetailsWindow = details.root;
    logic.TXTDetailsHeader = details.header;
    logic.TXTDetailsInfo = details.info;
    v.detailsClose = details.close;
    InfoWindow broken = MakeInfoWindow(windows, "OBJINVBrokenWindow", "CloseINVBrokenWindow");
    logic.OBJINVBrokenWindow = broken.root;
    logic.TXTINVBrokenHeader = broken.header;
    logic.TXTINVBrokenInfo = broken.info;
    v.brokenClose = broken.close;
    BuildDialogue(controller, logic);
    BuildTraining(windows, v, logic);
    if (underTop) underTop(windows);
    // Windows opened over another window darken with the top background, below them.
    logic.OBJTopWindowsBG = &Shade(windows, "OBJTopWindowsBG");
    if (overTop) overTop(windows);
    // The details window also opens over another window (a booster's details over the
    // inventory), so it lies above the top background.
    details.root->SetAsLastSibling();
    BuildGoHome(windows, v, logic);
    n.play.OBJButtonsMaskPanel = &BuildInputMask(controller);
    return v;
}

}  // namespace quillmere
