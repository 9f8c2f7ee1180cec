#pragma once
// The exit question, with the rating request when it is due. The scene binds its yes and no
// buttons to its own toggles.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class RateGamePanel;
class Text;

class WindowExit : public Behaviour {
public:
    Text* TXTQuestion = nullptr;
    Text* TXTNo = nullptr;
    Text* TXTYes = nullptr;
    RateGamePanel* SCRRatePanel = nullptr;
    Button* BUTNo = nullptr;
    Button* BUTYes = nullptr;

    // The window's root is this behaviour's node (hidden); its panel holds the buttons.
    static WindowExit& Create(Node& parent);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
