#pragma once
// What the engine asks of a drawing backend. Everything is in logical canvas pixels
// (1920x1080, y down); the backend letterboxes the canvas into the window.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace quillmere {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct SpriteDraw {
    Rect dst;            // where the sprite's rectangle lands
    float rotation = 0;  // degrees clockwise, around `pivot` (0..1 of dst)
    Vec2 pivot{0.5f, 0.5f};
    Color tint = Color::White();
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1 of the sprite shown, from the left / bottom / top clockwise
    bool flipX = false;
    Vec2 uvOffset{0, 0};    // scrolling layers: the texture wraps by this fraction
    bool additive = false;  // adds its light to what is below (a flash) instead of covering it
    // Every field takes part: a frame whose draws compare equal is not drawn again.
    bool operator==(const SpriteDraw&) const = default;
};

struct TextDraw {
    Vec2 origin;      // top-left of the first line's box
    float size = 32;  // font size in logical pixels
    Color color = Color::White();
    bool bold = false;
    bool operator==(const TextDraw&) const = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    Vec2 CanvasSize() const { return {1920, 1080}; }

    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const Rect& r, Color color, float radius = 0) = 0;
    virtual void StrokeRect(const Rect& r, Color color, float width, float radius = 0) = 0;
    virtual void FillCircle(Vec2 centre, float radius, Color color) = 0;
    // A polyline with a width, joints rounded.
    virtual void DrawLine(std::span<const Vec2> points, float width, Color color) = 0;

    // Pictures by asset name ("fish/Ukleyka"): rasterised at the pixel size they are drawn at.
    virtual void DrawSprite(const std::string& asset, const SpriteDraw& draw) = 0;
    virtual bool HasSprite(const std::string& asset) = 0;
    // Width / height of the picture's own view box, for keeping proportions (0,0 if unknown).
    virtual Vec2 SpriteNativeSize(const std::string& asset) = 0;

    // One run of text on one line (no wrapping here: the engine's text layout breaks lines).
    virtual void DrawTextRun(std::string_view utf8, const TextDraw& draw) = 0;
    virtual float TextWidth(std::string_view utf8, float size, bool bold) = 0;
    virtual float LineHeight(float size) { return size * 1.2f; }

    // Clip rectangles nest; drawing outside the innermost is cut.
    virtual void PushClip(const Rect& r) = 0;
    virtual void PopClip() = 0;

    // Output pixels per canvas pixel (1 off-screen; a window's scale otherwise).
    virtual float OutputScale() { return 1; }
    // Whether the pixels of the last frame stay where they are until drawn over, so that a frame
    // may change only the regions where its draws differ (LimitFrameTo). A backend that swaps
    // buffers, or draws no pixels, answers false.
    virtual bool KeepsFrame() { return false; }
    // Right after BeginFrame: the frame changes pixels only inside these canvas rectangles,
    // which do not overlap; everything outside them keeps the last frame's pixels. Every draw
    // call of the frame still follows, in order, so the backend decides each as in a whole frame.
    virtual void LimitFrameTo(std::span<const Rect> regions) {}
    // The app draws by region from now on: a change of look that the draw calls do not show
    // (a picture's tint baked into a texture of its own, say) must not change pixels outside the
    // regions, so the backend makes it, asks for a whole frame, and shows it from that frame on.
    virtual void DrawsByRegion() {}

    // Writes the last finished frame as a PNG. False when the backend draws no pixels.
    virtual bool SaveScreenshot(const std::filesystem::path& path) { return false; }
};

}  // namespace quillmere
