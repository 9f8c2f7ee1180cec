#pragma once
// A text on the canvas: UTF-8 with colour mark-up, wrapped inside its node's rectangle.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/TextLayout.h"

namespace quillmere {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Behaviour {
public:
    Text() = default;
    explicit Text(std::string t, float size = 36, Color c = Color::White())
        : text(std::move(t)), fontSize(size), color(c) {}

    std::string text;
    float fontSize = 36;
    Color color = Color::White();
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Middle;
    bool bold = false;
    bool wrap = true;
    bool shadow = false;    // a soft dark copy under the text, for text over pictures
    float minFontSize = 0;  // > 0: shrink down to this size until the text fits its box

    // The player's text size for every text (1 = as built). A text drawn larger never leaves
    // its box: it shrinks back towards its own size until it fits, so layouts never overlap.
    static inline float Scale = 1.0f;

    void SetText(std::string t) { text = std::move(t); }
    // The size the text takes with the current font size and box width.
    Vec2 PreferredSize(Renderer& r) const;

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;

private:
    // The last layout drawn, kept until the text, its size, colour, box or mark-up changes:
    // parsing the mark-up and measuring every word again each frame is most of a text's cost.
    struct Layout {
        std::string text;
        float size = 0, scale = 1, width = 0, height = 0, minSize = 0;
        Color base{};
        bool bold = false, wrap = false;
        const Renderer* renderer = nullptr;
        float fitted = 0;  // the size after shrinking to fit
        std::vector<LaidOutLine> lines;
    };
    const Layout& LayoutFor(Renderer& r, float size, Color base, const Rect& box);
    Layout layout_;
};

}  // namespace quillmere
