// How the game's own pictures and button styles come out of the rasteriser: the pixels, read
// back, must show what the style or picture names.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/platform/TextFile.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(QUILLMERE_SOURCE_DIR) / "assets";

struct Pixels {
    sdl::SurfacePtr surface;
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};  // RGBA32 byte order
    }
};

Pixels Converted(SDL_Surface* s) {
    Pixels px;
    if (s) px.surface.reset(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(s);
    return px;
}

// The picture as the game's sprite cache rasterises it, at its own size.
Pixels Rasterised(const std::string& asset, int w, int h) {
    auto text = TextFile::Read(kAssets / (asset + ".svg"));
    if (!text) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return Converted(s);
}

TEST(LookTest, EachButtonStyleShowsItsOwnColour) {
    sdl::SdlBackendOptions options;
    options.headless = true;
    options.assetsDir = kAssets;
    sdl::SdlBackend backend(options);
    ASSERT_TRUE(backend.ok());
    App app(backend);
    app.scenes().Register("Look", [](Scene& scene) {
        scene.ui().size = {1920, 1080};
        ui::MakeButton(scene.ui(), "Green", {100, 100}, {360, 96}, "", ui::ButtonStyle::Green);
        ui::MakeButton(scene.ui(), "Red", {600, 100}, {360, 96}, "", ui::ButtonStyle::Red);
        ui::MakeButton(scene.ui(), "Blue", {1100, 100}, {360, 96}, "", ui::ButtonStyle::Blue);
    });
    app.scenes().Load("Look");
    app.scenes().EndOfFrame();
    app.Frame(app.options().virtualFrameStep);
    const fs::path file = fs::temp_directory_path() / ("quillmere-look-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(app.renderer().SaveScreenshot(file));
    Pixels px = Converted(IMG_Load(file.c_str()));
    std::error_code ec;
    fs::remove(file, ec);
    ASSERT_TRUE(px.surface);
    // Below the shine, in the middle of each face.
    const SDL_Color green = px.At(280, 170), red = px.At(780, 170), blue = px.At(1280, 170);
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_GT(green.g, green.b + 40);
    EXPECT_GT(red.r, red.g + 80) << "red reads " << int(red.r) << "," << int(red.g) << "," << int(red.b);
    EXPECT_GT(red.r, red.b + 80);
    EXPECT_GT(blue.b, blue.g + 40) << "blue reads " << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    EXPECT_GT(blue.b, blue.r + 80);
}

TEST(LookTest, TheEnglishFlagShowsNothingPastItsEdges) {
    Pixels px = Rasterised("ui/flag_en", 256, 256);
    ASSERT_TRUE(px.surface);
    // The flag is the box 24..232 x 52..208 with a 6 px frame: 3 px of frame lie outside it.
    int outside = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const bool inFlag = x >= 20 && x < 236 && y >= 48 && y < 212;
            if (!inFlag && px.At(x, y).a > 0) ++outside;
        }
    EXPECT_EQ(outside, 0) << "painted pixels past the flag's edges";
    // The crosses are still there: white and red in the middle.
    const SDL_Color centre = px.At(128, 130);
    EXPECT_GT(centre.r, 180);
    EXPECT_LT(centre.g, 90);
}

}  // namespace
}  // namespace quillmere
