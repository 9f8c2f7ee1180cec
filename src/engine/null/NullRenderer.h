#pragma once
// A renderer that draws nothing: unit tests and logic runs. Text is measured as if every
// character were half the font size wide, so layouts are still meaningful.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace quillmere {

class NullRenderer final : public Renderer {
public:
    void BeginFrame(Color) override { ++frames; }
    void EndFrame() override {}
    void FillRect(const Rect&, Color, float) override { ++calls; }
    void StrokeRect(const Rect&, Color, float, float) override { ++calls; }
    void FillCircle(Vec2, float, Color) override { ++calls; }
    void DrawLine(std::span<const Vec2>, float, Color) override { ++calls; }
    void DrawSprite(const std::string& asset, const SpriteDraw&) override {
        ++calls;
        lastSprite = asset;
    }
    bool HasSprite(const std::string&) override { return true; }
    Vec2 SpriteNativeSize(const std::string&) override { return {0, 0}; }
    void DrawTextRun(std::string_view utf8, const TextDraw&) override {
        ++calls;
        drawnText.emplace_back(utf8);
    }
    float TextWidth(std::string_view utf8, float size, bool) override;
    void PushClip(const Rect& r) override {
        clipDepth++;
        clips.push_back(r);
    }
    void PopClip() override { clipDepth--; }

    long frames = 0;
    long calls = 0;
    int clipDepth = 0;
    std::string lastSprite;
    std::vector<std::string> drawnText;
    std::vector<Rect> clips;
};

}  // namespace quillmere
