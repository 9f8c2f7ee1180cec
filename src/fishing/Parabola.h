#pragma once
// The flight curve of a cast: a straight line from start to end with an arc on top that is 0 at
// both ends and `height` half way.
#include <algorithm>

#include "engine/core/Math.h"

namespace quillmere {

class Parabola {
public:
    static Vec2 SetParabola(Vec2 start, Vec2 end, float height, float t) {
        t = std::clamp(t, 0.f, 1.f);
        Vec2 p = start + (end - start) * t;
        float arc = std::clamp(4 * height * t - 4 * height * t * t, 0.f, 30000.f);
        p.y += arc;
        return p;
    }
};

}  // namespace quillmere
