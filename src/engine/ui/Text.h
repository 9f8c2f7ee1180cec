#pragma once
// A text on the canvas: UTF-8 with colour mark-up, wrapped inside its node's rectangle.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/TextLayout.h"

namespace quillmere {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text;

// Texts that shrink together: a row of labels (a bar of buttons, the rows of a list) is drawn
// at the size its tightest member fits, so no label ends smaller than its neighbours.
struct TextFitGroup {
    std::vector<Text*> members;
};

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
    // Joins `group` (made by the caller, shared by every member); null leaves the group.
    void FitWith(std::shared_ptr<TextFitGroup> group);
    // The size this text fits its box at on its own (its size when it is in no group).
    float FittedSize(Renderer& r);
    // The size it was last drawn at (0 before its first drawing).
    float DrawnSize() const { return drawnSize_; }
    // The size the text takes with the current font size and box width.
    Vec2 PreferredSize(Renderer& r) const;

    bool IsDrawable() const override { return true; }
    void Draw(Renderer& r) override;

protected:
    void OnDestroy() override { FitWith(nullptr); }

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
    std::shared_ptr<TextFitGroup> group_;
    // The lines at the group's size, when that is below this text's own.
    float groupSize_ = 0;
    std::vector<LaidOutLine> groupLines_;
    std::string groupText_;
    float groupWidth_ = 0;
    Color groupBase_{};
    float drawnSize_ = 0;
};

}  // namespace quillmere
