#include "engine/sdl/SdlSpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace quillmere::sdl {

namespace fs = std::filesystem;

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, fs::path assetsDir, size_t budgetBytes)
    : renderer_(renderer), assets_(std::move(assetsDir)), budget_(budgetBytes) {}

int SdlSpriteCache::Bucket(int pixels) {
    // Steps of about a sixth: a picture is never drawn more than ~17% smaller than rasterised.
    int b = 16;
    pixels = std::clamp(pixels, 1, 4096);
    while (b < pixels) b = std::min(4096, std::max(b + 8, b * 7 / 6 + 1) / 8 * 8);
    return b;
}

namespace {
float AttrNumber(const std::string& tag, const char* name) {
    std::regex re(std::string("[\\s]") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)");
    std::smatch m;
    if (std::regex_search(tag, m, re)) return std::strtof(m[1].str().c_str(), nullptr);
    return 0;
}
}  // namespace

Vec2 SdlSpriteCache::ParseSvgSize(const std::string& svg) {
    size_t start = svg.find("<svg");
    if (start == std::string::npos) return {0, 0};
    size_t end = svg.find('>', start);
    std::string tag = svg.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::regex viewBox("viewBox\\s*=\\s*[\"']\\s*([-0-9.eE]+)[\\s,]+([-0-9.eE]+)[\\s,]+([0-9.eE]+)[\\s,]+([0-9.eE]+)");
    std::smatch m;
    if (std::regex_search(tag, m, viewBox)) {
        float w = std::strtof(m[3].str().c_str(), nullptr), h = std::strtof(m[4].str().c_str(), nullptr);
        if (w > 0 && h > 0) return {w, h};
    }
    float w = AttrNumber(tag, "width"), h = AttrNumber(tag, "height");
    if (w > 0 && h > 0) return {w, h};
    return {0, 0};
}

SdlSpriteCache::Source& SdlSpriteCache::Lookup(const std::string& asset) {
    if (auto it = sources_.find(asset); it != sources_.end()) return it->second;
    Source s;
    std::error_code ec;
    // Names never climb out of the assets folder.
    bool safe = !asset.empty() && asset.find("..") == std::string::npos && asset.front() != '/';
    fs::path svg = assets_ / (asset + ".svg");
    fs::path png = assets_ / (asset + ".png");
    if (safe && fs::is_regular_file(svg, ec)) {
        if (auto text = TextFile::Read(svg)) {
            s.kind = Kind::Svg;
            s.file = svg;
            s.svg = std::move(*text);
            s.native = ParseSvgSize(s.svg);
        }
    } else if (safe && fs::is_regular_file(png, ec)) {
        s.kind = Kind::Png;
        s.file = png;
    }
    return sources_.emplace(asset, std::move(s)).first->second;
}

bool SdlSpriteCache::Has(const std::string& asset) { return Lookup(asset).kind != Kind::Missing; }

Vec2 SdlSpriteCache::NativeSize(const std::string& asset) {
    Source& s = Lookup(asset);
    if (s.kind == Kind::Png && s.native.x == 0) {
        Entry e = Get(asset, 0, 0);
        s.native = {static_cast<float>(e.w), static_cast<float>(e.h)};
    }
    return s.native;
}

SdlSpriteCache::Entry SdlSpriteCache::Get(const std::string& asset, int pixelW, int pixelH) {
    Source& s = Lookup(asset);
    if (s.kind == Kind::Missing) {
        if (reported_.insert(asset).second) Log::Line("Picture not found: " + asset);
        return {};
    }
    int bw = 0, bh = 0;
    if (s.kind == Kind::Svg) {
        bw = Bucket(std::max(1, pixelW));
        bh = Bucket(std::max(1, pixelH));
    }
    const Key key{&s, bw, bh};
    if (auto it = index_.find(key); it != index_.end()) {
        lru_.splice(lru_.begin(), lru_, it->second);
        return {it->second->texture.get(), it->second->w, it->second->h, it->second->opaque};
    }
    SurfacePtr surface;
    if (s.kind == Kind::Svg) {
        SDL_RWops* rw = SDL_RWFromConstMem(s.svg.data(), static_cast<int>(s.svg.size()));
        surface.reset(IMG_LoadSizedSVG_RW(rw, bw, bh));
        SDL_RWclose(rw);
    } else {
        surface.reset(IMG_Load(s.file.c_str()));
    }
    TexturePtr texture;
    if (surface) texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        if (reported_.insert(asset).second) Log::Line("Picture " + s.file.string() + " did not load: " + IMG_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry e{texture.get(), surface->w, surface->h, IsOpaque(surface.get())};
    bytes_ += static_cast<size_t>(e.w) * e.h * 4;
    lru_.push_front({key, std::move(texture), e.w, e.h, e.opaque});
    index_[key] = lru_.begin();
    Evict();
    return e;
}

bool SdlSpriteCache::IsOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SurfacePtr rgba;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return false;
        surface = rgba.get();
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

void SdlSpriteCache::Evict() {
    // The texture just made stays even when it alone is over the budget.
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto& last = lru_.back();
        bytes_ -= static_cast<size_t>(last.w) * last.h * 4;
        index_.erase(last.key);
        lru_.pop_back();
    }
}

}  // namespace quillmere::sdl
