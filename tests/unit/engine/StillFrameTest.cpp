// A still screen is not drawn again; anything that changes what is drawn is.
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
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
