// The SDL renderer's shortcuts, each checked against what it stands in for: pictures made at the
// exact size they are drawn at once the size holds, one texture through a scale animation, a
// held tint multiplied into the picture, a wrapping layer drawn as straight copies, the frame's
// clear left out only under a picture that covers every pixel, and small dots from a ready disc.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/FrameRecorder.h"
#include "engine/sdl/SdlRenderer.h"

using namespace quillmere;
namespace fs = std::filesystem;

namespace {

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmere-renderer-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Left half red, right half blue; and one fully opaque green picture.
        Write("halves.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
              "<rect x='0' y='0' width='100' height='100' fill='#ff0000'/>"
              "<rect x='100' y='0' width='100' height='100' fill='#0000ff'/></svg>");
        Write("veil.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 9'>"
              "<rect width='8' height='9' fill='#ffffff' fill-opacity='0.5'/></svg>");
        Write("green.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 9'><rect width='16' height='9' "
              "fill='#00ff00'/></svg>");
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(surface_);
        sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(sdl_);
        renderer_ = std::make_unique<sdl::SdlRenderer>(sdl_.get(), dir_, surface_.get());
    }
    void TearDown() override {
        renderer_.reset();
        sdl_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    // The pixel as r, g, b (the surface is ARGB8888).
    SDL_Color At(int x, int y) {
        SDL_RenderFlush(sdl_.get());
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
        const Uint32 p = row[x];
        return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
    }
    void Sprite(const std::string& asset, Rect dst, Color tint = Color::White(), Vec2 scroll = {0, 0}) {
        SpriteDraw d;
        d.dst = dst;
        d.tint = tint;
        d.uvOffset = scroll;
        renderer_->DrawSprite(asset, d);
    }

    fs::path dir_;
    sdl::SurfacePtr surface_;
    sdl::RendererPtr sdl_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;
};

TEST_F(SdlRendererTest, APictureGetsItsExactSizeAndAScaleAnimationReusesOneTexture) {
    auto& cache = renderer_->sprites();
    cache.NextFrame();
    // Never drawn before: made at once at its size, stretched to a box of other proportions.
    auto first = cache.Get("halves", 300, 100);
    EXPECT_EQ(first.w, 300);
    EXPECT_EQ(first.h, 100);
    // Growing a little every frame: the first texture stands in, no new one is made...
    for (int w = 310; w <= 440; w += 10) {
        cache.NextFrame();
        auto e = cache.Get("halves", w, w / 3);
        EXPECT_EQ(e.w, 300) << "at width " << w;
        EXPECT_TRUE(cache.TakeSettleRequest());
    }
    EXPECT_EQ(cache.TextureCount(), 1u);
    // ...until it would be stretched more than half again.
    cache.NextFrame();
    EXPECT_EQ(cache.Get("halves", 460, 153).w, 460);
    // Once the size holds for a second frame, it has a texture of exactly that size.
    cache.NextFrame();
    EXPECT_EQ(cache.Get("halves", 470, 157).w, 460);
    EXPECT_TRUE(cache.TakeSettleRequest()) << "a stand-in asks for the frame that settles it";
    cache.NextFrame();
    auto settled = cache.Get("halves", 470, 157);
    EXPECT_EQ(settled.w, 470);
    EXPECT_EQ(settled.h, 157);
    EXPECT_FALSE(cache.TakeSettleRequest());
    // An empty picture file is a missing picture, not a crash.
    Write("empty.svg", "");
    auto empty = cache.Get("empty", 100, 50);
    EXPECT_FALSE(empty.texture);
    EXPECT_FALSE(empty.pending);
}

TEST_F(SdlRendererTest, InAWindowALargePictureIsHeldOnceAndLetGoWhenNotShown) {
    auto& cache = renderer_->sprites();
    cache.StartWorker();
    // Large enough to be held for its tints, small enough to be made on the frame.
    const size_t picture = 400u * 200u * 4u;
    cache.NextFrame();
    auto plain = cache.Get("halves", 400, 200);
    ASSERT_TRUE(plain.texture);
    EXPECT_EQ(cache.BytesUsed(), picture) << "the software renderer's texture is the only copy of its pixels";
    // Its tint, held for two frames, is baked from those pixels.
    EXPECT_FALSE(cache.Tinted(plain, Color{200, 200, 255, 180}).texture);
    cache.NextFrame();
    plain = cache.Get("halves", 400, 200);
    ASSERT_TRUE(cache.Tinted(plain, Color{200, 200, 255, 180}).texture);
    EXPECT_EQ(cache.BytesUsed(), 2 * picture);
    // A new size that holds replaces the old one and its tint.
    cache.NextFrame();
    EXPECT_EQ(cache.Get("halves", 500, 250).w, 400) << "a stand-in first";
    cache.NextFrame();
    ASSERT_EQ(cache.Get("halves", 500, 250).w, 500);
    cache.NextFrame();
    cache.Get("halves", 500, 250);
    EXPECT_EQ(cache.TextureCount(), 1u);
    // A few seconds not shown, and it is let go.
    cache.Get("veil", 300, 250);
    for (int f = 0; f < 400; ++f) {
        cache.NextFrame();
        cache.Get("veil", 300, 250);
    }
    EXPECT_EQ(cache.TextureCount(), 1u);
    EXPECT_EQ(cache.BytesUsed(), 300u * 250u * 4u);
}

TEST_F(SdlRendererTest, InAWindowALargePictureIsMadeBesideTheFramesWhileItsStandInShows) {
    auto& cache = renderer_->sprites();
    cache.StartWorker();
    cache.NextFrame();
    EXPECT_EQ(cache.Get("halves", 800, 400).w, 800);  // a first sight is made at once
    cache.NextFrame();
    EXPECT_EQ(cache.Get("halves", 840, 420).w, 800);
    bool ready = false;
    for (int frame = 0; frame < 2000 && !ready; ++frame) {
        cache.NextFrame();
        auto e = cache.Get("halves", 840, 420);
        ASSERT_TRUE(e.texture) << "the stand-in shows until the new one is ready";
        ready = e.w == 840;
        if (!ready) {
            EXPECT_EQ(e.w, 800);
            EXPECT_TRUE(cache.TakeSettleRequest());
            SDL_Delay(2);
        }
    }
    EXPECT_TRUE(ready) << "the worker never delivered the picture";
    EXPECT_EQ(cache.TextureCount(), 1u) << "the stand-in is let go once the picture is ready at its own size";
    // A screen-sized picture seen for the first time shows nothing until it is ready.
    cache.NextFrame();
    auto first = cache.Get("green", 1600, 900);
    EXPECT_FALSE(first.texture);
    EXPECT_TRUE(first.pending);
    for (int frame = 0; frame < 2000 && !first.texture; ++frame) {
        SDL_Delay(2);
        cache.NextFrame();
        first = cache.Get("green", 1600, 900);
    }
    EXPECT_EQ(first.w, 1600) << "the worker never delivered the screen-sized picture";
    // A picture the worker cannot make is not asked of it again and again: it shows as missing.
    Write("broken.svg", "");  // an empty file
    cache.NextFrame();
    auto broken = cache.Get("broken", 1600, 900);
    for (int frame = 0; frame < 2000 && broken.pending; ++frame) {
        SDL_Delay(2);
        cache.NextFrame();
        broken = cache.Get("broken", 1600, 900);
    }
    EXPECT_FALSE(broken.texture);
    EXPECT_FALSE(broken.pending);
    cache.NextFrame();
    EXPECT_FALSE(cache.Get("broken", 1600, 900).pending) << "asked of the worker again";
}

TEST_F(SdlRendererTest, AHeldTintDrawnFromItsOwnTextureLooksLikeTheTintedDraw) {
    const Color tint{120, 200, 60, 150};
    SDL_Color byFactors{}, baked{};
    for (int frame = 0; frame < 3; ++frame) {
        renderer_->BeginFrame({0, 0, 0, 255});
        renderer_->FillRect({0, 0, 1920, 1080}, {40, 40, 40, 255});
        Sprite("halves", {100, 100, 400, 200}, tint);
        renderer_->EndFrame();
        if (frame == 0) byFactors = At(150, 200);
        if (frame == 2) baked = At(150, 200);
    }
    EXPECT_NE(renderer_->sprites().TextureCount(), 1u) << "the tinted texture was never made";
    EXPECT_NEAR(baked.r, byFactors.r, 3);
    EXPECT_NEAR(baked.g, byFactors.g, 3);
    EXPECT_NEAR(baked.b, byFactors.b, 3);
    EXPECT_NEAR(baked.r, (120 * 150 + 40 * 105) / 255.0, 4);  // red times the tint, blended over grey
}

TEST_F(SdlRendererTest, AWrappingLayerShowsThePictureFromItsOffsetOn) {
    for (float offset : {0.f, 0.5f, 0.25f}) {
        renderer_->BeginFrame({0, 0, 0, 255});
        Sprite("halves", {0, 0, 400, 100}, Color::White(), {offset, 0});
        renderer_->EndFrame();
        // Canvas x shows picture x + offset * width, wrapping round.
        for (int x : {10, 90, 110, 190, 210, 290, 310, 390}) {
            const float u = std::fmod(x / 400.f + offset, 1.f);
            const SDL_Color c = At(x, 50);
            if (u < 0.49f) {
                EXPECT_GT(c.r, 200) << "offset " << offset << " x " << x;
            }
            if (u > 0.51f) {
                EXPECT_GT(c.b, 200) << "offset " << offset << " x " << x;
            }
        }
    }
}

TEST_F(SdlRendererTest, TheClearIsLeftOutOnlyUnderAPictureThatCoversEveryPixel) {
    renderer_->BeginFrame({255, 0, 0, 255});  // last frame: red everywhere
    renderer_->EndFrame();
    struct Case {
        const char* what;
        Rect dst;
        Color tint;
        SDL_Color corner;  // what the top-left pixel must show
    } cases[] = {
        {"covering and opaque", {0, 0, 1920, 1080}, Color::White(), {0, 255, 0, 255}},
        {"covering but see-through", {0, 0, 1920, 1080}, Color::White().WithAlpha(128), {0, 128, 0, 255}},
        {"not covering", {100, 100, 1820, 980}, Color::White(), {0, 0, 0, 255}},
        {"covering, opaque and tinted", {0, 0, 1920, 1080}, {255, 128, 255, 255}, {0, 128, 0, 255}},
    };
    for (const Case& c : cases) {
        renderer_->BeginFrame({0, 0, 0, 255});
        Sprite("green", c.dst, c.tint);
        renderer_->EndFrame();
        const SDL_Color got = At(5, 5);
        EXPECT_NEAR(got.r, c.corner.r, 2) << c.what;
        EXPECT_NEAR(got.g, c.corner.g, 2) << c.what;
        EXPECT_NEAR(got.b, c.corner.b, 2) << c.what;
        renderer_->BeginFrame({255, 0, 0, 255});  // red again under the next case
        renderer_->EndFrame();
    }
}

TEST_F(SdlRendererTest, ASeeThroughLayerFoldedIntoTheBackdropLooksAsWhenBlendedOnIt) {
    SDL_Color blended[2]{}, folded[2]{};
    for (int frame = 0; frame < 3; ++frame) {
        renderer_->BeginFrame({0, 0, 0, 255});
        Sprite("green", {0, 0, 1920, 1080});
        Sprite("veil", {0, 0, 1920, 1080}, Color::White().WithAlpha(200));
        renderer_->FillRect({0, 0, 10, 10}, {255, 0, 0, 255});  // a later draw comes after both
        renderer_->EndFrame();
        SDL_Color* into = frame == 0 ? blended : frame == 2 ? folded : nullptr;
        if (into) into[0] = At(400, 500), into[1] = At(1500, 500);
    }
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(folded[i].r, blended[i].r, 2) << i;
        EXPECT_NEAR(folded[i].g, blended[i].g, 2) << i;
    }
    EXPECT_NEAR(blended[0].r, 100, 3);  // white at half opacity times 200/255 over green
    EXPECT_EQ(blended[1].r, 0);         // the veil's clear half
    EXPECT_EQ(At(5, 5).r, 255);         // the later draw is on top
}

TEST(SdlRendererScaled, RoundedPanelsInAScaledWindowAreBlendedOnceEverywhere) {
    // A 1280x720 window showing the 1920x1080 canvas: the renderer snaps the panel's pieces to
    // output pixels, and every pixel inside a see-through panel must be the panel's colour
    // blended once: no gap between the pieces, and no piece over another.
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    sdl::RendererPtr sdl(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(sdl);
    SDL_RenderSetLogicalSize(sdl.get(), 1920, 1080);
    sdl::SdlRenderer renderer(sdl.get(), fs::temp_directory_path(), nullptr);
    struct Panel {
        Rect box;
        float radius;
    } panels[] = {{{30, 30, 590, 210}, 20},   {{641, 30, 640, 110}, 20},
                  {{200, 400, 333, 171}, 14}, {{900, 500, 181, 97}, 31},
                  {{560, 700, 800, 70}, 32},  {{560, 820, 800, 64}, 32}};  // the last a pill: its ends are all corners
    renderer.BeginFrame({0, 0, 0, 255});
    renderer.FillRect({0, 0, 1920, 1080}, {250, 250, 250, 255});
    for (const Panel& p : panels) renderer.FillRect(p.box, {20, 30, 40, 128}, p.radius);
    renderer.EndFrame();
    SDL_RenderFlush(sdl.get());
    const float s = 1280.f / 1920;
    const int once = (20 * 128 + 250 * 127) / 255;
    for (const Panel& p : panels) {
        int wrong = 0;
        const float x0 = p.box.x * s, y0 = p.box.y * s, x1 = p.box.Right() * s, y1 = p.box.Bottom() * s,
                    r = p.radius * s;
        for (int y = static_cast<int>(y0) + 2; y < static_cast<int>(y1) - 2; ++y)
            for (int x = static_cast<int>(x0) + 2; x < static_cast<int>(x1) - 2; ++x) {
                // Inside the rounded outline by more than the soft rim (and the snapping to pixels).
                const float cx = std::clamp(x + 0.5f, x0 + r, x1 - r), cy = std::clamp(y + 0.5f, y0 + r, y1 - r);
                if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > r - 2.5f) continue;
                const auto* row =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
                if (std::abs(static_cast<int>((row[x] >> 16) & 255) - once) > 4) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "panel at " << p.box.x << "," << p.box.y;
    }
}

TEST_F(SdlRendererTest, ASmallDotCoversItsDiscAndNothingMore) {
    renderer_->BeginFrame({0, 0, 0, 255});
    renderer_->FillCircle({200.5f, 200.5f}, 3, {255, 255, 255, 255});
    renderer_->FillCircle({300.5f, 200.5f}, 30, {255, 255, 255, 255});  // a big one keeps its triangles
    renderer_->EndFrame();
    EXPECT_GT(At(200, 200).r, 250);
    EXPECT_GT(At(202, 200).r, 200);
    EXPECT_LT(At(205, 200).r, 5);
    EXPECT_LT(At(200, 196).r, 5);
    EXPECT_GT(At(300, 200).r, 250);
    EXPECT_GT(At(328, 200).r, 200);
    EXPECT_LT(At(333, 200).r, 5);
}

TEST_F(SdlRendererTest, AFrameDrawnByRegionIsTheFrameDrawnWhole) {
    // The same frames drawn by region on the fixture's renderer and whole on a second one: every
    // kind of draw, some still and some moving, see-through ones over each other, a turned
    // picture, a drifting layer, text and a clip.
    Write("ripples.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 100'>"
          "<ellipse cx='50' cy='20' rx='30' ry='2' fill='#ffffff' opacity='0.5'/>"
          "<ellipse cx='300' cy='70' rx='40' ry='3' fill='#ffffff' opacity='0.7'/></svg>");
    sdl::SurfacePtr wholeSurface(SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr wholeSdl(SDL_CreateSoftwareRenderer(wholeSurface.get()));
    ASSERT_TRUE(wholeSdl);
    sdl::SdlRenderer whole(wholeSdl.get(), dir_, wholeSurface.get());
    whole.DrawsByRegion();  // it makes the same choices as the renderer drawing by region
    FrameRecorder recorder;
    int byRegion = 0;
    for (int f = 0; f < 24; ++f) {
        recorder.Begin(*renderer_);
        recorder.BeginFrame({30, 40, 50, 255});
        SpriteDraw d;
        d.dst = {0, 0, 1920, 1080};
        recorder.DrawSprite("green", d);  // a backdrop over every pixel
        d.dst = {200, 300, 1200, 300};
        d.tint = Color{255, 255, 255, 190};
        const int drift = f / 4;  // a layer that drifts now and then
        d.uvOffset = {static_cast<float>(drift) * 0.05f, 0};
        recorder.DrawSprite("ripples", d);
        d = {};
        d.dst = {100.f + (f % 6) * 7.5f, 600, 300, 150};
        recorder.DrawSprite("halves", d);
        d.dst = {900, 500, 200, 100};
        d.rotation = f < 12 ? 10.f : 10.f + f;
        d.pivot = {0.1f, 0.9f};
        recorder.DrawSprite("halves", d);
        recorder.FillRect({1500, 50, 300, 200}, Color{10, 20, 30, 180}, 16);
        recorder.FillRect({1400.f, 100.f + (f % 5) * 3.3f, 200, 120}, Color{200, 100, 50, 120}, 10);
        recorder.StrokeRect({1450, 400, 250, 90}, Color{250, 250, 250, 255}, 3, 12);
        recorder.FillCircle({700.f + f * 2.5f, 200}, 3, Color{255, 255, 0, 230});
        recorder.FillCircle({760, 220.f + (f % 3)}, 40, Color{0, 255, 255, 120});
        const Vec2 line[] = {{300, 900}, {500.f + f * 3, 800}, {700, 950}};
        recorder.DrawLine(line, 4, Color{255, 255, 255, 200});
        TextDraw t;
        t.origin = {1500, 700};
        t.size = 40;
        recorder.DrawTextRun(f < 10 ? "Catch 0%" : "Catch " + std::to_string(f) + "%", t);
        recorder.PushClip({400, 100, 120, 80});
        d = {};
        d.dst = {380.f + f * 4, 90, 100, 60};
        recorder.DrawSprite("halves", d);
        recorder.PopClip();
        recorder.EndFrame();
        // As the app does: a renderer that asked for a whole frame gets one.
        whole.TakeSettleRequest();
        if (renderer_->TakeSettleRequest()) recorder.Replay();
        else recorder.ReplayChanged();
        if (!recorder.DrewWholeFrame()) ++byRegion;
        recorder.ReplayKeptOn(whole);
        SDL_RenderFlush(sdl_.get());
        SDL_RenderFlush(wholeSdl.get());
        for (int y = 0; y < 1080; ++y) {
            const auto* a =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(wholeSurface->pixels) +
                                                            y * wholeSurface->pitch);
            if (std::memcmp(a, b, 1920 * 4) == 0) continue;
            int x = 0;
            while (a[x] == b[x]) ++x;
            FAIL() << "frame " << f << ", pixel (" << x << ", " << y << ") differs: " << std::hex << a[x]
                   << " drawn by region, " << b[x] << " drawn whole";
        }
    }
    EXPECT_GT(byRegion, 18) << "frames drawn by region";
}

}  // namespace
