#pragma once
// A node's sound: plays its clip through the app's audio device with its own volume, mute and
// loop.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class AudioDevice;

class AudioSource : public Behaviour {
public:
    std::string clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    bool IsPlaying() const;
    void SetVolume(float v);
    void SetMute(bool m);

protected:
    void OnEnable() override {
        if (playOnEnable) Play();
    }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioDevice* device() const;
    int voice_ = -1;
};

}  // namespace quillmere
