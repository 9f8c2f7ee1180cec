// The fishing line as a rope: rebuilt when shown, pinned to the rod tip and the rig, sagging
// when slack and straight when taut, slackening over 250 steps of 0.02 s, frozen with the game
// clock, and coloured like the line item chosen when it was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog/StaticCatalog.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "fishing/FLineScript.h"
#include "state/StaticInstance.h"
#include "unit/engine/EngineFixture.h"

namespace quillmere {
namespace {

using SI = StaticInstance;

// Runs the rope through engine frames and checks its points, link lengths and drawn output. Build
// loads a scene with a rod tip, a rig and a line node, and Frames then advances the clock. The
// first frame after showing fills the points and the second turns the renderer on, so most tests
// start from BuildDrawn, which runs both. From there they move the ends, change the tension or
// hide the node, and compare the script's fields with what the renderer received. The chosen line
// id and the catalog are static state, so the fixture resets them around each test.
constexpr Color kFallbackColor{255, 255, 255, 130};

// Holds plain pointers into the loaded scene. Each Build overwrites them, so a test that loops
// over cases works on the newest line, and anything set on the earlier one, such as Gravity, does
// not carry over.
class LineTest : public ::testing::Test {
protected:
    quillmere::testing::EngineFixture engine;
    Node* tip = nullptr;
    Node* rig = nullptr;
    Node* lineNode = nullptr;
    FLineScript* line = nullptr;
    LineRenderer* renderer = nullptr;
    // The chosen id is static and outlives the test, so its earlier value is kept here and put
    // back in TearDown.
    std::string savedLineId;

    void SetUp() override {
        StaticCatalog::ResetForTests();
        savedLineId = SI::CurrentUserFLineID;
        // With this id and no catalog installed the line takes the fallback colour, unless a test
        // chooses otherwise.
        SI::CurrentUserFLineID = "None";
    }
    void TearDown() override {
        SI::CurrentUserFLineID = savedLineId;
        StaticCatalog::ResetForTests();
    }

    // The rod tip, the rig and the line as the fishing scene lays them out; the line is shown
    // at load unless told otherwise.
    void Build(Vec2 tipAt, Vec2 rigAt, bool shown = true) {
        engine.LoadScene("Line", [&](Scene& s) {
            tip = &s.world().CreateChild("RodTip");
            tip->position = tipAt;
            rig = &s.world().CreateChild("FloatWobbler");
            rig->position = rigAt;
            lineNode = &s.world().CreateChild("FLine");
            lineNode->SetActive(shown);
            renderer = &lineNode->AddBehaviour<LineRenderer>();
            line = &lineNode->AddBehaviour<FLineScript>();
            // Both ends are set inside the load callback, before any frame runs, because the
            // rebuild in the first frame needs them.
            line->TRFStartPosition = tip;
            line->TRFFinishPosition = rig;
        });
    }
    void Frames(int n) {
        // A frame is as long as one slackening step, so at time scale 1 the tests can count frames
        // as steps.
        for (int i = 0; i < n; ++i) engine.app.Frame(0.02f);
    }
    // Shown and rebuilt: two frames after the line object is shown.
    void BuildDrawn(Vec2 tipAt, Vec2 rigAt) {
        Build(tipAt, rigAt);
        Frames(2);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on after it.
        ASSERT_TRUE(renderer->enabled());
    }

    // Lengths of the rope's links as drawn: stored points up to the one before last, whose
    // neighbour is the rig itself.
    std::vector<float> LinkLengths() const {
        const auto& s = line->ropeSegments;
        std::vector<float> out;
        // Writing i + 2 < size avoids an unsigned wrap on a short rope. With 35 points this gives
        // 33 links, and the link to the rig makes 34. The size() - 2 below still needs at least
        // two points, so call this only once the rope is built.
        for (size_t i = 0; i + 2 < s.size(); ++i) out.push_back(Vec2::Distance(s[i].posNow, s[i + 1].posNow));
        out.push_back(Vec2::Distance(s[s.size() - 2].posNow, rig->WorldPosition()));
        return out;
    }
    // How far the lowest point of the rope hangs below the straight line from the pinned
    // start to the rig (negative when every point is above it).
    float SagBelowChord() const {
        const Vec2 a = line->PinnedStart(), b = rig->WorldPosition();
        // Starts far below any real value so that the first point replaces it even when its sag is
        // negative.
        float sag = -1e9f;
        for (const auto& seg : line->ropeSegments) {
            // Finds where the point lies along the chord by x alone, so the two ends must differ
            // in x. From (2.94, 1.05) to (0, 1), a point at x 1.47 gives t = 0.5 and a chord
            // height of 1.025; at y 0 it sags 1.025. Points beyond an end are compared with that
            // end's height.
            const float t = std::clamp((seg.posNow.x - a.x) / (b.x - a.x), 0.f, 1.f);
            sag = std::max(sag, a.y + (b.y - a.y) * t - seg.posNow.y);
        }
        return sag;
    }
    // Returns a copy, so a snapshot keeps its values while the rope moves on. The old positions
    // are not part of it.
    std::vector<Vec2> Positions() const {
        std::vector<Vec2> out;
        for (const auto& seg : line->ropeSegments) out.push_back(seg.posNow);
        return out;
    }
};

TEST_F(LineTest, ShowingRebuildsTheRopeHangingFromTheRodTipThenDrawsIt) {
    Build({3.25f, 0.95f}, {-2, -1});
    // Showing the line only prepares the rebuild; no points exist until a frame has run.
    EXPECT_TRUE(line->ropeSegments.empty());
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.01f);
    EXPECT_FLOAT_EQ(line->CurRopeSegMaxLen, 0.026f);

    Frames(1);  // the points exist, the renderer is still off, so nothing moved them
    ASSERT_EQ(line->ropeSegments.size(), 35u);
    EXPECT_FALSE(renderer->enabled());
    for (size_t i = 0; i < 35; ++i) {
        const auto& seg = line->ropeSegments[i];
        // The pinned start is the tip moved by (-0.06, +0.05), here (3.19, 1.0). The points hang
        // 0.2 apart below it, the last at 1.0 - 34 x 0.2 = -5.8.
        EXPECT_NEAR(seg.posNow.x, 3.19f, 1e-5f) << i;
        EXPECT_NEAR(seg.posNow.y, 1.0f - 0.2f * static_cast<float>(i), 1e-4f) << i;
        EXPECT_EQ(seg.posNow, seg.posOld) << i;
    }
    EXPECT_TRUE(renderer->points.empty());

    Frames(1);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(renderer->color, kFallbackColor);
    EXPECT_FLOAT_EQ(renderer->width, 0.022f);
    EXPECT_EQ(renderer->points.size(), 35u);
}

TEST_F(LineTest, RestLengthFollowsTheRigDistance) {
    struct Case {
        float distance, taut, slack;
    };
    // The rest length is constant up to 6.2 and from 12.2 on, and runs evenly in between. Halfway,
    // at 9.2, taut is (0.01 + 0.026) / 2 = 0.018 and slack is (0.13 + 0.33) / 2 = 0.23.
    const Case cases[] = {{0.5f, 0.01f, 0.13f},
                          {6.2f, 0.01f, 0.13f},
                          {9.2f, 0.018f, 0.23f},
                          {12.2f, 0.026f, 0.33f},
                          {40.f, 0.026f, 0.33f}};
    BuildDrawn({5, 1}, {5, 1});
    for (const Case& c : cases) {
        // The factors 0.6 and 0.8 form a unit direction, so the rig lies exactly c.distance from
        // the tip: 9.2 gives offsets of 5.52 and 7.36.
        rig->position = {5 - c.distance * 0.6f, 1 - c.distance * 0.8f};
        // Undoes the slack bounds that the previous case left behind.
        line->MakeLineTaut();
        EXPECT_NEAR(line->GetCurrentRopesSegLen(), c.taut, 1e-6f) << c.distance;
        Frames(1);
        EXPECT_NEAR(line->ropeSegLen, c.taut, 1e-6f) << "used by the physics step at " << c.distance;
        // Writes the slack bounds in directly, which gives the fully slack length without running
        // the 250 steps.
        line->CurRopeSegMinLen = line->DefRopeSegMinLen;
        line->CurRopeSegMaxLen = line->DefRopeSegMaxLen;
        EXPECT_NEAR(line->GetCurrentRopesSegLen(), c.slack, 1e-6f) << c.distance;
    }
}

TEST_F(LineTest, LinksSettleAtTheRestLengthWhenTheRopeIsLongerThanTheSpan) {
    struct Case {
        const char* name;
        float gravity;
        bool slack;
        Vec2 rigFromTip;
        float rest, tolerance;  // relative
    };
    // Without gravity the passes alone must bring every link to the rest length; the designed
    // pull of gravity stretches a slack line only a little.
    const Case cases[] = {
        {"taut, no gravity, short span", 0, false, {-0.2f, 0.0f}, 0.01f, 0.01f},
        {"slack, no gravity, span 3", 0, true, {-3, 0}, 0.13f, 0.01f},
        {"slack, gravity, span 3", -1, true, {-3, 0}, 0.13f, 0.05f},
        {"slack, gravity, rig below the tip", -1, true, {0, -1}, 0.13f, 0.05f},
    };
    // In each case 34 links at rest are longer than the span, so they can reach the rest length:
    // 34 x 0.01 = 0.34 against 0.2, and 34 x 0.13 = 4.42 against 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 at{3, 1};
        BuildDrawn(at, at + c.rigFromTip);
        line->Gravity = c.gravity;
        if (c.slack) line->SetLineTension(false);
        // 250 frames complete the slackening and the other 50 let the rope settle.
        Frames(300);
        ASSERT_FLOAT_EQ(line->ropeSegLen, c.rest);
        for (float len : LinkLengths()) EXPECT_NEAR(len, c.rest, c.rest * c.tolerance);
    }
}

TEST_F(LineTest, EndsStayOnTheRodTipAndTheRigWhileBothMove) {
    BuildDrawn({3.25f, 0.95f}, {3.25f, 0.95f});
    line->SetLineTension(false);
    for (int frame = 1; frame <= 120; ++frame) {
        const float t = static_cast<float>(frame) / 120.f;
        // The last term lifts the path by 1 at mid-flight: at t = 0.5 the rig is at (-0.75, 0.7),
        // where a straight path would have y -0.3.
        rig->position = {3.25f - 8 * t, 0.95f - 2.5f * t + 4 * t * (1 - t)};  // a cast's arc
        tip->position = {3.25f + 0.3f * t, 0.95f - 0.2f * t};                 // the rod swings
        // The ends move before the frame runs, so the checks below also prove that the rope
        // follows within the same frame and does not lag by one.
        Frames(1);
        const Vec2 pinned{tip->position.x - 0.06f, tip->position.y + 0.05f};
        const auto& s = line->ropeSegments;
        EXPECT_EQ(s.front().posNow, pinned) << frame;
        EXPECT_EQ(s.back().posOld, rig->position) << "the rig end is a fresh point every pass";
        const auto& drawn = renderer->points;
        ASSERT_EQ(drawn.size(), 35u);
        EXPECT_EQ(drawn.front(), pinned) << frame;
        // The last two drawn points both lie on the rig; only the first 33 are compared with the
        // stored rope.
        EXPECT_EQ(drawn[33], rig->position) << frame;
        EXPECT_EQ(drawn[34], rig->position) << frame;
        for (size_t i = 0; i < 33; ++i) EXPECT_EQ(drawn[i], s[i].posNow) << frame << " " << i;
    }
}

TEST_F(LineTest, SlackLineSagsAndTautLineRunsStraight) {
    BuildDrawn({3, 1}, {0, 1});
    Frames(100);
    EXPECT_LT(SagBelowChord(), 0.1f) << "taut: no point hangs visibly below the straight line";
    // At rest the taut rope is about 0.34 long, far short of the 3 units it must span, so no link
    // can reach its rest length. What can be checked is that the stretch is shared evenly.
    const auto taut = LinkLengths();
    const auto [lo, hi] = std::minmax_element(taut.begin(), taut.end());
    EXPECT_LT(*hi / *lo, 1.02f) << "a taut line is stretched evenly";

    line->SetLineTension(false);
    Frames(300);
    EXPECT_GT(SagBelowChord(), 1.0f) << "slack: the line hangs well below the straight line";
    // The start is pinned at y 1.05, which leaves a margin of 0.01.
    for (const auto& seg : line->ropeSegments) EXPECT_LT(seg.posNow.y, 1.06f) << "no point rises above the tip";

    line->SetLineTension(true);
    Frames(100);
    EXPECT_LT(SagBelowChord(), 0.1f) << "taut again";
}

TEST_F(LineTest, SlackeningTakesTwoHundredFiftyStepsOfTwoHundredthsOfASecond) {
    BuildDrawn({3, 1}, {0, 1});
    // A value that is neither taut nor slack shows that slackening first resets the bounds and
    // does not continue from what it finds.
    line->CurRopeSegMinLen = 0.2f;  // whatever was in force before
    line->SetLineTension(false);
    EXPECT_TRUE(line->Slackening());
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.01f) << "taut at once";
    EXPECT_FLOAT_EQ(line->CurRopeSegMaxLen, 0.026f);
    EXPECT_FLOAT_EQ(line->delta, 0);

    Frames(1);
    // One step adds 0.02 s / 5 s = 0.004.
    EXPECT_NEAR(line->delta, 0.004f, 1e-6f);
    // The lower bound has 0.12 to cover, from 0.01 to 0.13, and the upper 0.304, from 0.026 to
    // 0.33. The first step gives 0.01048 and 0.027216.
    EXPECT_NEAR(line->CurRopeSegMinLen, 0.01f + 0.12f * 0.004f, 1e-6f);
    EXPECT_NEAR(line->CurRopeSegMaxLen, 0.026f + 0.304f * 0.004f, 1e-6f);

    float prevMin = line->CurRopeSegMinLen;
    for (int step = 2; step <= 20; ++step) {
        Frames(1);
        EXPECT_GT(line->CurRopeSegMinLen, prevMin) << step;
        EXPECT_LT(line->CurRopeSegMinLen, 0.13f) << step;
        prevMin = line->CurRopeSegMinLen;
    }
    Frames(105);  // 125 steps, 2.5 s
    EXPECT_NEAR(line->delta, 0.5f, 1e-5f);
    // Stops one step short of the end, so the next frame alone must bring delta to 1 and the
    // bounds to their slack values.
    Frames(124);  // 249 steps
    EXPECT_NEAR(line->delta, 0.996f, 1e-5f);
    EXPECT_TRUE(line->Slackening());
    Frames(1);  // 250 steps, 5 s
    EXPECT_FLOAT_EQ(line->delta, 1);
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.13f);
    EXPECT_FLOAT_EQ(line->CurRopeSegMaxLen, 0.33f);
    // Reaching 1 does not end the routine in the same frame; it is gone one frame later.
    Frames(1);
    EXPECT_FALSE(line->Slackening()) << "the routine ends once slack";
}

TEST_F(LineTest, SlackeningIsPacedByGameTimeNotByFrames) {
    BuildDrawn({3, 1}, {0, 1});
    line->SetLineTension(false);
    for (int i = 0; i < 300; ++i) engine.app.Frame(0.01f);  // 3 s at 100 frames a second
    // 3 s make 150 steps, or 0.6. The tolerance allows for one step more or less. Counting frames
    // as steps would have reached 1 and ended the routine.
    EXPECT_NEAR(line->delta, 0.6f, 0.0041f);
    EXPECT_TRUE(line->Slackening());
}

TEST_F(LineTest, SnappingTautStopsTheSlackeningAndAnotherMissRestartsIt) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*snap)(FLineScript&);
    };
    const Case cases[] = {
        {"tension true", [](FLineScript& l) { l.SetLineTension(true); }},
        {"hook-up or pull-out", [](FLineScript& l) { l.MakeLineTaut(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildDrawn({3, 1}, {0, 1});
        line->SetLineTension(false);
        Frames(10);
        // An even rise would give only 0.01 + 0.12 x 0.04 = 0.0148 after ten steps, so the length
        // must grow faster than delta does.
        ASSERT_GT(line->CurRopeSegMinLen, 0.02f);
        c.snap(*line);
        EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.01f);
        EXPECT_FLOAT_EQ(line->CurRopeSegMaxLen, 0.026f);
        EXPECT_FALSE(line->Slackening());
        // Enough frames for a leftover slackening to show itself by lengthening the line again.
        Frames(150);
        EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.01f) << "stays taut";

        line->SetLineTension(false);  // a missed strike: slack again from the start
        EXPECT_FLOAT_EQ(line->delta, 0);
        Frames(1);
        EXPECT_NEAR(line->delta, 0.004f, 1e-6f);
    }
}

TEST_F(LineTest, TimeScaleZeroFreezesTheRopeAndTheSlackening) {
    BuildDrawn({3, 1}, {0, 1});
    line->SetLineTension(false);
    Frames(15);  // the line is falling
    const auto moving = Positions();
    Frames(1);
    // Proves that the rope is in motion; with a resting rope the frozen check below would pass
    // without testing anything.
    ASSERT_NE(Positions(), moving);

    engine.app.SetTimeScale(0);
    const auto frozen = Positions();
    const float delta = line->delta, minLen = line->CurRopeSegMinLen;
    Frames(100);
    EXPECT_EQ(Positions(), frozen);
    EXPECT_FLOAT_EQ(line->delta, delta);
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, minLen);
    EXPECT_EQ(renderer->points.front(), frozen.front()) << "still drawn while frozen";

    engine.app.SetTimeScale(1);
    Frames(1);
    EXPECT_NE(Positions(), frozen);
    // Slackening goes on from the delta it had when time stopped; it does not restart.
    EXPECT_GT(line->delta, delta);
}

TEST_F(LineTest, ColourIsTheLineItemChosenWhenTheLineIsShown) {
    auto catalog = std::make_shared<Catalog>();
    FLinesData red;
    red.ID = "FLine_Red";
    red.FLineColor = {200, 30, 30, 180};
    FLinesData green;
    green.ID = "FLine_Green";
    green.FLineColor = {20, 220, 40, 255};
    catalog->FLines = {red, green};

    struct Case {
        const char* name;
        bool installed;
        std::string lineId;
        Color expected;
    };
    const Case cases[] = {
        {"a line with a colour", true, "FLine_Red", {200, 30, 30, 180}},
        {"no line chosen", true, "None", kFallbackColor},
        {"a line the catalog lacks", true, "FLine_Gone", kFallbackColor},
        {"catalog not installed", false, "FLine_Red", kFallbackColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the catalog of the previous case, which the last case relies on to run without
        // one.
        StaticCatalog::ResetForTests();
        if (c.installed) StaticCatalog::SetGameCatalog(catalog);
        SI::CurrentUserFLineID = c.lineId;
        // The id and the catalog must be in place before this call, because the colour is picked
        // when the line is shown.
        BuildDrawn({3, 1}, {0, 1});
        EXPECT_EQ(renderer->color, c.expected);
    }

    // Another line chosen while the line is shown shows on the next cast, not at once.
    StaticCatalog::SetGameCatalog(catalog);
    SI::CurrentUserFLineID = "FLine_Red";
    BuildDrawn({3, 1}, {0, 1});
    SI::CurrentUserFLineID = "FLine_Green";
    Frames(5);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(renderer->color, (Color{200, 30, 30, 180}));
    // Hiding and showing again makes the line read the chosen id anew; two frames then bring the
    // renderer back.
    lineNode->SetActive(false);
    lineNode->SetActive(true);
    Frames(2);
    EXPECT_EQ(renderer->color, (Color{20, 220, 40, 255}));
}

TEST_F(LineTest, HiddenLineNeitherMovesNorSlackensAndStartsTautWhenShownAgain) {
    BuildDrawn({3, 1}, {0, 1});
    line->SetLineTension(false);
    Frames(10);
    lineNode->SetActive(false);
    const auto before = Positions();
    Frames(50);
    EXPECT_EQ(Positions(), before);

    line->SetLineTension(false);  // a cast while the line is hidden
    EXPECT_FALSE(line->Slackening());

    lineNode->SetActive(true);
    // Showing turns the renderer off at once, before a frame runs, so the old rope is not drawn in
    // the meantime.
    EXPECT_FALSE(renderer->enabled()) << "rebuilt first";
    EXPECT_FALSE(line->Slackening()) << "the old slackening ended with the hidden line";
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.01f);
    Frames(2);
    EXPECT_TRUE(renderer->enabled());
    Frames(50);
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.01f) << "stays taut";
}

TEST_F(LineTest, SlackenedRightAfterBeingShownTheLineIsStillBuiltAndDrawn) {
    Build({3, 1}, {0, 1});
    // Starting the slackening must not cancel the rebuild that is still waiting for its first
    // frame.
    line->SetLineTension(false);  // the same frame the line object is shown
    Frames(2);
    EXPECT_TRUE(renderer->enabled());
    EXPECT_EQ(line->ropeSegments.size(), 35u);
    EXPECT_TRUE(line->Slackening());
}

TEST_F(LineTest, LineWithoutItsRigSaysSoAndDrawsNothing) {
    std::vector<std::string> lines;
    auto previous = Log::SetSink([&](std::string_view l) { lines.emplace_back(l); });
    Build({3, 1}, {0, 1});
    // Cleared after loading but before the first frame, so the rebuild finds no rig.
    line->TRFFinishPosition = nullptr;
    Frames(5);
    // The sink writes into a local vector, so it is replaced before the assertions, which may
    // leave the test early.
    Log::SetSink(previous);
    EXPECT_FALSE(renderer->enabled());
    EXPECT_TRUE(renderer->points.empty());
    // Five frames give one message, not one for each frame.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("line is not drawn"), std::string::npos);
    line->SetLineTension(false);  // the state machine may still call it
    Frames(300);
    // The bounds still slacken fully although there is no rope to draw.
    EXPECT_FLOAT_EQ(line->CurRopeSegMinLen, 0.13f);
}

}  // namespace
}  // namespace quillmere
