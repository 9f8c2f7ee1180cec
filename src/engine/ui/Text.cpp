/*
 * Turns marked-up text into positioned lines and draws them inside the node's rectangle. Draw asks
 * LayoutFor for the lines and the size they fit at, then lowers that size to the smallest one in
 * the text's group and lays the lines out again for it. Both results are kept in the object
 * between frames. Group members read each other's size through FittedSize, which never looks at
 * the group, so the calls can't go round in a circle.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace quillmere {

namespace {
std::vector<LaidOutLine> Lay(Renderer& r, const std::string& text, float size, bool bold, Color color, float width,
                             bool wrap) {
    auto runs = ParseMarkup(text, color, bold);
    return LayoutLines(runs, wrap ? width : 0, [&](std::string_view s, bool b) { return r.TextWidth(s, size, b); });
}

// The widest single word at `size`: a wrapped text that must shrink shrinks until no word has
// to be broken across lines.
float WidestWord(Renderer& r, const std::string& text, float size, bool bold, Color color) {
    float widest = 0;
    for (const auto& run : ParseMarkup(text, color, bold)) {
        size_t start = 0;
        // For "ab cd" the words end at 2 and 5, then start becomes 6 and the loop stops. A run
        // ending in a space leaves start equal to the size, and `end > start` skips that empty
        // piece.
        while (start <= run.text.size()) {
            size_t end = run.text.find_first_of(" \n", start);
            if (end == std::string::npos) end = run.text.size();
            if (end > start)
                widest = std::max(widest, r.TextWidth(run.text.substr(start, end - start), size, run.bold));
            start = end + 1;
        }
    }
    return widest;
}
}  // namespace

Vec2 Text::PreferredSize(Renderer& r) const {
    Rect box = CanvasRectOf(node());
    auto lines = Lay(r, text, fontSize * Scale, bold, color, box.w, wrap);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    return {w, lines.size() * r.LineHeight(fontSize * Scale)};
}

// `own` is the size the text was built with (times its node's scale); the player's text size
// scales it, and a text drawn larger than built shrinks back until it fits its box.
const Text::Layout& Text::LayoutFor(Renderer& r, float own, Color base, const Rect& box) {
    Layout& l = layout_;
    // A hit skips all parsing and measuring. A fresh Layout has a null renderer, so the first call
    // can't match.
    if (l.renderer == &r && l.text == text && l.size == own && l.scale == Scale && l.base == base && l.width == box.w &&
        l.height == box.h && l.bold == bold && l.wrap == wrap && l.minSize == minFontSize)
        return l;
    l.renderer = &r;
    l.text = text;
    l.size = own;
    l.scale = Scale;
    l.base = base;
    l.width = box.w;
    l.height = box.h;
    l.bold = bold;
    l.wrap = wrap;
    l.minSize = minFontSize;
    float size = own * std::max(Scale, 0.5f);
    l.lines = Lay(r, text, size, bold, base, box.w, wrap);
    // minFontSize, when set, replaces the text's own size as the floor; taking the minimum with
    // `size` keeps the floor from lying above the start.
    const float smallest = minFontSize > 0 ? std::min(minFontSize, size) : std::min(own, size);
    if (minFontSize > 0 || size > own) {
        // With own 36, Scale 1.25 and no minFontSize, the size starts at 45 and tries 43, 41, 39,
        // 37 and 36 while the text doesn't fit. The floor is accepted even if the text still
        // overflows there.
        while (size > smallest) {
            float w = 0;
            for (auto& line : l.lines) w = std::max(w, line.width);
            if (w <= box.w + 0.5f && l.lines.size() * r.LineHeight(size) <= box.h + 0.5f &&
                (!wrap || WidestWord(r, text, size, bold, base) <= box.w + 0.5f))
                break;
            size = std::max(smallest, size - 2);
            l.lines = Lay(r, text, size, bold, base, box.w, wrap);
        }
    }
    l.fitted = size;
    return l;
}

void Text::FitWith(std::shared_ptr<TextFitGroup> group) {
    // The group holds raw pointers, so the text leaves the old list before anything else;
    // OnDestroy relies on this through FitWith(nullptr). Joining the same group twice leaves a
    // single entry.
    if (group_) std::erase(group_->members, this);
    group_ = std::move(group);
    if (group_) group_->members.push_back(this);
}

float Text::FittedSize(Renderer& r) {
    const Rect box = CanvasRectOf(node());
    // These are the arguments Draw uses, so a member measured here finds its layout ready when it
    // draws.
    return LayoutFor(r, fontSize * node().WorldScale().y, color.Mul(node().WorldTint()), box).fitted;
}

void Text::Draw(Renderer& r) {
    if (text.empty()) return;
    Rect box = CanvasRectOf(node());
    Color tint = node().WorldTint();
    Color base = color.Mul(tint);
    const Layout& laid = LayoutFor(r, fontSize * node().WorldScale().y, base, box);
    float size = laid.fitted;
    const std::vector<LaidOutLine>* shown = &laid.lines;
    if (group_) {
        // The group's size: the smallest any shown member with a text fits at.
        float smallest = size;
        // `laid` stays valid through this loop: the other members rewrite their own layout_, and
        // this text is skipped.
        for (Text* m : group_->members)
            if (m != this && !m->text.empty() && m->node().activeInHierarchy())
                smallest = std::min(smallest, m->FittedSize(r));
        if (smallest < size - 0.01f) {
            if (groupSize_ != smallest || groupText_ != text || groupWidth_ != box.w || !(groupBase_ == base)) {
                groupBase_ = base;
                groupSize_ = smallest;
                groupText_ = text;
                groupWidth_ = box.w;
                groupLines_ = Lay(r, text, smallest, bold, base, box.w, wrap);
            }
            size = smallest;
            shown = &groupLines_;
        }
    }
    const auto& lines = *shown;
    drawnSize_ = size;
    float lineH = r.LineHeight(size);
    float total = lines.size() * lineH;
    float y = box.y;
    // A block taller than its box gives a negative offset and spills equally above and below.
    if (valign == VAlign::Middle) y = box.y + (box.h - total) / 2;
    if (valign == VAlign::Bottom) y = box.y + box.h - total;
    for (auto& line : lines) {
        float x = box.x;
        if (align == HAlign::Center) x = box.x + (box.w - line.width) / 2;
        if (align == HAlign::Right) x = box.x + box.w - line.width;
        for (auto& run : line.runs) {
            Color c = run.color;
            if (shadow) {
                // A run of alpha 255 gets a shadow of alpha 153; a fainter run gets a fainter
                // shadow.
                TextDraw sd{{x + run.x + 2, y + 2}, size, Color{0, 0, 0, static_cast<uint8_t>(c.a * 0.6f)}, run.bold};
                r.DrawTextRun(run.text, sd);
            }
            TextDraw d{{x + run.x, y}, size, c, run.bold};
            r.DrawTextRun(run.text, d);
        }
        y += lineH;
    }
}

}  // namespace quillmere
