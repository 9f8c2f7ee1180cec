#include "common/SocialWindow.h"

#include "common/OpenLink.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/GameSettings.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The page each button opens, in button order. Two Discord invitations: the Russian-speaking
// server for language 0, the other for the rest.
std::string PageOf(int button) {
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
    const std::string link = SocialWindow::Link(PageOf(button));
    if (!link.empty()) OpenLinkOrTell(link);
}
}  // namespace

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
            const int column = shown % 2, row = shown / 2;  // two buttons a row
            BUTPages[i]->node().position = {80.f + static_cast<float>(column * 440),
                                            140.f + static_cast<float>(row * 130)};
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

SocialWindow& SocialWindow::Create(Node& parent) {
    // Over the scene's shared background, hidden.
    Node& panel = ui::MakeWindow(parent, "SocialPanel", {1000, 430}, "", false);
    panel.parent()->SetActive(false);
    auto& w = panel.parent()->AddBehaviour<SocialWindow>();
    w.TXTHeader =
        &ui::Label(panel, "TXTHeader", {40, 28}, {920, 80}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
    w.TXTHeader->bold = true;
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
        // Two buttons a row: the row is the whole half of the index.
        const int row = i / 2;
        auto& b = ui::MakeButton(panel, entries[i].name, {80.f + (i % 2) * 440, 140.f + static_cast<float>(row * 130)},
                                 {400, 104}, entries[i].caption, ui::ButtonStyle::Blue);
        auto press = entries[i].press;
        w.Keep(b.onClick.Connect([&w, press] { (w.*press)(); }));
        w.BUTPages[i] = &b;
    }
    w.TXTNoPages =
        &ui::Label(panel, "TXTNoPages", {80, 140}, {840, 230}, "", ui::size::Body, ui::color::Muted, HAlign::Center);
    w.BUTClose = &ui::IconButton(panel, "SHowCloseSocialWindow", {920, 16}, 64, "ui/close");
    return w;
}

}  // namespace quillmere
