/*
 * Keeps a current state on top of an Animation. Triggers and direct calls both go through Play,
 * which starts the state's clip; the clip's end comes back through the handler connected in Awake,
 * which repeats it or enters the next state.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillmere {

void Animator::Awake() {
    if (!animation) animation = node().Get<Animation>();
    // The Animation must be set or on the node by now for clip ends to be followed.
    if (animation) {
        Keep(animation->onClipEnd.Connect([this](const std::string& clip) {
            auto it = states_.find(state_);
            // Clips played on the Animation by others are ignored.
            if (it == states_.end() || it->second.clip != clip) return;
            std::string ended = state_;
            if (it->second.loop) animation->Play(clip);
            else if (!it->second.next.empty()) Play(it->second.next);
            // Sent after the move, so state() may already name the next state.
            onStateEnd.Emit(ended);
        }));
    }
}

void Animator::AddState(const std::string& state, const std::string& clip, bool loop, const std::string& next) {
    states_[state] = {clip, loop, next};
}

void Animator::AddTrigger(const std::string& trigger, const std::string& state) { triggers_[trigger] = state; }

void Animator::SetTrigger(const std::string& trigger) {
    auto it = triggers_.find(trigger);
    if (it == triggers_.end()) {
        Log::Line("Animator trigger not found: " + trigger);
        return;
    }
    Play(it->second);
}

void Animator::Play(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) return;
    state_ = state;
    if (!animation) animation = node().Get<Animation>();
    if (animation) animation->Play(it->second.clip);
}

}  // namespace quillmere
