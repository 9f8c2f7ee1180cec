#include "services/NeedAuthGPPanel.h"

#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

void NeedAuthGPPanel::SetWindow(AuthTypeResalt eventresalt) {
    TypeEventResalt = eventresalt;
    if (TXTInfoText) TXTInfoText->SetText(Txt(text::SignInRequestText));
    if (TXTAuthButtonText) TXTAuthButtonText->SetText(Txt(text::SignInButton));
    if (BUTAuth) BUTAuth->SetInteractable(true);
}

void NeedAuthGPPanel::StartAuth() {
    if (BUTAuth) BUTAuth->SetInteractable(false);
    if (GPAuthUser) GPAuthUser(TypeEventResalt);
}

NeedAuthGPPanel& NeedAuthGPPanel::Build(Node& parent, const std::string& name, Vec2 at, Vec2 size) {
    Node& root = ui::Box(parent, name, at, size, ui::color::WindowDark, 22).node();
    auto& p = root.AddBehaviour<NeedAuthGPPanel>();
    ui::Picture(root, "IMGLock", {size.x / 2 - 70, 30}, {140, 140}, "ui/lock");
    p.TXTInfoText = &ui::Label(root, "TXTInfoText", {40, 190}, {size.x - 80, 120}, "", ui::size::Body, ui::color::Ink,
                               HAlign::Center);
    auto& button =
        ui::MakeButton(root, "StartAuth", {size.x / 2 - 180, size.y - 140}, {360, 100}, "", ui::ButtonStyle::Green);
    p.BUTAuth = &button;
    p.TXTAuthButtonText = ui::ButtonLabel(button.node());
    p.Keep(button.onClick.Connect([&p] { p.StartAuth(); }));
    return p;
}

}  // namespace quillmere
