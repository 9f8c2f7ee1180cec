// A still screen is not drawn again; anything that changes what is drawn is.
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/null/NullRenderer.h"
#include "engine/render/FrameRecorder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace quillmere;

TEST(StillFrame, OnlyFramesThatDifferAreDrawn) {
    NullBackend backend;
    App app(backend);
    Node* text = nullptr;
    Node* picture = nullptr;
    app.scenes().Register("Still", [&](Scene& scene) {
        scene.ui().size = {1920, 1080};
        text = &scene.ui().CreateChild("Clock");
        text->size = {400, 60};
        text->AddBehaviour<Text>().text = "10:00";
        picture = &scene.ui().CreateChild("Picture");
        picture->size = {100, 100};
        picture->AddBehaviour<Image>().sprite = "ui/panel";
    });
    app.scenes().Load("Still");
    app.scenes().EndOfFrame();
    const float dt = app.options().virtualFrameStep;
    app.Frame(dt);
    ASSERT_EQ(app.framesDrawn(), 1);

    struct Case {
        const char* what;
        std::function<void()> change;  // null: nothing changes
        bool drawn;
    };
    const Case cases[] = {
        {"nothing changed", nullptr, false},
        {"a text changed", [&] { text->Get<Text>()->text = "10:01"; }, true},
        {"the same text set again", [&] { text->Get<Text>()->text = "10:01"; }, false},
        {"a node moved", [&] { picture->position.x += 1; }, true},
        {"a colour changed",
         [&] {
             picture->Get<Image>()->color = Color{255, 0, 0, 255};
         },
         true},
        {"a node hidden", [&] { picture->SetActive(false); }, true},
        {"the window asked for its picture", [&] { backend.redrawRequested = true; }, true},
        {"something marked changed", [&] { app.MarkFrameChanged(); }, true},
        {"still again", nullptr, false},
    };
    for (const auto& c : cases) {
        const long before = app.framesDrawn();
        if (c.change) c.change();
        app.Frame(dt);
        EXPECT_EQ(app.framesDrawn() - before, c.drawn ? 1 : 0) << c.what;
    }
    // A screenshot's Render always draws.
    const long before = app.framesDrawn();
    app.Render();
    EXPECT_EQ(app.framesDrawn() - before, 1);
}

// What a clip hides entirely is not drawn at all (a long list's entries below its visible part
// make no pictures); what it hides partly, what is turned and what lies outside it once the clip
// is gone is drawn.
TEST(StillFrame, DrawsWhollyOutsideTheClipAreLeftOut) {
    NullRenderer target;
    FrameRecorder recorder;
    recorder.Begin(target);
    recorder.BeginFrame(Color::White());
    recorder.PushClip({100, 100, 400, 300});  // 100..500 x 100..400
    recorder.PushClip({0, 0, 300, 1080});     // within it: 100..300 x 100..400
    const struct {
        const char* name;
        Rect dst;
        float rotation;
    } sprites[] = {
        {"inside", {120, 120, 50, 50}, 0}, {"partly", {280, 380, 50, 50}, 0},
        {"below", {120, 400, 50, 50}, 0},  {"right of the inner clip", {300, 120, 50, 50}, 0},
        {"above", {120, 40, 50, 60}, 0},   {"turned below", {120, 600, 50, 50}, 30},
    };
    for (const auto& s : sprites) {
        SpriteDraw d;
        d.dst = s.dst;
        d.rotation = s.rotation;
        recorder.DrawSprite(s.name, d);
    }
    recorder.DrawTextRun("in the list", {{120, 380}, 32});
    recorder.DrawTextRun("below the list", {{120, 400}, 32});
    recorder.FillRect({120, 500, 10, 10}, Color::White());
    recorder.PopClip();
    recorder.PopClip();
    SpriteDraw outside;
    outside.dst = {120, 600, 50, 50};
    recorder.DrawSprite("no clip", outside);
    recorder.EndFrame();
    recorder.Replay();
    // inside, partly, turned below, no clip; one text; no box.
    EXPECT_EQ(target.drawnText, std::vector<std::string>{"in the list"});
    EXPECT_EQ(target.calls, 5);
    EXPECT_EQ(target.lastSprite, "no clip");
}
