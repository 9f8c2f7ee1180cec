#pragma once
// A key that presses its node's button: when the key goes down and the button is shown,
// interactable and not covered by anything, the button clicks as if pressed by hand.
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class KeyShortcut : public Behaviour {
public:
    explicit KeyShortcut(Key key) : ShortcutKey(key) {}
    Key ShortcutKey;
    // True when a press on the button's centre would reach it now.
    bool Reachable();

protected:
    void Start() override;
};

}  // namespace quillmere
