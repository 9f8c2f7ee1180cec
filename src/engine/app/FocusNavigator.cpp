/*
 * Moves a keyboard focus between buttons by their geometry. Each navigation key rebuilds the list
 * of pressable buttons with hit tests, drops a focus that is no longer in it, and scores the
 * others by distance and direction from the last focus centre. Up and Down first let a surrounding
 * scrolling list move. The stored node is looked up by address in a fresh list before it is read,
 * so one that has gone away is simply forgotten.
 */
#include "engine/app/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace quillmere {

namespace {
// A node counts as within itself; a null start gives false.
bool Within(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

void Collect(App& app, Node& node, std::vector<Node*>& out) {
    // An inactive or destroyed node cuts off its whole subtree.
    if (!node.activeSelf() || node.IsDestroyed()) return;
    if (auto* b = node.Get<Button>(); b && b->enabled() && b->interactable()) {
        const Vec2 c = App::CanvasRectOf(node).Center();
        Node* hit = nullptr;
        // The hit must land on the button's node or a descendant of it; a hit elsewhere means the
        // centre is covered.
        if (Rect{0, 0, 1920, 1080}.Contains(c) && app.HitTestCanvas(c, &hit) && Within(hit, &node))
            out.push_back(&node);
    }
    for (size_t i = 0; i < node.children().size(); ++i) Collect(app, *node.children()[i], out);
}
}  // namespace

std::vector<Node*> FocusNavigator::Candidates(App& app) {
    std::vector<Node*> out;
    if (Scene* cur = app.scenes().current()) Collect(app, cur->ui(), out);
    Collect(app, app.scenes().persistent().ui(), out);
    return out;
}

Node* FocusNavigator::Nearest(const std::vector<Node*>& candidates, Vec2 from, Vec2 direction, const Node* except) {
    Node* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    const bool anywhere = direction.x == 0 && direction.y == 0;
    for (Node* n : candidates) {
        if (n == except) continue;
        const Vec2 d = App::CanvasRectOf(*n).Center() - from;
        float score = 0;
        if (anywhere) {
            score = std::hypot(d.x, d.y);
        } else {
            const float along = d.x * direction.x + d.y * direction.y;
            const float across = std::fabs(d.x * direction.y - d.y * direction.x);
            // Behind or level with the focus, or more aside than ahead: not in that direction.
            if (along <= 1 || across > 2 * along) continue;
            // Moving right, a button at offset (100, 30) scores 100 + 2.5 * 30 = 175 and loses to
            // one at (150, 0) with 150: straight ahead beats closer but aside.
            score = along + 2.5f * across;
        }
        // Strictly less, so on a tie the earlier candidate in tree order stays.
        if (score < bestScore) {
            bestScore = score;
            best = n;
        }
    }
    return best;
}

Node* FocusNavigator::Focused(App& app) {
    if (!current_) return nullptr;
    auto all = Candidates(app);
    if (std::find(all.begin(), all.end(), current_) == all.end()) current_ = nullptr;
    return current_;
}

// Needs a live current_ and last_ at its centre; OnKey sees to both. False hands the key back for
// a plain move.
bool FocusNavigator::ScrollWithin(App& app, Vec2 dir) {
    // The scrolling list the focus is in, if any.
    Behaviour* scroller = nullptr;
    for (Node* n = current_; n && !scroller; n = n->parent())
        for (auto& b : n->behaviours())
            if (b->enabled() && b->WantsScroll()) scroller = b.get();
    if (!scroller) return false;
    Node& list = scroller->node();
    auto inList = [&](Node* n) { return n && Within(n, &list); };
    if (inList(Nearest(Candidates(app), last_, dir, current_))) return false;  // the next entry is in sight
    // The next entry is out of sight: the list moves a step, unless it is at its end.
    const float before = App::CanvasRectOf(*current_).y;
    scroller->OnScroll(dir.y < 0 ? 1.0f : -1.0f);
    // A row that did not move means the list is at its end.
    if (App::CanvasRectOf(*current_).y == before) return false;
    last_ = App::CanvasRectOf(*current_).Center();
    // With no further entry in the list, the focus stays on its button, which has moved, and the
    // key still counts as used.
    if (Node* next = Nearest(Candidates(app), last_, dir, current_); inList(next)) current_ = next;
    return true;
}

bool FocusNavigator::OnKey(App& app, Key key) {
    Vec2 dir{0, 0};
    switch (key) {
        case Key::Left: dir = {-1, 0}; break;
        case Key::Right: dir = {1, 0}; break;
        case Key::Up: dir = {0, -1}; break;
        case Key::Down: dir = {0, 1}; break;
        case Key::Enter: break;
        default: return false;
    }
    auto all = Candidates(app);
    // The stale focus goes before its rectangle is read; last_ then keeps the place where it was.
    if (current_ && std::find(all.begin(), all.end(), current_) == all.end()) current_ = nullptr;
    if (current_) last_ = App::CanvasRectOf(*current_).Center();
    const bool wasShown = shown_ && current_;
    shown_ = true;
    if (key == Key::Enter) {
        if (!wasShown) {
            // The first Enter shows where the focus is; the next one presses.
            current_ = Nearest(all, last_, {0, 0}, nullptr);
            return current_ != nullptr;
        }
        // wasShown implies a live current_, so it can be used without a null check.
        if (auto* b = current_->Get<Button>()) b->SimulateClick();
        return true;
    }
    if (dir.y != 0 && current_ && ScrollWithin(app, dir)) return true;
    // From the focus, or from where the last focus was when its button went away.
    if (Node* next = Nearest(all, last_, dir, current_)) current_ = next;
    else if (!current_) current_ = Nearest(all, last_, {0, 0}, nullptr);
    // An arrow with no neighbour that way still counts as used while a focus exists.
    return current_ != nullptr;
}

}  // namespace quillmere
