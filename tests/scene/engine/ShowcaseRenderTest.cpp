// The SDL backend off-screen: what it draws is what a window would show, so these read the
// PNG screenshots back and look at the pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlBackend.h"
#include "scenes/Scenes.h"

using namespace quillmere;
namespace fs = std::filesystem;

namespace {

struct Pixels {
    sdl::SurfacePtr surface;
    int w() const { return surface ? surface->w : 0; }
    int h() const { return surface ? surface->h : 0; }
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};  // RGBA32 byte order
    }
};

int Difference(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class OffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillmere-scene-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        sdl::SdlBackendOptions options;
        options.headless = true;
        options.assetsDir = fs::path(QUILLMERE_SOURCE_DIR) / "assets";
        backend_ = std::make_unique<sdl::SdlBackend>(options);
        ASSERT_TRUE(backend_->ok());
        app_ = std::make_unique<App>(*backend_);
    }
    void TearDown() override {
        app_.reset();
        backend_.reset();
        std::error_code ec;
        if (!std::getenv("QUILLMERE_KEEP_SHOTS")) fs::remove_all(dir_, ec);
        else Log::Line("Screenshots kept in " + dir_.string());
    }
    Pixels Shot(const std::string& name) {
        fs::path file = dir_ / name;
        EXPECT_TRUE(app_->renderer().SaveScreenshot(file));
        Pixels px;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) px.surface.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        EXPECT_TRUE(px.surface) << "the screenshot did not load back";
        return px;
    }

    fs::path dir_;
    std::unique_ptr<sdl::SdlBackend> backend_;
    std::unique_ptr<App> app_;
};

TEST_F(OffscreenTest, TheShowcaseRendersACompleteFrameWithItsTitleText) {
    RegisterScenes(app_->scenes());
    app_->scenes().Load("Showcase");
    app_->scenes().EndOfFrame();
    for (int i = 0; i < 3; ++i) app_->Frame(app_->options().virtualFrameStep);
    Pixels px = Shot("showcase.png");
    ASSERT_TRUE(px.surface);
    ASSERT_EQ(px.w(), 1920);
    ASSERT_EQ(px.h(), 1080);

    std::set<Uint32> colours;
    for (int y = 0; y < px.h(); y += 7)
        for (int x = 0; x < px.w(); x += 7) {
            SDL_Color c = px.At(x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 200u) << "a frame of a few flat colours means pictures or text are missing";

    // The title box sits on the panel: plenty of its pixels are bright glyphs, and the panel
    // colour shows between them.
    SDL_Color panel = px.At(160, 950);
    int glyph = 0, background = 0;
    for (int y = 106; y < 196; ++y)
        for (int x = 190; x < 1730; ++x) {
            SDL_Color c = px.At(x, y);
            if (c.r > 200 && c.g > 200 && c.b > 200) ++glyph;
            if (Difference(c, panel) < 12) ++background;
        }
    EXPECT_GT(glyph, 8000);
    EXPECT_GT(background, 40000);
}

TEST_F(OffscreenTest, ShapesClipsTextAndMissingPicturesLandWhereTheyShould) {
    Renderer& r = app_->renderer();
    const Color bg{10, 20, 30, 255};
    r.BeginFrame(bg);
    // Nested clips cut to their intersection.
    r.PushClip({100, 100, 400, 400});
    r.PushClip({300, 300, 400, 400});
    r.FillRect({0, 0, 1920, 1080}, {255, 0, 0, 255});
    r.PopClip();
    r.FillRect({100, 600, 50, 50}, {0, 255, 0, 255});  // outside the outer clip: cut
    r.PopClip();
    // A rounded panel leaves its corners to the background.
    r.FillRect({800, 100, 300, 200}, {0, 0, 255, 255}, 40);
    // A missing picture is a visible placeholder.
    r.DrawSprite("nothing/here", SpriteDraw{{1300, 100, 100, 100}});
    // Text is as wide as it measures.
    const float width = r.TextWidth("Рыбалка Quillmere", 48, false);
    r.DrawTextRun("Рыбалка Quillmere", TextDraw{{100, 800}, 48, Color::White(), false});
    r.EndFrame();
    Pixels px = Shot("shapes.png");
    ASSERT_TRUE(px.surface);

    auto is = [&](int x, int y, SDL_Color want) { return Difference(px.At(x, y), want) < 30; };
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, back{10, 20, 30, 255};
    EXPECT_TRUE(is(400, 400, red));
    EXPECT_TRUE(is(250, 250, back));  // inside the outer clip only
    EXPECT_TRUE(is(600, 600, back));  // inside the inner clip only
    EXPECT_TRUE(is(125, 625, back));
    EXPECT_TRUE(is(950, 200, blue));
    EXPECT_TRUE(is(801, 101, back));  // the rounded corner
    EXPECT_TRUE(is(840, 101, blue));  // the straight top edge after it
    EXPECT_TRUE(is(1350, 150, SDL_Color{255, 0, 255, 255}));

    int rightmost = 0;
    for (int y = 800; y < 870; ++y)
        for (int x = 100; x < 1000; ++x)
            if (px.At(x, y).r > 128) rightmost = std::max(rightmost, x);
    EXPECT_GT(width, 300);
    EXPECT_NEAR(rightmost, 100 + width, 6);
}

}  // namespace
