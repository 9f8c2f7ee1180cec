#pragma once
// Text mark-up and line breaking, shared by every text on screen.
// Mark-up: <color=#RRGGBB>...</color> (nesting allowed), <b>...</b>. Unknown tags stay as text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace quillmere {

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
};

// Splits marked-up text into runs of one colour; '\n' stays inside runs.
std::vector<TextRun> ParseMarkup(std::string_view text, Color base, bool baseBold = false);
// The text without its tags.
std::string StripMarkup(std::string_view text);

struct LaidOutRun {
    std::string text;
    Color color;
    bool bold;
    float x;  // offset from the line start
    float width;
};
struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    float width = 0;
};

// Breaks runs into lines no wider than maxWidth (0 = no wrapping), at spaces where possible and
// inside a word only when the word alone is too wide. `measure(text, bold)` gives a width.
std::vector<LaidOutLine> LayoutLines(const std::vector<TextRun>& runs, float maxWidth,
                                     const std::function<float(std::string_view, bool)>& measure);

// UTF-8 helpers.
size_t Utf8Length(std::string_view s);
// Removes the last code point (Backspace).
void Utf8PopBack(std::string& s);
// The first n code points.
std::string Utf8Prefix(std::string_view s, size_t n);

}  // namespace quillmere
