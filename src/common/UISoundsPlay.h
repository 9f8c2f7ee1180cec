#pragma once
// The interface click player of a scene; it follows the interface sounds setting, 0..100,
// where 0 mutes it.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;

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

}  // namespace quillmere
