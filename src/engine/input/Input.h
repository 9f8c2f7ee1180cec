#pragma once
// Pointer, wheel and keyboard input. The backend feeds events in canvas coordinates; the app
// routes a pointer press to the topmost UI control under it, or else to a world hit area, and
// sends that pointer's drags and release to the same target.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace quillmere {

class Node;
class Behaviour;

// Key codes the game uses (the backend maps its own codes to these).
enum class Key { Unknown = 0, Escape, Enter, Space, Backspace, Left, Right, Up, Down, Delete, Home, End, Tab, F12 };

// The key of a name ("Enter", "Space", "Left", ...: the names above), Unknown for any other.
Key KeyFromName(std::string_view name);

struct PointerEvent {
    int pointerId = 0;       // 0 for the mouse, 1.. for fingers
    Vec2 canvas;             // position on the logical canvas
    Vec2 world;              // the same through the current scene's camera
    Vec2 pressCanvas;        // where the press began
    Vec2 delta;              // canvas movement since the last event of this pointer
    bool overTarget = true;  // the pointer is still over the pressed target's rectangle
};

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Quit, Pause, Resume };
    Type type;
    int pointerId = 0;
    Vec2 canvas;
    float wheel = 0;
    Key key = Key::Unknown;
    std::string text;
};

class Input {
public:
    bool KeyHeld(Key k) const { return held_.count(k) != 0; }
    bool PointerHeld(int id) const;
    int PointersHeld() const { return static_cast<int>(pointers_.size()); }
    Vec2 PointerPosition(int id) const;

    // Keys pressed this frame go here before any focused control sees them (Esc = back).
    Signal<Key> keyPressed;

    // Bookkeeping used by the app.
    void SetHeld(Key k, bool down) {
        if (down) held_.insert(k);
        else held_.erase(k);
    }
    struct Pointer {
        int id;
        Vec2 pos;
        Vec2 pressPos;
        Behaviour* target = nullptr;
        Node* targetNode = nullptr;
    };
    Pointer* FindPointer(int id);
    Pointer& AddPointer(int id, Vec2 pos);
    void RemovePointer(int id);
    std::vector<Pointer>& pointers() { return pointers_; }
    Behaviour* focused = nullptr;  // the input field that takes typed text
    // A behaviour going away is no longer a target of anything.
    void Forget(const Behaviour* b) {
        if (focused == b) focused = nullptr;
        for (auto& p : pointers_)
            if (p.target == b) {
                p.target = nullptr;
                p.targetNode = nullptr;
            }
    }

private:
    std::set<Key> held_;
    std::vector<Pointer> pointers_;
};

}  // namespace quillmere
