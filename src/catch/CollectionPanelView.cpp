// The nodes of the collections page.
#include <string>

#include "catch/CollectionPanel.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

// Adds the behaviour first and fills in its pointers afterwards, so built_ may be set only when
// the list and the message both exist.
CollectionPanel& CollectionPanel::Build(Node& parent, Vec2 at, Vec2 size) {
    Node& n = parent.CreateChild("CollectionPanel");
    n.Place({0, 0}, {0, 0}, at, size);
    auto& p = n.AddBehaviour<CollectionPanel>();
    p.ASFXSound = &n.AddBehaviour<AudioSource>();
    Node& list = n.CreateChild("SCRVerticalBox");
    list.Place({0, 0}, {0, 0}, {0, 0}, size);
    list.AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget = false;
    p.SCRVerticalBox = &list.AddBehaviour<VerticalScrollBox>();
    // Takes the same area as the list; SetWindow shows one of the two.
    p.NotCollectionsPanel = &NotItemsMessage::Build(n, "NotCollectionsPanel", {0, 0}, size);
    p.NotCollectionsPanel->node().SetActive(false);
    p.built_ = true;
    // An enable during the steps above did nothing while built_ was false, so an active page is
    // filled here. An inactive one is filled when it is first enabled.
    if (n.activeInHierarchy()) p.OnEnable();
    return p;
}

}  // namespace quillmere
