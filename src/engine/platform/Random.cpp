#include "engine/platform/Random.h"

#include <algorithm>

namespace quillmere {

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

std::uint32_t Random::NextU32() { return static_cast<std::uint32_t>(engine_()); }

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span fits in 32 bits since both ends are ints. Draws from the incomplete last block
    // are thrown away, so every value is equally likely.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint64_t blocks = (std::uint64_t{1} << 32) / span;
    const std::uint64_t limit = blocks * span;
    std::uint64_t draw;
    do {
        draw = NextU32();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw / blocks));
}

double Random::UnitInclusive() { return static_cast<double>(NextU32()) / 4294967295.0; }

float Random::Value() { return static_cast<float>(UnitInclusive()); }

float Random::RangeFloat(float min, float maxInclusive) {
    const double t = UnitInclusive();
    const double v = static_cast<double>(min) + (static_cast<double>(maxInclusive) - min) * t;
    const float lo = std::min(min, maxInclusive);
    const float hi = std::max(min, maxInclusive);
    return std::clamp(static_cast<float>(v), lo, hi);
}

}  // namespace quillmere
