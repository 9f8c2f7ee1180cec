#pragma once
// The credits window: the game's name, picture and version.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class Credits : public Behaviour {
public:
    Text* TXTVersion = nullptr;
    std::function<void()> HideBackground;  // BGMenuWindows of the scene

    void CloseButton();
    static std::string VersionText();
    static Credits& Create(Node& parent);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
