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

std::string SocialWindow::Link(const std::string& page) {
    std::string link = GameSettings::GetText("CommunityLink" + page);
    return link.empty() ? GameSettings::GetText("CommunityLink") : link;
}

void SocialWindow::OnEnable() {
    if (TXTHeader) TXTHeader->SetText(Txt(text::CommunityHeader));
}

void SocialWindow::PressButtonVK() { OpenLinkOrTell(Link("VK")); }

void SocialWindow::PressButtonInsta() { OpenLinkOrTell(Link("Instagram")); }

void SocialWindow::PressButtonFacebook() { OpenLinkOrTell(Link("Facebook")); }

void SocialWindow::PressButtonDiscord() {
    // Two invitations: the Russian-speaking server for language 0, the other for the rest.
    OpenLinkOrTell(Link(StaticInstance::IndexCurentLanguage == 0 ? "DiscordRu" : "Discord"));
}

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
        auto& b = ui::MakeButton(panel, entries[i].name, {80.f + (i % 2) * 440, 140.f + (i / 2) * 130}, {400, 104},
                                 entries[i].caption, ui::ButtonStyle::Blue);
        auto press = entries[i].press;
        w.Keep(b.onClick.Connect([&w, press] { (w.*press)(); }));
    }
    w.BUTClose = &ui::IconButton(panel, "SHowCloseSocialWindow", {920, 16}, 64, "ui/close");
    return w;
}

}  // namespace quillmere
