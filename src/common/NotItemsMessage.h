#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;

// The message an empty list shows.
class NotItemsMessage : public Behaviour {
public:
    Text* TXTMessage = nullptr;
    void SetWindow(int IndexMessageString);
    static NotItemsMessage& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size);
};

}  // namespace quillmere
