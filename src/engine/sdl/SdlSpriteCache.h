#pragma once
// Pictures by asset name: assets/<name>.svg rasterised at the pixel size it is drawn at (rounded
// up to a size bucket so small size changes reuse a texture), or assets/<name>.png loaded once.
// Textures are kept most-recently-used first and the oldest go when the budget is spent.
#include <SDL.h>

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/sdl/SdlHandles.h"

namespace quillmere::sdl {

class SdlSpriteCache {
public:
    SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, size_t budgetBytes = 384u << 20);

    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: drawn without blending
    };
    // A texture of the picture for about this pixel size; texture null when the picture is
    // missing or broken (logged once per name).
    Entry Get(const std::string& asset, int pixelW, int pixelH);
    bool Has(const std::string& asset);
    // The picture's own size: the SVG's view box (or width/height), a PNG's pixels.
    Vec2 NativeSize(const std::string& asset);

    // The size bucket a requested pixel size falls into (never smaller than asked, up to 4096).
    static int Bucket(int pixels);
    // Width and height read from an SVG document's root element (0,0 when it has none).
    static Vec2 ParseSvgSize(const std::string& svg);

    size_t TextureCount() const { return lru_.size(); }
    size_t BytesUsed() const { return bytes_; }

private:
    enum class Kind { Missing, Svg, Png };
    struct Source {
        Kind kind = Kind::Missing;
        std::filesystem::path file;
        std::string svg;  // document text, read once
        Vec2 native{0, 0};
    };
    // A texture is found by its picture's record and size bucket: no text is built per draw.
    struct Key {
        const Source* source = nullptr;
        int w = 0, h = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.source) ^ (static_cast<size_t>(k.w) * 73856093u) ^ (static_cast<size_t>(k.h) * 19349663u);
        }
    };
    struct Cached {
        Key key;
        TexturePtr texture;
        int w = 0, h = 0;
        bool opaque = false;
    };
    Source& Lookup(const std::string& asset);
    static bool IsOpaque(SDL_Surface* surface);
    void Evict();

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    size_t budget_;
    size_t bytes_ = 0;
    std::map<std::string, Source> sources_;
    std::set<std::string> reported_;
    std::list<Cached> lru_;
    std::unordered_map<Key, std::list<Cached>::iterator, KeyHash> index_;
};

}  // namespace quillmere::sdl
