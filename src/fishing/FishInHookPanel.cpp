/*
 * Sets the banner's text at start and again at each showing, then plays its animation, which is
 * looked up on the same node when none was given.
 */
#include "fishing/FishInHookPanel.h"

#include "engine/anim/Animation.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

void FishInHookPanel::Start() {
    if (TXTFishInHook) TXTFishInHook->SetText(Txt(text::FishOnBanner));
    if (!Anim) Anim = node().Get<Animation>();
}

void FishInHookPanel::ShowMessage() {
    if (!Anim) Anim = node().Get<Animation>();
    if (TXTFishInHook) TXTFishInHook->SetText(Txt(text::FishOnBanner));
    if (Anim) Anim->Play("FishInHookPanelAnim");
}

}  // namespace quillmere
