#pragma once
// The start-up's background, which shows the loading line.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class LoadingBG : public Behaviour {
public:
    Text* LoadingText = nullptr;  // text 15

    // Writes text 15 in the current language (also when the language is chosen or changed).
    void WriteText();

protected:
    void OnEnable() override { WriteText(); }
};

}  // namespace quillmere
