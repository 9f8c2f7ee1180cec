#pragma once
// The "fish on" banner shown at a hook-up.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;
class Animation;

class FishInHookPanel : public Behaviour {
public:
    Text* TXTFishInHook = nullptr;
    Animation* Anim = nullptr;

    void ShowMessage();

protected:
    void Start() override;
};

}  // namespace quillmere
