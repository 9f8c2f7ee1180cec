/*
 * Runs small command scripts against a whole app on the null backend and checks what they do to
 * the scene, the input state and the virtual clock. The fixture builds one scene whose nodes each
 * stand for a situation a command can meet: reachable, covered, disabled, hidden or late. A script
 * returns 0 on success; on failure it returns non-zero and leaves its reason in the runner's
 * error. The app outlives each runner, so clicks, held keys and elapsed time carry over from one
 * script to the next within a test. The last two tests use their own app with per-frame drawing
 * off and count the draws.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/null/NullBackend.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace quillmere;

namespace {

// Shows a node after half a second, like a window that slides in.
struct Reveal : Behaviour {
    // Must be set before the routine resumes, which uses it unchecked; the scenes here set it as
    // soon as the behaviour is added.
    Node* target = nullptr;
    Routine Later() {
        co_await Wait(0.5f);
        target->SetActive(true);
    }
    void Start() override { StartRoutine(Later()); }
};

// A counter button, a button under a blocking panel, a disabled button, a hidden node that
// appears later, a slider to drag and a node that never shows.
struct ScriptFixture : ::testing::Test {
    // Declared before app, which is constructed from it, and therefore destroyed after it.
    NullBackend backend;
    App app{backend};
    int clicks = 0, coveredClicks = 0, blockerPresses = 0;
    Slider* slider = nullptr;
    std::vector<Connection> connections;
    Log::Sink previousSink;
    std::vector<std::string> logged;

    void SetUp() override {
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // goes away.
        previousSink = Log::SetSink([this](std::string_view line) { logged.emplace_back(line); });
        app.scenes().Register("Test", [this](Scene& s) {
            Node& ui = s.ui();
            Node& counter = ui.CreateChild("Counter");
            // The colour tags are there to show that expect-text compares the visible text: the
            // scripts expect Count 0, not the markup.
            counter.Place({0, 0}, {0, 0}, {50, 50}, {300, 60});
            auto& text = counter.AddBehaviour<Text>("<color=#FF0000>Count</color> 0");

            Node& button = ui.CreateChild("CountButton");
            button.Place({0, 0}, {0, 0}, {50, 150}, {200, 80});
            connections.push_back(button.AddBehaviour<Button>().onClick.Connect(
                [this, &text] { text.SetText("<color=#FF0000>Count</color> " + std::to_string(++clicks)); }));

            Node& covered = ui.CreateChild("Covered");
            covered.Place({0, 0}, {0, 0}, {400, 150}, {200, 80});
            connections.push_back(covered.AddBehaviour<Button>().onClick.Connect([this] { ++coveredClicks; }));
            Node& blocker = ui.CreateChild("Blocker");
            // Covers x 380 to 680 and y 130 to 330, which encloses the Covered button at 400 to
            // 600 by 150 to 230. A press at that button's centre, (500, 190), therefore meets the
            // blocker.
            blocker.Place({0, 0}, {0, 0}, {380, 130}, {300, 200});
            blocker.AddBehaviour<Image>().raycastTarget = true;
            connections.push_back(blocker.AddBehaviour<Button>().onClick.Connect([this] { ++blockerPresses; }));

            Node& disabled = ui.CreateChild("Disabled");
            disabled.Place({0, 0}, {0, 0}, {50, 300}, {200, 80});
            disabled.AddBehaviour<Button>().SetInteractable(false);

            Node& later = ui.CreateChild("Later");
            later.Place({0, 0}, {0, 0}, {50, 400}, {200, 80});
            later.SetActive(false);
            // The routine sits on an active node of its own, since Later is inactive until the
            // routine shows it.
            ui.CreateChild("Revealer").AddBehaviour<Reveal>().target = &later;

            Node& never = ui.CreateChild("Never");
            never.SetActive(false);

            Node& sliderNode = ui.CreateChild("Slider");
            // The width of 400 matters to the drag test: moving 100 to the left is a quarter of
            // the track.
            sliderNode.Place({0, 0}, {0, 0}, {50, 600}, {400, 40});
            slider = &sliderNode.AddBehaviour<Slider>();
        });
        app.scenes().Load("Test");
        app.scenes().EndOfFrame();
        // One frame is played here, so each test body starts with a scene that is already running.
        app.Frame(app.options().virtualFrameStep);
    }
    void TearDown() override { Log::SetSink(std::move(previousSink)); }

    // The name given here comes back in error messages as "script test.txt:LINE: ".
    int Run(const std::string& script, ScriptRunner& runner) { return runner.RunText(script, "test.txt"); }
};

TEST_F(ScriptFixture, APassingScriptDrivesTheAppThroughRealPointerEvents) {
    ScriptRunner runner(app);
    bool quitHandled = false;
    auto onQuit = app.applicationQuit.Connect([&] { quitHandled = true; });
    const double start = app.time().unscaledTime;
    // The first two presses give Count 2, and the separate down and up make the third click. The
    // wait-active line ends when Later appears, well before its limit of 2 s. The quit line ends
    // the run with success although another command follows it.
    int status = Run(R"(# comment lines and blank lines are skipped

press CountButton
press CountButton
expect-text Counter Count 2
expect-inactive Later
wait-active Later 2
expect-active Later
wait 1
frames 3
drag Slider -100 0
down CountButton
up CountButton
expect-text Counter Count 3
quit
frames 100
)",
                     runner);
    EXPECT_EQ(status, 0) << runner.error();
    EXPECT_TRUE(runner.error().empty());
    EXPECT_EQ(clicks, 3);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);  // pressed at the centre, dragged a quarter left
    EXPECT_TRUE(quitHandled);
    EXPECT_TRUE(app.quitRequested());
    // wait 1 and wait-active moved virtual time on by at least 1.5 s; the frames after quit
    // never ran.
    const double elapsed = app.time().unscaledTime - start;
    EXPECT_GT(elapsed, 1.5);
    // Also shows that wait-active stopped early: its full 2 s plus the 1 s wait would already make
    // 3 s.
    EXPECT_LT(elapsed, 2.5);
}

TEST_F(ScriptFixture, FailuresEndTheRunWithTheFileLineAndAClearReason) {
    struct Case {
        const char* command;
        const char* reason;
    };
    // All rows run in one app, one after another, so a failed command must leave nothing behind
    // that changes the next. Time moves on too: the 0.5 s spent waiting for Never can bring up
    // Later, which is why no row depends on that node.
    const Case cases[] = {
        {"expect-text Counter Count 7", "Counter shows \"Count 0\", expected \"Count 7\""},
        {"press Nope", "no node named Nope"},
        {"press Never", "Never is not active"},
        {"expect-active Never", "Never is not active"},
        {"expect-inactive CountButton", "CountButton is active"},
        {"expect-inactive Nope", "no node named Nope"},
        {"expect-text CountButton x", "CountButton has no text"},
        {"press Covered", "Covered is covered by Blocker at (500, 190)"},
        {"press Disabled", "Disabled is not interactable"},
        {"wait-active Never 0.5", "Never did not become active within 0.5 s"},
        {"wait soon", "wait needs SECONDS"},
        {"frames -2", "frames needs a count"},
        // Beyond any whole number of frames a run could play (and beyond a frame counter).
        {"frames 1e20", "frames 1e20 is more than 1000000 frames"},
        {"frames 1000001", "frames 1000001 is more than 1000000 frames"},
        {"drag Slider 10", "drag needs NAME DX DY"},
        {"up CountButton", "up CountButton without a down"},
        {"screenshot shot.png", "screenshot shot.png was not written"},  // the null renderer draws no pixels
        {"jump CountButton", "unknown command jump"},
        {"key Shift", "key needs a key name (Escape, Enter, Space, Left, Right, Up, Down, Tab, ...), not Shift"},
        {"key-down", "key-down needs a key name (Escape, Enter, Space, Left, Right, Up, Down, Tab, ...)"},
        {"expect-focus CountButton", "the focus is on nothing, expected CountButton"},
    };
    for (const Case& c : cases) {
        ScriptRunner runner(app);
        std::string script = "# line 1\n\nframes 1\n" + std::string(c.command) + "\npress CountButton\n";
        int before = clicks;
        EXPECT_EQ(Run(script, runner), 1) << c.command;
        EXPECT_EQ(runner.error(), std::string("script test.txt:4: ") + c.reason) << c.command;
        EXPECT_EQ(clicks, before) << c.command << ": the run went on after the failure";
        EXPECT_FALSE(logged.empty());
        // The reason is logged as well as kept, and it is the last line logged.
        EXPECT_EQ(logged.back(), runner.error());
    }
    EXPECT_EQ(coveredClicks, 0);
    EXPECT_EQ(blockerPresses, 0);  // the failed press was taken back without clicking the cover
    // A press that fails must not leave a pointer down, or the following rows would start with it
    // held.
    EXPECT_TRUE(app.input().pointers().empty());
}

// Without the pointer: the arrows move the focus between the buttons a press could reach (not
// the covered one, not the disabled one below), Enter presses, keys are held.
TEST_F(ScriptFixture, KeysMoveTheFocusAndPressTheFocusedButton) {
    ScriptRunner runner(app);
    Key lastDown = Key::Unknown;
    auto keys = app.input().keyPressed.Connect([&](Key k) { lastDown = k; });
    // With no focus yet, the first key puts it on Blocker. Left moves to CountButton and Enter
    // clicks it once. Down and Up find no other button to go to, so the focus stays. The final
    // key-down has no key-up, so Space is still held when the script ends.
    int status = Run(R"(key Enter
expect-focus Blocker
key Left
expect-focus CountButton
key Enter
expect-text Counter Count 1
key Down
expect-focus CountButton
key Up
expect-focus CountButton
key Right
expect-focus Blocker
key-down Space
)",
                     runner);
    EXPECT_EQ(status, 0) << runner.error();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coveredClicks, 0);
    EXPECT_TRUE(app.input().KeyHeld(Key::Space));
    EXPECT_EQ(lastDown, Key::Space);
    // Held keys belong to the app's input, not to one run, so a second script can release the key.
    EXPECT_EQ(Run("key-up Space\n", runner), 0);
    EXPECT_FALSE(app.input().KeyHeld(Key::Space));
    // A pointer press puts the focus away until the next key.
    EXPECT_TRUE(app.focus().Shown());
    // Puts the focus away as a side effect, though the press itself is an ordinary click.
    EXPECT_EQ(Run("press CountButton\n", runner), 0);
    EXPECT_FALSE(app.focus().Shown());
}

TEST_F(ScriptFixture, CommandsAfterTheGameQuitFail) {
    ScriptRunner runner(app);
    app.Quit();
    // Unlike a script that quits by itself and ends with 0, a run started after the quit fails at
    // its first command.
    EXPECT_EQ(Run("press CountButton\n", runner), 1);
    EXPECT_EQ(runner.error(), "script test.txt:1: the game has already quit");
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptFixture, AMissingScriptFileFails) {
    ScriptRunner runner(app);
    EXPECT_EQ(runner.RunFile("/nonexistent/script.txt"), 1);
    // Only part of the message is compared, so its other wording is free to change.
    EXPECT_NE(runner.error().find("cannot be read"), std::string::npos);
}

}  // namespace

// Counts the times it is drawn.
struct DrawCounter : Behaviour {
    // Points at the test's own counter. Draw increments through it unchecked, so it must be set
    // before the first drawn frame.
    int* draws = nullptr;
    bool IsDrawable() const override { return true; }
    void Draw(Renderer&) override { ++*draws; }
};

TEST(ScriptDrawing, UndrawnFramesStillPlayAndAScreenshotDrawsTheFrameItTakes) {
    NullBackend backend;
    AppOptions options;
    // Frames now play without drawing unless a command asks for it, so the counter shows exactly
    // which commands draw.
    options.drawEveryFrame = false;
    App app(backend, options);
    int draws = 0;
    // Filled in when the scene function runs, so it can be used only after the scene has been
    // built.
    Node* later = nullptr;
    app.scenes().Register("Test", [&](Scene& s) {
        s.ui().CreateChild("Picture").AddBehaviour<DrawCounter>().draws = &draws;
        later = &s.ui().CreateChild("Later");
        later->SetActive(false);
        s.ui().CreateChild("Revealer").AddBehaviour<Reveal>().target = later;
    });
    app.scenes().Load("Test");
    app.scenes().EndOfFrame();
    ScriptRunner runner(app);
    // The game goes on as drawn frames would have it; only the screenshot draws.
    EXPECT_NE(runner.RunText("wait-active Later 2\nframes 30\nscreenshot shot.png\n", "t.txt"), 0);
    EXPECT_NE(runner.error().find("not written"), std::string::npos) << runner.error();  // null pixels
    // The half-second routine finished although no frame had been drawn up to then.
    EXPECT_TRUE(later->activeSelf());
    // The one draw belongs to the screenshot, which still draws its frame although no file comes
    // out of it.
    EXPECT_EQ(draws, 1);
}

TEST(ScriptDrawing, DrawDrawsTheFrameAndWritesNothing) {
    NullBackend backend;
    AppOptions options;
    options.drawEveryFrame = false;
    App app(backend, options);
    int draws = 0;
    app.scenes().Register("Test",
                          [&](Scene& s) { s.ui().CreateChild("Picture").AddBehaviour<DrawCounter>().draws = &draws; });
    app.scenes().Load("Test");
    app.scenes().EndOfFrame();
    ScriptRunner runner(app);
    // Five frames play undrawn and each draw command draws one, so the count ends at 2.
    EXPECT_EQ(runner.RunText("frames 3\ndraw\nframes 2\ndraw\n", "t.txt"), 0) << runner.error();
    EXPECT_EQ(draws, 2);
    // The app's own count must agree with what the behaviour saw.
    EXPECT_EQ(app.framesDrawn(), 2);
    // An argument is refused rather than ignored.
    EXPECT_NE(runner.RunText("draw now\n", "t.txt"), 0);
    EXPECT_NE(runner.error().find("draw takes nothing"), std::string::npos) << runner.error();
}
