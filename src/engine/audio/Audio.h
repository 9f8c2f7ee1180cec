#pragma once
// Sound: the device plays clips by asset name ("sounds/bite_bell"); AudioSource is the
// behaviour a node carries to play a clip with its own volume, mute and loop.
#include <string>
#include <vector>

namespace quillmere {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice number for Stop/SetVolume, or -1 when nothing plays.
    virtual int Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual void StopAll() = 0;
    // Length of the clip in seconds (0 when unknown).
    virtual float ClipLength(const std::string& clip) { return 0; }
};

// Plays nothing; remembers what was asked, for tests.
class NullAudio final : public AudioDevice {
public:
    int Play(const std::string& clip, float volume, bool loop) override {
        played.push_back(clip);
        return next_++;
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) override { return false; }
    void StopAll() override {}
    std::vector<std::string> played;

private:
    int next_ = 1;
};

}  // namespace quillmere
