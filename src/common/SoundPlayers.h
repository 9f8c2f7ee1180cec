#pragma once
// The two sound players of a scene: effects (SCRSoundFX) and interface clicks (UISoundsPlay).
// Each follows its volume setting, 0..100, where 0 mutes it.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;

class SCRSoundFX : public Behaviour {
public:
    AudioSource* SoundFXSource = nullptr;  // found on the node when not set

    void PlaySoundFX(const std::string& SoundFX);
    void SetVolumeValue();
    void Mute(bool mute);

protected:
    void Awake() override;
};

class UISoundsPlay : public Behaviour {
public:
    AudioSource* SoundFXSource = nullptr;
    std::string DefaultUISound = "sounds/click";

    // Plays the clip once, or the default click when none is given.
    void PlaySound(const std::string& UISound = "");
    void SetVolumeValue();

protected:
    void Awake() override;
};

// The volume rule both share: 0 or less mutes, otherwise setting / 100.
void ApplyVolumeSetting(AudioSource& source, int setting);

}  // namespace quillmere
