#pragma once
// The game's random source: seedable and giving the same numbers on every machine and standard
// library (std::mt19937's sequence is fixed by the language; the range mapping is our own).
#include <cstdint>
#include <random>

namespace quillmere {

class Random {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit Random(std::uint32_t seed = kDefaultSeed);
    void Seed(std::uint32_t seed);

    // The next raw 32-bit draw.
    std::uint32_t NextU32();
    // Uniform in [min, maxExclusive); answers min (drawing nothing) when maxExclusive <= min.
    int RangeInt(int min, int maxExclusive);
    // Uniform in [min, maxInclusive] (both ends can come up); with the bounds swapped the
    // result still lies between them.
    float RangeFloat(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();

private:
    double UnitInclusive();
    std::mt19937 engine_;
};

}  // namespace quillmere
