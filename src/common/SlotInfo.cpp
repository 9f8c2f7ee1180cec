/*
 * Builds a list entry as a detached node with a panel, a picture and a label; SetSlot then fills
 * the last two through the pointers that Make stored.
 */
#include "common/SlotInfo.h"

#include <memory>

#include "common/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace quillmere {

void SlotInfo::SetSlot(const std::string& itemimage, const std::string& itemtext, Color textcolor) {
    if (ItemImage) ItemImage->sprite = itemimage;
    if (ItemNameText) {
        ItemNameText->SetText(itemtext);
        ItemNameText->color = textcolor;
    }
}

std::unique_ptr<Node> SlotInfo::Make(const std::string& name, float width) {
    auto owned = std::make_unique<Node>(name);
    Node& n = *owned;
    n.Place(layout::TopLeft, {0, 0}, {0, 0}, {width, 104});
    n.AddBehaviour<Panel>(ui::color::WindowDark, 16, ui::color::Frame.WithAlpha(120), 2).raycastTarget = false;
    auto& slot = n.AddBehaviour<SlotInfo>();
    slot.ItemImage = &ui::Picture(n, "ItemImage", {16, 8}, {150, 88}, "");
    // The label starts at 184 and leaves 16 free on the right: at width 800 it is 600 wide and
    // ends at 784.
    slot.ItemNameText = &ui::Label(n, "ItemNameText", {184, 8}, {width - 200, 88}, "", ui::size::Body);
    return owned;
}

}  // namespace quillmere
