#include "engine/sdl/SdlSpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace quillmere::sdl {

namespace fs = std::filesystem;

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, fs::path assetsDir, size_t budgetBytes)
    : renderer_(renderer), assets_(std::move(assetsDir)), budget_(budgetBytes) {
    SDL_RendererInfo info{};
    softwareTextures_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                        SDL_strcasecmp(info.name, "software") == 0;
}

SdlSpriteCache::PixelView::~PixelView() {
    if (locked) SDL_UnlockTexture(locked);
}

SdlSpriteCache::PixelView SdlSpriteCache::Read(const Cached& c) const {
    PixelView v;
    if (c.pixels) {
        v.surface = c.pixels.get();
        return v;
    }
    if (!c.readable) return v;
    // The software renderer's streaming texture is the picture's own pixels: locked, they are read
    // where they are, and the picture is held once.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(c.texture.get(), nullptr, &pixels, &pitch) != 0) return v;
    v.locked = c.texture.get();
    v.view.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, c.w, c.h, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    v.surface = v.view.get();
    return v;
}

namespace {
// An ARGB8888 pixel with the tint's colour and alpha multiplied in, as SDL's factors do.
std::uint32_t TintPixel(std::uint32_t p, Color t) {
    auto times = [p](int shift, std::uint8_t m) { return ((((p >> shift) & 255u) * (m + 1u)) >> 8) << shift; };
    return times(24, t.a) | times(16, t.r) | times(8, t.g) | times(0, t.b);
}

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

void SdlSpriteCache::NextFrame() {
    ++frame_;
    spent_ = 0;
    if (worker_ != nullptr) TakeFinished();
    // In a window a large picture not drawn for a while (a size the lake had before, the night
    // layer by day, the loading cover) is let go; it is made again when it shows again.
    if (worker_ != nullptr && frame_ % 60 == 0) {
        for (auto it = lru_.begin(); it != lru_.end();) {
            if (it->readable && it->used + kUnusedFrames < frame_ && lru_.size() > 1) {
                bytes_ -= static_cast<size_t>(it->w) * it->h * (it->pixels ? 8 : 4);
                index_.erase(it->key);
                it = lru_.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(composites_, [this](const CompositeTexture& c) { return c.used + kUnusedFrames < frame_; });
    }
    // Sizes not asked for lately are forgotten now and then.
    if (frame_ % 600 == 0) std::erase_if(asked_, [this](const auto& kv) { return kv.second + 2 < frame_; });
}

bool SdlSpriteCache::Settled(const Key& key) {
    auto& asked = asked_[key];
    const bool settled = asked + 1 >= frame_;
    asked = frame_;
    return settled;
}

SdlSpriteCache::Entry SdlSpriteCache::Touch(std::list<Cached>::iterator it) {
    it->used = frame_;
    lru_.splice(lru_.begin(), lru_, it);
    return {it->texture.get(), it->w, it->h, it->opaque, &*it};
}

SdlSpriteCache::Entry SdlSpriteCache::Get(const std::string& asset, int pixelW, int pixelH) {
    Source& s = Lookup(asset);
    if (s.kind == Kind::Missing) {
        if (reported_.insert(asset).second) Log::Line("Picture not found: " + asset);
        return {};
    }
    Key key{&s, 0, 0};
    if (s.kind == Kind::Svg) key = {&s, std::clamp(pixelW, 1, 4096), std::clamp(pixelH, 1, 4096)};
    if (auto it = index_.find(key); it != index_.end()) return Touch(it->second);
    if (s.kind != Kind::Svg) return Make(s, asset, key);
    if (failed_.count(key)) return {};  // the worker could not make it (logged once)
    auto standIn = index_.find(Key{&s, s.lastW, s.lastH});
    const bool hasStandIn = standIn != index_.end();
    const bool settled = Settled(key);
    if (!settled && hasStandIn && standIn->second->w * 3 >= key.w * 2 && standIn->second->h * 3 >= key.h * 2) {
        settleRequested_ = true;
        return Touch(standIn->second);
    }
    // In a window no frame stops for long: a large picture with a stand-in is made on the worker
    // while the stand-in shows, and once a frame has spent its share making pictures, the rest
    // wait for the next frames (the stand-in, or for a first sight nothing, shows meanwhile).
    // The first picture of a frame is always made at once, so a cover shows on its first frame.
    if (worker_ != nullptr) {
        const bool large = key.w * key.h >= kLargeArea;
        if (key.w * key.h >= kHugeArea && !hasStandIn) {
            // A picture as big as the screen, seen for the first time (the menu's map behind
            // the start-up cover): it shows from the frame it is ready.
            Queue(key);
            settleRequested_ = true;
            Entry waiting;
            waiting.pending = true;
            return waiting;
        }
        if (large && hasStandIn) {
            Queue(key);
            settleRequested_ = true;
            return Touch(standIn->second);
        }
        if (spent_ > kFrameShare) {
            settleRequested_ = true;
            if (hasStandIn) return Touch(standIn->second);
            Entry waiting;
            waiting.pending = true;
            return waiting;
        }
    }
    const Uint64 t0 = SDL_GetPerformanceCounter();
    Entry e = Make(s, asset, key);
    spent_ +=
        static_cast<double>(SDL_GetPerformanceCounter() - t0) / static_cast<double>(SDL_GetPerformanceFrequency());
    return e;
}

SurfacePtr SdlSpriteCache::Raster(const Source& s, int w, int h) {
    SurfacePtr surface;
    if (s.kind == Kind::Svg) {
        // An empty file gives no stream at all (and SDL may not close a null one).
        SDL_RWops* rw = SDL_RWFromConstMem(s.svg.data(), static_cast<int>(s.svg.size()));
        if (!rw) return nullptr;
        surface.reset(IMG_LoadSizedSVG_RW(rw, w, h));
        SDL_RWclose(rw);
    } else {
        surface.reset(IMG_Load(s.file.c_str()));
    }
    // Kept in the layout the canvas has (ARGB8888), so drawing copies or blends pixels without
    // reordering their bytes: the software renderer's fast paths.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The rasteriser keeps the picture's own proportions; a box of others gets it stretched once
    // here, as drawing it would have stretched it every frame.
    if (surface && s.kind == Kind::Svg && (surface->w != w || surface->h != h)) {
        SurfacePtr exact(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (exact && SDL_SoftStretchLinear(surface.get(), nullptr, exact.get(), nullptr) == 0)
            surface = std::move(exact);
    }
    return surface;
}

SdlSpriteCache::Entry SdlSpriteCache::Make(Source& s, const std::string& asset, const Key& key) {
    return Keep(s, asset, key, Raster(s, key.w, key.h));
}

SdlSpriteCache::Entry SdlSpriteCache::Keep(Source& s, const std::string& asset, const Key& key, SurfacePtr surface) {
    if (!surface) {
        if (reported_.insert(asset).second)
            Log::Line("Picture " + s.file.string() + " did not load: " + IMG_GetError());
        return {};
    }
    Entry e = Store(key, std::move(surface), true);
    if (!e.texture) {
        if (reported_.insert(asset).second)
            Log::Line("Picture " + s.file.string() + " did not load: " + SDL_GetError());
        return {};
    }
    s.lastW = key.w;
    s.lastH = key.h;
    // In a window the sizes it had before (a zoom, a window resized), and their tints, are not
    // drawn again (a size drawn in this very frame too is kept: a picture shown at two sizes at
    // once). Headless runs keep them, so their frames stay exactly as they were.
    for (auto it = lru_.begin(); worker_ != nullptr && it != lru_.end();) {
        const bool before = it->key.source == &s && (it->key.w != key.w || it->key.h != key.h);
        if (before && it->used < frame_) {
            bytes_ -= static_cast<size_t>(it->w) * it->h * (it->pixels ? 8 : 4);
            index_.erase(it->key);
            it = lru_.erase(it);
        } else {
            ++it;
        }
    }
    return e;
}

void SdlSpriteCache::StartWorker() {
    if (worker_) return;
    // An SDL thread, so SDL frees what it keeps for the thread (an error text) when it ends.
    worker_ = SDL_CreateThread([](void* self) { return static_cast<SdlSpriteCache*>(self)->Work(); }, "pictures", this);
    if (!worker_) Log::Line(std::string("Pictures are made on the frame thread: ") + SDL_GetError());
}

int SdlSpriteCache::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return 0;
        const Key key = jobs_.front();
        jobs_.pop_front();
        lock.unlock();
        SurfacePtr surface = Raster(*key.source, key.w, key.h);
        lock.lock();
        done_.emplace_back(key, std::move(surface));
    }
}

void SdlSpriteCache::Queue(const Key& key) {
    std::lock_guard lock(mutex_);
    if (!queued_.insert(key).second) return;  // already on its way
    jobs_.push_back(key);
    wake_.notify_one();
}

void SdlSpriteCache::TakeFinished() {
    std::vector<std::pair<Key, SurfacePtr>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
        for (const auto& d : done) queued_.erase(d.first);
    }
    for (auto& [key, surface] : done) {
        if (index_.count(key)) continue;
        if (!surface) failed_.insert(key);  // not asked of the worker again
        // The source is copied out: a lambda may not name a structured binding before clang 16.
        const auto* source = key.source;
        auto named =
            std::find_if(sources_.begin(), sources_.end(), [&](const auto& kv) { return &kv.second == source; });
        if (named != sources_.end()) Keep(named->second, named->first, key, std::move(surface));
    }
}

SdlSpriteCache::~SdlSpriteCache() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_) SDL_WaitThread(worker_, nullptr);
}

SdlSpriteCache::Entry SdlSpriteCache::Tinted(const Entry& plain, Color tint) {
    if (!plain.from || !plain.from->readable) return {};
    Key key = plain.from->key;
    key.tint = Pack(tint);
    if (auto it = index_.find(key); it != index_.end()) return Touch(it->second);
    if (!Settled(key)) return {};  // a tint that changes every frame (a fade) is drawn with factors
    const PixelView pixels = Read(*plain.from);
    const SDL_Surface* src = pixels.surface;
    if (!src) return {};
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, src->w, src->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return {};
    for (int y = 0; y < src->h; ++y) {
        const std::uint32_t* in = PixelRow(src, y);
        std::uint32_t* o = PixelRow(out.get(), y);
        for (int x = 0; x < src->w; ++x) o[x] = TintPixel(in[x], tint);
    }
    Entry made = Store(key, std::move(out), true);
    if (!holdNewLooks_) return made;
    settleRequested_ = true;
    return {};
}

SdlSpriteCache::Entry SdlSpriteCache::Composite(const Entry& below, const Entry& over, Color tint) {
    if (!below.from || !over.from || !below.from->readable || !over.from->readable || below.w != over.w ||
        below.h != over.h)
        return {};
    const CompositeKey key{below.from->key, over.from->key, Pack(tint)};
    for (auto it = composites_.begin(); it != composites_.end(); ++it)
        if (it->key == key) {
            it->used = frame_;
            composites_.splice(composites_.begin(), composites_, it);
            return {it->texture.get(), it->w, it->h, true, nullptr};
        }
    const bool settled = lastComposite_ == key && lastCompositeFrame_ + 1 >= frame_;
    lastComposite_ = key;
    lastCompositeFrame_ = frame_;
    if (!settled) return {};
    const PixelView belowPixels = Read(*below.from), overPixels = Read(*over.from);
    const SDL_Surface* b = belowPixels.surface;
    const SDL_Surface* o = overPixels.surface;
    if (!b || !o) return {};
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, b->w, b->h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return {};
    // The blend the renderer would make: the upper picture with the tint in it, laid over the
    // opaque one.
    for (int y = 0; y < b->h; ++y) {
        const std::uint32_t *under = PixelRow(b, y), *upper = PixelRow(o, y);
        std::uint32_t* to = PixelRow(out.get(), y);
        for (int x = 0; x < b->w; ++x) {
            const std::uint32_t top = TintPixel(upper[x], tint);
            const int a = static_cast<int>(top >> 24);
            auto mix = [&](int shift) {
                const int u = static_cast<int>((under[x] >> shift) & 255), t = static_cast<int>((top >> shift) & 255);
                return static_cast<std::uint32_t>(u + (t - u) * a / 255) << shift;
            };
            to[x] = 0xff000000u | mix(16) | mix(8) | mix(0);
        }
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, out.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    composites_.push_front({key, std::move(texture), b->w, b->h, frame_});
    if (composites_.size() > 2) composites_.pop_back();
    if (holdNewLooks_) {
        settleRequested_ = true;
        return {};
    }
    return {composites_.front().texture.get(), b->w, b->h, true, nullptr};
}

SdlSpriteCache::Entry SdlSpriteCache::Store(const Key& key, SurfacePtr surface, bool keepPixels) {
    const bool opaque = MakeWholeIfOpaque(surface.get());  // before the texture: it may change the rim
    const int w = surface->w, h = surface->h;
    // Only a large picture's pixels are worth reading again for tints; the software renderer's
    // streaming texture holds them itself, any other renderer's texture needs a copy kept.
    const bool large = keepPixels && w * h >= 256 * 256;
    TexturePtr texture;
    if (large && softwareTextures_) {
        texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
        if (texture && SDL_UpdateTexture(texture.get(), nullptr, surface->pixels, surface->pitch) != 0) texture.reset();
    } else {
        texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    }
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    size_t bytes = static_cast<size_t>(w) * h * 4;
    std::vector<SDL_Rect> parts;
    if (large && !opaque) parts = FindParts(surface.get());
    if (!large || softwareTextures_) surface.reset();
    if (surface) bytes *= 2;
    bytes_ += bytes;
    lru_.push_front({key, std::move(texture), w, h, opaque, std::move(surface), std::move(parts), large, frame_});
    index_[key] = lru_.begin();
    Evict();
    return {lru_.front().texture.get(), w, h, opaque, &lru_.front()};
}

std::vector<SDL_Rect> SdlSpriteCache::FindParts(const SDL_Surface* surface) {
    // Bands of kBand rows; in each, runs of columns holding any pixel that is not clear, joined
    // across gaps of up to kGap columns (a draw call costs about as much as that many pixels).
    constexpr int kBand = 8, kGap = 16;
    std::vector<SDL_Rect> parts;
    std::vector<std::uint8_t> used(static_cast<size_t>(surface->w));
    long area = 0;
    for (int y0 = 0; y0 < surface->h; y0 += kBand) {
        const int rows = std::min(kBand, surface->h - y0);
        std::fill(used.begin(), used.end(), 0);
        int top = rows, bottom = -1;
        for (int y = 0; y < rows; ++y) {
            const std::uint32_t* row = PixelRow(surface, y0 + y);
            bool any = false;
            for (int x = 0; x < surface->w; ++x)
                if (row[x] >> 24) used[static_cast<size_t>(x)] = 1, any = true;
            if (any) top = std::min(top, y), bottom = y;
        }
        if (bottom < 0) continue;
        for (int x = 0; x < surface->w;) {
            if (!used[static_cast<size_t>(x)]) {
                ++x;
                continue;
            }
            int end = x + 1, last = x;
            for (; end < surface->w && end - last <= kGap; ++end)
                if (used[static_cast<size_t>(end)]) last = end;
            parts.push_back({x, y0 + top, last + 1 - x, bottom + 1 - top});
            area += static_cast<long>(last + 1 - x) * (bottom + 1 - top);
            x = last + 1;
        }
    }
    // Worth it only for a picture that is mostly clear.
    if (area * 10 > static_cast<long>(surface->w) * surface->h * 6) parts.clear();
    return parts;
}

bool SdlSpriteCache::MakeWholeIfOpaque(SDL_Surface* surface) {
    // Pictures are ARGB8888 by now (see Make). A picture rasterised at a size its drawing does
    // not fit to the pixel has a partly covered outermost row or column: it counts as opaque when
    // everything inside is, and that rim (touched everywhere) is made whole.
    if (!surface->format->Amask) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const std::uint32_t amask = surface->format->Amask;
    auto row = [surface](int y) { return PixelRow(surface, y); };
    auto rim = [surface](int x, int y) { return x == 0 || y == 0 || x == surface->w - 1 || y == surface->h - 1; };
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const std::uint32_t* r = row(y);
        for (int x = 0; x < surface->w; ++x) {
            if ((r[x] & amask) == amask) continue;
            if (!rim(x, y) || (r[x] >> 24) == 0) {
                opaque = false;
                break;
            }
        }
    }
    if (opaque) {
        for (int y = 0; y < surface->h; ++y) {
            std::uint32_t* r = row(y);
            const int step = (y == 0 || y == surface->h - 1) ? 1 : std::max(1, surface->w - 1);
            for (int x = 0; x < surface->w; x += step) r[x] |= amask;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

void SdlSpriteCache::Evict() {
    // The texture just made stays even when it alone is over the budget.
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto& last = lru_.back();
        bytes_ -= static_cast<size_t>(last.w) * last.h * (last.pixels ? 8 : 4);
        index_.erase(last.key);
        lru_.pop_back();
    }
}

}  // namespace quillmere::sdl
