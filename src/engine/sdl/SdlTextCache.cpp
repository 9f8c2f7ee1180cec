/*
 * Turns runs of text into white textures held in a most-recently-used list. Get looks in index_
 * first and only on a miss goes through Font, SDL_ttf and the renderer; the new texture then
 * enters lru_ at the front while the oldest fall off the back. index_ holds iterators into lru_,
 * so the two must gain and lose entries together.
 */
#include "engine/sdl/SdlTextCache.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillmere::sdl {

namespace fs = std::filesystem;

fs::path SdlTextCache::FindFont(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
#ifdef QUILLMERE_RUNTIME_DIR
    fs::path runtime = fs::path(QUILLMERE_RUNTIME_DIR) / "fonts" / file;
    if (fs::exists(runtime, ec)) return runtime;
#endif
    fs::path system = fs::path("/usr/share/fonts/truetype/dejavu") / file;
    if (fs::exists(system, ec)) return system;
    return {};
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, size_t maxTextures)
    : renderer_(renderer), maxTextures_(std::max<size_t>(16, maxTextures)) {
    // SDL_ttf counts its starts: every cache starts it once and ends it once, so two renderers
    // (a test's second one) never close the library under each other's fonts.
    if (TTF_Init() != 0) {
        Log::Line(std::string("Text is not drawn: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    regular_ = FindFont(false);
    bold_ = FindFont(true);
    if (regular_.empty()) Log::Line("Text is not drawn: DejaVuSans.ttf was not found");
    // Bold is optional: without its file the regular face stands in, so ok_ hangs on the regular
    // one alone.
    if (bold_.empty()) bold_ = regular_;
    ok_ = !regular_.empty();
}

// Fonts must be closed before TTF_Quit, so the containers are emptied here and not left to the
// members' own destruction, which comes after this body.
SdlTextCache::~SdlTextCache() {
    index_.clear();
    lru_.clear();
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

// The pointer belongs to fonts_ and lasts only until a later call for a new size empties the map,
// so fetch it anew for each use. A failed open clears ok_, which makes later calls return null and
// keeps the log to one line.
TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    if (!ok_) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    // Animated sizes could open a font per frame; a handful of sizes is what screens use.
    if (fonts_.size() > 48) fonts_.clear();
    const fs::path& file = bold ? bold_ : regular_;
    FontPtr font(TTF_OpenFont(file.c_str(), pixelSize));
    if (!font) {
        Log::Line("Font " + file.string() + " did not open: " + TTF_GetError());
        ok_ = false;
        return nullptr;
    }
    TTF_Font* raw = font.get();
    fonts_.emplace(key, std::move(font));
    return raw;
}

int SdlTextCache::Width(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return 0;
    std::string s(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

int SdlTextCache::LineSkip(int pixelSize) {
    TTF_Font* font = Font(pixelSize, false);
    return font ? TTF_FontLineSkip(font) : static_cast<int>(pixelSize * 1.2f);
}

SdlTextCache::Entry SdlTextCache::Get(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return {};
    std::string key = std::to_string(pixelSize) + (bold ? "b:" : "r:");
    key.append(utf8);
    if (auto it = index_.find(key); it != index_.end()) {
        // splice moves the list node without copying it, so the iterator in index_ stays valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return {it->second->texture.get(), it->second->w, it->second->h};
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    std::string s(utf8);
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return {};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry e{texture.get(), surface->w, surface->h};
    lru_.push_front({key, std::move(texture), e.w, e.h});
    index_[key] = lru_.begin();
    // With at least 16 allowed, the texture just added at the front is never the one dropped here.
    while (lru_.size() > maxTextures_) {
        index_.erase(lru_.back().key);
        lru_.pop_back();
    }
    return e;
}

}  // namespace quillmere::sdl
