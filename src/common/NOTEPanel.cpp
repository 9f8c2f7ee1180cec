/*
 * Shows a picture with a line of text beside it. Build lays both out as children of a new node,
 * and each SetPanel call then swaps the text and gives both parts the same colour.
 */
#include "common/NOTEPanel.h"

#include <algorithm>

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

void NOTEPanel::SetPanel(int indexstring, int indexcolor) {
    Color c = ui::color::Ink;
    // With an empty list the clamp would have an upper bound of -1, so Ink stays.
    if (!ColorsMessage.empty())
        c = ColorsMessage[std::clamp<int>(indexcolor, 0, static_cast<int>(ColorsMessage.size()) - 1)];
    if (IMGNOTEImage) IMGNOTEImage->color = c;
    if (TXTNOTEText) {
        TXTNOTEText->color = c;
        TXTNOTEText->SetText(Txt(indexstring));
    }
}

NOTEPanel& NOTEPanel::Build(Node& parent, const std::string& name, Vec2 at, Vec2 sz, const std::string& sprite) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, sz);
    auto& note = n.AddBehaviour<NOTEPanel>();
    note.IMGNOTEImage = &ui::Picture(n, "IMGNOTEImage", {0, 0}, {sz.y, sz.y}, sprite);
    // The picture is a square of the panel's height: a 400 by 40 panel puts the text at 52, 348
    // wide.
    note.TXTNOTEText = &ui::Label(n, "TXTNOTEText", {sz.y + 12, 0}, {sz.x - sz.y - 12, sz.y}, "", ui::size::Body);
    return note;
}

}  // namespace quillmere
