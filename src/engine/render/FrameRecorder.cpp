#include "engine/render/FrameRecorder.h"

#include <algorithm>

namespace quillmere {

void FrameRecorder::Begin(Renderer& target) {
    target_ = &target;
    used_ = 0;
    clips_.clear();
}

bool FrameRecorder::OutsideClip(const Rect& r) const {
    if (clips_.empty() || r.w < 0 || r.h < 0) return false;
    const Rect& c = clips_.back();
    return r.x >= c.Right() || r.Right() <= c.x || r.y >= c.Bottom() || r.Bottom() <= c.y;
}

FrameRecorder::Command& FrameRecorder::Add(Kind kind) {
    if (used_ == current_.size()) current_.emplace_back();
    Command& c = current_[used_++];
    // Reused slots keep their strings' memory; every field is set again.
    c.kind = kind;
    c.rect = {};
    c.color = {};
    c.a = c.b = 0;
    c.text.clear();
    c.sprite = {};
    c.run = {};
    c.points.clear();
    return c;
}

bool FrameRecorder::SameAsPrevious() const {
    if (used_ != previousUsed_) return false;
    return std::equal(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(used_), previous_.begin());
}

void FrameRecorder::Keep() {
    std::swap(current_, previous_);
    previousUsed_ = used_;
    used_ = 0;
}

void FrameRecorder::Replay() {
    Renderer& r = *target_;
    for (std::size_t i = 0; i < used_; ++i) {
        const Command& c = current_[i];
        switch (c.kind) {
            case Kind::Begin: r.BeginFrame(c.color); break;
            case Kind::End: r.EndFrame(); break;
            case Kind::Fill: r.FillRect(c.rect, c.color, c.a); break;
            case Kind::Stroke: r.StrokeRect(c.rect, c.color, c.a, c.b); break;
            case Kind::Circle: r.FillCircle({c.rect.x, c.rect.y}, c.a, c.color); break;
            case Kind::Line: r.DrawLine(c.points, c.a, c.color); break;
            case Kind::Sprite: r.DrawSprite(c.text, c.sprite); break;
            case Kind::TextRun: r.DrawTextRun(c.text, c.run); break;
            case Kind::Push: r.PushClip(c.rect); break;
            case Kind::Pop: r.PopClip(); break;
        }
    }
    Keep();
}

void FrameRecorder::BeginFrame(Color clear) { Add(Kind::Begin).color = clear; }
void FrameRecorder::EndFrame() { Add(Kind::End); }

void FrameRecorder::FillRect(const Rect& r, Color color, float radius) {
    if (OutsideClip(r)) return;
    Command& c = Add(Kind::Fill);
    c.rect = r;
    c.color = color;
    c.a = radius;
}

void FrameRecorder::StrokeRect(const Rect& r, Color color, float width, float radius) {
    if (OutsideClip({r.x - width, r.y - width, r.w + 2 * width, r.h + 2 * width})) return;
    Command& c = Add(Kind::Stroke);
    c.rect = r;
    c.color = color;
    c.a = width;
    c.b = radius;
}

void FrameRecorder::FillCircle(Vec2 centre, float radius, Color color) {
    Command& c = Add(Kind::Circle);
    c.rect = {centre.x, centre.y, 0, 0};
    c.a = radius;
    c.color = color;
}

void FrameRecorder::DrawLine(std::span<const Vec2> points, float width, Color color) {
    Command& c = Add(Kind::Line);
    c.points.assign(points.begin(), points.end());
    c.a = width;
    c.color = color;
}

void FrameRecorder::DrawSprite(const std::string& asset, const SpriteDraw& draw) {
    if (draw.rotation == 0 && OutsideClip(draw.dst)) return;  // a turned picture is kept
    Command& c = Add(Kind::Sprite);
    c.text = asset;
    c.sprite = draw;
}

void FrameRecorder::DrawTextRun(std::string_view utf8, const TextDraw& draw) {
    // Only the run's top-left is known here: a run that begins below or right of the clip.
    if (!clips_.empty() && (draw.origin.y >= clips_.back().Bottom() || draw.origin.x >= clips_.back().Right())) return;
    Command& c = Add(Kind::TextRun);
    c.text.assign(utf8);
    c.run = draw;
}

void FrameRecorder::PushClip(const Rect& r) {
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
    Add(Kind::Push).rect = r;
}

void FrameRecorder::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    Add(Kind::Pop);
}

}  // namespace quillmere
