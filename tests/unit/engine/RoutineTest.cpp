/*
 * Checks coroutine routines by the times at which they resume. Timed writes the clock into marks
 * after each wait, the fixture places it in a scene, and the tests start routines, run frames and
 * compare the marks. The last test leaves the app out and ticks a RoutineRunner with a Time it
 * advances by hand.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace quillmere;
using namespace quillmere::testing;

namespace {
struct Timed : Behaviour {
    std::vector<double> marks;
    Routine Steps(float a, float b) {
        co_await Wait(a);
        marks.push_back(app()->time().time);
        co_await Wait(b);
        marks.push_back(app()->time().time);
    }
    Routine Inner() {
        co_await Wait(0.5f);
        marks.push_back(app()->time().time);
    }
    Routine Outer() {
        // Awaiting a Routine holds this one until the inner one has finished, so -1 is written
        // last.
        co_await Inner();
        co_await Inner();
        marks.push_back(-1);
    }
    Routine Frames(int* counter) {
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    }
    Routine Realtime() {
        co_await WaitRealtime(1.0f);
        marks.push_back(app()->time().unscaledTime);
    }
};

struct RoutineTest : ::testing::Test, EngineFixture {
    // The scene owns this object; the pointer dangles once another scene replaces it.
    Timed* t = nullptr;
    void SetUp() override {
        LoadScene("R", [&](Scene& s) { t = &s.ui().CreateChild("T").AddBehaviour<Timed>(); });
    }
};
}  // namespace

TEST_F(RoutineTest, WaitsResumeAtTheirScaledTime) {
    t->StartRoutine(t->Steps(1.0f, 0.5f));
    // 49 frames end at 0.98, before the wait is over; two more reach 1.02. A resume can be up to a
    // frame late, and the second wait counts from the first resume, so its tolerance is two
    // frames.
    RunFor(0.98f);
    EXPECT_TRUE(t->marks.empty());
    RunFor(0.04f);
    ASSERT_EQ(t->marks.size(), 1u);
    EXPECT_NEAR(t->marks[0], 1.0, 0.021);
    RunFor(0.54f);
    ASSERT_EQ(t->marks.size(), 2u);
    EXPECT_NEAR(t->marks[1], 1.5, 0.041);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
    t->StartRoutine(t->Outer());
    RunFor(1.1f);
    ASSERT_EQ(t->marks.size(), 3u);
    EXPECT_NEAR(t->marks[0], 0.5, 0.021);
    EXPECT_NEAR(t->marks[1], 1.0, 0.041);
    EXPECT_EQ(t->marks[2], -1);
    EXPECT_EQ(t->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotFramesOrRealtime) {
    int frames = 0;
    t->StartRoutine(t->Steps(0.1f, 0.1f));
    t->StartRoutine(t->Frames(&frames));
    t->StartRoutine(t->Realtime());
    app.SetTimeScale(0);
    RunFor(2.0f);
    // 100 frames pass with scaled time standing still. At scale 1 the two waits of 0.1 then fit
    // into 0.3 and bring the marks to 3.
    EXPECT_EQ(t->marks.size(), 1u);  // only the real-time wait ended
    EXPECT_GE(frames, 99);
    app.SetTimeScale(1);
    RunFor(0.3f);
    EXPECT_EQ(t->marks.size(), 3u);
}

TEST_F(RoutineTest, StopEndsOneAndStopAllEndsEverything) {
    auto a = t->StartRoutine(t->Steps(1, 1));
    t->StartRoutine(t->Steps(1, 1));
    EXPECT_TRUE(t->routines().IsRunning(a));
    t->StopRoutine(a);
    EXPECT_FALSE(t->routines().IsRunning(a));
    RunFor(1.05f);
    EXPECT_EQ(t->marks.size(), 1u);
    // Without this the second routine would add another mark at about 2.0, inside the next two
    // seconds.
    t->StopAllRoutines();
    RunFor(2);
    EXPECT_EQ(t->marks.size(), 1u);
}

TEST_F(RoutineTest, RoutinesEndWithTheirNodeAndTheirScene) {
    t->StartRoutine(t->Steps(1, 1));
    t->node().SetActive(false);  // a hidden node's routines stop
    EXPECT_EQ(t->routines().RunningCount(), 0u);
    t->node().SetActive(true);
    t->StartRoutine(t->Steps(1, 1));
    app.scenes().Register("Other", [](Scene&) {});
    app.scenes().Load("Other");
    app.Frame(0.02f);  // the old scene and its routines are gone, nothing dangles
    RunFor(3);
    SUCCEED();
}

TEST(RoutineRunner, ManyWaitingRoutinesEachResumeOnce) {
    Time time;
    RoutineRunner runner(&time);
    int resumed = 0;
    // The lambda captures nothing: parameters are copied into the coroutine frame, while captures
    // would stay in the lambda object.
    auto body = [](int* count, float s) -> Routine {
        co_await Wait(s);
        ++*count;
    };
    // Waits run from 0 to 0.099 s, ten routines each, and 20 ticks of 0.02 s cover them all.
    for (int i = 0; i < 1000; ++i) runner.Start(body(&resumed, 0.001f * (i % 100)));
    for (int f = 0; f < 20; ++f) {
        time.frameCount++;
        time.time += 0.02;
        runner.Tick();
    }
    EXPECT_EQ(resumed, 1000);
    EXPECT_EQ(runner.RunningCount(), 0u);
}
