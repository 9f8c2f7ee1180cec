#pragma once
// Animation clips: a length and keyframe tracks over node properties. A track targets the
// animated node itself or a descendant by path.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace quillmere {

class Node;

enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, ColorR, ColorG, ColorB, Active };

struct Keyframe {
    float time;
    float value;
};

struct Track {
    std::string path;  // "" = the animated node; "A/B" = a descendant
    AnimProperty property;
    std::vector<Keyframe> keys;  // sorted by time; values between keys are interpolated (Active steps)

    float Sample(float t) const;
};

struct Clip {
    std::string name;
    float length = 0;
    std::vector<Track> tracks;

    Clip& Add(std::string path, AnimProperty p, std::vector<Keyframe> keys);
    // Applies the clip at time t (0..length) to a node tree.
    void Apply(Node& root, float t) const;
};

}  // namespace quillmere
