#pragma once
// The fishing scene's loading panel: a help text and the location while the scene gets ready,
// then a continue button that lets the VIP time run again and removes the panel. During the
// New Year event it wears the festive decoration.
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class GameLogicScript;

class LoadingGame : public Behaviour {
public:
    GameLogicScript* SCRGameLogic = nullptr;
    Text* HelpText = nullptr;
    Text* LoadingText = nullptr;
    Text* LocationName = nullptr;
    Image* LocationPicture = nullptr;
    Node* LoadingCover = nullptr;
    Node* ContinueButton = nullptr;
    Text* ContinueText = nullptr;
    std::string SPTUfo = "ui/ufo";
    // The backdrop and the top panel come with their own issues.
    std::function<void()> SetFone, StartFone, StartUpdatePlayerInfo;
    std::function<void(const std::string&)> PlayClick;
    // Makes the festive decoration in front of the panel (under the given parent).
    std::function<Node*(Node& parent)> OBJNGUIDecoration;
    Node* OBJNGUIDecorationCOPY = nullptr;

    void PressButtonContinue();

protected:
    void Start() override;

private:
    Routine LoadingTimer();
};

}  // namespace quillmere
