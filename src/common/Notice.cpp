/*
 * Runs the life of a single notice card: Start launches a routine that waits, fades the node and
 * removes it, while a press removes it early through the same Go.
 */
#include "common/Notice.h"

#include "common/NoticeCreate.h"
#include "common/UISoundsPlay.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillmere {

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
    // Destroyed before the relayout, because Relayout passes over destroyed nodes and so closes
    // the gap.
    node().Destroy();
    if (Stack) Stack->Relayout();
}

void Notice::Start() { StartRoutine(LifeRoutine()); }

Routine Notice::LifeRoutine() {
    co_await Wait(LifeTime - FadeTime);
    // The fade runs on game time, whatever the frame rate.
    for (float t = 0; t < FadeTime;) {
        // Halfway, at t = 0.175, the alpha is about 127.
        node().tint.a = static_cast<std::uint8_t>(255 * (1 - t / FadeTime));
        co_await NextFrame();
        // Without an app, a fixed step keeps the loop advancing.
        t += app() ? app()->time().deltaTime : 1.0f / 60.0f;
    }
    Go();
}

}  // namespace quillmere
