#include "common/NoticeCreate.h"

#include <memory>

#include "common/SoundPlayers.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
constexpr Vec2 kNoticeSize{620, 96};
constexpr float kNoticeGap = 12;
}  // namespace

void Notice::SetNotice(const std::string& sprite, Color tint, const std::string& text, Color background) {
    if (NoticeImage) {
        NoticeImage->sprite = sprite;
        NoticeImage->color = tint;
    }
    if (NoticeText) NoticeText->SetText(text);
    if (BGImage) BGImage->color = background;
}

void Notice::CloseNotice() {
    if (SoundUILogic) SoundUILogic->PlaySound();
    Go();
}

void Notice::Go() {
    node().Destroy();
    if (Stack) Stack->Relayout();
}

void Notice::Start() { StartRoutine(LifeRoutine()); }

Routine Notice::LifeRoutine() {
    co_await Wait(LifeTime - FadeTime);
    // The fade runs on game time, whatever the frame rate.
    for (float t = 0; t < FadeTime;) {
        node().tint.a = static_cast<std::uint8_t>(255 * (1 - t / FadeTime));
        co_await NextFrame();
        t += app() ? app()->time().deltaTime : 1.0f / 60.0f;
    }
    Go();
}

void NoticeCreate::Awake() {
    if (!SlotPanelTransform) {
        Node& stack = node().CreateChild("SlotPanelTransform");
        stack.Place(layout::TopRight, {1, 0}, {-24, 150}, {kNoticeSize.x, 4 * (kNoticeSize.y + kNoticeGap)});
        SlotPanelTransform = &stack;
    }
}

void NoticeCreate::Start() {
    StaticInstance::SCRNoticeCreate = this;
    if (SlotPanelTransform) SlotPanelTransform->DestroyChildren();
}

void NoticeCreate::OnDestroy() {
    if (StaticInstance::SCRNoticeCreate == this) StaticInstance::SCRNoticeCreate = nullptr;
}

int NoticeCreate::VisibleCount() const {
    if (!SlotPanelTransform) return 0;
    int n = 0;
    for (auto& c : SlotPanelTransform->children())
        if (!c->IsDestroyed()) ++n;
    return n;
}

void NoticeCreate::CreateNotice(const std::string& sprite, Color tint, const std::string& text, bool positive,
                                bool forced) {
    if (StaticInstance::Notice != 1 && !forced) return;
    if (!SlotPanelTransform) return;
    Node& slot = SlotPanelTransform->CreateChild("Notice_" + std::to_string(serial_++));
    slot.size = kNoticeSize;
    auto& bg = slot.AddBehaviour<Image>();
    bg.cornerRadius = 22;
    auto& notice = slot.AddBehaviour<Notice>();
    auto& icon = ui::Picture(slot, "NoticeImage", {16, 12}, {72, 72}, sprite);
    auto& label = ui::Label(slot, "NoticeText", {104, 8}, {kNoticeSize.x - 120, kNoticeSize.y - 16}, text,
                            ui::size::Small, ui::color::Ink);
    label.shadow = true;
    label.minFontSize = 16;  // a long notice (a file's path) shrinks to stay inside its panel
    notice.NoticeImage = &icon;
    notice.NoticeText = &label;
    notice.BGImage = &bg;
    notice.SoundUILogic = SoundUILogic;
    notice.Stack = this;
    notice.SetNotice(sprite, tint, text, positive ? PositiveColorNotice : NegativeColorNotice);

    // Keep the four newest: the oldest sit first in the container.
    int live = VisibleCount();
    for (auto& c : SlotPanelTransform->children()) {
        if (live <= MaxNotices) break;
        if (c->IsDestroyed()) continue;
        c->Destroy();
        --live;
    }
    Relayout();
}

void NoticeCreate::Relayout() {
    if (!SlotPanelTransform) return;
    float y = 0;
    for (auto& c : SlotPanelTransform->children()) {
        if (c->IsDestroyed()) continue;
        c->Place(layout::TopLeft, {0, 0}, {0, y}, kNoticeSize);
        y += kNoticeSize.y + kNoticeGap;
    }
}

}  // namespace quillmere
