#pragma once
// The rod on the shore: its picture follows the current rod, its animator plays the strike,
// the missed strike and the pull-out.
#include <array>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Animator;
class SpriteRenderer;

class RodScript : public Behaviour {
public:
    Animator* ANMRodAnimator = nullptr;
    SpriteRenderer* MATRodMaterial = nullptr;  // the rod picture whose material carries "_MainTex"
    std::array<std::string, 3> AnimRodAction{"ActiveAction1", "ActiveAction2", "ActiveAction3"};

    void SetRodTexture();
    void StartAnimPullOut();
    void StartAnimJerkAndBack();
    void StartAnimJerk(int indexanimaction);

    // Builds the rod's clips and states on its animator (the authored part of the rod).
    static void AuthorClips(Node& rodPivot);

protected:
    // A rod shown again for a new cast stands at rest, whatever it did in the last fight.
    void OnEnable() override;

private:
    void ListenForJerkEnd();
    std::string pendingAction_;  // the fight state that follows the strike lift
    bool listening_ = false;
};

}  // namespace quillmere
