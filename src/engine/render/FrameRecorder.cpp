#include "engine/render/FrameRecorder.h"

#include <algorithm>
#include <cmath>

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
    c.clip = clips_.empty() ? kNoClip : clips_.back();
    return c;
}

bool FrameRecorder::SameAsPrevious() const {
    if (used_ != previousUsed_) return false;
    // Slots past used_ are leftovers from longer frames and stay out of the comparison.
    return std::equal(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(used_), previous_.begin());
}

void FrameRecorder::Keep() {
    std::swap(current_, previous_);
    previousUsed_ = used_;
    used_ = 0;
}

void FrameRecorder::Play(const Command& c, Renderer& r) {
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

void FrameRecorder::Replay() {
    whole_ = true;
    regions_.assign(1, Rect{0, 0, 1920, 1080});
    for (std::size_t i = 0; i < used_; ++i) Play(current_[i], *target_);
    Keep();
}

void FrameRecorder::ReplayChanged() {
    target_->DrawsByRegion();
    if (!target_->KeepsFrame() || !FindChangedRegions()) {
        Replay();
        return;
    }
    whole_ = false;
    for (std::size_t i = 0; i < used_; ++i) {
        Play(current_[i], *target_);
        if (current_[i].kind == Kind::Begin) target_->LimitFrameTo(regions_);
    }
    Keep();
}

void FrameRecorder::ReplayKeptOn(Renderer& other) const {
    for (std::size_t i = 0; i < previousUsed_; ++i) Play(previous_[i], other);
}

Rect FrameRecorder::Bounds(const Command& c) const {
    // Generous: a soft edge is an output pixel wide, and SDL cuts positions to whole pixels.
    const float scale = std::max(0.05f, target_->OutputScale());
    const float m = 2 + 2 / scale;
    auto grow = [](Rect r, float by) { return Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; };
    Rect r{};
    switch (c.kind) {
        case Kind::Fill:
        case Kind::Stroke: r = grow(c.rect, m); break;
        case Kind::Circle: r = grow({c.rect.x, c.rect.y, 0, 0}, c.a + m); break;
        case Kind::Line: {
            if (c.points.empty()) return {};
            float x0 = c.points[0].x, y0 = c.points[0].y, x1 = x0, y1 = y0;
            for (const Vec2& p : c.points) {
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            r = grow({x0, y0, x1 - x0, y1 - y0}, c.a / 2 + m);
            break;
        }
        case Kind::Sprite: {
            const SpriteDraw& d = c.sprite;
            r = d.dst;
            if (d.rotation != 0) {
                // The box turned about its pivot.
                const float a = d.rotation * 3.14159265f / 180.f, cs = std::cos(a), sn = std::sin(a);
                const Vec2 pivot{d.dst.x + d.pivot.x * d.dst.w, d.dst.y + d.pivot.y * d.dst.h};
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (Vec2 p : {Vec2{d.dst.x, d.dst.y}, Vec2{d.dst.Right(), d.dst.y}, Vec2{d.dst.x, d.dst.Bottom()},
                               Vec2{d.dst.Right(), d.dst.Bottom()}}) {
                    const Vec2 q{pivot.x + (p.x - pivot.x) * cs - (p.y - pivot.y) * sn,
                                 pivot.y + (p.x - pivot.x) * sn + (p.y - pivot.y) * cs};
                    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
                    x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
                }
                r = {x0, y0, x1 - x0, y1 - y0};
            }
            r = grow(r, m);
            break;
        }
        case Kind::TextRun: {
            // The run's advance and line, and room for glyphs that reach past them.
            const float w = target_->TextWidth(c.text, c.run.size, c.run.bold);
            const float h = target_->LineHeight(c.run.size);
            r = grow({c.run.origin.x, c.run.origin.y, w, h}, m + c.run.size * 0.3f);
            break;
        }
        default: return {};
    }
    return r.Intersect(grow(c.clip, 2));
}

bool FrameRecorder::FindChangedRegions() {
    regions_.clear();
    auto clearOf = [](const std::vector<Command>& list, std::size_t n) -> const Command* {
        for (std::size_t i = 0; i < n; ++i)
            if (list[i].kind == Kind::Begin) return &list[i];
        return nullptr;
    };
    const Command *before = clearOf(previous_, previousUsed_), *now = clearOf(current_, used_);
    if (!before || !now || before->color != now->color) return false;
    auto draws = [](const Command& c) {
        return c.kind != Kind::Begin && c.kind != Kind::End && c.kind != Kind::Push && c.kind != Kind::Pop;
    };
    std::vector<Rect> damage;
    // Draws are paired in order; a draw with no pair a little further on is new (or changed),
    // and the previous frame's draws skipped over to reach a pair were taken out.
    constexpr int kLookAhead = 48;
    std::size_t j = 0;
    for (std::size_t i = 0; i < used_; ++i) {
        const Command& c = current_[i];
        if (!draws(c)) continue;
        std::size_t k = j;
        bool paired = false;
        for (int seen = 0; k < previousUsed_ && seen <= kLookAhead; ++k) {
            if (!draws(previous_[k])) continue;
            ++seen;
            if (previous_[k] == c) {
                paired = true;
                break;
            }
        }
        if (!paired) {
            damage.push_back(Bounds(c));
            continue;
        }
        for (; j < k; ++j)
            if (draws(previous_[j])) damage.push_back(Bounds(previous_[j]));
        j = k + 1;
    }
    for (; j < previousUsed_; ++j)
        if (draws(previous_[j])) damage.push_back(Bounds(previous_[j]));
    return GatherRegions(damage);
}

bool FrameRecorder::GatherRegions(const std::vector<Rect>& damage) {
    // The damage is marked on a grid of tiles, and the marked tiles are joined into rectangles
    // that do not overlap: runs along each row, a run extended downwards while the row below has
    // the same run.
    constexpr int kTile = 32, kCols = (1920 + kTile - 1) / kTile, kRows = (1080 + kTile - 1) / kTile;
    std::vector<std::uint8_t> marked(kCols * kRows, 0);
    int count = 0;
    for (const Rect& d : damage) {
        const Rect r = d.Intersect({0, 0, 1920, 1080});
        if (r.w <= 0 || r.h <= 0) continue;
        const int c0 = static_cast<int>(r.x) / kTile, c1 = std::min(kCols - 1, static_cast<int>(r.Right()) / kTile);
        const int r0 = static_cast<int>(r.y) / kTile, r1 = std::min(kRows - 1, static_cast<int>(r.Bottom()) / kTile);
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) count += marked[y * kCols + x] ? 0 : (marked[y * kCols + x] = 1);
    }
    // Most of the screen: one whole frame costs less than many pieces.
    if (count * 10 > kCols * kRows * 6) return false;
    struct Run {
        int x0, x1, y0, y1;  // tiles, ends excluded
    };
    std::vector<Run> runs;
    std::vector<std::size_t> open, next;  // runs that reach the row above
    for (int y = 0; y < kRows; ++y) {
        next.clear();
        for (int x = 0; x < kCols;) {
            if (!marked[y * kCols + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < kCols && marked[y * kCols + end]) ++end;
            auto above = std::find_if(open.begin(), open.end(),
                                      [&](std::size_t i) { return runs[i].x0 == x && runs[i].x1 == end; });
            if (above != open.end()) {
                runs[*above].y1 = y + 1;
                next.push_back(*above);
            } else {
                runs.push_back({x, end, y, y + 1});
                next.push_back(runs.size() - 1);
            }
            x = end;
        }
        open.swap(next);
    }
    if (runs.size() > 48) return false;
    for (const Run& r : runs) {
        const float x0 = static_cast<float>(r.x0 * kTile), y0 = static_cast<float>(r.y0 * kTile);
        regions_.push_back({x0, y0, std::min(1920.f, static_cast<float>(r.x1 * kTile)) - x0,
                            std::min(1080.f, static_cast<float>(r.y1 * kTile)) - y0});
    }
    return true;
}

void FrameRecorder::BeginFrame(Color clear) {
    clips_.clear();
    Add(Kind::Begin).color = clear;
}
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
    // The points are copied because the caller's may be gone by Replay: LineRenderer passes a
    // local vector.
    c.points.assign(points.begin(), points.end());
    c.a = width;
    c.color = color;
}

void FrameRecorder::DrawSprite(const std::string& asset, const SpriteDraw& draw) {
    if (draw.rotation == 0 && OutsideClip(draw.dst)) return;  // a turned picture is kept
    Command& c = Add(Kind::Sprite);
    c.text = asset;
    c.sprite = draw;
    if (draw.uvOffset != Vec2{0, 0} && draw.rotation == 0 && !draw.flipX && draw.fill == FillMethod::None) {
        // A drifting layer is drawn on whole output pixels: its offset is kept to the pixel it
        // shows at, so a layer that moved less than a pixel draws the same as before (and the
        // frame is not drawn again for it).
        const float scale = target_->OutputScale();
        auto snap = [scale](float offset, float from, float to) {
            const float pixels = std::round(to * scale) - std::round(from * scale);
            if (pixels < 1 || offset == 0) return offset;
            // A whole turn stays a turn (not 0), so the layer is still drawn as a drifting one.
            const float snapped = std::round((offset - std::floor(offset)) * pixels) / pixels;
            return snapped == 0 ? 1.f : snapped;
        };
        c.sprite.uvOffset = {snap(draw.uvOffset.x, draw.dst.x, draw.dst.Right()),
                             snap(draw.uvOffset.y, draw.dst.y, draw.dst.Bottom())};
    }
}

void FrameRecorder::DrawTextRun(std::string_view utf8, const TextDraw& draw) {
    // Only the run's top-left is known here: a run that begins below or right of the clip.
    if (!clips_.empty() && (draw.origin.y >= clips_.back().Bottom() || draw.origin.x >= clips_.back().Right())) return;
    Command& c = Add(Kind::TextRun);
    c.text.assign(utf8);
    c.run = draw;
}

void FrameRecorder::PushClip(const Rect& r) {
    Add(Kind::Push).rect = r;
    clips_.push_back(clips_.empty() ? r : clips_.back().Intersect(r));
}

void FrameRecorder::PopClip() {
    Add(Kind::Pop);
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace quillmere
