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

}  // namespace quillmere
