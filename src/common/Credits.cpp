/*
 * Builds the credits window hidden, fills in the version when it is enabled, and hides it again on
 * close.
 */
#include "common/Credits.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#ifndef QUILLMERE_VERSION
// A build that sets this must give it as a quoted string, since VersionText appends it to one.
#define QUILLMERE_VERSION "0.0.0"
#endif

namespace quillmere {

std::string Credits::VersionText() { return std::string("Version: ") + QUILLMERE_VERSION; }

void Credits::OnEnable() {
    if (TXTVersion) TXTVersion->SetText(VersionText());
}

void Credits::CloseButton() {
    node().SetActive(false);
    // The background belongs to the scene and is optional here; without the callback only the
    // window goes away.
    if (HideBackground) HideBackground();
}

Credits& Credits::Create(Node& parent) {
    // Over the scene's shared background, hidden.
    Node& panel = ui::MakeWindow(parent, "CreditsPanel", {1000, 600}, "Quillmere", false);
    panel.parent()->SetActive(false);
    auto& c = panel.parent()->AddBehaviour<Credits>();
    ui::Picture(panel, "CreditsIcon", {400, 110}, {200, 200}, "ui/rod");
    ui::Label(panel, "CreditsText", {60, 320}, {880, 120}, "© 2026 Quillmere", ui::size::Body, ui::color::Muted,
              HAlign::Center);
    c.TXTVersion =
        &ui::Label(panel, "TXTVersion", {60, 450}, {880, 60}, "", ui::size::Body, ui::color::Accent, HAlign::Center);
    auto& close = ui::IconButton(panel, "CloseButton", {920, 16}, 64, "ui/close");
    // c refers to the behaviour itself, not to a local of Create, so the capture stays good after
    // Create returns.
    c.Keep(close.onClick.Connect([&c] { c.CloseButton(); }));
    return c;
}

}  // namespace quillmere
