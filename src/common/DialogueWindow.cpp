/*
 * Builds a hidden hint window at the bottom of its parent and fills it with the localised dialogue
 * text of a given index.
 */
#include "common/DialogueWindow.h"

#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"

namespace quillmere {

void DialogueWindow::SetWindow(int indextext) {
    if (TXTDialogue) TXTDialogue->SetText(StaticInstance::GetlocalisedDialogueText(indextext));
}

DialogueWindow& DialogueWindow::Create(Node& parent, const std::string& name) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::Bottom, {0.5f, 1}, {0, -40}, {1200, 220});
    n.AddBehaviour<Panel>(ui::color::Window, 28, ui::color::Frame, 3);
    auto& w = n.AddBehaviour<DialogueWindow>();
    // Leaves 40 at each side and 20 above and below: 1200 - 80 = 1120, 220 - 40 = 180.
    w.TXTDialogue = &ui::Label(n, "TXTDialogue", {40, 20}, {1120, 180}, "", ui::size::Body);
    n.SetActive(false);
    return w;
}

}  // namespace quillmere
