#pragma once
// A piece of behaviour attached to a node. The engine calls, in this order:
//   Awake      once, the first time its node is active in the hierarchy
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   Start      once, before its first Update
//   FixedUpdate every fixed step (0.02 s of scaled time), Update every frame, LateUpdate after
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when its node is destroyed (after OnDisable)
// Routines started by a behaviour end with it.
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/routine/RoutineRunner.h"

namespace quillmere {

class Node;
class App;
class AppServices;
class Renderer;
struct PointerEvent;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    Node& node() const { return *node_; }
    App* app() const;
    // What the engine's own behaviours use of the app (see AppServices).
    AppServices* services() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its node active in the hierarchy.
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle) { routines_.Stop(handle); }
    void StopAllRoutines() { routines_.StopAll(); }
    RoutineRunner& routines() { return routines_; }

    // Keeps a subscription alive exactly as long as this behaviour.
    void Keep(Connection connection) { connections_.push_back(std::move(connection)); }

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Drawing: visual behaviours draw their node here (a draw never changes game state).
    virtual void Draw(Renderer& renderer) {}
    virtual bool IsDrawable() const { return false; }

    // Pointer input for UI behaviours and world hit areas. A behaviour that answers true to
    // WantsPointer takes part in hit testing over its node's rectangle.
    virtual bool WantsPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerDrag(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual bool WantsScroll() const { return false; }
    virtual void OnScroll(float dy) {}
    // Keyboard text and keys, for the focused input field.
    virtual void OnTextInput(const std::string& utf8) {}
    virtual void OnKey(int key) {}

private:
    friend class Node;
    friend class SceneManager;
    friend class App;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable did not yet
    bool destroyed_ = false;
    RoutineRunner routines_;
    std::vector<Connection> connections_;
};

}  // namespace quillmere
