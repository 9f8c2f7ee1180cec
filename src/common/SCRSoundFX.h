#pragma once
// The effects player of a scene; it follows the effects volume setting, 0..100, where 0 mutes
// it.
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

}  // namespace quillmere
