// The cloud window's nodes: the two choices, the sign-in request, the confirm panel with the
// figures of both sides, the loading line and the result.
#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "services/CloudSavePanel.h"
#include "services/NeedAuthGPPanel.h"

namespace quillmere {

namespace {
// The inner area keeps a margin of 40 at the left, right and bottom: 40 + 1120 + 40 = 1200 and 120
// + 600 + 40 = 760. The 120 above it hold the header and the close button.
constexpr Vec2 kPanel{1200, 760};
constexpr Vec2 kInner{1120, 600};
constexpr Vec2 kInnerAt{40, 120};

// The main, confirm, loading and result parts are made here and so cover the same rectangle. They
// start inactive, and two shown at once would lie over each other.
Node& Inner(Node& panel, const std::string& name) {
    Node& n = panel.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, kInnerAt, kInner);
    n.SetActive(false);
    return n;
}

// One choice of the main panel: its picture, explanation and button.
Text* Choice(Node& main, CloudSavePanel& w, float x, const std::string& sprite, const std::string& control, Text*& info,
             void (CloudSavePanel::*press)()) {
    // At x = 0 and x = 580 the two boxes of 540 fill the inner width with 40 between them: 580 +
    // 540 = 1120.
    Node& box = ui::Box(main, control + "Box", {x, 0}, {540, 600}, ui::color::WindowDark, 22).node();
    ui::Picture(box, "Icon", {190, 24}, {160, 160}, sprite);
    // The parameter is a reference to the caller's pointer, so this fills the window's own field,
    // TXTSaveInfo or TXTLoadingInfo.
    info = &ui::Label(box, "Info", {30, 200}, {480, 240}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    auto& b = ui::MakeButton(box, control, {110, 470}, {320, 100}, "", ui::ButtonStyle::Blue);
    // The handler copies the member pointer but refers to the window, so it may run only while the
    // window exists.
    w.Keep(b.onClick.Connect([&w, press] { (w.*press)(); }));
    return ui::ButtonLabel(b.node());
}

void BuildConfirm(Node& panel, CloudSavePanel& w) {
    Node& c = Inner(panel, "OBJConfirmPanel");
    w.OBJConfirmPanel = &c;
    w.IMGOperation = &ui::Picture(c, "IMGOperation", {0, 0}, {130, 130}, w.SPTSaveSprite);
    w.TXTConfirm = &ui::Label(c, "TXTConfirm", {150, 0}, {970, 130}, "", ui::size::Heading, ui::color::Ink);
    w.TXTConfirm->bold = true;
    // Index 0 is this device and 1 the cloud, in both arrays of labels. The columns start at 0 and
    // 570 and are 550 wide, which leaves a gap of 20 and ends at 1120.
    for (int i = 0; i < 2; ++i) {
        Node& col = ui::Box(c, i == 0 ? "DeviceFigures" : "CloudFigures", {i * 570.0f, 150}, {550, 270},
                            ui::color::WindowDark, 20)
                        .node();
        w.TXTCompareHeads[i] = &ui::Label(col, "Head", {24, 12}, {500, 50}, "", ui::size::Body, ui::color::Accent);
        w.TXTCompareHeads[i]->bold = true;
        w.TXTCompare[i] = &ui::Label(col, "Figures", {24, 66}, {500, 196}, "", ui::size::Small, ui::color::Ink);
    }
    // The cloud's column says "Loading..." until its figures are in.
    Node& cloudCol = *c.FindChild("CloudFigures");
    // This label has the same place and size as the column's Figures label, so only one of the two
    // should show text at a time. The column is found by the name the loop gave it, and the two
    // names must stay equal.
    w.TXTCloudLoading =
        &ui::Label(cloudCol, "FiguresLoading", {24, 66}, {500, 196}, "", ui::size::Small, ui::color::Muted);
    w.TXTWarning =
        &ui::Label(c, "TXTWarning", {0, 430}, {1120, 60}, "", ui::size::Small, ui::color::Bad, HAlign::Center);
    auto& yes = ui::MakeButton(c, "ConfirmOperation", {240, 500}, {300, 100}, "", ui::ButtonStyle::Green);
    auto& no = ui::MakeButton(c, "CloseOperation", {580, 500}, {300, 100}, "", ui::ButtonStyle::Red);
    w.BUTYesConfirm = &yes;
    w.TXTYesConfirm = ui::ButtonLabel(yes.node());
    w.TXTNoConfirm = ui::ButtonLabel(no.node());
    w.Keep(yes.onClick.Connect([&w] { w.ConfirmOperation(); }));
    w.Keep(no.onClick.Connect([&w] { w.CloseOperation(); }));
}
}  // namespace

CloudSavePanel& CloudSavePanel::Create(Node& parent, std::function<void()> close) {
    Node& panel = ui::MakeWindow(parent, "OBJWindowCloudSave", kPanel);
    Node& root = *panel.parent();
    // The component sits on the window's root, not on the panel, so switching the root off at the
    // end hides the whole window until it is opened.
    auto& w = root.AddBehaviour<CloudSavePanel>();
    w.TXTHeader = &ui::Label(panel, "TXTHeader", {40, 24}, {kPanel.x - 80, 70}, "", ui::size::Heading, ui::color::Ink,
                             HAlign::Center);
    w.TXTHeader->bold = true;
    auto& closeButton = ui::IconButton(panel, "ShowCloseCloudSaveWindow_0", {kPanel.x - 84, 20}, 64, "ui/close");
    w.Keep(closeButton.onClick.Connect([close] {
        if (close) close();
    }));

    Node& main = Inner(panel, "OBJMainPanel");
    w.OBJMainPanel = &main;
    w.TXTSaveButton = Choice(main, w, 0, w.SPTSaveSprite, "ButtonSave", w.TXTSaveInfo, &CloudSavePanel::ButtonSave);
    w.TXTLoadingButton =
        Choice(main, w, 580, w.SPTLoadSprite, "ButtonLoading", w.TXTLoadingInfo, &CloudSavePanel::ButtonLoading);

    // This part has its own rectangle, centred across the panel (260 + 680 + 260 = 1200), and as
    // Inner did not make it, it is switched off separately.
    auto& auth = NeedAuthGPPanel::Build(panel, "OBJNeedAuthPanel", {260, 140}, {680, 560});
    w.SCRNeedAuth = &auth;
    w.OBJNeedAuthPanel = &auth.node();
    auth.node().SetActive(false);

    BuildConfirm(panel, w);

    Node& loading = Inner(panel, "OBJLoading");
    w.OBJLoading = &loading;
    w.TXTLoading =
        &ui::Label(loading, "TXTLoading", {0, 240}, {1120, 100}, "", ui::size::Title, ui::color::Muted, HAlign::Center);

    Node& result = Inner(panel, "OBJResaltPanel");
    w.OBJResaltPanel = &result;
    w.IMGResalt = &ui::Picture(result, "IMGResalt", {460, 60}, {200, 200}, w.SPTResaltYes);
    w.TXTResaltOperation = &ui::Label(result, "TXTResaltOperation", {60, 300}, {1000, 160}, "", ui::size::Heading,
                                      ui::color::Ink, HAlign::Center);
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
