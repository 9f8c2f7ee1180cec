// The beat of a held amount button: steps due at 0.5 s and every 0.06 s after, at any frame rate.
#include <gtest/gtest.h>

#include "common/AmountStepper.h"

using namespace quillmere;

namespace {
// Frames of `frame` seconds for `seconds`, waking the way a timed wait does (the first frame at or
// after the time asked for); answers the steps taken.
int StepsHeldFor(float seconds, double frame) {
    RepeatBeat beat(0, AmountStepper::FirstRepeatDelay);
    double now = 0, wake = beat.WaitFor(now);
    int steps = 0;
    while (now + frame <= seconds + 1e-9) {
        now += frame;
        if (now + 1e-9 < wake) continue;
        steps += beat.Take(now, AmountStepper::RepeatDelay);
        wake = now + beat.WaitFor(now);
    }
    return steps;
}
}  // namespace

TEST(RepeatBeat, AHeldButtonStepsOnTimeAtAnyFrameRate) {
    for (const double fps : {60.0, 30.0, 50.0, 144.0, 24.0}) {
        SCOPED_TRACE(fps);
        EXPECT_EQ(StepsHeldFor(0.49f, 1 / fps), 0);
        EXPECT_EQ(StepsHeldFor(2.02f, 1 / fps), 26);  // 0.5 s, then 25 more every 0.06 s
    }
    // Frames longer than a step make up for it.
    EXPECT_EQ(StepsHeldFor(2.02f, 0.1), 26);
}

TEST(RepeatBeat, AStallBringsAFewStepsAndTheBeatStartsAgain) {
    RepeatBeat beat(0, 0.5f);
    EXPECT_EQ(beat.Take(0.4, 0.06f), 0);
    EXPECT_EQ(beat.Take(5.0, 0.06f), 3);  // 4.5 s late: not 75 steps at once
    EXPECT_FLOAT_EQ(beat.WaitFor(5.0), 0.06f);
    EXPECT_EQ(beat.Take(5.06, 0.06f), 1);
}
