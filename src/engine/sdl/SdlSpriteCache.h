#pragma once
// Pictures by asset name: assets/<name>.svg rasterised at the pixel size it is drawn at, or
// assets/<name>.png loaded once. A picture that keeps its size (drawn at it in two frames running,
// or never drawn before) gets a texture of exactly that size, which the software renderer copies
// pixel for pixel; while its size keeps changing (a scale animation) the texture it already has
// is drawn scaled, and a new one is made only when that would stretch it more than half again.
// A large picture drawn with the same tint frame after frame (a layer at night, a see-through
// cloud band) also gets a texture with the tint multiplied in, so it is drawn without per-pixel
// colour or alpha factors, which the software renderer pays three times over for.
// Textures are kept most-recently-used first and the oldest go when the budget is spent.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/SdlHandles.h"

namespace quillmere::sdl {

class SdlSpriteCache {
public:
    SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, size_t budgetBytes = 160u << 20);
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;
    // From now on large pictures are made on a worker thread and a frame makes only its share
    // (a window; headless runs stay frame-exact and make every picture when it is first drawn).
    void StartWorker();

    struct Cached;
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool opaque = false;  // every pixel fully opaque: drawn without blending
        const Cached* from = nullptr;
        bool pending = false;  // no texture yet: it is being made, nothing is drawn meanwhile
    };
    // A texture of the picture for this pixel size (exactly it, or a stand-in while the size is
    // changing: compare w and h); texture null when the picture is missing or broken (logged
    // once per name).
    Entry Get(const std::string& asset, int pixelW, int pixelH);
    // The same picture with `tint` multiplied into its pixels, once it has been asked for with
    // that tint in two frames running; texture null otherwise, or for a small picture.
    Entry Tinted(const Entry& plain, Color tint);
    // An opaque picture with a see-through one of the same size laid over it (tinted), as one
    // texture, once the pair has been asked for in two frames running; texture null otherwise.
    Entry Composite(const Entry& below, const Entry& over, Color tint);
    bool Has(const std::string& asset);
    // The picture's own size: the SVG's view box (or width/height), a PNG's pixels.
    Vec2 NativeSize(const std::string& asset);
    // Starts the next frame: sizes and tints asked for in the frame before count as settled.
    void NextFrame();
    // From now on a tinted or folded texture made anew is first drawn in the frame after (which
    // is asked to be drawn whole), so a frame drawn by region never changes its look.
    void HoldNewLooks() { holdNewLooks_ = true; }
    // True (once) when a stand-in was drawn: the settled picture comes with the next frame.
    bool TakeSettleRequest() { return std::exchange(settleRequested_, false); }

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
        int lastW = 0, lastH = 0;  // the size of the texture made last, the stand-in
    };
    // A texture is found by its picture's record, size and tint: no text is built per draw.
    struct Key {
        const Source* source = nullptr;
        int w = 0, h = 0;
        std::uint32_t tint = 0xffffffffu;  // r, g, b, a packed; all 255 for the picture itself
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.source) ^ (static_cast<size_t>(k.w) * 73856093u) ^
                   (static_cast<size_t>(k.h) * 19349663u) ^ (static_cast<size_t>(k.tint) * 83492791u);
        }
    };

public:
    struct Cached {
        Key key;
        TexturePtr texture;
        int w = 0, h = 0;
        bool opaque = false;
        SurfacePtr pixels;  // a large picture's pixels, kept to make its tinted textures from
        // A large see-through picture that is mostly clear (a layer of ripples, a band of
        // clouds): the parts of it that are not, in bands of a few rows; empty when it is drawn
        // whole. Clear pixels change nothing under them, so drawing only these is the same.
        std::vector<SDL_Rect> parts;
        bool readable = false;   // a large picture whose pixels can be read again (Read)
        std::uint64_t used = 0;  // the frame it was last drawn in
    };
    // The parts of a large picture that are not clear (see Cached::parts).
    static std::vector<SDL_Rect> FindParts(const SDL_Surface* surface);

private:
    struct CompositeKey {
        Key below, over;
        std::uint32_t tint = 0;
        bool operator==(const CompositeKey&) const = default;
    };
    struct CompositeTexture {
        CompositeKey key;
        TexturePtr texture;
        int w = 0, h = 0;
        std::uint64_t used = 0;
    };
    // A large picture's pixels to read: its kept copy, or its texture's own, locked while the
    // view lives.
    struct PixelView {
        SDL_Texture* locked = nullptr;
        SurfacePtr view;
        const SDL_Surface* surface = nullptr;
        PixelView() = default;
        PixelView(PixelView&& o) noexcept
            : locked(std::exchange(o.locked, nullptr)), view(std::move(o.view)), surface(o.surface) {}
        PixelView(const PixelView&) = delete;
        PixelView& operator=(const PixelView&) = delete;
        ~PixelView();
    };
    PixelView Read(const Cached& c) const;
    // Frames a large picture may go undrawn before it is let go (about three seconds).
    static constexpr std::uint64_t kUnusedFrames = 150;
    bool softwareTextures_ = false;
    static std::uint32_t Pack(Color c) {
        return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
    }
    Source& Lookup(const std::string& asset);
    Entry Make(Source& s, const std::string& asset, const Key& key);
    Entry Keep(Source& s, const std::string& asset, const Key& key, SurfacePtr surface);
    // The picture's pixels at that size (any thread: it reads only the source's text and file).
    static SurfacePtr Raster(const Source& s, int w, int h);
    void Queue(const Key& key);
    int Work();  // the worker thread's loop
    void TakeFinished();
    Entry Store(const Key& key, SurfacePtr surface, bool keepPixels);
    Entry Touch(std::list<Cached>::iterator it);
    // True when `key` was asked for in this frame or the one before; marks it asked now.
    bool Settled(const Key& key);
    // True when every pixel is opaque, once a partly covered outermost row or column is made whole.
    static bool MakeWholeIfOpaque(SDL_Surface* surface);
    void Evict();

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    size_t budget_;
    size_t bytes_ = 0;
    std::map<std::string, Source> sources_;
    std::set<std::string> reported_;
    std::list<Cached> lru_;
    std::unordered_map<Key, std::list<Cached>::iterator, KeyHash> index_;
    std::unordered_map<Key, std::uint64_t, KeyHash> asked_;  // size or tint -> the frame it was last asked for
    std::list<CompositeTexture> composites_;                 // the latest few, newest first
    CompositeKey lastComposite_{};
    std::uint64_t lastCompositeFrame_ = 0;
    std::uint64_t frame_ = 1;
    bool settleRequested_ = false;
    bool holdNewLooks_ = false;
    // A picture of at least this many pixels with a stand-in is made on the worker; a frame
    // spends about kFrameShare seconds at most making pictures itself.
    static constexpr int kLargeArea = 400 * 400;
    static constexpr int kHugeArea = 1000 * 1000;  // made on the worker even the first time
    static constexpr double kFrameShare = 0.008;
    double spent_ = 0;
    SDL_Thread* worker_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Key> jobs_;
    std::unordered_set<Key, KeyHash> queued_;
    std::unordered_set<Key, KeyHash> failed_;  // sizes the worker could not make
    std::vector<std::pair<Key, SurfacePtr>> done_;
    bool stop_ = false;
};

}  // namespace quillmere::sdl
