#pragma once
// Records a frame's draws instead of drawing them, so the app can tell whether the frame
// differs from the one on screen: a still screen (no node moved, no text, picture or colour
// changed, nothing animating) is then not drawn again. Questions (text widths, picture sizes)
// go straight to the real renderer. Replay draws the recorded frame on the real renderer.
// ReplayChanged draws it by region: draws are paired in order with the frame drawn before (a draw
// is the same when all its arguments and its clip are), and only the screen regions that a draw
// without a pair touches, in either frame, are drawn again, over the held pixels of the rest.
// Any pixel outside those regions is covered by the same draws in the same order in both
// frames, so it is already right.
//
// Every draw call of Renderer is recorded with all its arguments; a new draw call added to
// Renderer must be recorded here too (the compiler asks for it: they are pure virtual).
// A picture, box or text run that lies wholly outside the clip in force would draw nothing and
// is left out (the entries of a long list below its visible part are never drawn, so their
// pictures and texts are not made before they scroll into view).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace quillmere {

class FrameRecorder final : public Renderer {
public:
    // Starts recording a frame whose questions go to `target`.
    void Begin(Renderer& target);
    // True when the frame just recorded is the same as the one recorded before it.
    bool SameAsPrevious() const;
    // Draws the recorded frame on the target, and keeps it as the one to compare with.
    void Replay();
    // The same, changing only the regions where the frame differs from the one drawn before,
    // when the target keeps its frame; a whole frame otherwise, and when the clear colour
    // changes, nothing was drawn before, or most of the screen changed.
    void ReplayChanged();
    // The canvas regions the last Replay or ReplayChanged drew (the whole canvas for a whole
    // frame; none when nothing differed).
    const std::vector<Rect>& regions() const { return regions_; }
    bool DrewWholeFrame() const { return whole_; }
    // Draws the frame kept last, whole, on another renderer (tests compare it with the target's).
    void ReplayKeptOn(Renderer& other) const;
    // Keeps the recorded frame as the one to compare with, without drawing it.
    void Keep();
    // Forgets the previous frame: the next one is always drawn.
    void Forget() { previous_.clear(); }

    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const Rect& r, Color color, float radius = 0) override;
    void StrokeRect(const Rect& r, Color color, float width, float radius = 0) override;
    void FillCircle(Vec2 centre, float radius, Color color) override;
    void DrawLine(std::span<const Vec2> points, float width, Color color) override;
    void DrawSprite(const std::string& asset, const SpriteDraw& draw) override;
    bool HasSprite(const std::string& asset) override { return target_->HasSprite(asset); }
    Vec2 SpriteNativeSize(const std::string& asset) override { return target_->SpriteNativeSize(asset); }
    void DrawTextRun(std::string_view utf8, const TextDraw& draw) override;
    float TextWidth(std::string_view utf8, float size, bool bold) override {
        return target_->TextWidth(utf8, size, bold);
    }
    float LineHeight(float size) override { return target_->LineHeight(size); }
    void PushClip(const Rect& r) override;
    void PopClip() override;

private:
    enum class Kind { Begin, End, Fill, Stroke, Circle, Line, Sprite, TextRun, Push, Pop };
    struct Command {
        Kind kind;
        Rect rect{};
        Color color{};
        float a = 0, b = 0;
        std::string text;  // picture name or text run
        SpriteDraw sprite{};
        TextDraw run{};
        std::vector<Vec2> points;  // a line's points
        Rect clip{};               // the clip in force (kNoClip when none)
        bool operator==(const Command&) const = default;
    };
    static constexpr Rect kNoClip{-1e6f, -1e6f, 2e6f, 2e6f};
    Command& Add(Kind kind);
    static void Play(const Command& c, Renderer& r);
    // The canvas pixels a draw may touch, its clip applied (empty for clips and frame marks).
    Rect Bounds(const Command& c) const;
    // Pairs the recorded frame's draws with the previous frame's, and gathers the regions that
    // an unpaired draw touches; false when the whole frame is to be drawn.
    bool FindChangedRegions();
    bool GatherRegions(const std::vector<Rect>& damage);
    // True when a draw into `r` would be clipped away entirely.
    bool OutsideClip(const Rect& r) const;

    Renderer* target_ = nullptr;
    std::vector<Command> current_, previous_;
    std::size_t used_ = 0;  // commands of current_ in use (the rest keep their memory)
    std::size_t previousUsed_ = 0;
    std::vector<Rect> clips_;  // the clips in force while recording, each within the one before
    std::vector<Rect> regions_;
    bool whole_ = true;
};

}  // namespace quillmere
