/*
 * Builds the chat button and the chat box beside it, and stores the nodes that the game logic
 * later switches.
 */
#include "fishing/ChatPanelView.h"

#include "chat/ChatBox.h"
#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fishing/GameLogicScript.h"

namespace quillmere {

void BuildChatPanelView(Node& uiRoot, GameLogicNodes& n, GameLogicScript& logic) {
    Node& panel = uiRoot.CreateChild("OBJChatPanel");
    panel.Place({0, 0}, {0, 0}, {20, 250}, {1100, 560});
    auto& open = ui::IconButton(panel, "ShowCloseChatPanel", {0, 0}, 96, "ui/chat");
    // The handler holds a reference to logic, so the connection is handed to logic to keep.
    logic.Keep(open.onClick.Connect([&logic] { logic.ShowCloseChatPanel(); }));
    Node& main = panel.CreateChild("OBJChatMainPanel");
    main.Place({0, 0}, {0, 0}, {112, 0}, {980, 560});
    Image& bg = ui::Box(main, "IMGChatBG", {0, 0}, main.size, {0, 0, 0, 115}, 24);
    ChatBox::Build(bg.node(), "ChatBox", {0, 0}, main.size, 26);
    n.OBJChatPanel = &panel;
    n.OBJChatMainPanel = &main;
    n.IMGChatBG = &bg;
    // Both levels start hidden: activating the outer panel alone shows the button without the chat
    // box.
    main.SetActive(false);
    panel.SetActive(false);
}

}  // namespace quillmere
