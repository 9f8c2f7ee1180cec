// Gamepads through SDL's virtual joystick: the pad's buttons and stick arrive as the game's keys,
// and a whole catch is played with the pad alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlGamepad.h"
#include "fishing/GamePlay.h"
#include "scene/fishing/FishingFixture.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// A virtual game controller, attached for the length of a test.
struct VirtualPad {
    // A device of -1 means nothing was attached. Device and joystick are kept apart so the
    // destructor can undo just the steps that worked: a pad that was attached but failed to open
    // is still detached.
    int device = -1;
    SDL_Joystick* joystick = nullptr;
    VirtualPad() {
        // The axis and button counts are SDL's own maximums, so every SDL_CONTROLLER_AXIS and
        // SDL_CONTROLLER_BUTTON constant is a valid index on this pad. There are no hats; the
        // directional pad goes through the button constants.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device >= 0) joystick = SDL_JoystickOpen(device);
    }
    ~VirtualPad() {
        // The open handle is closed before the device behind it is detached.
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
    }
    // Button and Axis only store the new state in the virtual device. SDL turns it into events at
    // the next joystick update, so two changes to one control with no update between them show up
    // as the last value alone.
    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0); }
    void Axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joystick, a, v); }
};

// Returns the game keys that came out of all pad changes since the last call. The queue is
// emptied, so one check never sees the events of the one before.
std::vector<InputEvent> Drain(sdl::SdlGamepads& pads) {
    std::vector<InputEvent> out;
    // The update must come first: it reads the virtual pad's stored state and queues the events
    // that the poll below picks up.
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) pads.Translate(e, out);
    return out;
}

// Tests of the translation alone, with no window and no scene. The pad is a local of the test
// body, so it is closed and detached before TearDown stops the gamepads and quits SDL.
class Gamepad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_TRUE(pads_.Start());
    }
    void TearDown() override {
        pads_.Stop();
        SDL_Quit();
    }
    sdl::SdlGamepads pads_;
};

TEST_F(Gamepad, ButtonsAndStickArriveAsTheGamesKeys) {
    VirtualPad pad;
    ASSERT_NE(pad.joystick, nullptr) << SDL_GetError();
    // Attaching the pad queues a device event. It has to pass through Translate before OpenCount
    // can be one, and draining it here keeps it out of the first case.
    Drain(pads_);
    ASSERT_EQ(pads_.OpenCount(), 1) << "the virtual pad is not a game controller";

    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::pair<InputEvent::Type, Key>> expected;
    };
    using T = InputEvent::Type;
    // The cases share one pad and run in order, so each starts from the state the earlier ones
    // left. 12000 comes while the stick is down from 30000 and gives no event, so Down stays held
    // until 0 lets it go. X is still held when the trigger is pulled, and the trigger sends a
    // Space press of its own.
    const std::vector<Case> cases = {
        {"A presses", [&] { pad.Button(SDL_CONTROLLER_BUTTON_A, true); }, {{T::KeyDown, Key::Enter}}},
        {"A let go", [&] { pad.Button(SDL_CONTROLLER_BUTTON_A, false); }, {{T::KeyUp, Key::Enter}}},
        {"B goes back", [&] { pad.Button(SDL_CONTROLLER_BUTTON_B, true); }, {{T::KeyDown, Key::Escape}}},
        {"X casts and reels", [&] { pad.Button(SDL_CONTROLLER_BUTTON_X, true); }, {{T::KeyDown, Key::Space}}},
        {"the pad's left", [&] { pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); }, {{T::KeyDown, Key::Left}}},
        {"the stick pushed down", [&] { pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000); }, {{T::KeyDown, Key::Down}}},
        {"the stick held between the marks", [&] { pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 12000); }, {}},
        {"the stick let back", [&] { pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0); }, {{T::KeyUp, Key::Down}}},
        {"the stick swung right to left",
         [&] {
             pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
             // Without this update the stick would jump straight to the left and SDL would never
             // report the right position, so the Right press and release would be missing.
             SDL_JoystickUpdate();
             pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
         },
         {{T::KeyDown, Key::Right}, {T::KeyUp, Key::Right}, {T::KeyDown, Key::Left}}},
        {"the right trigger reels",
         [&] { pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32000); },
         {{T::KeyDown, Key::Space}}},
    };
    for (const auto& c : cases) {
        c.act();
        auto events = Drain(pads_);
        std::vector<std::pair<T, Key>> got;
        // Type and key are compared in order, so an extra, missing or swapped event fails the
        // case.
        for (auto& e : events) got.emplace_back(e.type, e.key);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// The fishing scene with a real SDL backend that reads the virtual pad: nothing but the pad plays.
class GamepadAtTheWater : public quillmere::testing::FishingFixtureBase {
protected:
    void SetUp() override {
        OpenFreshPlatform("quillmere-gamepad-XXXXXX");
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        Platform::SetContentDir(fs::path(QUILLMERE_SOURCE_DIR) / "content");
        OpenOffscreenLake(true);
        // A player who has caught before: no lessons.
        SI::ValueLuckyJerksCatch(3);
        SI::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
    }
    // The pad's destructor calls SDL, so it goes before the lake and its backend are closed.
    void TearDown() override {
        pad_.reset();
        CloseOffscreenLake();
    }
    // Time here is game time in steps of a sixtieth, so 3 seconds are about 180 frames however
    // fast they run. The condition is asked before each frame and once more at the end, so what
    // the last frame brings about still counts.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            if (done()) return true;
            app_->Frame(1 / 60.f);
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame(1 / 60.f);
    }
    // Frames must run between press and release, or SDL would see the button only in its final,
    // released state. The two frames after the release let it arrive before the next tap.
    void Tap(SDL_GameControllerButton b) {
        pad_->Button(b, true);
        Frames(2);
        pad_->Button(b, false);
        Frames(2);
    }
    bool Shown(const std::string& name) { return app_->scenes().FindActive(name) != nullptr; }
    std::string Focus() {
        Node* n = app_->focus().Focused(*app_);
        return n ? n->name() : "nothing";
    }
    // Nothing is checked on the way, so call this only while Level01 is the current scene.
    GamePlay& Play() { return *app_->scenes().current()->Find("GameLogic")->Get<GamePlay>(); }

    // Held by pointer because the pad can be attached only once SetUp has brought SDL up.
    std::unique_ptr<VirtualPad> pad_;
};

TEST_F(GamepadAtTheWater, AWholeCatchIsPlayedWithThePadAlone) {
    pad_ = std::make_unique<VirtualPad>();
    ASSERT_NE(pad_->joystick, nullptr) << SDL_GetError();
    app_->scenes().Load("Level01");
    app_->scenes().EndOfFrame();
    Frames(200);  // the loading panel's wait
    ASSERT_TRUE(Shown("LoadingGame/ContinueButton"));
    ASSERT_EQ(backend_->gamepads().OpenCount(), 1);
    // A shows the focus on the loading panel's only button, A again presses it.
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Focus(), "ContinueButton");
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(Until([&] { return Shown("StartCast"); }, 3));
    Frames(30);
    // The cage is counted before the cast, so the final check does not depend on what the profile
    // already holds.
    const size_t before = SI::FishInCage.size();

    Tap(SDL_CONTROLLER_BUTTON_X);  // cast
    ASSERT_TRUE(Until([&] { return Shown("StrikeNow"); }, 40)) << "no bite after the pad's cast";
    Tap(SDL_CONTROLLER_BUTTON_X);  // strike
    ASSERT_TRUE(Until([&] { return Play().ActionActive; }, 5)) << "the pad's strike did not hook";
    // Unlike Tap, the button stays down through the whole wait, up to 40 seconds of frames.
    pad_->Button(SDL_CONTROLLER_BUTTON_X, true);  // reel while held
    ASSERT_TRUE(Until([&] { return Shown("GetFish"); }, 40)) << "the held X did not bring the fish in";
    pad_->Button(SDL_CONTROLLER_BUTTON_X, false);
    Frames(120);
    // Into the catch window with the stick, then keep the fish with A.
    Tap(SDL_CONTROLLER_BUTTON_A);
    // Each push returns to the centre, since a stick that stays over gives no new key press. The
    // loop stops as soon as the focus is on GetFish; four pushes without reaching it fail the
    // check below.
    for (int i = 0; i < 4 && Focus() != "GetFish"; ++i) {
        pad_->Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
        Frames(2);
        pad_->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        Frames(2);
    }
    ASSERT_EQ(Focus(), "GetFish");
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(SI::FishInCage.size(), before + 1);
    EXPECT_TRUE(Until([&] { return Shown("StartCast"); }, 3));
}

}  // namespace
