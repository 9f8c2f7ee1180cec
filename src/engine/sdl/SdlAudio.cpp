/*
 * Plays WAV clips through SDL_mixer and tells their length, with a silent variant that only reads
 * lengths from the files. Both turn clip names into paths through SoundFile. MixerAudio caches
 * loaded chunks and gives callers voice numbers instead of mixer channels; when the device does
 * not open, Play fails and lengths come from SilentAudio.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace quillmere::sdl {

namespace fs = std::filesystem;

// Both "click" and "sounds/click.wav" lead to sounds/click.wav under the assets folder. Empty
// names, names holding ".." and names starting with a slash give an empty path, which callers
// treat as not found.
fs::path SoundFile(const fs::path& assetsDir, const std::string& clip) {
    std::string name = clip;
    if (name.rfind("sounds/", 0) == 0) name = name.substr(7);
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return {};
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".wav") != 0) name += ".wav";
    return assetsDir / "sounds" / name;
}

float SilentAudio::ClipLength(const std::string& clip) {
    if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
    float length = 0;
    fs::path file = SoundFile(assets_, clip);
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!file.empty() && SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) {
        int frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        // Bytes per frame, then frames per second: 176400 bytes of 16-bit stereo at 44100 Hz are
        // 44100 frames of 4 bytes, so 1 second.
        if (frame > 0 && spec.freq > 0) length = static_cast<float>(bytes) / frame / spec.freq;
        SDL_FreeWAV(buffer);
    }
    // A failed load is stored as 0 too, so the file is not tried again.
    lengths_[clip] = length;
    return length;
}

MixerAudio::MixerAudio(fs::path assetsDir) : assets_(std::move(assetsDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Line(std::string("No sound: the audio system did not start: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Line(std::string("No sound: no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may run with other values than requested, and ClipLength needs the real ones.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = std::max(1, SDL_AUDIO_BITSIZE(format) / 8);
    voiceOnChannel_.assign(Mix_AllocateChannels(32), 0);
    open_ = true;
}

MixerAudio::~MixerAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Chunks are released after playback has halted and while the mixer is still open.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    fs::path file = SoundFile(assets_, clip);
    ChunkPtr chunk(file.empty() ? nullptr : Mix_LoadWAV(file.c_str()));
    // A failed clip is not cached, so each call tries the file again, but it is logged once.
    if (!chunk && reported_.insert(clip).second) Log::Line("Sound not found: " + clip);
    Mix_Chunk* raw = chunk.get();
    if (chunk) chunks_.emplace(clip, std::move(chunk));
    return raw;
}

int MixerAudio::ChannelOf(int voice) const {
    // 0 marks a free slot in voiceOnChannel_, so it must not match as a voice.
    if (voice <= 0) return -1;
    for (size_t c = 0; c < voiceOnChannel_.size(); ++c)
        if (voiceOnChannel_[c] == voice) return static_cast<int>(c);
    return -1;
}

int MixerAudio::Play(const std::string& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return -1;
    // The first -1 picks a free channel and the call fails when none is left; as loop count, -1
    // repeats without end.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(voiceOnChannel_.size())) return -1;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // A new number for each sound keeps an old voice from stopping a later sound on the same
    // channel.
    int voice = nextVoice_++;
    voiceOnChannel_[channel] = voice;
    return voice;
}

void MixerAudio::Stop(int voice) {
    int c = ChannelOf(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    voiceOnChannel_[c] = 0;
}

void MixerAudio::SetVolume(int voice, float volume) {
    int c = ChannelOf(voice);
    if (c >= 0) Mix_Volume(c, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

bool MixerAudio::IsPlaying(int voice) {
    int c = ChannelOf(voice);
    // The slot keeps its voice after a clip ends by itself, so the mixer has to be asked.
    return c >= 0 && Mix_Playing(c);
}

void MixerAudio::StopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(voiceOnChannel_.begin(), voiceOnChannel_.end(), 0);
}

float MixerAudio::ClipLength(const std::string& clip) {
    if (!open_) return SilentAudio(assets_).ClipLength(clip);
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    int frame = bytesPerSample_ * channels_;
    // The loaded chunk is already converted to the device format, so the device's frame size and
    // frequency apply, not the file's.
    return frame > 0 && frequency_ > 0 ? static_cast<float>(chunk->alen) / frame / frequency_ : 0;
}

}  // namespace quillmere::sdl
