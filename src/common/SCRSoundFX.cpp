/*
 * Plays one-shot effect clips through a single AudioSource, which Awake finds or adds and sets to
 * the stored effects volume.
 */
#include "common/SCRSoundFX.h"

#include "common/VolumeSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "state/StaticInstance.h"

namespace quillmere {

void SCRSoundFX::Awake() {
    if (!SoundFXSource) SoundFXSource = node().Get<AudioSource>();
    if (!SoundFXSource) SoundFXSource = &node().AddBehaviour<AudioSource>();
    SetVolumeValue();
}

void SCRSoundFX::PlaySoundFX(const std::string& SoundFX) {
    if (SoundFXSource && !SoundFX.empty()) SoundFXSource->PlayOneShot(SoundFX);
}

// The setting is read at the moment of the call, so call this again after StaticInstance::SoundFX
// changes.
void SCRSoundFX::SetVolumeValue() {
    if (SoundFXSource) ApplyVolumeSetting(*SoundFXSource, StaticInstance::SoundFX);
}

void SCRSoundFX::Mute(bool mute) {
    if (SoundFXSource) SoundFXSource->SetMute(mute);
}

}  // namespace quillmere
