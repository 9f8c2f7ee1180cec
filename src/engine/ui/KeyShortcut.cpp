/*
 * Listens for key presses from Start on and turns a matching one into the button's SimulateClick.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/render/Renderer.h"
#include "engine/scene/AppServices.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace quillmere {

bool KeyShortcut::Reachable() {
    if (!services() || !node().activeInHierarchy()) return false;
    auto* b = node().Get<Button>();
    if (!b || !b->interactable() || !b->IsActiveAndEnabled()) return false;
    Node* hit = nullptr;
    services()->HitTestCanvas(CanvasRectOf(node()).Center(), &hit);
    // The hit may be a child of the button, such as its label, so the parents are searched too.
    for (Node* n = hit; n; n = n->parent())
        if (n == &node()) return true;
    return false;
}

void KeyShortcut::Start() {
    if (!services()) return;
    Keep(services()->input().keyPressed.Connect([this](Key k) {
        // Checked at each press; Reachable also ensures that the Button fetched below exists.
        if (k != ShortcutKey || !IsActiveAndEnabled() || !Reachable()) return;
        node().Get<Button>()->SimulateClick();
    }));
}

}  // namespace quillmere
