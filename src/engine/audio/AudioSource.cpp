/*
 * Each source tracks at most one voice, which Play replaces and Stop and the volume calls act on;
 * without a device every call is silent.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/AppServices.h"

namespace quillmere {

AudioDevice* AudioSource::device() const {
    AppServices* a = services();
    return a ? &a->audio() : nullptr;
}

void AudioSource::Play() {
    auto* d = device();
    if (!d || clip.empty()) return;
    // Otherwise the old voice would play on with its number lost, beyond the reach of Stop.
    if (voice_ >= 0) d->Stop(voice_);
    voice_ = d->Play(clip, mute ? 0.f : volume, loop);
}

void AudioSource::Stop() {
    auto* d = device();
    if (d && voice_ >= 0) d->Stop(voice_);
    voice_ = -1;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    auto* d = device();
    if (!d || mute || oneShotClip.empty()) return;
    d->Play(oneShotClip, volume * volumeScale, false);
}

bool AudioSource::IsPlaying() const {
    auto* d = device();
    return d && voice_ >= 0 && d->IsPlaying(voice_);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    // `volume` keeps the real level during a mute, so unmuting restores it.
    if (auto* d = device(); d && voice_ >= 0) d->SetVolume(voice_, mute ? 0.f : volume);
}

void AudioSource::SetMute(bool m) {
    mute = m;
    SetVolume(volume);
}

}  // namespace quillmere
