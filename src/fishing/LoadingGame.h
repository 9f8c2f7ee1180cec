#pragma once
// The fishing scene's loading panel: a help text and the location while the scene gets ready,
// then a continue button that lets the VIP time run again and removes the panel. During the
// New Year event it wears the festive decoration.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;
class GameLogicScript;

// What the loading panel is given of its scene: the controller it starts, its texts, picture,
// cover and continue button, and the click player. Its view fills it and `LoadingGame::Bind`
// takes it in one go.
struct LoadingGameNodes {
    GameLogicScript* SCRGameLogic = nullptr;
    Text* HelpText = nullptr;
    Text* LoadingText = nullptr;
    Text* LocationName = nullptr;
    Image* LocationPicture = nullptr;
    Node* LoadingCover = nullptr;
    Node* ContinueButton = nullptr;
    Text* ContinueText = nullptr;
    std::function<void(const std::string&)> PlayClick;
};

class LoadingGame : public Behaviour, public LoadingGameNodes {
public:
    void Bind(const LoadingGameNodes& n) { static_cast<LoadingGameNodes&>(*this) = n; }

    std::string SPTUfo = "ui/ufo";
    // The backdrop and the top panel come with their own issues.
    std::function<void()> SetFone, StartFone, StartUpdatePlayerInfo;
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
