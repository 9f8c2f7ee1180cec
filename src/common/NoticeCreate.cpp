#include "common/NoticeCreate.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "common/Notice.h"
#include "common/UISoundsPlay.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
// The stack sits at the top of the canvas in the strip of the menu's title line (between the
// top bar and the screens' page buttons, short of the close button on the right) and the sky
// of the lake: the trade screens' lists, detail panels, page buttons and close buttons and the
// top bar's coins stay in view. Short notices ("+12", "-2") take a quarter of the strip each,
// so four fit side by side; a longer one takes the middle and grows with its text. Each row
// is centred.
constexpr float kStackTop = 124;
constexpr float kRowWidth = 1640;
constexpr float kNoticeGap = 12;
constexpr float kShortWidth = (kRowWidth - 3 * kNoticeGap) / 4;
constexpr float kLongWidth = 800;
constexpr float kRowHeight = 64;
constexpr float kLineHeight = 32;
constexpr size_t kShortText = 18;       // characters that fit half a row at the notice's text size
constexpr size_t kLineCharacters = 44;  // characters of one line of a long notice

Vec2 NoticeSize(const std::string& text) {
    size_t lines = 0, longest = 0;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t n = Utf8Length(std::string_view(text).substr(start, end - start));
        longest = std::max(longest, n);
        lines += std::max<size_t>(1, (n + kLineCharacters - 1) / kLineCharacters);
        start = end + 1;
    }
    if (lines <= 1 && longest <= kShortText) return {kShortWidth, kRowHeight};
    return {kLongWidth, std::max(kRowHeight, 16 + kLineHeight * static_cast<float>(lines))};
}
}  // namespace

void NoticeCreate::Awake() {
    if (!SlotPanelTransform) {
        Node& stack = node().CreateChild("SlotPanelTransform");
        stack.Place(layout::Top, {0.5f, 0}, {0, kStackTop}, {kRowWidth, 4 * (kRowHeight + kNoticeGap)});
        SlotPanelTransform = &stack;
    }
}

void NoticeCreate::Start() {
    current_.Set(*this);
    if (SlotPanelTransform) SlotPanelTransform->DestroyChildren();
}

void NoticeCreate::OnDestroy() { current_.Clear(); }

int NoticeCreate::VisibleCount() const {
    if (!SlotPanelTransform) return 0;
    int n = 0;
    for (auto& c : SlotPanelTransform->children())
        if (!c->IsDestroyed()) ++n;
    return n;
}

void NoticeCreate::CreateNotice(const std::string& sprite, Color tint, const std::string& text, bool positive,
                                bool forced) {
    if (StaticInstance::Notice != 1 && !forced) return;
    if (!SlotPanelTransform) return;
    Node& slot = SlotPanelTransform->CreateChild("Notice_" + std::to_string(serial_++));
    slot.size = NoticeSize(text);
    auto& bg = slot.AddBehaviour<Image>();
    bg.cornerRadius = 22;
    auto& notice = slot.AddBehaviour<Notice>();
    auto& icon = ui::Picture(slot, "NoticeImage", {12, 8}, {48, 48}, sprite);
    auto& label = ui::Label(slot, "NoticeText", {72, 6}, {slot.size.x - 84, slot.size.y - 12}, text, ui::size::Small,
                            ui::color::Ink);
    label.shadow = true;
    label.valign = VAlign::Middle;
    label.minFontSize = 16;  // what the size above misjudged still stays inside the panel
    notice.NoticeImage = &icon;
    notice.NoticeText = &label;
    notice.BGImage = &bg;
    notice.SoundUILogic = SoundUILogic;
    notice.Stack = this;
    notice.SetNotice(sprite, tint, text, positive ? PositiveColorNotice : NegativeColorNotice);

    // Keep the four newest: the oldest sit first in the container.
    int live = VisibleCount();
    for (auto& c : SlotPanelTransform->children()) {
        if (live <= MaxNotices) break;
        if (c->IsDestroyed()) continue;
        c->Destroy();
        --live;
    }
    Relayout();
}

void NoticeCreate::Relayout() {
    if (!SlotPanelTransform) return;
    // Oldest first, in rows as wide as the strip, each row centred.
    std::vector<std::vector<Node*>> rows(1);
    float x = 0;
    for (auto& c : SlotPanelTransform->children()) {
        if (c->IsDestroyed()) continue;
        if (x > 0 && x + c->size.x > kRowWidth + 0.5f) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(c.get());
        x += c->size.x + kNoticeGap;
    }
    float y = 0;
    for (const auto& row : rows) {
        float width = -kNoticeGap, height = 0;
        for (Node* n : row) {
            width += n->size.x + kNoticeGap;
            height = std::max(height, n->size.y);
        }
        float at = (kRowWidth - width) / 2;
        for (Node* n : row) {
            n->Place(layout::TopLeft, {0, 0}, {at, y}, n->size);
            at += n->size.x + kNoticeGap;
        }
        y += height + kNoticeGap;
    }
}

}  // namespace quillmere
