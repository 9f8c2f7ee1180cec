#pragma once
// The menu music: follows the music volume setting; 0 stops it, a running track is never
// restarted.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioSource;

class MenuMusicControl : public Behaviour {
public:
    AudioSource* MusicSource = nullptr;
    void PlayAndSetVolumeMusic();

protected:
    void Start() override { PlayAndSetVolumeMusic(); }
};

}  // namespace quillmere
