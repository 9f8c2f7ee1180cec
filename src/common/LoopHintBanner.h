#pragma once
// The banner of the first session's lesson: one line of what to do next and a skip button. At
// the water it appears when the cage is first full or the bait first runs out; in the menu it
// leads through the market and the store back to the water. It looks at the game every few
// frames and keeps the step stored.
#include <functional>
#include <string>

#include "common/LoopHint.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;

class LoopHintBanner : public Behaviour {
public:
    Text* TXTLoopHint = nullptr;
    Node* OBJLoopHintPanel = nullptr;
    // Set in the menu: the open screen and a screen's caption (for the {b} of the texts).
    // Without them the banner is the water's.
    std::function<int()> OpenScreen;
    std::function<std::string(int)> ScreenName;
    // At the water: whether the float rig is on (only it uses bait).
    std::function<bool()> FloatRig;

    void Refresh();
    void Skip();

    // The banner "OBJLoopHintPanel" across `parent` at height `y`, hidden until it has a step.
    static LoopHintBanner& Build(Node& parent, float y);

protected:
    void Start() override;
    void Update() override;

private:
    int frames_ = 0;
};

}  // namespace quillmere
