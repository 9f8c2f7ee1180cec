#pragma once
// Plays clips on its node: forwards from 0 or backwards from the end, in scaled time, with an
// event when a clip reaches its end. Clip lengths are queryable, so waits read them instead of
// copying numbers.
#include <map>
#include <string>

#include "engine/anim/Clip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Animation : public Behaviour {
public:
    void AddClip(Clip clip);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    // Length of a named clip in seconds; 0 when there is no such clip.
    float Length(const std::string& name) const;

    void Play(const std::string& name);          // forwards from the start
    void PlayBackward(const std::string& name);  // backwards from the end
    void Stop();                                 // stays where it is
    // Jumps to the clip's end (or start) at once.
    void Sample(const std::string& name, float t);
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const { return playing_ && current_ == name; }
    const std::string& current() const { return current_; }
    float speed = 1;
    bool unscaledTime = false;

    // Fired with the clip's name when it reaches its end (or its start, played backwards).
    Signal<const std::string&> onClipEnd;

protected:
    void Update() override;

private:
    std::map<std::string, Clip> clips_;
    std::string current_;
    float t_ = 0;
    bool backward_ = false;
    bool playing_ = false;
};

// Named states that play clips, and triggers that move between them.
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
