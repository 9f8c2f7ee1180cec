#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"

namespace quillmere::sdl {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

SDL_Color ToSdl(Color c) { return {c.r, c.g, c.b, c.a}; }

SDL_Vertex Vertex(Vec2 p, Color c, float u = 0, float v = 0) { return {{p.x, p.y}, ToSdl(c), {u, v}}; }

Vec2 Rotate(Vec2 p, Vec2 pivot, float degrees) {
    if (degrees == 0) return p;
    float a = degrees * kPi / 180.f, c = std::cos(a), s = std::sin(a);
    Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assetsDir, SDL_Surface* offscreen)
    : renderer_(renderer), offscreen_(offscreen), sprites_(renderer, std::move(assetsDir)), texts_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    keepsFrame_ = offscreen_ || (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                                 SDL_strcasecmp(info.name, "software") == 0);
}

namespace {
// A clip that cuts everything (SDL reads a 0x0 rectangle as "no clip").
constexpr SDL_Rect kCutAll{-10, -10, 1, 1};
}  // namespace

void SdlRenderer::LimitFrameTo(std::span<const Rect> regions) {
    regions_.clear();
    for (const Rect& r : regions) {
        const SDL_Rect c = ClipRect(r);
        if (c.w > 0 && c.h > 0) regions_.push_back(c);
    }
    regionMode_ = true;
    ApplyClip();
}

template <class Draw>
void SdlRenderer::InRegions(const SDL_FRect& b, Draw&& draw) {
    if (!regionMode_) {
        draw();
        return;
    }
    const float m = 1 + 2 / scale_;
    const SDL_Rect inner = clips_.empty() ? SDL_Rect{} : ClipRect(clips_.back());
    for (const SDL_Rect& r : regions_) {
        if (b.x - m >= r.x + r.w || b.y - m >= r.y + r.h || b.x + b.w + m <= r.x || b.y + b.h + m <= r.y) continue;
        SDL_Rect clip = r;
        if (!clips_.empty() && SDL_IntersectRect(&r, &inner, &clip) != SDL_TRUE) continue;
        SDL_RenderSetClipRect(renderer_, &clip);
        draw();
    }
    SDL_RenderSetClipRect(renderer_, &kCutAll);
}

SDL_FRect SdlRenderer::VertexBounds() const {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const SDL_Vertex& v : verts_) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SdlRenderer::BeginFrame(Color clear) {
    sprites_.NextFrame();
    scale_ = 1;
    outW_ = offscreen_ ? offscreen_->w : 1920;
    outH_ = offscreen_ ? offscreen_->h : 1080;
    if (!offscreen_) {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
            scale_ = std::max(0.05f, std::min(w / 1920.f, h / 1080.f));
            outW_ = w;
            outH_ = h;
        }
    }
    clips_.clear();
    regionMode_ = false;
    regions_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The clear waits for the first draw: a backdrop that covers every pixel makes it needless.
    clear_ = clear;
    clearPending_ = true;
    backdrop_.held = false;
}

void SdlRenderer::Clear() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (regionMode_) {
        // Only the regions: the rest, letterbox bars too, keeps the last frame's pixels.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        const SDL_FRect canvas{0, 0, 1920, 1080};
        for (const SDL_Rect& r : regions_) {
            SDL_RenderSetClipRect(renderer_, &r);
            SDL_RenderFillRectF(renderer_, &canvas);
        }
        SDL_RenderSetClipRect(renderer_, &kCutAll);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    if (offscreen_) {
        // The surface is the canvas: one clear does it.
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    // The letterbox bars stay black; the canvas gets the scene's colour.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
    SDL_FRect canvas{0, 0, 1920, 1080};
    SDL_RenderFillRectF(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Prepare() {
    Clear();
    if (!backdrop_.held) return;
    backdrop_.held = false;
    SDL_Texture* t = backdrop_.entry.texture;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    const SDL_FRect dst = OnPixels(backdrop_.x, backdrop_.y, backdrop_.w, backdrop_.h);
    InRegions(dst, [&] { SDL_RenderCopyF(renderer_, t, nullptr, &dst); });
}

bool SdlRenderer::FoldIntoBackdrop(const SdlSpriteCache::Entry& over, Color tint, int x, int y, int w, int h) {
    if (!backdrop_.held || x != backdrop_.x || y != backdrop_.y || w != backdrop_.w || h != backdrop_.h) return false;
    auto both = sprites_.Composite(backdrop_.entry, over, tint);
    if (!both.texture) return false;
    backdrop_.entry = both;  // drawn by the next draw (or the frame's end), as the backdrop was
    return true;
}

bool SdlRenderer::CoversOutput(int x, int y, int w, int h) const {
    // Only without letterbox bars (the canvas is the whole output) and with no clip in force.
    const bool noBars = std::lround(1920 * scale_) == outW_ && std::lround(1080 * scale_) == outH_;
    return noBars && clips_.empty() && x <= 0 && y <= 0 && x + w >= outW_ && y + h >= outH_;
}

void SdlRenderer::EndFrame() {
    Prepare();
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

// ---- shapes ----

int SdlRenderer::CornerSegments(float radius) const {
    return std::clamp(static_cast<int>(radius * scale_ / 2.5f), 3, 24);
}

SdlRenderer::Ring SdlRenderer::RoundedRing(const Rect& r, float radius, float offset, int segments) const {
    // Clockwise (y down) from the top-left corner's start; every corner has the same number of
    // points so rings made with different offsets pair up vertex by vertex.
    Rect e{r.x - offset, r.y - offset, r.w + 2 * offset, r.h + 2 * offset};
    float rad = std::clamp(radius + offset, 0.f, std::max(0.f, std::min(e.w, e.h) / 2));
    Vec2 centres[4] = {{e.x + rad, e.y + rad},
                       {e.Right() - rad, e.y + rad},
                       {e.Right() - rad, e.Bottom() - rad},
                       {e.x + rad, e.Bottom() - rad}};
    const std::vector<Vec2>& dirs = CornerTurns(segments);
    Ring ring;
    ring.reserve(dirs.size());
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= segments; ++i) ring.push_back(centres[c] + dirs[c * (segments + 1) + i] * rad);
    return ring;
}

const std::vector<Vec2>& SdlRenderer::CornerTurns(int segments) const {
    // The corners' directions, worked out once per number of segments (every rounded panel and
    // frame of a size shares them): clockwise from the top-left corner's start.
    auto& dirs = cornerTurns_[segments];
    if (dirs.empty()) {
        for (int c = 0; c < 4; ++c) {
            float start = kPi + c * kPi / 2;
            for (int i = 0; i <= segments; ++i) {
                float a = start + (kPi / 2) * i / segments;
                dirs.push_back({std::cos(a), std::sin(a)});
            }
        }
    }
    return dirs;
}

const std::vector<Vec2>& SdlRenderer::CircleTurns(int segments) const {
    auto& dirs = circleTurns_[segments];
    if (dirs.empty()) {
        for (int i = 0; i < segments; ++i) {
            float a = 2 * kPi * i / segments;
            dirs.push_back({std::cos(a), std::sin(a)});
        }
    }
    return dirs;
}

SdlRenderer::Ring SdlRenderer::CircleRing(Vec2 c, float radius, int segments) const {
    const std::vector<Vec2>& dirs = CircleTurns(segments);
    Ring ring(segments);
    for (int i = 0; i < segments; ++i) ring[i] = c + dirs[i] * radius;
    return ring;
}

void SdlRenderer::Fan(const Ring& ring, Vec2 centre, Color color) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[(i + 1) % ring.size()];
        verts_.push_back(Vertex(centre, color));
        verts_.push_back(Vertex(a, color));
        verts_.push_back(Vertex(b, color));
    }
}

void SdlRenderer::Band(const Ring& a, Color ca, const Ring& b, Color cb) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        verts_.push_back(Vertex(a[i], ca));
        verts_.push_back(Vertex(a[j], ca));
        verts_.push_back(Vertex(b[i], cb));
        verts_.push_back(Vertex(b[i], cb));
        verts_.push_back(Vertex(a[j], ca));
        verts_.push_back(Vertex(b[j], cb));
    }
}

void SdlRenderer::Flush(SDL_Texture* texture) {
    if (verts_.empty()) return;
    InRegions(VertexBounds(), [&] {
        SDL_RenderGeometry(renderer_, texture, verts_.data(), static_cast<int>(verts_.size()), nullptr, 0);
    });
    verts_.clear();
}

void SdlRenderer::PlainRect(const SDL_FRect& r, Color color) {
    if (r.w <= 0 || r.h <= 0) return;
    // Opaque fills skip blending, which the software renderer pays for per pixel.
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    InRegions(r, [&] { SDL_RenderFillRectF(renderer_, &r); });
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRect(const Rect& r, Color color, float radius) {
    Prepare();
    if (r.w <= 0 || r.h <= 0 || color.a == 0) return;
    radius = std::min(radius, std::min(r.w, r.h) / 2);
    if (radius <= 0.5f) {
        PlainRect({r.x, r.y, r.w, r.h}, color);
        return;
    }
    if (!offscreen_ && FillRoundedFromCorners(r, color, radius)) return;
    // The body is three rectangles that do not overlap (so translucent panels blend evenly);
    // only the four corners are triangles, each a quarter disc with a soft rim.
    // The software renderer cuts a scaled rectangle's start and size to whole pixels apart, so
    // bands placed side by side can leave a pixel column (or row) between them: in a scaled
    // window the columns and rows where the pieces meet are put on whole pixels first.
    const float cols[4] = {r.x, r.x + radius, r.Right() - radius, r.Right()};
    const float rows[4] = {r.y, r.y + radius, r.Bottom() - radius, r.Bottom()};
    auto onPixel = [this](float v) { return scale_ == 1 ? v : std::round(v * scale_) / scale_; };
    auto span = [this](const float* at, int from, float& start, float& size) {
        start = at[from];
        size = at[from + 1] - at[from];
        if (scale_ == 1) return;
        // Start and size each a whole number of output pixels (a hair over, so the cut never
        // takes a pixel off).
        const float p0 = std::round(at[from] * scale_), p1 = std::round(at[from + 1] * scale_);
        start = (p0 + 0.01f) / scale_;
        size = p1 > p0 ? (p1 - p0 + 0.01f) / scale_ : 0.f;  // nothing at all: SDL fills at least a pixel
    };
    auto band = [&](int col, int row, int rowsAcross) {
        float x, w, y, h, y2, h2;
        span(cols, col, x, w);
        span(rows, row, y, h);
        if (rowsAcross == 3) {  // the middle band runs from the top row to the bottom one
            span(rows, 2, y2, h2);
            h = y2 + h2 - y;
        }
        PlainRect({x, y, w, h}, color);
    };
    band(1, 0, 3);
    band(0, 1, 1);
    band(2, 1, 1);
    const int seg = CornerSegments(radius);
    const float f = Feather() * 0.5f;
    // The corners meet the bands on the same pixel columns and rows. The software renderer
    // cuts a triangle's corners to whole pixels towards zero, so each meeting point sits a hair
    // past its pixel boundary (worked out as a fraction, 33 may come out as 32.9999 and lose a
    // column).
    // Corners that meet each other with no band between (a pill's ends) stay as they are.
    const float hair = scale_ == 1 ? 0.f : 0.01f / scale_;
    const bool midBand = onPixel(cols[2]) > onPixel(cols[1]), sideBands = onPixel(rows[2]) > onPixel(rows[1]);
    const float left = onPixel(cols[1]) + (midBand ? hair : 0), right = onPixel(cols[2]) + (midBand ? hair : 0);
    const float top = sideBands ? onPixel(rows[1]) + hair : rows[1];
    const float bottom = sideBands ? onPixel(rows[2]) + hair : rows[2];
    const Vec2 centres[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const Color edge = color.WithAlpha(0);
    const std::vector<Vec2>& dirs = CornerTurns(seg);
    for (int c = 0; c < 4; ++c) {
        Vec2 prevIn, prevOut;
        for (int i = 0; i <= seg; ++i) {
            const Vec2 dir = dirs[c * (seg + 1) + i];
            Vec2 in = centres[c] + dir * (radius - f), out = centres[c] + dir * (radius + f);
            if (i > 0) {
                verts_.push_back(Vertex(centres[c], color));
                verts_.push_back(Vertex(prevIn, color));
                verts_.push_back(Vertex(in, color));
                verts_.push_back(Vertex(prevIn, color));
                verts_.push_back(Vertex(prevOut, edge));
                verts_.push_back(Vertex(in, color));
                verts_.push_back(Vertex(in, color));
                verts_.push_back(Vertex(prevOut, edge));
                verts_.push_back(Vertex(out, edge));
            }
            prevIn = in;
            prevOut = out;
        }
    }
    Flush();
}

SDL_Texture* SdlRenderer::Corner(int size, int quarterRadius, int which, int quarterInner) {
    const long long key = ((static_cast<long long>(size) * 1024 + quarterRadius) * 1024 + quarterInner) * 4 + which;
    if (auto it = corners_.find(key); it != corners_.end()) return it->second.get();
    // White, the quarter disc's cover in its alpha (its rim a pixel soft, as the triangles draw
    // it; less the disc of the inner radius for a frame's corner), the disc's centre at the
    // square's inner corner: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    const float r = quarterRadius / 4.f, inner = quarterInner / 4.f;
    const float cx = (which == 0 || which == 3) ? static_cast<float>(size) : 0.f;
    const float cy = which < 2 ? static_cast<float>(size) : 0.f;
    for (int y = 0; y < size; ++y) {
        std::uint32_t* row = PixelRow(s.get(), y);
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            float cover = std::clamp(r + 0.5f - d, 0.f, 1.f);
            if (quarterInner > 0) cover -= std::clamp(inner + 0.5f - d, 0.f, 1.f);
            row[x] = (static_cast<std::uint32_t>(std::lround(std::max(0.f, cover) * 255)) << 24) | 0xffffffu;
        }
    }
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return corners_.emplace(key, std::move(t)).first->second.get();
}

bool SdlRenderer::StrokeRoundedFromCorners(const Rect& r, Color color, float width, float radius) {
    // In a window a frame is four plain edges and four ready ring corners (see
    // FillRoundedFromCorners), its width a whole number of output pixels.
    const int x0 = static_cast<int>(std::lround(r.x * scale_)), x3 = static_cast<int>(std::lround(r.Right() * scale_));
    const int y0 = static_cast<int>(std::lround(r.y * scale_)), y3 = static_cast<int>(std::lround(r.Bottom() * scale_));
    const float rad = radius * scale_;
    const int w = std::max(1, static_cast<int>(std::lround(width * scale_)));
    const int n = std::min({static_cast<int>(std::ceil(rad)), (x3 - x0) / 2, (y3 - y0) / 2});
    if (n < 2 || n > 256 || w >= n) return false;  // square or thick corners: the triangles
    const int quarter = std::min(n * 4, static_cast<int>(std::lround(rad * 4)));
    const int x1 = x0 + n, x2 = x3 - n, y1 = y0 + n, y2 = y3 - n;
    auto band = [&](int ax, int ay, int bx, int by) {
        if (bx > ax && by > ay) PlainRect(OnPixels(ax, ay, bx - ax, by - ay), color);
    };
    band(x1, y0, x2, y0 + w);
    band(x1, y3 - w, x2, y3);
    band(x0, y1, x0 + w, y2);
    band(x3 - w, y1, x3, y2);
    return CopyCorners(x0, y0, x2, y2, n, quarter, std::max(1, quarter - 4 * w), color);
}

bool SdlRenderer::FillRoundedFromCorners(const Rect& r, Color color, float radius) {
    // In a window a rounded panel is three plain bands and four ready corners, each a copy of
    // a quarter disc tinted with the panel's colour: the software renderer fills a triangle's
    // pixels several times slower than it copies them, and a HUD has a dozen such panels.
    const int x0 = static_cast<int>(std::lround(r.x * scale_)), x3 = static_cast<int>(std::lround(r.Right() * scale_));
    const int y0 = static_cast<int>(std::lround(r.y * scale_)), y3 = static_cast<int>(std::lround(r.Bottom() * scale_));
    const float rad = radius * scale_;
    const int n = std::min({static_cast<int>(std::ceil(rad)), (x3 - x0) / 2, (y3 - y0) / 2});
    if (n < 1 || n > 256) return false;
    const int quarter = std::min(n * 4, static_cast<int>(std::lround(rad * 4)));
    const int x1 = x0 + n, x2 = x3 - n, y1 = y0 + n, y2 = y3 - n;
    auto band = [&](int ax, int ay, int bx, int by) {
        if (bx > ax && by > ay) PlainRect(OnPixels(ax, ay, bx - ax, by - ay), color);
    };
    band(x1, y0, x2, y3);
    band(x0, y1, x1, y2);
    band(x2, y1, x3, y2);
    return CopyCorners(x0, y0, x2, y2, n, quarter, 0, color);
}

// The four ready corners of a rounded panel or frame, n output pixels square, the top-left one
// at (x0, y0) and the bottom-right one at (x2, y2), tinted with the panel's colour.
bool SdlRenderer::CopyCorners(int x0, int y0, int x2, int y2, int n, int quarter, int quarterInner, Color color) {
    const int at[4][2] = {{x0, y0}, {x2, y0}, {x2, y2}, {x0, y2}};
    for (int c = 0; c < 4; ++c) {
        SDL_Texture* t = Corner(n, quarter, c, quarterInner);
        if (!t) return false;
        SDL_SetTextureColorMod(t, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(t, color.a);
        const SDL_FRect dst = OnPixels(at[c][0], at[c][1], n, n);
        InRegions(dst, [&] { SDL_RenderCopyF(renderer_, t, nullptr, &dst); });
    }
    return true;
}

void SdlRenderer::StrokeRect(const Rect& r, Color color, float width, float radius) {
    Prepare();
    if (r.w <= 0 || r.h <= 0 || width <= 0 || color.a == 0) return;
    width = std::min(width, std::min(r.w, r.h) / 2);
    if (!offscreen_ && StrokeRoundedFromCorners(r, color, width, radius)) return;
    int seg = CornerSegments(std::max(radius, 1.f));
    float f = Feather() * 0.5f;
    // The border lies inside the rectangle, like a frame drawn on the panel.
    Ring outer = RoundedRing(r, radius, -f, seg);
    Ring inner = RoundedRing(r, radius, -width + f, seg);
    Band(outer, color, inner, color);
    Band(RoundedRing(r, radius, f, seg), color.WithAlpha(0), outer, color);
    Band(inner, color, RoundedRing(r, radius, -width - f, seg), color.WithAlpha(0));
    Flush();
}

void SdlRenderer::FillCircle(Vec2 centre, float radius, Color color) {
    Prepare();
    if (radius <= 0 || color.a == 0) return;
    if (radius * scale_ < (offscreen_ ? kSmallDisc : kReadyDisc)) {
        DrawSmallDisc(centre, radius, color);
        return;
    }
    int seg = std::clamp(static_cast<int>(radius * scale_), 12, 96);
    float f = Feather() * 0.5f;
    Ring inner = CircleRing(centre, std::max(0.f, radius - f), seg);
    Fan(inner, centre, color);
    Band(inner, color, CircleRing(centre, radius + f, seg), color.WithAlpha(0));
    Flush();
}

SDL_Texture* SdlRenderer::Disc(int quarterRadius, int phaseX, int phaseY) {
    const int key = (quarterRadius * 4 + phaseX) * 4 + phaseY;
    if (auto it = discs_.find(key); it != discs_.end()) return it->second.get();
    // White, with the rim's soft pixel in its alpha as the triangle circles have it; the centre
    // sits `phase` quarters of a pixel past the middle pixel's corner.
    const float r = quarterRadius / 4.f;
    const int reach = static_cast<int>(std::ceil(r)) + 1, n = 2 * reach + 1;
    const float cx = reach + phaseX / 4.f, cy = reach + phaseY / 4.f;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y) {
        std::uint32_t* row = PixelRow(s.get(), y);
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            const float cover = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            row[x] = (static_cast<std::uint32_t>(std::lround(cover * 255)) << 24) | 0xffffffu;
        }
    }
    TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return discs_.emplace(key, std::move(t)).first->second.get();
}

void SdlRenderer::DrawSmallDisc(Vec2 centre, float radius, Color color) {
    // Dots and small particles by the dozen: a ready disc of the size (to a quarter pixel),
    // tinted, costs the software renderer a fraction of a triangle fan.
    const int quarter = std::max(1, static_cast<int>(std::lround(radius * scale_ * 4)));
    const float px = centre.x * scale_, py = centre.y * scale_;
    int qx = static_cast<int>(std::lround((px - std::floor(px)) * 4)),
        qy = static_cast<int>(std::lround((py - std::floor(py)) * 4));
    int x = static_cast<int>(std::floor(px)), y = static_cast<int>(std::floor(py));
    if (qx == 4) qx = 0, ++x;
    if (qy == 4) qy = 0, ++y;
    SDL_Texture* disc = Disc(quarter, qx, qy);
    if (!disc) return;
    int n = 0;
    SDL_QueryTexture(disc, nullptr, nullptr, &n, nullptr);
    SDL_SetTextureColorMod(disc, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(disc, color.a);
    const SDL_FRect dst = OnPixels(x - n / 2, y - n / 2, n, n);
    InRegions(dst, [&] { SDL_RenderCopyF(renderer_, disc, nullptr, &dst); });
}

void SdlRenderer::DrawLine(std::span<const Vec2> points, float width, Color color) {
    Prepare();
    if (points.empty() || width <= 0 || color.a == 0) return;
    const float half = width / 2, f = Feather() * 0.5f;
    const Color edge = color.WithAlpha(0);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = points[i], b = points[i + 1];
        Vec2 d = b - a;
        float len = d.Length();
        if (len < 1e-4f) continue;
        Vec2 n{-d.y / len, d.x / len};
        Vec2 in = n * std::max(0.f, half - f), out = n * (half + f);
        // Body, then a soft edge on each side.
        verts_.push_back(Vertex(a + in, color));
        verts_.push_back(Vertex(b + in, color));
        verts_.push_back(Vertex(a - in, color));
        verts_.push_back(Vertex(a - in, color));
        verts_.push_back(Vertex(b + in, color));
        verts_.push_back(Vertex(b - in, color));
        for (float side : {1.f, -1.f}) {
            Vec2 i1 = in * side, o1 = out * side;
            verts_.push_back(Vertex(a + i1, color));
            verts_.push_back(Vertex(b + i1, color));
            verts_.push_back(Vertex(a + o1, edge));
            verts_.push_back(Vertex(a + o1, edge));
            verts_.push_back(Vertex(b + i1, color));
            verts_.push_back(Vertex(b + o1, edge));
        }
    }
    // Round joints and caps.
    if (half * scale_ >= 1.5f) {
        int seg = std::clamp(static_cast<int>(half * scale_), 8, 48);
        for (const Vec2& p : points) {
            Ring inner = CircleRing(p, std::max(0.f, half - f), seg);
            Fan(inner, p, color);
            Band(inner, color, CircleRing(p, half + f, seg), edge);
        }
    }
    Flush();
}

// ---- pictures ----

SDL_FRect SdlRenderer::OnPixels(int x, int y, int w, int h) const {
    // SDL scales a canvas rectangle to the window and cuts each value to a whole pixel towards
    // zero: a hair past the pixel (away from zero) lands exactly on it.
    auto at = [this](int v) { return (v + (v < 0 ? -0.01f : 0.01f)) / scale_; };
    return {at(x), at(y), (w + 0.01f) / scale_, (h + 0.01f) / scale_};
}

void SdlRenderer::DrawSprite(const std::string& asset, const SpriteDraw& d) {
    if (d.dst.w <= 0 || d.dst.h <= 0 || d.tint.a == 0) return;
    float amount = Clamp01(d.fillAmount);
    if (d.fill != FillMethod::None && amount <= 0) return;
    // The output pixels the picture covers; a texture of exactly that size is copied pixel for
    // pixel, the software renderer's cheapest draw.
    const int x0 = static_cast<int>(std::lround(d.dst.x * scale_)),
              y0 = static_cast<int>(std::lround(d.dst.y * scale_));
    const int pw = std::max(1, static_cast<int>(std::lround(d.dst.Right() * scale_)) - x0);
    const int ph = std::max(1, static_cast<int>(std::lround(d.dst.Bottom() * scale_)) - y0);
    auto e = sprites_.Get(asset, pw, ph);
    if (!e.texture) {
        if (e.pending) return;  // on its way: it shows from the frame it is ready
        // A missing picture is plain to see, never silently blank.
        FillRect(d.dst, Color{255, 0, 255, static_cast<std::uint8_t>(std::max<int>(160, d.tint.a))}, 0);
        return;
    }
    const bool exact = e.w == pw && e.h == ph && d.rotation == 0;
    const bool straight = exact && !d.flipX && d.fill == FillMethod::None && d.uvOffset == Vec2{0, 0};
    if (straight && !d.additive && FoldIntoBackdrop(e, d.tint, x0, y0, pw, ph)) return;
    Color tint = d.tint;
    if (exact && tint != Color::White()) {
        // A tint held frame after frame is drawn from a texture that has it in its pixels.
        if (auto tinted = sprites_.Tinted(e, tint); tinted.texture) {
            e = tinted;
            tint = Color::White();
        }
    }
    SDL_SetTextureColorMod(e.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e.texture, tint.a);
    // The cached texture is shared: every draw says how it blends. An opaque picture drawn
    // upright and untinted in alpha covers what is under it exactly as a blend would: a plain
    // copy is the same pixels for a fraction of the software renderer's work. (A rotated copy has
    // transparent corners, so it always blends.) A flash adds its light instead.
    const bool plainCopy = e.opaque && tint.a == 255 && d.rotation == 0 && !d.additive;
    SDL_SetTextureBlendMode(e.texture, d.additive  ? SDL_BLENDMODE_ADD
                                       : plainCopy ? SDL_BLENDMODE_NONE
                                                   : SDL_BLENDMODE_BLEND);
    if (clearPending_ && straight && plainCopy && tint == Color::White() && CoversOutput(x0, y0, pw, ph)) {
        // Every pixel is about to be covered: no clear. The picture waits for the next draw,
        // which may be a see-through layer to fold into it.
        clearPending_ = false;
        backdrop_ = {e, x0, y0, pw, ph, true};
        return;
    }
    Prepare();
    const bool scrolled = d.uvOffset.x != 0 || d.uvOffset.y != 0;
    if (scrolled && !d.flipX && d.fill == FillMethod::None && d.rotation == 0) {
        const Rect out =
            exact ? Rect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(pw), static_cast<float>(ph)}
                  : Rect{d.dst.x * scale_, d.dst.y * scale_, d.dst.w * scale_, d.dst.h * scale_};
        DrawScrolled(e, out, d.uvOffset, exact);
        return;
    }
    if (d.fill == FillMethod::Radial360 || scrolled) {
        SetScaleMode(e.texture, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(e.texture, 255);
        SDL_SetTextureBlendMode(e.texture, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        DrawSpriteMesh(e.texture, d);
        return;
    }
    SDL_Rect src{0, 0, e.w, e.h};
    SDL_FRect dst{d.dst.x, d.dst.y, d.dst.w, d.dst.h};
    if (exact) dst = OnPixels(x0, y0, pw, ph);
    if (d.fill == FillMethod::Horizontal && amount < 1) {
        // Shown from the left edge of the picture as drawn (flipped or not).
        src.w = std::max(1, static_cast<int>(std::lround(e.w * amount)));
        if (d.flipX) src.x = e.w - src.w;
        dst.w = exact ? (src.w + 0.01f) / scale_ : d.dst.w * amount;
    } else if (d.fill == FillMethod::Vertical && amount < 1) {
        src.h = std::max(1, static_cast<int>(std::lround(e.h * amount)));
        src.y = e.h - src.h;
        if (exact) {
            dst = OnPixels(x0, y0 + ph - src.h, pw, src.h);
        } else {
            dst.h = d.dst.h * amount;
            dst.y = d.dst.y + d.dst.h - dst.h;
        }
    }
    if (d.rotation == 0 && !d.flipX) {
        const bool whole = src.w == e.w && src.h == e.h;
        if (exact && whole && !plainCopy && !d.additive && CopyParts(e, x0, y0)) return;
        if (exact) InRegions(dst, [&] { SDL_RenderCopyF(renderer_, e.texture, &src, &dst); });
        else ScaledCopy(e.texture, src, {dst.x * scale_, dst.y * scale_, dst.w * scale_, dst.h * scale_});
        return;
    }
    SetScaleMode(e.texture, SDL_ScaleModeLinear);
    // Rotation stays around the pivot of the whole picture, even when cropped.
    SDL_FPoint centre{d.dst.x + d.pivot.x * d.dst.w - dst.x, d.dst.y + d.pivot.y * d.dst.h - dst.y};
    if (DrawTurned(e, src, dst, centre, d)) return;
    // Turned about its centre, the box stays within the circle through its farthest corner.
    const float reach = std::hypot(std::max(centre.x, dst.w - centre.x), std::max(centre.y, dst.h - centre.y));
    const SDL_FRect turned{dst.x + centre.x - reach, dst.y + centre.y - reach, 2 * reach, 2 * reach};
    InRegions(turned, [&] {
        SDL_RenderCopyExF(renderer_, e.texture, &src, &dst, d.rotation, &centre,
                          d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    });
}

bool SdlRenderer::DrawTurned(const SdlSpriteCache::Entry& e, const SDL_Rect& src, const SDL_FRect& dst,
                             SDL_FPoint centre, const SpriteDraw& d) {
    // In a window a large turned picture (the rod, the float) is drawn from a copy turned once
    // per half degree and kept, placed on whole pixels: the software renderer would otherwise
    // turn every pixel of it in every frame. Off-screen frames stay exact.
    const float w = dst.w * scale_, h = dst.h * scale_;
    if (offscreen_ || w * h < 64 * 64 || !e.from) return false;
    const int step = static_cast<int>(std::lround(d.rotation * 2));
    const int cx = static_cast<int>(std::lround(centre.x * scale_ * 4)),
              cy = static_cast<int>(std::lround(centre.y * scale_ * 4));
    Turned key{e.from->key.source,
               e.from->key.tint,
               src,
               static_cast<int>(std::lround(w)),
               static_cast<int>(std::lround(h)),
               step,
               cx,
               cy,
               d.flipX,
               TexturePtr{},
               0,
               0,
               0.f,
               0.f};
    auto it = std::find_if(turned_.begin(), turned_.end(), [&](const Turned& t) { return t.Same(key); });
    if (it == turned_.end()) {
        // The turned box about its pivot, in output pixels, with a pixel to spare all round.
        const float a = step * 0.5f * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
        const float px = cx / 4.f, py = cy / 4.f;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (SDL_FPoint p : {SDL_FPoint{0, 0}, SDL_FPoint{w, 0}, SDL_FPoint{0, h}, SDL_FPoint{w, h}}) {
            const float rx = (p.x - px) * cs - (p.y - py) * sn, ry = (p.x - px) * sn + (p.y - py) * cs;
            x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
        }
        key.pivotX = 1 - x0, key.pivotY = 1 - y0;  // where the pivot lies in the turned copy
        key.tw = static_cast<int>(std::ceil(x1 - x0)) + 2, key.th = static_cast<int>(std::ceil(y1 - y0)) + 2;
        key.texture.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.tw, key.th));
        if (!key.texture || SDL_SetRenderTarget(renderer_, key.texture.get()) != 0) return false;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureColorMod(e.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(e.texture, 255);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
        const SDL_FRect at{key.pivotX - px, key.pivotY - py, w, h};
        const SDL_FPoint pivot{px, py};
        SDL_RenderCopyExF(renderer_, e.texture, &src, &at, step * 0.5, &pivot,
                          d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        ApplyClip();
        SDL_SetTextureBlendMode(key.texture.get(), SDL_BLENDMODE_BLEND);
        turnedBytes_ += static_cast<size_t>(key.tw) * key.th * 4;
        turned_.push_front(std::move(key));
        it = turned_.begin();
        // The latest few, within a budget: a fight's rod keeps to a small range of angles.
        while (turned_.size() > 1 && (turnedBytes_ > kTurnedBudget || turned_.size() > 48)) {
            turnedBytes_ -= static_cast<size_t>(turned_.back().tw) * turned_.back().th * 4;
            turned_.pop_back();
        }
    } else {
        turned_.splice(turned_.begin(), turned_, it);
        it = turned_.begin();
    }
    SDL_Texture* t = it->texture.get();
    SDL_SetTextureColorMod(t, d.tint.r, d.tint.g, d.tint.b);
    SDL_SetTextureAlphaMod(t, d.tint.a);
    SDL_SetTextureBlendMode(t, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const int left = static_cast<int>(std::lround((dst.x + centre.x) * scale_ - it->pivotX));
    const int top = static_cast<int>(std::lround((dst.y + centre.y) * scale_ - it->pivotY));
    const SDL_FRect out = OnPixels(left, top, it->tw, it->th);
    InRegions(out, [&] { SDL_RenderCopyF(renderer_, t, nullptr, &out); });
    return true;
}

void SdlRenderer::SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode now{};
    if (SDL_GetTextureScaleMode(texture, &now) == 0 && now == mode) return;
    // Draws already queued keep the mode they were made with.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, mode);
}

void SdlRenderer::ScaledCopy(SDL_Texture* texture, SDL_Rect src, Rect out) {
    // A stand-in drawn scaled while its picture changes size (a zoom, a pop-up growing). Only
    // the part inside the frame is drawn, so SDL never first makes a scaled copy of the whole
    // picture, and pixels are picked, not filtered: for the frame or two it shows, no one sees
    // the difference, and the software renderer does it in one pass.
    if (out.w <= 0 || out.h <= 0 || src.w <= 0 || src.h <= 0) return;
    const float kx = out.w / src.w, ky = out.h / src.h;  // output pixels per texel
    const float vx0 = std::max(out.x, 0.f), vy0 = std::max(out.y, 0.f);
    const float vx1 = std::min(out.Right(), static_cast<float>(outW_)),
                vy1 = std::min(out.Bottom(), static_cast<float>(outH_));
    if (vx1 <= vx0 || vy1 <= vy0) return;
    const int tx0 = std::clamp(static_cast<int>(std::floor((vx0 - out.x) / kx)), 0, src.w);
    const int tx1 = std::clamp(static_cast<int>(std::ceil((vx1 - out.x) / kx)), 0, src.w);
    const int ty0 = std::clamp(static_cast<int>(std::floor((vy0 - out.y) / ky)), 0, src.h);
    const int ty1 = std::clamp(static_cast<int>(std::ceil((vy1 - out.y) / ky)), 0, src.h);
    // Where those texels land, cut to the frame (by less than a texel).
    const int dx0 = std::max(0, static_cast<int>(std::lround(out.x + tx0 * kx)));
    const int dx1 = std::min(outW_, static_cast<int>(std::lround(out.x + tx1 * kx)));
    const int dy0 = std::max(0, static_cast<int>(std::lround(out.y + ty0 * ky)));
    const int dy1 = std::min(outH_, static_cast<int>(std::lround(out.y + ty1 * ky)));
    if (tx1 <= tx0 || ty1 <= ty0 || dx1 <= dx0 || dy1 <= dy0) return;
    const SDL_Rect part{src.x + tx0, src.y + ty0, tx1 - tx0, ty1 - ty0};
    const SDL_FRect dst = OnPixels(dx0, dy0, dx1 - dx0, dy1 - dy0);
    SetScaleMode(texture, SDL_ScaleModeNearest);
    InRegions(dst, [&] { SDL_RenderCopyF(renderer_, texture, &part, &dst); });
}

bool SdlRenderer::CopyParts(const SdlSpriteCache::Entry& e, int x, int y) {
    if (!e.from || e.from->parts.empty()) return false;
    for (const SDL_Rect& part : e.from->parts) {
        const SDL_FRect dst = OnPixels(x + part.x, y + part.y, part.w, part.h);
        InRegions(dst, [&] { SDL_RenderCopyF(renderer_, e.texture, &part, &dst); });
    }
    return true;
}

void SdlRenderer::DrawScrolled(const SdlSpriteCache::Entry& e, Rect out, Vec2 offset, bool exact) {
    // The picture wraps: the box shows it from the offset on, and its start again after its end.
    // Two (or four) pieces cost far less than textured triangles: straight copies when the
    // texture has the box's size (`out` on whole pixels), each piece scaled to its share when
    // a stand-in is drawn.
    auto wrap = [](float v) { return v - std::floor(v); };
    const int sx = std::clamp(static_cast<int>(std::lround(wrap(offset.x) * e.w)), 0, e.w) % e.w;
    const int sy = std::clamp(static_cast<int>(std::lround(wrap(offset.y) * e.h)), 0, e.h) % e.h;
    if (exact && e.from && !e.from->parts.empty()) {
        // A mostly clear layer: only its parts that are not clear, each where the wrap puts it
        // (in two when the wrap cuts it).
        const int ox = static_cast<int>(out.x), oy = static_cast<int>(out.y);
        auto spans = [](int start, int size, int shift, int whole, int(&at)[2][3]) {
            const int to = ((start - shift) % whole + whole) % whole;  // where the texture's start lands
            const int first = std::min(size, whole - to);
            at[0][0] = start, at[0][1] = first, at[0][2] = to;
            at[1][0] = start + first, at[1][1] = size - first, at[1][2] = 0;
        };
        for (const SDL_Rect& part : e.from->parts) {
            int xs[2][3], ys[2][3];  // texture start, size, where it lands
            spans(part.x, part.w, sx, e.w, xs);
            spans(part.y, part.h, sy, e.h, ys);
            for (const auto& py : ys) {
                if (py[1] <= 0) continue;
                for (const auto& px : xs) {
                    if (px[1] <= 0) continue;
                    const SDL_Rect src{px[0], py[0], px[1], py[1]};
                    const SDL_FRect dst = OnPixels(ox + px[2], oy + py[2], px[1], py[1]);
                    InRegions(dst, [&] { SDL_RenderCopyF(renderer_, e.texture, &src, &dst); });
                }
            }
        }
        return;
    }
    const float kx = out.w / e.w, ky = out.h / e.h;
    const int xs[2][2] = {{sx, e.w - sx}, {0, sx}};  // texture start, width; the second piece follows
    const int ys[2][2] = {{sy, e.h - sy}, {0, sy}};
    float oy = out.y;
    for (const auto& y : ys) {
        if (y[1] <= 0) continue;
        float ox = out.x;
        for (const auto& x : xs) {
            if (x[1] <= 0) continue;
            const SDL_Rect src{x[0], y[0], x[1], y[1]};
            if (exact) {
                const SDL_FRect dst = OnPixels(static_cast<int>(ox), static_cast<int>(oy), x[1], y[1]);
                InRegions(dst, [&] { SDL_RenderCopyF(renderer_, e.texture, &src, &dst); });
            } else {
                ScaledCopy(e.texture, src, {ox, oy, x[1] * kx, y[1] * ky});
            }
            ox += x[1] * kx;
        }
        oy += y[1] * ky;
    }
}

void SdlRenderer::DrawSpriteMesh(SDL_Texture* texture, const SpriteDraw& d) {
    const Vec2 pivot{d.dst.x + d.pivot.x * d.dst.w, d.dst.y + d.pivot.y * d.dst.h};
    auto place = [&](Vec2 unit) {
        Vec2 p{d.dst.x + unit.x * d.dst.w, d.dst.y + unit.y * d.dst.h};
        return Rotate(p, pivot, d.rotation);
    };
    auto uvOf = [&](Vec2 unit) { return Vec2{d.flipX ? 1 - unit.x : unit.x, unit.y}; };
    const Color c = d.tint;
    if (d.fill == FillMethod::Radial360) {
        // A clockwise pie from twelve o'clock; the corners of the box are kept exact.
        float amount = Clamp01(d.fillAmount);
        float end = amount * 360.f;
        std::vector<float> angles;
        for (float a = 0; a < end; a += 5.f) angles.push_back(a);
        for (float corner : {45.f, 135.f, 225.f, 315.f})
            if (corner < end) angles.push_back(corner);
        angles.push_back(end);
        std::sort(angles.begin(), angles.end());
        auto edgePoint = [](float deg) {
            float a = deg * kPi / 180.f;
            Vec2 dir{std::sin(a), -std::cos(a)};
            float t = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
            return Vec2{0.5f + dir.x * t, 0.5f + dir.y * t};
        };
        Vec2 centre{0.5f, 0.5f};
        for (size_t i = 0; i + 1 < angles.size(); ++i) {
            if (angles[i + 1] - angles[i] < 1e-4f) continue;
            for (Vec2 u : {centre, edgePoint(angles[i]), edgePoint(angles[i + 1])}) {
                Vec2 uv = uvOf(u);
                verts_.push_back(Vertex(place(u), c, uv.x, uv.y));
            }
        }
        Flush(texture);
        return;
    }
    // A scrolling layer: the texture wraps, so the box is split where the wrap falls.
    auto wrap = [](float v) { return v - std::floor(v); };
    float ox = wrap(d.uvOffset.x), oy = wrap(d.uvOffset.y);
    std::vector<std::pair<float, float>> xs, ys;  // spans of the box in unit space
    if (ox > 0) xs = {{0, 1 - ox}, {1 - ox, 1}};
    else xs = {{0, 1}};
    if (oy > 0) ys = {{0, 1 - oy}, {1 - oy, 1}};
    else ys = {{0, 1}};
    for (auto [x0, x1] : xs)
        for (auto [y0, y1] : ys) {
            float u0 = wrap(x0 + ox), v0 = wrap(y0 + oy);
            float u1 = u0 + (x1 - x0), v1 = v0 + (y1 - y0);
            Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            int order[6] = {0, 1, 2, 0, 2, 3};
            for (int k : order) {
                float u = d.flipX ? 1 - uvs[k].x : uvs[k].x;
                verts_.push_back(Vertex(place(corners[k]), c, u, uvs[k].y));
            }
        }
    Flush(texture);
}

// ---- text ----

void SdlRenderer::DrawTextRun(std::string_view utf8, const TextDraw& d) {
    Prepare();
    if (utf8.empty() || d.color.a == 0) return;
    int px = std::max(1, static_cast<int>(std::lround(d.size * scale_)));
    auto e = texts_.Get(utf8, px, d.bold);
    if (!e.texture) return;
    SDL_SetTextureColorMod(e.texture, d.color.r, d.color.g, d.color.b);
    SDL_SetTextureAlphaMod(e.texture, d.color.a);
    // Snapped to whole output pixels so glyphs stay sharp (and are copied, never scaled).
    SDL_FRect dst = OnPixels(static_cast<int>(std::lround(d.origin.x * scale_)),
                             static_cast<int>(std::lround(d.origin.y * scale_)), e.w, e.h);
    InRegions(dst, [&] { SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst); });
}

float SdlRenderer::TextWidth(std::string_view utf8, float size, bool bold) {
    int px = std::max(1, static_cast<int>(std::lround(size * scale_)));
    return texts_.Width(utf8, px, bold) / scale_;
}

float SdlRenderer::LineHeight(float size) {
    int px = std::max(1, static_cast<int>(std::lround(size * scale_)));
    return texts_.LineSkip(px) / scale_;
}

// ---- clipping ----

void SdlRenderer::PushClip(const Rect& r) {
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

SDL_Rect SdlRenderer::ClipRect(const Rect& c) {
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.Right())), y1 = static_cast<int>(std::ceil(c.Bottom()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::ApplyClip() {
    // In a frame limited to regions every draw sets its own clip; anything else draws nothing.
    if (regionMode_) {
        SDL_RenderSetClipRect(renderer_, &kCutAll);
        return;
    }
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip must still cut everything (SDL reads a 0x0 rectangle as "no clip").
    SDL_Rect rect = ClipRect(clips_.back());
    if (rect.w == 0 || rect.h == 0) rect = kCutAll;
    SDL_RenderSetClipRect(renderer_, &rect);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    Prepare();
    SDL_RenderFlush(renderer_);
    if (!offscreen_) {
        // A window: what it shows, at its own pixel size.
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!shot || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0 ||
            IMG_SavePNG(shot.get(), path.c_str()) != 0) {
            Log::Line("Screenshot " + path.string() + " was not written: " + SDL_GetError());
            return false;
        }
        return true;
    }
    if (IMG_SavePNG(offscreen_, path.c_str()) != 0) {
        Log::Line("Screenshot " + path.string() + " was not written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace quillmere::sdl
