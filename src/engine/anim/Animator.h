#pragma once
// Named states that play clips, and triggers that move between them.
#include <map>
#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Animation;

class Animator : public Behaviour {
public:
    // A state plays a clip once (or looping); `next` is entered when it ends ("" = stay).
    void AddState(const std::string& state, const std::string& clip, bool loop = false, const std::string& next = "");
    // A trigger moves to `state` from any state.
    void AddTrigger(const std::string& trigger, const std::string& state);
    void SetTrigger(const std::string& trigger);
    void Play(const std::string& state);
    const std::string& state() const { return state_; }

    // Fired with the state's name when its clip ends.
    Signal<const std::string&> onStateEnd;

    Animation* animation = nullptr;  // found on the node when not set

protected:
    void Awake() override;

private:
    struct State {
        std::string clip;
        bool loop;
        std::string next;
    };
    std::map<std::string, State> states_;
    std::map<std::string, std::string> triggers_;
    std::string state_;
};

}  // namespace quillmere
