#pragma once
// The lake's chat panel: a chat button at the left edge and, beside it, the sliding main part
// with the chat box on a background the player's opacity setting darkens.
#include "engine/scene/Node.h"

namespace quillmere {

struct GameLogicNodes;
class GameLogicScript;

// Builds "OBJChatPanel" under `uiRoot`, fills the chat fields of `n` and binds the chat
// button to `logic`.
void BuildChatPanelView(Node& uiRoot, GameLogicNodes& n, GameLogicScript& logic);

}  // namespace quillmere
