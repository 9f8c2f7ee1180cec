#pragma once
// Small companions of the start-up: a loading panel that only finishes (LoadingSession), a
// background that shows the loading line (LoadingBG) and the frame-rate setter (SetGame).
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

class LoadingBG : public Behaviour {
public:
    Text* LoadingText = nullptr;  // text 15

    // Writes text 15 in the current language (also when the language is chosen or changed).
    void WriteText();

protected:
    void OnEnable() override { WriteText(); }
};

class SetGame : public Behaviour {
public:
    static constexpr int FrameRate = 50;

protected:
    void Start() override;
};

}  // namespace quillmere
