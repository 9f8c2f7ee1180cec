/*
 * Plays effects and interface clicks, each player through its own AudioSource pointer. Awake finds
 * a source on the node or adds one, then applies the stored volume; SetVolumeValue has to be
 * called again after a setting changes.
 */
#include "common/SoundPlayers.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "state/StaticInstance.h"

namespace quillmere {

void ApplyVolumeSetting(AudioSource& source, int setting) {
    if (setting <= 0) {
        source.SetMute(true);
        return;
    }
    // Lifts the mute that an earlier setting of 0 left behind; setting 35 then gives volume 0.35.
    source.SetMute(false);
    source.SetVolume(static_cast<float>(setting) / 100.0f);
}

void SCRSoundFX::Awake() {
    if (!SoundFXSource) SoundFXSource = node().Get<AudioSource>();
    if (!SoundFXSource) SoundFXSource = &node().AddBehaviour<AudioSource>();
    SetVolumeValue();
}

void SCRSoundFX::PlaySoundFX(const std::string& SoundFX) {
    if (SoundFXSource && !SoundFX.empty()) SoundFXSource->PlayOneShot(SoundFX);
}

void SCRSoundFX::SetVolumeValue() {
    if (SoundFXSource) ApplyVolumeSetting(*SoundFXSource, StaticInstance::SoundFX);
}

// Lasts until the next SetVolumeValue, which sets the mute state from the setting again.
void SCRSoundFX::Mute(bool mute) {
    if (SoundFXSource) SoundFXSource->SetMute(mute);
}

void UISoundsPlay::Awake() {
    if (!SoundFXSource) SoundFXSource = node().Get<AudioSource>();
    if (!SoundFXSource) SoundFXSource = &node().AddBehaviour<AudioSource>();
    SetVolumeValue();
}

void UISoundsPlay::PlaySound(const std::string& UISound) {
    if (!SoundFXSource) return;
    SoundFXSource->PlayOneShot(UISound.empty() ? DefaultUISound : UISound);
}

void UISoundsPlay::SetVolumeValue() {
    if (SoundFXSource) ApplyVolumeSetting(*SoundFXSource, StaticInstance::ButtonsSound);
}

}  // namespace quillmere
