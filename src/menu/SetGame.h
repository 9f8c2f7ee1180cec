#pragma once
// Sets the game's frame rate when the menu starts.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class SetGame : public Behaviour {
public:
    static constexpr int FrameRate = 50;

protected:
    void Start() override;
};

}  // namespace quillmere
