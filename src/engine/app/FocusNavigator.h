#pragma once
// Playing without the pointer: the arrows (or a gamepad's stick and pad) move a focus between
// the buttons a press could reach now, Enter (or the A button) presses the focused one. Only
// buttons that are shown, interactable and not covered count, so a window over the screen
// keeps the focus inside itself. The focus is shown only after a navigation key, and hidden
// again by the pointer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace quillmere {

class App;
class Node;

class FocusNavigator {
public:
    // Arrows move the focus, Enter presses. True when the key was used.
    bool OnKey(App& app, Key key);
    // A pointer press hides the focus (the hand is back on the mouse or the screen).
    void PointerUsed() { shown_ = false; }
    bool Shown() const { return shown_; }
    // The focused button's node while it can still be pressed, else null.
    Node* Focused(App& app);
    void Clear() { current_ = nullptr; }

    // The nodes of every button a press could reach now, in tree order.
    static std::vector<Node*> Candidates(App& app);
    // The candidate nearest `from` in the direction (dx, dy), or null.
    static Node* Nearest(const std::vector<Node*>& candidates, Vec2 from, Vec2 direction, const Node* except);

private:
    // Up or Down in a scrolling list whose next entry is out of sight: the list moves a step
    // and the focus goes to the entry that came into sight. False at the list's end.
    bool ScrollWithin(App& app, Vec2 dir);
    Node* current_ = nullptr;
    Vec2 last_{960, 540};
    bool shown_ = false;
};

}  // namespace quillmere
