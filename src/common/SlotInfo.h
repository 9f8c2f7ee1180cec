#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace quillmere {

class Image;
class Text;

// A list entry: picture and name.
class SlotInfo : public Behaviour {
public:
    Image* ItemImage = nullptr;
    Text* ItemNameText = nullptr;
    void SetSlot(const std::string& itemimage, const std::string& itemtext, Color textcolor);
    // A detached entry for a scrolling list (VerticalScrollBox::AddSlot).
    static std::unique_ptr<Node> Make(const std::string& name, float width);
};

}  // namespace quillmere
