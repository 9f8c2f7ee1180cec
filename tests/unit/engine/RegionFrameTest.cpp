// A frame whose draws changed only in places is drawn only there: the regions cover every draw
// that changed, where it was and where it is, and nothing that stood still; a renderer that
// cannot keep its last frame, a new clear colour or a frame that changed almost everywhere is
// drawn whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/FrameRecorder.h"

using namespace quillmere;

namespace {

// Keeps its frame, and notes the regions it is limited to.
class KeepingRenderer final : public Renderer {
public:
    bool KeepsFrame() override { return keeps; }
    void LimitFrameTo(std::span<const Rect> regions) override { limited.assign(regions.begin(), regions.end()); }
    void BeginFrame(Color) override { limited.clear(); }
    void EndFrame() override {}
    void FillRect(const Rect&, Color, float) override {}
    void StrokeRect(const Rect&, Color, float, float) override {}
    void FillCircle(Vec2, float, Color) override {}
    void DrawLine(std::span<const Vec2>, float, Color) override {}
    void DrawSprite(const std::string& asset, const SpriteDraw&) override { drawn.push_back(asset); }
    bool HasSprite(const std::string&) override { return true; }
    Vec2 SpriteNativeSize(const std::string&) override { return {0, 0}; }
    void DrawTextRun(std::string_view, const TextDraw&) override {}
    float TextWidth(std::string_view utf8, float size, bool) override { return utf8.size() * size / 2; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    bool keeps = true;
    std::vector<Rect> limited;
    std::vector<std::string> drawn;
};

bool Covers(const std::vector<Rect>& regions, const Rect& r) {
    // Every pixel of r lies in one of the regions (checked on a grid of points).
    for (float y = r.y; y < r.Bottom(); y += 1)
        for (float x = r.x; x < r.Right(); x += 1) {
            bool in = false;
            for (const Rect& g : regions) in = in || g.Contains({x, y});
            if (!in) return false;
        }
    return true;
}

bool Touches(const std::vector<Rect>& regions, const Rect& r) {
    for (const Rect& g : regions)
        if (g.Intersect(r).w > 0 && g.Intersect(r).h > 0) return true;
    return false;
}

class RegionFrame : public ::testing::Test {
protected:
    // One frame: a still backdrop, a picture at `at`, a still panel, then whatever `extra` adds.
    void Frame(Rect at, Color clear = Color{0, 0, 0, 255}, int extra = 0) {
        recorder_.Begin(target_);
        recorder_.BeginFrame(clear);
        SpriteDraw backdrop;
        backdrop.dst = {0, 0, 1920, 1080};
        recorder_.DrawSprite("backdrop", backdrop);
        SpriteDraw moving;
        moving.dst = at;
        recorder_.DrawSprite("float", moving);
        recorder_.FillRect({1500, 40, 300, 100}, Color{20, 30, 40, 200}, 12);
        for (int i = 0; i < extra; ++i)
            recorder_.FillCircle({20.f + i * 38.f, 20.f + (i % 28) * 38.f}, 4, Color::White());
        recorder_.EndFrame();
        target_.drawn.clear();
        recorder_.ReplayChanged();
    }
    KeepingRenderer target_;
    FrameRecorder recorder_;
};

TEST_F(RegionFrame, OnlyWhereADrawMovedIsDrawnAgain) {
    Frame({100, 100, 50, 80});
    EXPECT_TRUE(recorder_.DrewWholeFrame()) << "nothing was drawn before";

    Frame({130, 110, 50, 80});
    ASSERT_FALSE(recorder_.DrewWholeFrame());
    EXPECT_EQ(target_.limited.size(), recorder_.regions().size());
    EXPECT_TRUE(Covers(recorder_.regions(), {100, 100, 50, 80})) << "where it was";
    EXPECT_TRUE(Covers(recorder_.regions(), {130, 110, 50, 80})) << "where it is";
    EXPECT_FALSE(Touches(recorder_.regions(), {1500, 40, 300, 100})) << "the still panel";
    // Every draw still reaches the renderer, in order (it draws them inside the regions only).
    EXPECT_EQ(target_.drawn, (std::vector<std::string>{"backdrop", "float"}));
    // The regions never overlap: a see-through draw is blended once in each pixel.
    const auto& r = recorder_.regions();
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j) EXPECT_FALSE(r[i].Intersect(r[j]).w * r[i].Intersect(r[j]).h > 0);

    // A draw that appears or goes away changes its place too.
    Frame({130, 110, 50, 80}, Color{0, 0, 0, 255}, 3);
    ASSERT_FALSE(recorder_.DrewWholeFrame());
    EXPECT_TRUE(Covers(recorder_.regions(), {16, 16, 8, 8}));
    EXPECT_FALSE(Touches(recorder_.regions(), {130, 110, 50, 80}));
    Frame({130, 110, 50, 80});
    ASSERT_FALSE(recorder_.DrewWholeFrame());
    EXPECT_TRUE(Covers(recorder_.regions(), {92, 92, 8, 8})) << "the dots taken out";
}

TEST_F(RegionFrame, TheWholeFrameIsDrawnWhenRegionsCannotDoIt) {
    struct Case {
        const char* what;
        bool keeps;
        Color clear;
        int extra;  // dots scattered over the screen
    };
    const Case cases[] = {
        {"a renderer that does not keep its frame", false, Color{0, 0, 0, 255}, 0},
        {"a new clear colour", true, Color{10, 0, 0, 255}, 0},
        {"changes almost everywhere", true, Color{0, 0, 0, 255}, 1400},
    };
    for (const Case& c : cases) {
        target_.keeps = true;
        Frame({100, 100, 50, 80});
        Frame({100, 100, 50, 80});
        target_.keeps = c.keeps;
        Frame({110, 100, 50, 80}, c.clear, c.extra);
        EXPECT_TRUE(recorder_.DrewWholeFrame()) << c.what;
        EXPECT_TRUE(target_.limited.empty()) << c.what;
    }
}

}  // namespace
