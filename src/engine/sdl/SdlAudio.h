#pragma once
// Sound through SDL_mixer: WAV clips from assets/sounds/<name>.wav, loaded once, played on
// mixer channels. Without an audio device (or headless) the silent device stands in; both know
// the length of a clip, so timed waits that read it behave the same everywhere.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/sdl/SdlHandles.h"

namespace quillmere::sdl {

// "sounds/bite_bell" and "bite_bell" both name assets/sounds/bite_bell.wav.
std::filesystem::path SoundFile(const std::filesystem::path& assetsDir, const std::string& clip);

class SilentAudio final : public AudioDevice {
public:
    explicit SilentAudio(std::filesystem::path assetsDir) : assets_(std::move(assetsDir)) {}
    int Play(const std::string&, float, bool) override { return -1; }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) override { return false; }
    void StopAll() override {}
    float ClipLength(const std::string& clip) override;

private:
    std::filesystem::path assets_;
    std::map<std::string, float> lengths_;
};

class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(std::filesystem::path assetsDir);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // False when no device opened; the device then plays nothing.
    bool ok() const { return open_; }

    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    void StopAll() override;
    float ClipLength(const std::string& clip) override;

private:
    Mix_Chunk* Chunk(const std::string& clip);
    int ChannelOf(int voice) const;

    std::filesystem::path assets_;
    bool open_ = false;
    int frequency_ = 44100, channels_ = 2, bytesPerSample_ = 2;
    std::map<std::string, ChunkPtr> chunks_;
    std::set<std::string> reported_;
    std::vector<int> voiceOnChannel_;  // which voice each channel plays, so old voices stop nothing
    int nextVoice_ = 1;
};

}  // namespace quillmere::sdl
