/*
 * Puts a centred, muted line of text on a node of its own; the line stays empty until SetWindow
 * looks up a text for it.
 */
#include "common/NotItemsMessage.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

void NotItemsMessage::SetWindow(int IndexMessageString) {
    if (TXTMessage) TXTMessage->SetText(Txt(IndexMessageString));
}

NotItemsMessage& NotItemsMessage::Build(Node& parent, const std::string& name, Vec2 at, Vec2 sz) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& m = n.AddBehaviour<NotItemsMessage>();
    // The label takes the node's full size, which centres the text across it.
    m.TXTMessage = &ui::Label(n, "TXTMessage", {0, 0}, sz, "", ui::size::Heading, ui::color::Muted, HAlign::Center);
    return m;
}

}  // namespace quillmere
