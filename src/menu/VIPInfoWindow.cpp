/*
 * Builds a window that explains VIP and counts down the time left. Show fills the texts through
 * SetWindow before it activates the window, and SetWindow records in shownSeconds_ the seconds it
 * displayed. Update compares that record with the current value and refills the window when they
 * differ, so the record has to change together with the text.
 */
#include "menu/VIPInfoWindow.h"

#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr Vec2 kPanel{1000, 640};
// The comparison in TimeLeftLine is strict, so exactly 86400 seconds still counts down, as
// 24:00:00, and 86401 gets the permanent line.
constexpr int kPermanentAbove = 86400;
}  // namespace

std::string VIPInfoWindow::TimeLeftLine(int seconds) {
    if (seconds <= 0) return Txt(text::VipEndedNotice);
    if (seconds > kPermanentAbove) return Txt(text::VIPPermanentLine);
    // For 3725 seconds, h is 1, m is 62 - 60 = 2 and s is 5, which gives 01:02:05.
    const int h = seconds / 3600, m = seconds / 60 - h * 60, s = seconds % 60;
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string line = Txt(text::VIPTimeLeftLine);
    if (auto at = line.find("{t}"); at != std::string::npos) line.replace(at, 3, two(h) + ":" + two(m) + ":" + two(s));
    return line;
}

void VIPInfoWindow::SetWindow() {
    if (TXTHeader) TXTHeader->SetText(Txt(text::VIPInfoTitle));
    if (TXTGain) TXTGain->SetText(Txt(text::VIPInfoGain));
    if (TXTClock) TXTClock->SetText(Txt(text::VIPInfoClock));
    shownSeconds_ = StaticInstance::GetVIPSeconds();
    if (TXTTimeLeft) {
        TXTTimeLeft->SetText(TimeLeftLine(shownSeconds_));
        TXTTimeLeft->color = shownSeconds_ > 0 ? ui::color::Gold : ui::color::Muted;
    }
}

void VIPInfoWindow::Show(bool show) {
    if (show) SetWindow();
    node().SetActive(show);
}

bool VIPInfoWindow::Shown() const { return node().activeInHierarchy(); }

void VIPInfoWindow::Update() {
    if (StaticInstance::GetVIPSeconds() != shownSeconds_) SetWindow();
}

VIPInfoWindow& VIPInfoWindow::Create(Node& parent) {
    Node& panel = ui::MakeWindow(parent, "OBJVIPInfoPanel", kPanel);
    // The behaviour sits on the panel's parent, so Show switches the darkening background and the
    // panel together.
    Node& root = *panel.parent();
    auto& w = root.AddBehaviour<VIPInfoWindow>();
    ui::Picture(panel, "VIPInfoIcon", {40, 28}, {80, 80}, "ui/vip");
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {140, 28}, {720, 80}, "", ui::size::Heading, ui::color::Gold, HAlign::Center);
    w.TXTHeader->bold = true;
    w.TXTHeader->wrap = false;
    w.TXTHeader->minFontSize = 26;
    w.TXTGain = &ui::Label(panel, "TXTGain", {60, 130}, {880, 150}, "", ui::size::Body, ui::color::Ink);
    w.TXTGain->minFontSize = 22;
    w.TXTClock = &ui::Label(panel, "TXTClock", {60, 290}, {880, 170}, "", ui::size::Small, ui::color::Muted);
    w.TXTClock->minFontSize = 18;
    Node& timeRow = ui::Box(panel, "TimeLeftRow", {60, 480}, {880, 110}, ui::color::WindowDark, 18).node();
    w.TXTTimeLeft =
        &ui::Label(timeRow, "TXTTimeLeft", {20, 0}, {840, 110}, "", ui::size::Heading, ui::color::Gold, HAlign::Center);
    w.TXTTimeLeft->bold = true;
    w.TXTTimeLeft->wrap = false;
    w.TXTTimeLeft->minFontSize = 24;
    w.BUTClose = &ui::IconButton(panel, "ShowCloseVIPInfo_0", {kPanel.x - 80, 16}, 64, "ui/close");
    VIPInfoWindow* self = &w;
    w.Keep(w.BUTClose->onClick.Connect([self] { self->Show(false); }));
    // Starts hidden with empty labels; Show fills them before the player sees the window.
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
