#pragma once
// The renderer over an SDL_Renderer: a window's renderer with the 1920x1080 canvas letterboxed
// into it, or a software renderer drawing into an off-screen surface for headless runs.
// Shapes are triangle meshes with a one-pixel soft edge; pictures and text are cached textures
// made at the pixel size they appear at.
#include <SDL.h>

#include <filesystem>
#include <list>
#include <map>
#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/sdl/SdlSpriteCache.h"
#include "engine/sdl/SdlTextCache.h"

namespace quillmere::sdl {

class SdlRenderer final : public Renderer {
public:
    // `offscreen` is the surface the renderer draws into (headless), or null for a window.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assetsDir, SDL_Surface* offscreen);

    void BeginFrame(Color clear) override;
    void EndFrame() override;

    void FillRect(const Rect& r, Color color, float radius = 0) override;
    void StrokeRect(const Rect& r, Color color, float width, float radius = 0) override;
    void FillCircle(Vec2 centre, float radius, Color color) override;
    void DrawLine(std::span<const Vec2> points, float width, Color color) override;

    void DrawSprite(const std::string& asset, const SpriteDraw& draw) override;
    bool HasSprite(const std::string& asset) override { return sprites_.Has(asset); }
    Vec2 SpriteNativeSize(const std::string& asset) override { return sprites_.NativeSize(asset); }

    void DrawTextRun(std::string_view utf8, const TextDraw& draw) override;
    float TextWidth(std::string_view utf8, float size, bool bold) override;
    float LineHeight(float size) override;

    void PushClip(const Rect& r) override;
    void PopClip() override;

    bool SaveScreenshot(const std::filesystem::path& path) override;

    float OutputScale() override { return scale_; }
    // Off-screen, and in a window drawn by SDL's software renderer (the window's own surface).
    bool KeepsFrame() override { return keepsFrame_; }
    void LimitFrameTo(std::span<const Rect> regions) override;
    void DrawsByRegion() override { sprites_.HoldNewLooks(); }

    // Output pixels per canvas pixel (1 off-screen; the window's scale otherwise).
    float PixelScale() const { return scale_; }
    SdlSpriteCache& sprites() { return sprites_; }
    SdlTextCache& texts() { return texts_; }
    // True (once) when a picture was drawn from a stand-in texture and wants one more frame.
    bool TakeSettleRequest() { return sprites_.TakeSettleRequest(); }

private:
    using Ring = std::vector<Vec2>;
    Ring RoundedRing(const Rect& r, float radius, float offset, int segments) const;
    Ring CircleRing(Vec2 c, float radius, int segments) const;
    int CornerSegments(float radius) const;
    const std::vector<Vec2>& CornerTurns(int segments) const;
    const std::vector<Vec2>& CircleTurns(int segments) const;
    void Fan(const Ring& ring, Vec2 centre, Color color);
    void Band(const Ring& a, Color ca, const Ring& b, Color cb);
    void Flush(SDL_Texture* texture = nullptr);
    void PlainRect(const SDL_FRect& r, Color color);
    void DrawSpriteMesh(SDL_Texture* texture, const SpriteDraw& d);
    // A turned picture from a kept turned copy (a window only); false when drawn the usual way.
    bool DrawTurned(const SdlSpriteCache::Entry& e, const SDL_Rect& src, const SDL_FRect& dst, SDL_FPoint centre,
                    const SpriteDraw& d);
    struct Turned {
        const void* from = nullptr;  // the picture (its record in the sprite cache), and its tint
        std::uint32_t tint = 0;
        SDL_Rect src{};
        int w = 0, h = 0, halfDegrees = 0, pivotQuarterX = 0, pivotQuarterY = 0;
        bool flip = false;
        TexturePtr texture;
        int tw = 0, th = 0;
        float pivotX = 0, pivotY = 0;
        bool Same(const Turned& o) const {
            return from == o.from && tint == o.tint && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
                   src.h == o.src.h && w == o.w && h == o.h && halfDegrees == o.halfDegrees &&
                   pivotQuarterX == o.pivotQuarterX && pivotQuarterY == o.pivotQuarterY && flip == o.flip;
        }
    };
    std::list<Turned> turned_;  // newest first
    size_t turnedBytes_ = 0;
    static constexpr size_t kTurnedBudget = 12u << 20;
    // Circles under this many output pixels of radius are drawn from a ready disc texture.
    static constexpr float kSmallDisc = 6;
    // In a window (where frames need not match the off-screen ones pixel for pixel) circles up
    // to this size come from ready discs too: the dots of a rod's rings, a float's glow.
    static constexpr float kReadyDisc = 24;
    SDL_Texture* Disc(int quarterRadius, int phaseX, int phaseY);
    void DrawSmallDisc(Vec2 centre, float radius, Color color);
    // A rounded panel from ready corners (a window only); false when drawn the usual way.
    bool FillRoundedFromCorners(const Rect& r, Color color, float radius);
    bool StrokeRoundedFromCorners(const Rect& r, Color color, float width, float radius);
    // A ready corner: a quarter disc, or with `quarterInner` a quarter ring, of that radius.
    SDL_Texture* Corner(int size, int quarterRadius, int which, int quarterInner = 0);
    bool CopyCorners(int x0, int y0, int x2, int y2, int n, int quarter, int quarterInner, Color color);
    void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
    // `src` of the texture onto `out`, in output pixels.
    void ScaledCopy(SDL_Texture* texture, SDL_Rect src, Rect out);
    // The parts of a mostly clear picture that are not clear, its top-left at output pixel
    // (x, y); false when the picture has no such parts (it is drawn whole).
    bool CopyParts(const SdlSpriteCache::Entry& e, int x, int y);
    // A wrapping layer's pieces onto `out`, in output pixels.
    void DrawScrolled(const SdlSpriteCache::Entry& e, Rect out, Vec2 offset, bool exact);
    // A canvas rectangle SDL draws on exactly these output pixels.
    SDL_FRect OnPixels(int x, int y, int w, int h) const;
    void ApplyClip();
    // The clip rectangle SDL is given for a canvas clip.
    static SDL_Rect ClipRect(const Rect& c);
    // Issues `draw` (one SDL draw over the canvas box `bounds`) as it is, or, in a frame limited
    // to regions, once for each region the box reaches, clipped to it.
    template <class Draw>
    void InRegions(const SDL_FRect& bounds, Draw&& draw);
    SDL_FRect VertexBounds() const;
    // Clears the frame if nothing has drawn on it yet.
    void Clear();
    // Before any draw: the clear, or the held backdrop.
    void Prepare();
    bool FoldIntoBackdrop(const SdlSpriteCache::Entry& over, Color tint, int x, int y, int w, int h);
    bool CoversOutput(int x, int y, int w, int h) const;
    float Feather() const { return 1.0f / scale_; }

    SDL_Renderer* renderer_;
    SDL_Surface* offscreen_;
    SdlSpriteCache sprites_;
    SdlTextCache texts_;
    float scale_ = 1;
    int outW_ = 1920, outH_ = 1080;  // the output's pixels
    Color clear_{0, 0, 0, 255};
    bool clearPending_ = false;
    // An opaque picture covering the whole frame, held until the next draw so that a
    // see-through layer laid exactly over it can be folded in (one copy instead of a blend).
    struct Backdrop {
        SdlSpriteCache::Entry entry;
        int x = 0, y = 0, w = 0, h = 0;
        bool held = false;
    } backdrop_;
    std::vector<Rect> clips_;
    std::vector<SDL_Vertex> verts_;
    mutable std::map<int, std::vector<Vec2>> cornerTurns_, circleTurns_;  // unit directions by segments
    std::map<int, TexturePtr> discs_;          // by radius and centre, in quarter output pixels
    std::map<long long, TexturePtr> corners_;  // by size, radius in quarter output pixels and corner
    bool keepsFrame_ = false;
    bool regionMode_ = false;
    std::vector<SDL_Rect> regions_;  // canvas pixels, apart from each other
};

}  // namespace quillmere::sdl
