/*
 * Stacks the live, active children of one content node and scrolls by shifting that node by
 * offset_. Adding, hiding, clearing and scrolling end in Relayout, which clamps the offset and
 * places the entries; LateUpdate runs it again, so entries resized elsewhere fall into place.
 */
#include "engine/ui/VerticalScrollBox.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace quillmere {

void VerticalScrollBox::Awake() {
    node().clipChildren = true;
    TRFContentPanel();
}

Node& VerticalScrollBox::TRFContentPanel() {
    // Found or created on first use, so AddSlot also works before Awake has run.
    if (!content_) {
        content_ = node().FindChild("TRFContentPanel");
        if (!content_) content_ = &node().CreateChild("TRFContentPanel");
    }
    return *content_;
}

Node& VerticalScrollBox::AddSlot(std::unique_ptr<Node> slot) {
    Node& n = TRFContentPanel().AddChild(std::move(slot));
    Relayout();
    return n;
}

void VerticalScrollBox::HideSlot(int indexslot) {
    auto& kids = TRFContentPanel().children();
    int live = 0;
    for (auto& k : kids) {
        if (k->IsDestroyed()) continue;
        // The index counts hidden entries but not destroyed ones; one out of range hides nothing.
        if (live++ == indexslot) {
            k->SetActive(false);
            break;
        }
    }
    Relayout();
}

void VerticalScrollBox::ClearScrolBox() {
    TRFContentPanel().DestroyChildren();
    offset_ = 0;
    Relayout();
}

void VerticalScrollBox::SetDefScrollPosition() {
    offset_ = 0;
    Relayout();
}

int VerticalScrollBox::SlotCount() const {
    if (!content_) return 0;
    int n = 0;
    for (auto& k : content_->children()) n += k->IsDestroyed() ? 0 : 1;
    return n;
}

float VerticalScrollBox::ContentHeight() const {
    if (!content_) return 0;
    float h = padding;
    for (auto& k : content_->children()) {
        if (k->IsDestroyed() || !k->activeSelf()) continue;
        h += k->size.y * k->scale.y + spacing;
    }
    // Takes back the gap after the last entry: with the default spacing and padding, two entries
    // of height 50 give 12 + 62 + 62 - 12 + 12 = 136.
    return h - spacing + padding;
}

void VerticalScrollBox::ScrollTo(float offset) {
    float maxOffset = std::max(0.f, ContentHeight() - node().size.y);
    offset_ = std::clamp(offset, 0.f, maxOffset);
    Relayout();
}

void VerticalScrollBox::Relayout() {
    Node& c = TRFContentPanel();
    float maxOffset = std::max(0.f, ContentHeight() - node().size.y);
    offset_ = std::clamp(offset_, 0.f, maxOffset);
    c.pivot = {0, 0};
    c.position = {0, -offset_};
    c.size = {node().size.x, std::max(node().size.y, ContentHeight())};
    float y = padding;
    for (auto& k : c.children()) {
        if (k->IsDestroyed() || !k->activeSelf()) continue;
        k->pivot = {0, 0};
        k->position = {padding, y};
        // Only an entry without a width is stretched; others keep theirs.
        if (k->size.x <= 0) k->size.x = node().size.x - 2 * padding;
        y += k->size.y * k->scale.y + spacing;
    }
}

void VerticalScrollBox::OnPointerDown(const PointerEvent&) {}

// Subtracting the delta moves the content by exactly the drag, until the clamp in ScrollTo stops
// it.
void VerticalScrollBox::OnPointerDrag(const PointerEvent& e) { ScrollTo(offset_ - e.delta.y); }

void VerticalScrollBox::OnScroll(float dy) { ScrollTo(offset_ - dy * 80); }

}  // namespace quillmere
