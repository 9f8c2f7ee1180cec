/*
 * Runs one clip at a time on its node. Play and PlayBackward choose the clip and set the shared
 * clock `t_`, Update moves that clock and applies the pose, and the end of the clip is announced
 * through onClipEnd.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/AppServices.h"
#include "engine/scene/Node.h"

namespace quillmere {

void Animation::AddClip(Clip clip) {
    // The name is copied first because the clip, name included, is moved into the map. A clip of
    // the same name is replaced.
    std::string name = clip.name;
    clips_[name] = std::move(clip);
}

float Animation::Length(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? 0.f : it->second.length;
}

void Animation::Play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Line("Animation clip not found: " + name);
        return;
    }
    current_ = name;
    backward_ = false;
    t_ = 0;
    playing_ = true;
    // The first pose is applied at once, so the old one is not drawn until the next Update.
    it->second.Apply(node(), 0);
}

void Animation::PlayBackward(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Line("Animation clip not found: " + name);
        return;
    }
    current_ = name;
    backward_ = true;
    t_ = it->second.length;
    playing_ = true;
    it->second.Apply(node(), t_);
}

void Animation::Stop() { playing_ = false; }

// Leaves the playing state alone: a clip that is still running overwrites this pose at its next
// Update.
void Animation::Sample(const std::string& name, float t) {
    auto it = clips_.find(name);
    if (it == clips_.end()) return;
    it->second.Apply(node(), std::clamp(t, 0.f, it->second.length));
}

void Animation::Update() {
    if (!playing_) return;
    auto it = clips_.find(current_);
    if (it == clips_.end()) {
        playing_ = false;
        return;
    }
    const Time& time = services()->time();
    float dt = (unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * speed;
    const Clip& clip = it->second;
    bool ended = false;
    if (backward_) {
        t_ -= dt;
        if (t_ <= 0) {
            t_ = 0;
            ended = true;
        }
    } else {
        t_ += dt;
        if (t_ >= clip.length) {
            t_ = clip.length;
            ended = true;
        }
    }
    clip.Apply(node(), t_);
    if (ended) {
        // Cleared before the signal, so a handler may start another clip and have it keep playing.
        // The name is copied because that Play would change `current_`.
        playing_ = false;
        std::string name = current_;
        onClipEnd.Emit(name);
    }
}

}  // namespace quillmere
