/*
 * Builds the exit question together with its rating request, and refits both whenever the window
 * is enabled. Create makes the nodes once with empty captions and leaves the window hidden;
 * OnEnable then fills in the question and its yes and no captions, and decides whether the rating
 * part is shown.
 */
#include "common/WindowExit.h"

#include "common/RateGamePanel.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

void WindowExit::OnEnable() {
    // The pointers are null until Create sets them after AddBehaviour, so each one is checked
    // before use.
    if (TXTQuestion) TXTQuestion->SetText(Txt(text::QuitGameQuestion) + "?");
    if (TXTNo) TXTNo->SetText(Txt(text::No));
    if (TXTYes) TXTYes->SetText(Txt(text::Yes));
    const bool ask = RateGamePanel::ShouldAsk();
    if (SCRRatePanel) SCRRatePanel->node().SetActive(ask);
    // Without the rating request the question closes up around its two buttons.
    if (BUTNo && BUTYes) {
        // Height and button position change together to keep 40 free below the buttons, which are
        // 100 high: 480 + 100 in 620, or 200 + 100 in 340.
        if (Node* panel = BUTNo->node().parent()) panel->size.y = ask ? 620 : 340;
        BUTNo->node().position.y = ask ? 480 : 200;
        BUTYes->node().position.y = ask ? 480 : 200;
    }
}

WindowExit& WindowExit::Create(Node& parent) {
    Node& panel = ui::MakeWindow(parent, "ExitPanel", {1000, 620}, "", false);
    Node& root = *panel.parent();
    auto& w = root.AddBehaviour<WindowExit>();
    w.TXTQuestion =
        &ui::Label(panel, "TXTQuestion", {40, 30}, {920, 90}, "", ui::size::Title, ui::color::Ink, HAlign::Center);
    w.TXTQuestion->bold = true;
    w.BUTNo = &ui::MakeButton(panel, "OpenCloseExitMenu", {120, 480}, {340, 100}, "", ui::ButtonStyle::Green);
    w.BUTYes = &ui::MakeButton(panel, "ExitGame", {540, 480}, {340, 100}, "", ui::ButtonStyle::Plain);
    w.TXTNo = ui::ButtonLabel(w.BUTNo->node());
    w.TXTYes = ui::ButtonLabel(w.BUTYes->node());

    // The box ends at 450, which leaves 30 above the buttons at 480.
    Node& rate = ui::Box(panel, "RateGamePanel", {60, 140}, {880, 310}, ui::color::WindowDark, 22).node();
    auto& r = rate.AddBehaviour<RateGamePanel>();
    for (int i = 0; i < 5; ++i)
        ui::Picture(rate, "Star_" + std::to_string(i), {290.f + i * 64, 16}, {56, 56}, "ui/star");
    r.TXTQuestion =
        &ui::Label(rate, "TXTRateQuestion", {20, 80}, {840, 90}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    auto& no = ui::MakeButton(rate, "NotRateButton", {20, 190}, {260, 96}, "", ui::ButtonStyle::Plain);
    auto& later = ui::MakeButton(rate, "LaterRateButton", {310, 190}, {260, 96}, "", ui::ButtonStyle::Blue);
    auto& go = ui::MakeButton(rate, "GoRateButton", {600, 190}, {260, 96}, "", ui::ButtonStyle::Green);
    r.TXTNo = ui::ButtonLabel(no.node());
    r.TXTLater = ui::ButtonLabel(later.node());
    r.TXTRate = ui::ButtonLabel(go.node());
    // The handlers capture `r` by reference, so the panel itself keeps the connections to its
    // three buttons.
    r.Keep(no.onClick.Connect([&r] { r.NotRateButton(); }));
    r.Keep(later.onClick.Connect([&r] { r.LaterRateButton(); }));
    r.Keep(go.onClick.Connect([&r] { r.GoRateButton(); }));
    w.SCRRatePanel = &r;
    // Hidden last, once everything is wired, so that showing the window later runs OnEnable with
    // all pointers set.
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
