/*
 * Checks the random generator on four points: the raw sequence, repeatability from a seed, the
 * bounds of the integer and float ranges, and the handling of empty or reversed ranges. Each test
 * builds its own generators from fixed seeds, so a failure repeats on the next run. The order of
 * draws matters throughout, because one extra or missing draw shifts everything after it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/platform/Random.h"

using namespace quillmere;

TEST(Random, RawSequenceIsTheStandardMersenneTwister) {
    Random r;  // default seed 5489: the language fixes the 10000th draw
    std::uint32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = r.NextU32();
    EXPECT_EQ(v, 4123659995u);
}

TEST(Random, SameSeedGivesTheSameMixedSequence) {
    auto draw = [](std::uint32_t seed) {
        Random r(seed);
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            // The three kinds of draw are interleaved, so a call that consumed a different amount
            // of the sequence would also shift the results after it. Ints of this size and floats
            // convert to double exactly, so the vectors can be compared with ==.
            out.push_back(r.RangeInt(-50, 1000));
            out.push_back(r.RangeFloat(0.5f, 2.0f));
            out.push_back(r.Value());
        }
        return out;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));

    Random r(7);
    auto first = r.NextU32();
    // Seeding again must rewind the generator to its first draw, not continue from the second.
    r.Seed(7);
    EXPECT_EQ(r.NextU32(), first);
}

TEST(Random, RangeIntStaysInBoundsAndReachesEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    // The wide rows strain the width arithmetic: INT_MIN to INT_MAX spans 4294967295 values, which
    // does not fit an int.
    const Case cases[] = {
        {0, 1},          {0, 2}, {-3, 4}, {10, 13}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}, {INT_MIN, INT_MAX},
        {-1, 0x40000001}};
    Random r(1234);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.maxExclusive));
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            int v = r.RangeInt(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            seen.insert(v);
        }
        long long span = static_cast<long long>(c.maxExclusive) - c.min;
        // Only narrow ranges can be expected to show every value in 3000 draws; the widest of them
        // here, -3 to 4, has 7.
        if (span <= 16) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span);
        }
    }
}

TEST(Random, EmptyOrReversedIntRangeAnswersMinWithoutDrawing) {
    Random a(99), b(99);
    EXPECT_EQ(a.RangeInt(5, 5), 5);
    EXPECT_EQ(a.RangeInt(5, 3), 5);
    EXPECT_EQ(a.RangeInt(INT_MAX, INT_MIN), INT_MAX);
    // b has drawn nothing yet, so equal values prove that the three calls on a consumed nothing.
    EXPECT_EQ(a.NextU32(), b.NextU32());
}

TEST(Random, RangeFloatAndValueStayInsideInclusiveBounds) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{0.0f, 1.0f}, {-2.5f, 2.5f}, {3.0f, 3.0f}, {5.0f, 1.0f}, {1e-6f, 2e-6f}};
    Random r(42);
    for (const auto& c : cases) {
        float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        // Both start at the opposite end, so the first draw already pulls them in. For 3 to 3 they
        // stay equal and the 1% margin is zero.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 5000; ++i) {
            float v = r.RangeFloat(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // The draws spread over the range rather than sticking to one end.
        EXPECT_LE(seenLo, lo + (hi - lo) * 0.01f);
        EXPECT_GE(seenHi, hi - (hi - lo) * 0.01f);
    }
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 10000 even draws has a standard deviation near 0.003, so 0.02 leaves wide room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}
