/*
 * Maps a setting to an AudioSource: 80 unmutes it at volume 0.8, while 0 only mutes it.
 */
#include "common/VolumeSetting.h"

#include "engine/audio/AudioSource.h"

namespace quillmere {

void ApplyVolumeSetting(AudioSource& source, int setting) {
    if (setting <= 0) {
        source.SetMute(true);
        return;
    }
    source.SetMute(false);
    source.SetVolume(static_cast<float>(setting) / 100.0f);
}

}  // namespace quillmere
