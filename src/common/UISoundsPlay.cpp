/*
 * Plays interface clicks through one AudioSource, which Awake finds or adds and sets to the stored
 * interface volume.
 */
#include "common/UISoundsPlay.h"

#include "common/VolumeSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "state/StaticInstance.h"

namespace quillmere {

void UISoundsPlay::Awake() {
    if (!SoundFXSource) SoundFXSource = node().Get<AudioSource>();
    if (!SoundFXSource) SoundFXSource = &node().AddBehaviour<AudioSource>();
    SetVolumeValue();
}

void UISoundsPlay::PlaySound(const std::string& UISound) {
    if (!SoundFXSource) return;
    SoundFXSource->PlayOneShot(UISound.empty() ? DefaultUISound : UISound);
}

// Call this again after StaticInstance::ButtonsSound changes, as the source keeps the volume it
// was last given.
void UISoundsPlay::SetVolumeValue() {
    if (SoundFXSource) ApplyVolumeSetting(*SoundFXSource, StaticInstance::ButtonsSound);
}

}  // namespace quillmere
