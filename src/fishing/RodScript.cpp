/*
 * Drives the rod's picture and its motions through animator triggers. A strike runs in two stages:
 * StartAnimJerk stores the fight trigger in pendingAction_ and fires the lift, and the listener on
 * the animator's state end fires the stored trigger once "Jerk" is over. The other motions and
 * OnEnable clear pendingAction_, so a fight motion left waiting does not start after them.
 * AuthorClips supplies the states and triggers used here.
 */
#include "fishing/RodScript.h"

#include <algorithm>

#include "catalog/StaticCatalog.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "state/StaticInstance.h"

namespace quillmere {

void RodScript::SetRodTexture() {
    if (!MATRodMaterial) return;
    std::string tex = StaticCatalog::GetRodGameSprite(StaticInstance::CurrentUserRodID);
    MATRodMaterial->material.SetTexture("_MainTex", tex);
    if (!tex.empty()) MATRodMaterial->sprite = tex;
}

void RodScript::StartAnimPullOut() {
    pendingAction_.clear();
    if (ANMRodAnimator) ANMRodAnimator->SetTrigger("ActivePullOutStart");
}

void RodScript::StartAnimJerkAndBack() {
    pendingAction_.clear();
    if (ANMRodAnimator) ANMRodAnimator->SetTrigger("ActiveJerkAndReturn");
}

void RodScript::StartAnimJerk(int indexanimaction) {
    if (!ANMRodAnimator) return;
    ListenForJerkEnd();
    // Brings the index into 0..2: -1 picks "ActiveAction1" and 7 picks "ActiveAction3".
    int i = std::clamp(indexanimaction, 0, static_cast<int>(AnimRodAction.size()) - 1);
    // The strike lift plays to its end first; the fight's working motion follows it, so the
    // player sees the strike instead of a jump straight into the bend.
    pendingAction_ = AnimRodAction[i];
    ANMRodAnimator->SetTrigger("ActiveJerk");
}

void RodScript::ListenForJerkEnd() {
    // Connects once only; a second connection would run the handler twice at each state end.
    if (listening_ || !ANMRodAnimator) return;
    listening_ = true;
    Keep(ANMRodAnimator->onStateEnd.Connect([this](const std::string& state) {
        if (state != "Jerk" || pendingAction_.empty()) return;
        // The trigger is taken out and the field emptied before it fires, so a later end of "Jerk"
        // does not repeat it.
        std::string next = std::move(pendingAction_);
        pendingAction_.clear();
        ANMRodAnimator->SetTrigger(next);
    }));
}

void RodScript::OnEnable() {
    pendingAction_.clear();
    if (ANMRodAnimator) ANMRodAnimator->Play("Idle");
}

// State and trigger names are plain strings shared with the methods above: the listener compares
// with the state "Jerk", not the clip "RodJerk", and AnimRodAction holds the last three triggers.
// A rename has to be made in both places.
void RodScript::AuthorClips(Node& rod) {
    auto& anim = rod.AddBehaviour<Animation>();
    auto& animator = rod.AddBehaviour<Animator>();
    animator.animation = &anim;
    // Rotation of the rod about its butt: rest at 0, a strike lifts it back, the fight bends
    // it and keeps it working.
    anim.AddClip(Clip{"RodIdle", 0.1f, {}}.Add("", AnimProperty::Rotation, {{0, 0}, {0.1f, 0}}));
    anim.AddClip(Clip{"RodJerkAndReturn", 0.7f, {}}.Add("", AnimProperty::Rotation, {{0, 0}, {0.15f, -16}, {0.7f, 0}}));
    anim.AddClip(Clip{"RodPullOut", 0.6f, {}}.Add("", AnimProperty::Rotation, {{0, 0}, {0.3f, -10}, {0.6f, -6}}));
    anim.AddClip(Clip{"RodJerk", 0.25f, {}}.Add("", AnimProperty::Rotation, {{0, 0}, {0.25f, -18}}));
    // The three working clips end on the angle they start from (-10, -4 and -8), so a repeat shows
    // no jump.
    anim.AddClip(Clip{"RodAction1", 1.2f, {}}.Add("", AnimProperty::Rotation, {{0, -10}, {0.6f, -6}, {1.2f, -10}}));
    anim.AddClip(
        Clip{"RodAction2", 0.9f, {}}.Add("", AnimProperty::Rotation, {{0, -4}, {0.3f, 2}, {0.6f, -6}, {0.9f, -4}}));
    anim.AddClip(Clip{"RodAction3", 1.6f, {}}.Add("", AnimProperty::Rotation, {{0, -8}, {1.6f, -8}}));
    animator.AddState("Idle", "RodIdle");
    animator.AddState("JerkAndReturn", "RodJerkAndReturn", false, "Idle");
    animator.AddState("PullOut", "RodPullOut");
    animator.AddState("Jerk", "RodJerk");
    animator.AddState("Action1", "RodAction1", true);
    animator.AddState("Action2", "RodAction2", true);
    animator.AddState("Action3", "RodAction3", true);
    animator.AddTrigger("ActivePullOutStart", "PullOut");
    animator.AddTrigger("ActiveJerkAndReturn", "JerkAndReturn");
    animator.AddTrigger("ActiveJerk", "Jerk");
    animator.AddTrigger("ActiveAction1", "Action1");
    animator.AddTrigger("ActiveAction2", "Action2");
    animator.AddTrigger("ActiveAction3", "Action3");
}

}  // namespace quillmere
