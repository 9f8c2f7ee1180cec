#pragma once
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace quillmere {

class Text;

// A header line between list entries.
class InfoSlotHeader : public Behaviour {
public:
    Text* TXTHeadertext = nullptr;
    void SetSlot(const std::string& text);
    static std::unique_ptr<Node> Make(const std::string& name, float width);
};

}  // namespace quillmere
