/*
 * Applies the StaticInstance::Music setting, a percentage, to the audio source of its own node,
 * which is looked up on first use and then kept: a setting of 40 gives volume 0.4.
 */
#include "menu/MenuMusicControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "state/StaticInstance.h"

namespace quillmere {

void MenuMusicControl::PlayAndSetVolumeMusic() {
    if (!MusicSource) MusicSource = node().Get<AudioSource>();
    if (!MusicSource) return;
    if (StaticInstance::Music <= 0) {
        MusicSource->Stop();
        return;
    }
    MusicSource->SetVolume(static_cast<float>(StaticInstance::Music) / 100.0f);
    if (!MusicSource->IsPlaying()) MusicSource->Play();
}

}  // namespace quillmere
