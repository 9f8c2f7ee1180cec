/*
 * Builds a detached node, 64 high and as wide as asked, with a bold label that SetSlot fills
 * later; the caller owns the node until it passes it on.
 */
#include "common/InfoSlotHeader.h"

#include <memory>

#include "common/UiKit.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace quillmere {

void InfoSlotHeader::SetSlot(const std::string& text) {
    if (TXTHeadertext) TXTHeadertext->SetText(text);
}

std::unique_ptr<Node> InfoSlotHeader::Make(const std::string& name, float width) {
    auto owned = std::make_unique<Node>(name);
    Node& n = *owned;
    // The label below is inset by 8 on both sides, hence width - 16.
    n.Place(layout::TopLeft, {0, 0}, {0, 0}, {width, 64});
    auto& h = n.AddBehaviour<InfoSlotHeader>();
    h.TXTHeadertext = &ui::Label(n, "TXTHeadertext", {8, 0}, {width - 16, 64}, "", ui::size::Body, ui::color::Accent);
    h.TXTHeadertext->bold = true;
    return owned;
}

}  // namespace quillmere
