/*
 * Evaluates keyframe tracks and writes the results into nodes. Add sorts the keys and stretches
 * the clip's length, which Sample relies on when Apply asks each track for its value at a given
 * time.
 */
#include "engine/anim/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace quillmere {

// Times outside the keys hold the first or last value, and a track without keys gives 0.
float Track::Sample(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            // Active does not blend: the earlier key's value holds up to and including the next
            // inner key's time.
            if (property == AnimProperty::Active) return a.value;
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1;
            // Smooth in and out, the feel of interface motion.
            u = u * u * (3 - 2 * u);
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

Clip& Clip::Add(std::string path, AnimProperty p, std::vector<Keyframe> keys) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // The length only grows: keys ending at 0.5 leave a clip of length 1 as it is.
    if (!keys.empty()) length = std::max(length, keys.back().time);
    tracks.push_back({std::move(path), p, std::move(keys)});
    return *this;
}

void Clip::Apply(Node& root, float t) const {
    for (auto& tr : tracks) {
        Node* n = tr.path.empty() ? &root : root.Find(tr.path);
        // A path that finds no node skips that track; the others still apply.
        if (!n) continue;
        float v = tr.Sample(t);
        // Colour tracks run from 0 to 1 and are clamped before scaling, so 0.5 becomes 128 and 1.2
        // becomes 255.
        auto byte = [](float f) { return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
        switch (tr.property) {
            case AnimProperty::PositionX: n->position.x = v; break;
            case AnimProperty::PositionY: n->position.y = v; break;
            case AnimProperty::ScaleX: n->scale.x = v; break;
            case AnimProperty::ScaleY: n->scale.y = v; break;
            case AnimProperty::Rotation: n->rotation = v; break;
            case AnimProperty::Alpha: n->tint.a = byte(v); break;
            case AnimProperty::ColorR: n->tint.r = byte(v); break;
            case AnimProperty::ColorG: n->tint.g = byte(v); break;
            case AnimProperty::ColorB: n->tint.b = byte(v); break;
            case AnimProperty::Active: n->SetActive(v >= 0.5f); break;
        }
    }
}

}  // namespace quillmere
