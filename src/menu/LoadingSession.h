#pragma once
// The start-up's last step: the loading panel gives way to the continue button, whose press
// starts play (the VIP countdown runs again) and takes the start-up away.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;

class LoadingSession : public Behaviour {
public:
    Node* LoadingPanel = nullptr;
    Node* ContinueButton = nullptr;
    Text* ContinueText = nullptr;
    Node* OBJNGUIDecorationCOPY = nullptr;
    std::function<void()> StartMainMenu;
    std::function<void()> PlayClick;

    void LoadingFinish();
    void PressFinish();
};

}  // namespace quillmere
