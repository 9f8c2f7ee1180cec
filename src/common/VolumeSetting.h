#pragma once
// How a sound player follows its volume setting.

namespace quillmere {

class AudioSource;

// The volume rule of both players: 0 or less mutes, otherwise setting / 100.
void ApplyVolumeSetting(AudioSource& source, int setting);

}  // namespace quillmere
