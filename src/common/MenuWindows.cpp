/*
 * Builds and runs the exit question with the rating request inside it, the community pages and the
 * credits. Texts are written in OnEnable, so a window takes up the current language and settings
 * whenever it is shown, and the Build functions leave their windows inactive. The exit window asks
 * ShouldAsk on each showing, and the rating buttons change the preference behind that answer.
 * Links are opened through OpenLinkOrTell, so a failure is handled in one place.
 */
#include "common/MenuWindows.h"

#include "common/UiKit.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/GameSettings.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

#ifndef QUILLMERE_VERSION
// Fallback for a build that defines no version; the credits then read "Version: 0.0.0".
#define QUILLMERE_VERSION "0.0.0"
#endif

namespace quillmere {

namespace {
constexpr const char* kRateKey = "OpenAppForShowRate";

// A window over the scene's shared background: its own layer carries no shade of its own.
Node& SharedShadeWindow(Node& parent, const std::string& name, Vec2 size, const std::string& title) {
    // MakeWindow returns the inner panel. Its parent is the layer that carries the shade and is
    // switched on and off, which is why the Build functions put their behaviours there.
    Node& panel = ui::MakeWindow(parent, name, size, title);
    if (auto* shade = panel.parent()->Get<Image>()) shade->color = Color::Clear();
    panel.parent()->SetActive(false);
    return panel;
}

}  // namespace

void OpenLinkOrTell(const std::string& url) {
    if (Platform::GetDevice().OpenLink(url)) return;
    // The notice includes the address so the player can still read it. With no notice creator set,
    // a failed link passes silently.
    if (StaticInstance::SCRNoticeCreate)
        StaticInstance::SCRNoticeCreate->CreateNotice("ui/broken", Color::White(),
                                                      Txt(text::LinkNotOpenedNotice) + "\n" + url, false, true);
}

// ---- rating request -------------------------------------------------------------------------

bool RateGamePanel::ShouldAsk() {
    auto& prefs = Platform::GetPreferences();
    if (!prefs.HasKey(kRateKey)) return false;
    const int v = prefs.GetInt(kRateKey);
    // 4 does not ask, 5 and 998 do, 999 does not. NeverAgain has to lie outside this range for a
    // refusal to last.
    return v >= 5 && v <= 998;
}

void RateGamePanel::OnEnable() {
    if (TXTQuestion) TXTQuestion->SetText(Txt(text::RateGameQuestion));
    if (TXTNo) TXTNo->SetText(Txt(text::NoThanksButton));
    if (TXTLater) TXTLater->SetText(Txt(text::LaterButton));
    if (TXTRate) TXTRate->SetText(Txt(text::RateButton));
}

void RateGamePanel::NotRateButton() {
    Platform::GetPreferences().SetInt(kRateKey, NeverAgain);
    node().SetActive(false);
}

void RateGamePanel::LaterRateButton() {
    // 0 is below the threshold of 5, so the request stays away until the stored number has reached
    // 5 again.
    Platform::GetPreferences().SetInt(kRateKey, 0);
    node().SetActive(false);
}

void RateGamePanel::GoRateButton() {
    // Stored before the link is opened, so the request is settled even if the link fails or the
    // player does not come back.
    Platform::GetPreferences().SetInt(kRateKey, NeverAgain);
    OpenLinkOrTell(GameSettings::GetText("StoreLink"));
    node().SetActive(false);
}

// ---- exit question --------------------------------------------------------------------------

void WindowExit::OnEnable() {
    if (TXTQuestion) TXTQuestion->SetText(Txt(text::QuitGameQuestion) + "?");
    if (TXTNo) TXTNo->SetText(Txt(text::No));
    if (TXTYes) TXTYes->SetText(Txt(text::Yes));
    // Worked out on each showing, because a rating button may have changed the preference since
    // the last one. Both layouts are set below, so an earlier showing leaves nothing behind.
    const bool ask = RateGamePanel::ShouldAsk();
    if (SCRRatePanel) SCRRatePanel->node().SetActive(ask);
    // Without the rating request the question closes up around its two buttons.
    if (BUTNo && BUTYes) {
        // The panel and its buttons both move by 280, which keeps 40 free under the buttons: 480 +
        // 100 = 580 of 620, or 200 + 100 = 300 of 340.
        if (Node* panel = BUTNo->node().parent()) panel->size.y = ask ? 620 : 340;
        BUTNo->node().position.y = ask ? 480 : 200;
        BUTYes->node().position.y = ask ? 480 : 200;
    }
}

WindowExit& WindowExit::Build(Node& parent) {
    Node& panel = ui::MakeWindow(parent, "ExitPanel", {1000, 620}, "");
    Node& root = *panel.parent();
    if (auto* shade = root.Get<Image>()) shade->color = Color::Clear();
    auto& w = root.AddBehaviour<WindowExit>();
    w.TXTQuestion =
        &ui::Label(panel, "TXTQuestion", {40, 30}, {920, 90}, "", ui::size::Title, ui::color::Ink, HAlign::Center);
    w.TXTQuestion->bold = true;
    // Neither this button nor BUTYes gets a handler here; the code that builds the window connects
    // them through the public pointers.
    w.BUTNo = &ui::MakeButton(panel, "OpenCloseExitMenu", {120, 480}, {340, 100}, "", ui::ButtonStyle::Green);
    w.BUTYes = &ui::MakeButton(panel, "ExitGame", {540, 480}, {340, 100}, "", ui::ButtonStyle::Plain);
    w.TXTNo = ui::ButtonLabel(w.BUTNo->node());
    w.TXTYes = ui::ButtonLabel(w.BUTYes->node());

    // Fills the gap between the question, which ends at 120, and the buttons at 480: the box runs
    // from 140 to 450. OnEnable closes this gap when there is nothing to ask.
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
    r.Keep(no.onClick.Connect([&r] { r.NotRateButton(); }));
    r.Keep(later.onClick.Connect([&r] { r.LaterRateButton(); }));
    r.Keep(go.onClick.Connect([&r] { r.GoRateButton(); }));
    w.SCRRatePanel = &r;
    root.SetActive(false);
    return w;
}

// ---- community window -----------------------------------------------------------------------

namespace {
// The page each button opens, in button order. Two Discord invitations: the Russian-speaking
// server for language 0, the other for the rest.
std::string PageOf(int button) {
    // The numbers must keep to the order of BUTPages as Build fills it and to the four Press
    // methods, or a button would open another button's page.
    switch (button) {
        case 0: return "VK";
        case 1: return "Instagram";
        case 2: return "Facebook";
        default:
            // Without a Russian-speaking server the one invitation serves every language.
            return StaticInstance::IndexCurentLanguage == 0 && !SocialWindow::Link("DiscordRu").empty() ? "DiscordRu"
                                                                                                        : "Discord";
    }
}

void OpenPage(int button) {
    // Looked up at the press and not kept from OnEnable, so the language and settings of that
    // moment decide. An empty link does nothing.
    const std::string link = SocialWindow::Link(PageOf(button));
    if (!link.empty()) OpenLinkOrTell(link);
}
}  // namespace

// The page name completes the settings key: "VK" reads "CommunityLinkVK". An empty text means the
// game has no such page.
std::string SocialWindow::Link(const std::string& page) { return GameSettings::GetText("CommunityLink" + page); }

void SocialWindow::OnEnable() {
    if (TXTHeader) TXTHeader->SetText(Txt(text::CommunityHeader));
    // Only the pages the game has; the ones left close up in button order.
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        if (!BUTPages[i]) continue;
        const bool has = !Link(PageOf(i)).empty();
        BUTPages[i]->node().SetActive(has);
        if (has) {
            // Two columns, with the integer division choosing the row: shown 0 lands at (80, 140),
            // 1 at (520, 140) and 2 at (80, 270). As shown counts visible buttons only, links for
            // buttons 0 and 3 alone put button 3 at (520, 140).
            BUTPages[i]->node().position = {80.f + (shown % 2) * 440, 140.f + (shown / 2) * 130};
            ++shown;
        }
    }
    if (TXTNoPages) {
        TXTNoPages->SetText(Txt(text::CommunityNoPages));
        TXTNoPages->node().SetActive(shown == 0);
    }
}

void SocialWindow::PressButtonVK() { OpenPage(0); }
void SocialWindow::PressButtonInsta() { OpenPage(1); }
void SocialWindow::PressButtonFacebook() { OpenPage(2); }
void SocialWindow::PressButtonDiscord() { OpenPage(3); }

SocialWindow& SocialWindow::Build(Node& parent) {
    Node& panel = SharedShadeWindow(parent, "SocialPanel", {1000, 430}, "");
    auto& w = panel.parent()->AddBehaviour<SocialWindow>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 28}, {920, 80}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
    // Ties a button's name and caption to the method it calls. The array index becomes the page
    // number of PageOf, so entries cannot be reordered alone.
    struct Entry {
        const char* name;
        const char* caption;
        void (SocialWindow::*press)();
    };
    const Entry entries[] = {{"PressButtonVK", "VK", &SocialWindow::PressButtonVK},
                             {"PressButtonInsta", "Instagram", &SocialWindow::PressButtonInsta},
                             {"PressButtonFacebook", "Facebook", &SocialWindow::PressButtonFacebook},
                             {"PressButtonDiscord", "Discord", &SocialWindow::PressButtonDiscord}};
    for (int i = 0; i < 4; ++i) {
        auto& b = ui::MakeButton(panel, entries[i].name, {80.f + (i % 2) * 440, 140.f + (i / 2) * 130}, {400, 104},
                                 entries[i].caption, ui::ButtonStyle::Blue);
        // Copied and captured by value because entries ends with this call, while the handler runs
        // later.
        auto press = entries[i].press;
        w.Keep(b.onClick.Connect([&w, press] { (w.*press)(); }));
        w.BUTPages[i] = &b;
    }
    // Shares its area with the buttons; OnEnable shows it only when no page button is visible, so
    // they do not overlap.
    w.TXTNoPages =
        &ui::Label(panel, "TXTNoPages", {80, 140}, {840, 230}, "", ui::size::Body, ui::color::Muted, HAlign::Center);
    // Left without a handler here, unlike the close button of the credits; the builder's caller
    // connects it.
    w.BUTClose = &ui::IconButton(panel, "SHowCloseSocialWindow", {920, 16}, 64, "ui/close");
    return w;
}

// ---- credits --------------------------------------------------------------------------------

std::string Credits::VersionText() { return std::string("Version: ") + QUILLMERE_VERSION; }

void Credits::OnEnable() {
    if (TXTVersion) TXTVersion->SetText(VersionText());
}

void Credits::CloseButton() {
    node().SetActive(false);
    // The shade belongs to the scene, not to this window, so closing relies on the callback to
    // hide it; if unset, just the window goes.
    if (HideBackground) HideBackground();
}

Credits& Credits::Build(Node& parent) {
    Node& panel = SharedShadeWindow(parent, "CreditsPanel", {1000, 600}, "Quillmere");
    auto& c = panel.parent()->AddBehaviour<Credits>();
    ui::Picture(panel, "CreditsIcon", {400, 110}, {200, 200}, "ui/rod");
    ui::Label(panel, "CreditsText", {60, 320}, {880, 120}, "© 2026 Quillmere", ui::size::Body, ui::color::Muted,
              HAlign::Center);
    c.TXTVersion =
        &ui::Label(panel, "TXTVersion", {60, 450}, {880, 60}, "", ui::size::Body, ui::color::Accent, HAlign::Center);
    auto& close = ui::IconButton(panel, "CloseButton", {920, 16}, 64, "ui/close");
    c.Keep(close.onClick.Connect([&c] { c.CloseButton(); }));
    return c;
}

}  // namespace quillmere
