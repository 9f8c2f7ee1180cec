/*
 * Turns marked-up UTF-8 into positioned lines in two stages. ParseMarkup cuts the string into runs
 * of one colour and weight; LayoutLines cuts those into words, spaces and breaks and fills lines
 * with them. Widths come from the caller's measuring function, so no renderer is needed here. The
 * Utf8 helpers work by code points, which they find from the top two bits of each byte, without
 * checking that the input is valid.
 */
#include "engine/ui/TextLayout.h"

namespace quillmere {

std::vector<TextRun> ParseMarkup(std::string_view text, Color base, bool baseBold) {
    std::vector<TextRun> runs;
    // A stack with the base colour at the bottom, so a closing tag brings back the colour around
    // it. Bold needs only a depth count.
    std::vector<Color> colors{base};
    int boldDepth = baseBold ? 1 : 0;
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        runs.push_back({cur, colors.back(), boldDepth > 0});
        cur.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                auto tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.substr(0, 6) == "color=" && Color::Parse(std::string(tag.substr(6)).c_str(), c)) {
                    // The text gathered so far belongs to the old colour, so it goes out before
                    // the stack changes.
                    flush();
                    colors.push_back(c);
                    i = close + 1;
                    continue;
                }
                // The base colour is never popped: a surplus closing tag fails this test and stays
                // as text.
                if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                    i = close + 1;
                    continue;
                }
                if (tag == "b" || tag == "/b") {
                    flush();
                    boldDepth += tag == "b" ? 1 : -1;
                    // A surplus closing tag is swallowed; a negative depth would make the next
                    // opening tag do nothing.
                    if (boldDepth < 0) boldDepth = 0;
                    i = close + 1;
                    continue;
                }
            }
        }
        cur += text[i++];
    }
    flush();
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string out;
    for (auto& r : ParseMarkup(text, Color::White())) out += r.text;
    return out;
}

namespace {
size_t NextCodePoint(std::string_view s, size_t i) {
    // Steps at least one byte, so callers' loops advance even on malformed input; a two-byte
    // character at 0 gives 2. The index must be below the size.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

struct Piece {  // a word or a run of spaces, in one colour
    std::string text;
    Color color;
    bool bold;
    bool space;
    bool newline;
};
}  // namespace

std::vector<LaidOutLine> LayoutLines(const std::vector<TextRun>& runs, float maxWidth,
                                     const std::function<float(std::string_view, bool)>& measure) {
    std::vector<Piece> pieces;
    for (auto& r : runs) {
        size_t i = 0;
        while (i < r.text.size()) {
            char c = r.text[i];
            if (c == '\n') {
                pieces.push_back({"", r.color, r.bold, false, true});
                ++i;
            } else if (c == ' ') {
                size_t j = i;
                while (j < r.text.size() && r.text[j] == ' ') ++j;
                pieces.push_back({r.text.substr(i, j - i), r.color, r.bold, true, false});
                i = j;
            } else {
                size_t j = i;
                while (j < r.text.size() && r.text[j] != ' ' && r.text[j] != '\n') ++j;
                pieces.push_back({r.text.substr(i, j - i), r.color, r.bold, false, false});
                i = j;
            }
        }
    }
    // Starts with one line, so empty input still gives one empty line.
    std::vector<LaidOutLine> lines(1);
    auto append = [&](const std::string& text, Color color, bool bold, float w) {
        auto& line = lines.back();
        // Extends the last run when the style matches, which keeps one run per stretch of a style;
        // otherwise the new run starts at the line's present width.
        if (!line.runs.empty() && line.runs.back().color == color && line.runs.back().bold == bold) {
            line.runs.back().text += text;
            line.runs.back().width += w;
        } else {
            line.runs.push_back({text, color, bold, line.width, w});
        }
        line.width += w;
    };
    // Trailing spaces would count in the line's width and shift centred or right-aligned text. A
    // run of spaces alone is removed whole, and the run before it is then checked too.
    auto trimTrailingSpace = [&] {
        auto& line = lines.back();
        while (!line.runs.empty()) {
            auto& last = line.runs.back();
            size_t n = last.text.find_last_not_of(' ');
            if (n == last.text.size() - 1) break;
            std::string trimmed = n == std::string::npos ? "" : last.text.substr(0, n + 1);
            float w = trimmed.empty() ? 0 : measure(trimmed, last.bold);
            line.width -= last.width - w;
            last.width = w;
            last.text = trimmed;
            if (!trimmed.empty()) break;
            line.runs.pop_back();
        }
    };
    for (auto& p : pieces) {
        if (p.newline) {
            trimTrailingSpace();
            lines.emplace_back();
            continue;
        }
        float w = measure(p.text, p.bold);
        if (p.space) {
            // The first line keeps its indent, and so do all lines when wrapping is off; with
            // wrapping on, spaces after an explicit break are dropped as well.
            if (lines.back().width == 0 && lines.size() > 1 && maxWidth > 0) continue;  // no leading space after a wrap
            append(p.text, p.color, p.bold, w);
            continue;
        }
        // With maxWidth 100, a line at 70 and a word of 40 make 110, so the word moves down. An
        // empty line takes the word anyway, which avoids a blank line before it.
        if (maxWidth > 0 && lines.back().width + w > maxWidth && lines.back().width > 0) {
            trimTrailingSpace();
            lines.emplace_back();
        }
        if (maxWidth > 0 && w > maxWidth) {
            // A word wider than the box breaks between code points.
            std::string part;
            size_t i = 0;
            while (i < p.text.size()) {
                size_t j = NextCodePoint(p.text, i);
                std::string next = part + p.text.substr(i, j - i);
                // The part holds at least one code point, even one wider than the box, so no empty
                // run is added.
                if (!part.empty() && lines.back().width + measure(next, p.bold) > maxWidth) {
                    append(part, p.color, p.bold, measure(part, p.bold));
                    lines.emplace_back();
                    part = p.text.substr(i, j - i);
                } else {
                    part = next;
                }
                i = j;
            }
            // The remainder stays on the open line, and the next words can follow it there.
            if (!part.empty()) append(part, p.color, p.bold, measure(part, p.bold));
            continue;
        }
        append(p.text, p.color, p.bold, w);
    }
    // The last line has no break after it to trigger the trimming.
    trimTrailingSpace();
    return lines;
}

size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    // Counts the bytes that begin a character: one ASCII letter and one two-byte letter are 3
    // bytes but count as 2.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void Utf8PopBack(std::string& s) {
    // Continuation bytes come off first and the lead byte ends the loop, so a three-byte character
    // goes whole.
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

std::string Utf8Prefix(std::string_view s, size_t n) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        i = NextCodePoint(s, i);
        ++count;
    }
    // An n beyond the length gives the whole string.
    return std::string(s.substr(0, i));
}

}  // namespace quillmere
