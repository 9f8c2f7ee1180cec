// What the fishing scene shows, drawn off-screen: the strain warning, the floats and their glow
// and reflection, the distance label, the flight, and the banners of a bite and a hook-up; and a
// reel held down before the fight controls appear. Screenshots are kept with QUILLMERE_KEEP_SHOTS.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include "FishingFixture.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/DragCastingZone.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GamePlay.h"
#include "fishing/GameWeatherPanel.h"
#include "fishing/MainGameUI.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// Opens the lake off-screen, plays it with scripted presses and fixed frames of a sixtieth of a
// second, and then checks node state, canvas rectangles and pixels. A test usually calls Enter
// first, then Bite or Strike to bring the game to a known stage, and only then looks at the nodes.
// Pictures come from two sources: the rendered screen, saved to disk and loaded back, and asset
// files rasterised on their own. Both end up as four-byte RGBA surfaces, so one pixel reader
// serves them. The table tests of text formatting and of the flight arc call static functions and
// need no particular stage of the game.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of the surface it is given and frees it whether or not the conversion worked, so
// a caller must not use it again. Null goes in and null comes out, which lets a failed load be
// passed straight through. RGBA32 means the bytes lie in memory as R, G, B, A on any machine, and
// PixelAt depends on that order.
Surface ToRgba(SDL_Surface* s) {
    Surface out(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    SDL_FreeSurface(s);
    return out;
}

Color PixelAt(const Surface& s, int x, int y) {
    // Rows are stepped by the pitch, since SDL may pad them beyond the width times four. With a
    // pitch of 7680 the pixel (4, 640) starts at byte 640 * 7680 + 16 = 4915216. The surface must
    // not be null, and the point must lie inside it.
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Color{p[0], p[1], p[2], p[3]};
}

// An asset picture rasterised at the size it has in the game.
Surface Picture(const std::string& asset, int w, int h) {
    std::ifstream in(fs::path(QUILLMERE_SOURCE_DIR) / "assets" / (asset + ".svg"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    // A file that cannot be opened leaves the text empty as well, so a wrong asset name gives null
    // here and the caller's ASSERT_TRUE reports it.
    if (svg.empty()) return nullptr;
    // SDL reads from the string's own memory and makes no copy, so the string has to live until
    // the source is closed below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface picture = ToRgba(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);  // the loader leaves its source open
    return picture;
}

class FishingLook : public quillmere::testing::FishingFixtureBase {
protected:
    void SetUp() override {
        // An ASSERT inside a helper returns only from that helper. The wrapper passes the failure
        // on, so set-up stops here instead of carrying on without a platform.
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-fishing-look-XXXXXX"));
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenLake());
        // A player who has already caught something: no lessons, ordinary waits.
        SI::ValueLuckyJerksCatch(3);
        SI::AddFishInAlbum(FishEnums::Ukleyka, true, false, 10, "Location_0", "Bait_Worm");
    }
    void TearDown() override { CloseOffscreenLake(); }

    void Enter() {
        // The scene change is completed by hand with EndOfFrame, so the script that follows
        // already runs in the lake scene. The script then waits until the loading panel's continue
        // button can be pressed. Play and Rig look their nodes up in the current scene without a
        // null check, so they may be used only after this.
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        Run("wait 3.2\npress ContinueButton\nwait 0.2");
    }
    void Run(const std::string& script) {
        ScriptRunner runner(*app_);
        // A script that fails gives a non-zero result, and the runner's own error text goes into
        // the test report. The ASSERT leaves only this helper; the calling test goes on to its
        // next line.
        ASSERT_EQ(runner.RunText(script, "test"), 0) << runner.error();
    }
    void Frame() { app_->Frame(1 / 60.f); }
    bool Until(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no game time. The limit counts simulated seconds: 5 means about 300
        // frames, however long they take to run.
        for (float t = 0; t < seconds; t += 1 / 60.f) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }
    GamePlay& Play() { return *Find("GameLogic")->Get<GamePlay>(); }
    FloatWobblerScript& Rig() { return *Find("FloatWobbler")->Get<FloatWobblerScript>(); }
    bool Shown(const std::string& name) {
        Node* n = Find(name);
        // A name that is not found counts as not shown, and so does a node under an inactive
        // parent. An expectation that something is hidden therefore also passes when no node has
        // that name.
        return n && n->activeInHierarchy();
    }
    Surface Shot(const std::string& name) {
        const fs::path file = dir_ / name;
        // Draws the state as it stands, without a call to Frame, so a value set just before the
        // shot is still in the picture.
        app_->Render();
        EXPECT_TRUE(app_->renderer().SaveScreenshot(file));
        Surface s = ToRgba(IMG_Load(file.c_str()));
        EXPECT_TRUE(s) << "the screenshot did not load back";
        return s;
    }
    void Bite() {
        Run("press StartCast");
        ASSERT_TRUE(Until([&] { return Play().BiteActive; }, 40));
    }
    // Casts, waits for the float to be under and strikes.
    void Strike(int weight) {
        Bite();
        ASSERT_TRUE(Until([&] { return Shown("StrikeNow"); }, 6));
        // The catch is replaced after the float has gone under and before the strike is pressed.
        // The fight then has the weight the test asked for and is with a fish, whatever the game
        // had drawn.
        Play().rules.WeightCatch = weight;
        Play().rules.CurrentTypeCatch = CatchTypeEnums::Fish;
        Run("press FloatJerk");
    }
    void PointerAt(InputEvent::Type type, Vec2 canvas) {
        InputEvent e{};
        e.type = type;
        e.pointerId = 1;
        e.canvas = canvas;
        // The event is only queued here; the frame that follows lets the game handle it before the
        // caller goes on.
        app_->QueueEvent(e);
        Frame();
    }
};

TEST_F(FishingLook, FullStrainReddensTheEdgesAndLeavesTheWaterInSight) {
    Enter();
    Strike(300);
    ASSERT_TRUE(Until([&] { return Play().ActionActive; }, 5));
    Image& overlay = *Find("IMGPressReelPower")->Get<Image>();
    // Drawn straight after the effect is set: the next frame's fight step would set it again.
    Play().SetPressReelEffect(0.3f);
    // The baseline for the comparison of the edges. No frame runs between the two shots, so the
    // difference between them comes from the strain effect and not from moving water or a moving
    // float.
    Surface calm = Shot("strain_none.png");
    Play().SetPressReelEffect(1);
    Surface full = Shot("strain_full.png");
    ASSERT_TRUE(calm && full);
    EXPECT_TRUE(overlay.IsActiveAndEnabled());
    // At full strain the overlay itself is fully opaque, so only the transparency inside its
    // picture can let the lake through. That is why the picture's own alpha is measured further
    // down.
    EXPECT_EQ(overlay.color.a, 255);
    // The middle of the lake, where the float and the line are, keeps its own colour...
    const Color mid = PixelAt(full, 960, 640);
    EXPECT_LT(mid.r, 150) << "the middle of the screen is red: " << int(mid.r) << "," << int(mid.g) << ","
                          << int(mid.b);
    EXPECT_GT(mid.b, mid.r);
    // ...while the edges take the warning.
    EXPECT_GT(PixelAt(full, 4, 640).r, PixelAt(calm, 4, 640).r + 60);
    // Even where it is strongest the warning lets the lake show through.
    Surface picture = Picture(overlay.sprite, 1920, 1080);
    ASSERT_TRUE(picture) << "no strain picture: \"" << overlay.sprite << "\"";
    EXPECT_EQ(PixelAt(picture, 960, 540).a, 0);
    int strongest = 0;
    // Samples the four corners and the middle of the top and left edges and keeps the largest
    // alpha. The limits below ask for a visible warning, above 60, that covers at most 210 of 255,
    // which leaves about 18 per cent of the lake showing at the strongest sampled point.
    for (auto [x, y] : {std::pair{0, 0}, {1919, 0}, {0, 1079}, {1919, 1079}, {960, 0}, {0, 540}})
        strongest = std::max(strongest, int(PixelAt(picture, x, y).a));
    EXPECT_GT(strongest, 60);
    EXPECT_LE(strongest, 210);
}

TEST_F(FishingLook, OnlyLuminousFloatsGlowAndNoFloatCarriesABoxOfWater) {
    for (const auto& f : StaticCatalog::GameCatalog->Floats) {
        SCOPED_TRACE(f.ID);
        // The expectation comes from the ID alone: a float whose ID holds "Night" or "Golden" must
        // have a glow picture, and a float without either must have none. A new luminous float
        // needs one of these words in its ID or this check fails.
        const bool luminous = f.ID.find("Night") != std::string::npos || f.ID.find("Golden") != std::string::npos;
        EXPECT_EQ(!f.GlowSprite.empty(), luminous);
        Surface water = Picture(f.ItemGameSprite, 128, 256);
        ASSERT_TRUE(water);
        // Around the float the picture is clear: nothing is drawn over the lake but the float.
        for (auto [x, y] : {std::pair{2, 250}, {125, 250}, {2, 180}, {125, 180}, {2, 10}})
            EXPECT_EQ(PixelAt(water, x, y).a, 0) << "at " << x << "," << y;
    }
    const struct {
        const char* id;
        bool glow;
    } cases[] = {{"Float_Goose", false}, {"Float_NightSmall", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Three of the float are put in the inventory and the float is chosen before Enter, so
        // each round loads the lake with that float already on the rig.
        SI::SetInventoryValue(UserInventoryEnums::Floats, TypeConsumableItemEnum::Amount, c.id, true, 3, false);
        SI::CurrentUserFloatID = c.id;
        Enter();
        Run("press StartCast");
        // The flight and the float on the water have separate glow nodes. CastGlow is checked
        // while the flying picture is shown, Glow and GlowReflection only after the float has
        // landed.
        ASSERT_TRUE(Until([&] { return Shown("CastSprite"); }, 3));
        EXPECT_EQ(Shown("CastGlow"), c.glow);
        ASSERT_TRUE(Until([&] { return Shown("FloatGameSprite"); }, 3));
        EXPECT_EQ(Shown("Glow"), c.glow);
        EXPECT_EQ(Shown("GlowReflection"), c.glow);
        Shot(std::string(c.id) + "_water.png");
    }
}

TEST_F(FishingLook, DuringABiteOneFloatShowsAndItsReflectionHangsBelowIt) {
    Enter();
    Bite();
    Node& fl = *Find("FloatGameSprite");
    Node& reflection = *Find("FloatGamReflection");
    float deepest = 0;
    bool reflectionAbove = false, reflectionShownUnder = false;
    // Watches each frame until the bite ends, or for 360 frames, which is six seconds, so a bite
    // that never ended could not hang the test.
    for (int i = 0; i < 6 * 60 && Play().BiteActive; ++i) {
        Frame();
        const float y = fl.position.y;
        deepest = std::min(deepest, y);
        // Turned upside down, the reflection reaches down from the surface, never up over it.
        if (std::abs(std::fmod(std::abs(reflection.rotation), 360.f) - 180) > 45) {
            // The remainder after whole turns is compared with 180 and may be off by up to 45
            // degrees, so 135 to 225 passes. A rotation of -180 gives 180 and is accepted; 0 is
            // off by 180 and lands here. The flag keeps the report to the first frame of a run of
            // wrong ones.
            if (!reflectionAbove)
                ADD_FAILURE() << "reflection turned " << reflection.rotation << " at float height " << y;
            reflectionAbove = true;
        }
        const auto* sprite = reflection.Get<SpriteRenderer>();
        // Both the sprite's colour and the node's tint can hide the reflection, so it counts as
        // visible only when neither alpha is zero.
        if (sprite && sprite->color.a > 0 && y < -0.3f && reflection.tint.a > 0) {
            if (!reflectionShownUnder)
                ADD_FAILURE() << "reflection alpha " << int(reflection.tint.a) << " at float height " << y;
            reflectionShownUnder = true;
        }
        if (y < -0.7f && fl.tint.a == 0) ADD_FAILURE() << "the float vanished under the surface";
        // The height equals the deepest value only on a frame that reaches or repeats the lowest
        // point, so the picture is overwritten on the way down and the one left shows the float at
        // its lowest.
        if (y < -0.7f && deepest == y) Shot("bite_under.png");
    }
    // Without this the checks on the float and its reflection under water could pass simply
    // because the float never sank.
    EXPECT_LT(deepest, -0.5f);  // the float did go under
    EXPECT_FALSE(reflectionAbove);
    EXPECT_FALSE(reflectionShownUnder);
}

TEST_F(FishingLook, PulledOutTheFloatLeavesTheWaterAndNothingStaysAtTheRodTip) {
    Enter();
    Run("press StartCast");
    ASSERT_TRUE(
        Until([&] { return Shown("FloatGameSprite") && Shown("PullOutRod") && !Shown("ButtonsMaskPanel"); }, 5));
    // Switching the fishing type away and back brings the float rig up afresh, so the checks below
    // also catch a float or reflection that returns with the rig and not only one left over from
    // the cast.
    Run("press PullOutRod\nwait-active StartCast 8\nwait 1\npress SwitchFishingType\nwait 0.2\npress "
        "SwitchFishingType\nwait 0.2");
    EXPECT_FALSE(Shown("FloatGameSprite"));
    EXPECT_FALSE(Shown("FloatGamReflection"));
    EXPECT_FALSE(Shown("CastSprite"));
    Shot("float_rig_again.png");
}

TEST_F(FishingLook, TheHookUpBannerTakesThePlaceOfTheBiteBanners) {
    Enter();
    Strike(300);
    ASSERT_TRUE(Until([&] { return Shown("FishInHookPanel"); }, 1));
    Frame();
    EXPECT_FALSE(Shown("BiteIndicator"));
    EXPECT_FALSE(Shown("StrikeNow"));
    EXPECT_FALSE(Play().BiteActive);
    Shot("fish_on.png");
}

TEST_F(FishingLook, TheBiteBannerSaysItsTextOnce) {
    Enter();
    Bite();
    // The whole text is compared for equality, so a banner that held the sentence twice would fail
    // where a search for it would pass.
    EXPECT_EQ(Find("BiteIndicator/Text")->Get<Text>()->text, SI::GetlocalisedString(205));
}

TEST_F(FishingLook, AReelHeldThroughTheHookUpBannerCountsWhenTheFightBegins) {
    // Held while the banner still plays and the controls take no press yet: a finger where the
    // reel control comes up, or the keyboard's Space.
    const Vec2 reelCentre{1750, 910};
    auto key = [&](InputEvent::Type type) {
        InputEvent e{};
        e.type = type;
        e.key = Key::Space;
        app_->QueueEvent(e);
        Frame();
    };
    const struct {
        const char* what;
        std::function<void()> down, up;
    } cases[] = {
        {"finger", [&] { PointerAt(InputEvent::Type::PointerDown, reelCentre); },
         [&] { PointerAt(InputEvent::Type::PointerUp, reelCentre); }},
        {"Space", [&] { key(InputEvent::Type::KeyDown); }, [&] { key(InputEvent::Type::KeyUp); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter();
        Strike(300);
        ASSERT_FALSE(Play().ActionActive);
        // The one press of the round, made while ActionActive is still false. Nothing is pressed
        // again before the fight, so PressReelAction can be true later only if the hold was
        // carried over.
        c.down();
        ASSERT_TRUE(Until([&] { return Play().ActionActive; }, 5));
        // Ties the fixed finger position to the real control. If the reel button moved away from
        // (1750, 910), the test would stop here instead of blaming the handling of the hold.
        ASSERT_TRUE(App::CanvasRectOf(*Find("PressReelButtonAction")).Contains(reelCentre));
        Frame();
        EXPECT_TRUE(Play().PressReelAction);
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_GT(Play().ValueFlineBar, 0);
        EXPECT_LT(Play().ValueFishLost, 0.01f);
        c.up();
        Frame();
        EXPECT_FALSE(Play().PressReelAction);
        // Read after the frame that handled the release, so the value no longer rises and twenty
        // frames later it has to be lower.
        const float released = Play().ValueFlineBar;
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_LT(Play().ValueFlineBar, released);  // let go: the bars fall again
    }
}

TEST_F(FishingLook, AnEmptyFloatSlotShowsTheEmptySlotPictureNotAFloat) {
    // No float left at all (an owned one would go into the empty slot on arrival).
    SI::SetInventoryValue(UserInventoryEnums::Floats, TypeConsumableItemEnum::Amount, SI::CurrentUserFloatID, false,
                          999, true);
    ASSERT_EQ(SI::CurrentUserFloatID, "None");
    Enter();
    const std::string shown = Find("OBJInventoryImage3")->Get<Image>()->sprite;
    EXPECT_EQ(shown, Find("GameLogic")->Get<MainGameUI>()->BaitIcon);
    // A search from the end limited to position 0 is a test for a prefix: it finds "goods/" only
    // at the very start of the name, so npos means the picture is not one from the shop goods.
    EXPECT_EQ(shown.rfind("goods/", 0), std::string::npos) << shown;
    EXPECT_EQ(Find("OBJInventoryValue3")->Get<Text>()->text, "---");
}

TEST_F(FishingLook, TheDistanceLabelSitsAboveTheMarkerClearOfTheTackleAndUsesTheDevicesSeparator) {
    device_->SetDecimalSeparator(',');
    // The game clock, with the day's temperature half a degree over a whole one.
    auto& clock = app_->scenes().persistent().ui().CreateChild("Clock").AddBehaviour<InstanceScript>();
    clock.StartGameTimer();
    Enter();
    const float whole = clock.GetLocationTemperature(SI::IDCurentLocation);
    // The offset that lifts the figure to a half: 18.3 gives 18 - 18.3 + 0.5 = 0.2, and 18.3 + 0.2
    // = 18.5. The signal is then emitted by hand, so the label is rewritten before it is read
    // below.
    clock.RandomAddMinusTemp = std::round(whole) - whole + 0.5f;
    clock.WeatherUpdate.Emit();
    EXPECT_EQ(Find("TextValueDistance")->Get<Text>()->text, "3,0 m.");
    // The temperature in the weather corner is written the same way.
    const std::string temperature = Find("OBJWeatherValue")->Get<Text>()->text;
    EXPECT_NE(temperature.find(','), std::string::npos) << temperature;
    EXPECT_EQ(temperature.find('.'), std::string::npos) << temperature;
    Frame();
    Node& marker = *Find("CastingZone");
    const Camera& cam = app_->scenes().current()->camera();
    // World heights grow upwards and canvas heights downwards. Half the scaled height is therefore
    // added to reach the marker's top, while "above" in the checks below means a smaller y.
    const Vec2 markerTop =
        cam.WorldToCanvas(marker.WorldPosition() + Vec2{0, marker.size.y * marker.scale.y / 2}, {1920, 1080});
    const Rect label = App::CanvasRectOf(*Find("TextValueDistance"));
    const Rect tackle = App::CanvasRectOf(*Find("TacklePanel"));
    EXPECT_LE(label.y + label.h, markerTop.y + 1);
    EXPECT_LE(label.y + label.h, tackle.y);
    Shot("distance_label.png");
    const struct {
        int cm;
        char sep;
        const char* text;
    } cases[] = {{300, '.', "3.0 m."}, {1500, ',', "15,0 m."}, {1234, ',', "12,3 m."}, {999, '.', "10.0 m."}};
    // One decimal is kept and it is rounded, with a carry where needed: 1234 cm is 12.34 m and
    // reads 12,3, while 999 cm is 9.99 m and reads 10.0.
    for (const auto& c : cases) EXPECT_EQ(DragCastingZone::DistanceText(c.cm, c.sep), c.text) << c.cm;
    const struct {
        float degrees;
        char sep;
        const char* text;
    } temperatures[] = {
        {19.8f, ',', "19,8\u2103"}, {-0.04f, ',', "0,0\u2103"}, {-3.5f, ',', "-3,5\u2103"}, {3.0f, '.', "3.0\u2103"}};
    // A value that rounds to zero must lose its minus sign: -0.04 reads 0,0, while -3.5 keeps its
    // sign.
    for (const auto& t : temperatures)
        EXPECT_EQ(GameWeatherPanel::TemperatureText(t.degrees, t.sep), t.text) << t.degrees;
}

TEST_F(FishingLook, EveryFlightStartsFromTheSameTurnAndStaysOnScreen) {
    Enter();
    // The farthest line: the highest flight.
    Run("drag CastingZone 0 -600");
    ASSERT_GT(Play().TRFCastingZone->CastDistance, 1400);
    Node& picture = *Find("CastSprite");
    const Camera& cam = app_->scenes().current()->camera();
    // The second cast is the one that would show a turn left over from the first flight, so the
    // starting rotation is checked both times.
    for (int cast = 0; cast < 2; ++cast) {
        SCOPED_TRACE(cast);
        Run("press StartCast");
        ASSERT_TRUE(Until([&] { return Rig().CastActive; }, 3));
        EXPECT_NEAR(picture.rotation, 140, 1);
        float highest = -100;
        bool photographed = cast > 0;
        while (Rig().CastActive) {
            Frame();
            const float y = Rig().node().position.y;
            // Nothing is lower than the starting value of -100, so the first frame takes no
            // picture. The shot comes on the first frame that is lower than the one before, just
            // past the top of the arc, and is tried again on the next frame if it did not load.
            if (!photographed && y < highest) photographed = static_cast<bool>(Shot("flight_top.png"));
            highest = std::max(highest, y);
        }
        // The orthographic size is half the height of the view, so this is the world height of the
        // screen's upper edge. Half the picture's longer side is added to its centre, so the float
        // itself has to fit and not just its middle.
        const float top = cam.position.y + cam.orthographicSize;
        EXPECT_LE(highest + 0.5f * std::max(picture.size.x, picture.size.y), top + 1e-3f);
        EXPECT_GT(highest, 2.f);  // still a high arc, not a flat throw
        ASSERT_TRUE(Until([&] { return Shown("PullOutRod") && !Shown("ButtonsMaskPanel"); }, 5));
        Run("press PullOutRod\nwait-active StartCast 10\nwait 1");
    }
}

TEST(FlightHeight, TheArcIsLoweredOnlyAsFarAsTheCeilingNeeds) {
    const struct {
        Vec2 start, finish;
        float height, ceiling, expected;
    } cases[] = {
        {{0, 0}, {0, 0}, 5, 10, 5},   // under the ceiling: the full arc
        {{0, 0}, {0, 0}, 5, 4, 4},    // level ends: the peak is the height
        {{0, 1}, {0, -1}, 5, 3, -1},  // sloped: found by search (checked below)
        {{0, 5}, {0, 6}, 5, 4, 0},    // both ends above: a straight throw
        {{0, 0}, {0, 0}, 0, 4, 0},
    };
    for (const auto& c : cases) {
        // An expected height of -1 is a marker and not a result: for that row the arc is measured
        // instead of compared with a number.
        const float h = FloatWobblerScript::FlightHeightUnder(c.start, c.finish, c.height, c.ceiling);
        if (c.expected >= 0) {
            EXPECT_NEAR(h, c.expected, 1e-3f);
            continue;
        }
        // The highest point of the lowered arc touches the ceiling.
        float peak = -100;
        for (int i = 0; i <= 1000; ++i) {
            const float t = i / 1000.f;
            // The straight line between the ends plus a parabola that adds h at half way. For the
            // sloped row, from 1 down to -1 under a ceiling of 3, a height of about 2.914 gives
            // the peak of 3 at t = 0.414, before the middle, because the line is already falling.
            peak = std::max(peak, c.start.y + (c.finish.y - c.start.y) * t + 4 * h * t * (1 - t));
        }
        EXPECT_NEAR(peak, c.ceiling, 1e-2f);
        EXPECT_LT(h, c.height);
    }
}

}  // namespace

TEST_F(FishingLook, AtTheSecondWaterTheBarsRiseApartAndTheFastestIsOutlined) {
    // Both values are set before Enter, since the scene is built for the location while it loads.
    Level01Scene::RequestedLocation = "Location_1";
    SI::IDCurentLocation = "Location_1";
    Enter();
    // A 2.2 kg chub on the starter tackle, the store's best at Willow Creek: the line (2.5 kg)
    // strains faster than the reel and the rod (3 kg).
    Strike(2200);
    ASSERT_TRUE(Until([&] { return Play().ActionActive; }, 5));
    // Long enough for the line's bar to lead the reel's by more than 0.2, and short enough that
    // nothing has broken and the fight is still on. The reel and rod bars must be exactly equal,
    // as both parts are made for the same weight.
    Run("down PressReelButtonAction\nwait 0.8");
    EXPECT_TRUE(Play().ActionActive);
    EXPECT_GT(Play().ValueFlineBar, Play().ValueReelBar + 0.2f);
    EXPECT_EQ(Play().ValueReelBar, Play().ValueRodBar);
    EXPECT_TRUE(Shown("ActionBarPanel/FlineBarFastest"));
    EXPECT_FALSE(Shown("ActionBarPanel/ReelBarFastest"));
    EXPECT_FALSE(Shown("ActionBarPanel/RodBarFastest"));
    Surface s = Shot("second_water_fight.png");
    ASSERT_TRUE(s);
    Run("up PressReelButtonAction");
}

TEST_F(FishingLook, SignedOutTheLakesChatPanelShowsTheSignInRequestInsideIt) {
    StaticInstance::Adop(5000);
    SI::SetCurentLanguageTexts(0);  // the chat speaks Russian
    Enter();
    Run("press ShowCloseChatPanel\nwait 0.5");
    ASSERT_TRUE(Shown("NeedAuthGPPanel"));
    ASSERT_TRUE(Shown("StartAuth"));
    Shot("chat_lake_sign_in.png");
    // Compares canvas rectangles edge by edge, so a request that sticks out of the chat panel on
    // any one side fails.
    const Rect panel = App::CanvasRectOf(*Find("OBJChatMainPanel"));
    const Rect request = App::CanvasRectOf(*Find("NeedAuthGPPanel"));
    EXPECT_GE(request.x, panel.x);
    EXPECT_LE(request.Right(), panel.Right());
    EXPECT_GE(request.y, panel.y);
    EXPECT_LE(request.Bottom(), panel.Bottom());
}
