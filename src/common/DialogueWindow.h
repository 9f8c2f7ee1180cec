#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;

// The fishing scene's hint window: dialogue text i.
class DialogueWindow : public Behaviour {
public:
    Text* TXTDialogue = nullptr;
    void SetWindow(int indextext);
    static DialogueWindow& Create(Node& parent, const std::string& name);
};

}  // namespace quillmere
