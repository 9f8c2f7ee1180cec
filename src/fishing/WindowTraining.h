#pragma once
// The two-step lesson of a new player: step 1 before the first strike, step 2 at the first fight.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;

class WindowTraining : public Behaviour {
public:
    Text* TXTHeadeText = nullptr;
    Text* TXTHelptext = nullptr;
    Node* OBJStep1Panel = nullptr;
    Node* OBJStep2Panel = nullptr;
    int Step = 1;
    // The state machine's `CloseTrainingWindow(step)`.
    std::function<void(int)> CloseTrainingWindow;

    void SetWindow(int step);
    void CloseWindow();
};

}  // namespace quillmere
