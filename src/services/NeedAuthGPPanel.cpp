#include "services/NeedAuthGPPanel.h"

#include <algorithm>

#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "services/GPServices.h"
#include "state/Txt.h"

namespace quillmere {

void NeedAuthGPPanel::SetWindow(AuthTypeResalt eventresalt) {
    TypeEventResalt = eventresalt;
    // After a sign-in refused for the server's certificate, the request says so.
    const GPServices* gp = app() ? GPServices::Find(*app()) : nullptr;
    const bool refused = gp && gp->CertificateRefused;
    if (TXTInfoText) TXTInfoText->SetText(Txt(refused ? text::ServiceCertificateRefused : text::SignInRequestText));
    if (TXTAuthButtonText) TXTAuthButtonText->SetText(Txt(text::SignInButton));
    if (BUTAuth) BUTAuth->SetInteractable(true);
}

void NeedAuthGPPanel::StartAuth() {
    // Disabled before the hook runs, so a hook that calls SetWindow at once leaves the button
    // usable.
    if (BUTAuth) BUTAuth->SetInteractable(false);
    if (GPAuthUser) GPAuthUser(TypeEventResalt);
}

NeedAuthGPPanel& NeedAuthGPPanel::Build(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Node& root = ui::Box(parent, name, at, size, ui::color::WindowDark, 22).node();
    auto& p = root.AddBehaviour<NeedAuthGPPanel>();
    // Lock on top, the button at the bottom and the request between them, so a two- or
    // three-line request never runs under the button, however low the panel (the chat's is 400).
    const float lock = std::min(140.f, size.y / 4);
    const float buttonY = size.y - 124;
    ui::Picture(root, "IMGLock", {size.x / 2 - lock / 2, 30}, {lock, lock}, "ui/lock");
    const float textY = 30 + lock + 10;
    p.TXTInfoText = &ui::Label(root, "TXTInfoText", {40, textY}, {size.x - 80, buttonY - 10 - textY}, "",
                               ui::size::Body, ui::color::Ink, HAlign::Center);
    p.TXTInfoText->minFontSize = 20;
    auto& button =
        ui::MakeButton(root, "StartAuth", {size.x / 2 - 180, buttonY}, {360, 100}, "", ui::ButtonStyle::Green);
    p.BUTAuth = &button;
    p.TXTAuthButtonText = ui::ButtonLabel(button.node());
    p.Keep(button.onClick.Connect([&p] { p.StartAuth(); }));
    return p;
}

}  // namespace quillmere
