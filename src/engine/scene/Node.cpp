/*
 * Keeps a tree in which a parent owns its children through unique_ptr and a child points back with
 * a raw pointer. Scene, space and world transform are not cached but worked out by climbing the
 * parents at each query. Changes of activity end in Awake, OnEnable and OnDisable calls, and the
 * flags awoken_ and enabledCalled_ on a behaviour keep those calls single and paired. Destroy just
 * marks and queues a node; the scene manager later runs CallDestroy and frees it. The Behaviour
 * members at the end share the same flags.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/AppServices.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace quillmere {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // Runs after the node is linked, so Awake can already reach the parent, the scene and the
    // services.
    if (ref.activeInHierarchy()) ref.RunAwakeAndEnable();
    return ref;
}

Node& Node::CreateChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    child->pivot = space() == Space::World ? Vec2{0.5f, 0.5f} : Vec2{0, 0};
    return AddChild(std::move(child));
}

void Node::SetParent(Node& newParent) {
    if (!parent_ || parent_ == &newParent) return;
    // Climbs from the new parent; meeting this node on the way means the move would close a cycle.
    for (const Node* n = &newParent; n; n = n->parent_)
        if (n == this) return;  // never under our own subtree
    const bool before = activeInHierarchy();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Ownership leaves the slot before the erase, which would otherwise delete this node.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = &newParent;
    newParent.children_.push_back(std::move(self));
    const bool after = activeInHierarchy();
    // A move between two active parents, or two inactive ones, calls nothing on the behaviours.
    if (before != after) PropagateActivation(after);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

size_t Node::SiblingCount() const { return parent_ ? parent_->children_.size() : 1; }

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    int from = SiblingIndex();
    // With three siblings, 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == index) return;
    auto self = std::move(s[from]);
    s.erase(s.begin() + from);
    // The index counts in the list after the removal, so the node ends exactly there: moving A to
    // 2 in A B C D gives B C A D.
    s.insert(s.begin() + index, std::move(self));
}

void Node::Destroy() {
    if (destroyPending_) return;
    // The mark keeps a second call from queueing the node twice, and lookups by name skip the node
    // from now on.
    destroyPending_ = true;
    if (auto* a = services()) a->scenes().QueueDestroy(this);
}

void Node::DestroyChildren() {
    for (auto& c : children_) c->Destroy();
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    // Under an inactive parent just the flag changes; RunAwakeAndEnable reads it when the parent
    // becomes active.
    const bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    if (parentActive) PropagateActivation(active);
}

void Node::PropagateActivation(bool nowActive) {
    if (nowActive) {
        RunAwakeAndEnable();
    } else {
        CallDisable();
    }
}

void Node::RunAwakeAndEnable() {
    // Awake for every behaviour first, then OnEnable, node by node, top down.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // Callbacks may add behaviours and so reallocate the vector; the index loop and the raw
        // pointer to the heap object survive that, an iterator would not.
        auto* b = behaviours_[i].get();
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        // OnEnable follows the behaviour's own Awake, before the next behaviour is awoken.
        // Activity is asked again because Awake may have switched the node off.
        if (b->enabled_ && !b->enabledCalled_ && activeInHierarchy()) {
            b->enabledCalled_ = true;
            b->OnEnable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        // An OnEnable above may have deactivated this node or a parent, which ends the descent.
        if (c->active_ && activeInHierarchy()) c->RunAwakeAndEnable();
    }
}

void Node::CallDisable() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        auto* b = behaviours_[i].get();
        if (b->enabledCalled_) {
            // Cleared before the callback, so a nested deactivation from OnDisable does not call
            // it again.
            b->enabledCalled_ = false;
            // Like the routines of a hidden window, a disabled behaviour's routines stop.
            b->routines_.StopAll();
            b->OnDisable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        // A child that is itself inactive had its subtree disabled when it was switched off.
        if (c->active_) c->CallDisable();
    }
}

// OnDisable runs top down over the whole active subtree first, then OnDestroy runs bottom up,
// children before their parent. The nodes still exist throughout; the caller frees them
// afterwards.
void Node::CallDestroy() {
    CallDisable();
    for (auto& c : children_) c->CallDestroy();
    for (auto& b : behaviours_) {
        // Lets teardown reach the same behaviour twice without a second OnDestroy.
        if (b->destroyed_) continue;
        b->destroyed_ = true;
        if (AppServices* a = services()) a->Forget(b.get());
        b->routines_.StopAll();
        // A behaviour whose node was never active got no Awake, so it gets no OnDestroy either.
        if (b->awoken_) b->OnDestroy();
        b->connections_.clear();
    }
}

void Node::Attach(std::unique_ptr<Behaviour> b) {
    Behaviour* raw = b.get();
    raw->node_ = this;
    // Outside a scene there is no clock yet; StartRoutine fetches it later.
    if (auto* a = services()) raw->routines_.SetTime(&a->time());
    behaviours_.push_back(std::move(b));
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may have disabled the behaviour, deactivated the node or already triggered
        // OnEnable through SetEnabled, so all three are checked again.
        if (raw->enabled_ && activeInHierarchy() && !raw->enabledCalled_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
}

Node* Node::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyPending_) return c.get();
    return nullptr;
}

namespace {
// Follows "B/C" from a node through direct children.
Node* FollowPath(Node* from, std::string_view rest) {
    // An empty rest returns the starting node, which is how a plain name without '/' succeeds in
    // Find.
    while (from && !rest.empty()) {
        size_t slash = rest.find('/');
        auto part = rest.substr(0, slash);
        from = from->FindChild(part);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return from;
}
}  // namespace

Node* Node::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    // "Menu/Title/Icon" splits into "Menu" and "Title/Icon"; without a slash the whole text is the
    // first part.
    auto first = nameOrPath.substr(0, slash);
    auto rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    // Depth first: the first part may be any descendant, the later parts are direct children.
    for (auto& c : children_) {
        if (c->destroyPending_) continue;
        if (c->name_ == first) {
            // A failed path does not end the search: another "Menu" deeper down or further on may
            // still hold the rest.
            if (Node* hit = FollowPath(c.get(), rest)) return hit;
        }
        if (Node* f = c->Find(nameOrPath)) return f;
    }
    return nullptr;
}

Space Node::space() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // A node not yet under a scene root answers with its own rootSpace_, which is UI by default.
    return n->rootSpace_;
}

Vec2 Node::WorldScale() const {
    Vec2 s = scale;
    for (const Node* n = parent_; n; n = n->parent_) s = s.Mul(n->scale);
    return s;
}

float Node::WorldRotation() const {
    float r = rotation;
    for (const Node* n = parent_; n; n = n->parent_) r += n->rotation;
    return r;
}

Color Node::WorldTint() const {
    Color c = tint;
    for (const Node* n = parent_; n; n = n->parent_) c = c.Mul(n->tint);
    return c;
}

Vec2 Node::WorldPosition() const {
    if (!parent_) return position;
    if (space() == Space::UI) {
        Rect pr = parent_->WorldRect();
        Vec2 ps = parent_->WorldScale();
        // The parent's scale applies to the offset, its rotation does not: a parent edge at 100
        // with scale 2 puts position 30 at 160.
        return {pr.x + position.x * ps.x, pr.y + position.y * ps.y};
    }
    Vec2 pp = parent_->WorldPosition();
    Vec2 ps = parent_->WorldScale();
    float rad = parent_->WorldRotation() * 3.14159265f / 180.f;
    // World rotation is counter-clockwise for y-up (drawn clockwise on the y-down screen).
    Vec2 local = position.Mul(ps);
    float c = std::cos(rad), s = std::sin(rad);
    // At 90 degrees c is 0 and s is 1, so a child one unit to the right lands one unit below its
    // parent.
    return {pp.x + local.x * c + local.y * s, pp.y - local.x * s + local.y * c};
}

void Node::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        position = p;
        return;
    }
    // Moves by the difference to the current place, converted to the parent's units: 10 units
    // under a parent of scale 2 change position by 5. A zero scale divides by 1 instead.
    Vec2 cur = WorldPosition();
    Vec2 ps = parent_->WorldScale();
    if (space() == Space::UI || parent_->WorldRotation() == 0) {
        position.x += (p.x - cur.x) / (ps.x == 0 ? 1 : ps.x);
        position.y += (p.y - cur.y) / (ps.y == 0 ? 1 : ps.y);
        return;
    }
    float rad = parent_->WorldRotation() * 3.14159265f / 180.f;
    Vec2 d = p - cur;
    float c = std::cos(rad), s = std::sin(rad);
    // The inverse of the turn in WorldPosition: at 90 degrees a difference of (0, -1) becomes (1,
    // 0) again.
    Vec2 local{d.x * c - d.y * s, d.x * s + d.y * c};
    position.x += local.x / (ps.x == 0 ? 1 : ps.x);
    position.y += local.y / (ps.y == 0 ? 1 : ps.y);
}

// Rotation moves the pivot point but does not turn the rectangle, which stays axis-aligned. Width
// 100 at scale 2 with pivot 0.5 at x 300 spans 200 to 400.
Rect Node::WorldRect() const {
    Vec2 p = WorldPosition();
    Vec2 s = WorldScale();
    Vec2 sz{size.x * s.x, size.y * s.y};
    if (space() == Space::UI) return {p.x - pivot.x * sz.x, p.y - pivot.y * sz.y, sz.x, sz.y};
    // World rectangles have y up: the rectangle's "y" is its bottom edge.
    return {p.x - pivot.x * sz.x, p.y - pivot.y * sz.y, sz.x, sz.y};
}

Node& Node::Place(Vec2 anchor, Vec2 pivotOfSelf, Vec2 offset, Vec2 sz) {
    size = sz;
    pivot = pivotOfSelf;
    // The parent's unscaled size is read once, so size the parent first; a later resize does not
    // move this node. Anchor 1 with offset -20 in a width of 400 gives 380.
    Vec2 ps = parent_ ? parent_->size : Vec2{0, 0};
    position = {anchor.x * ps.x + offset.x, anchor.y * ps.y + offset.y};
    return *this;
}

Node& Node::Fill(float margin) {
    Vec2 ps = parent_ ? parent_->size : Vec2{0, 0};
    pivot = {0, 0};
    position = {margin, margin};
    // A margin of 10 in a 400 by 300 parent leaves 380 by 280.
    size = {ps.x - 2 * margin, ps.y - 2 * margin};
    return *this;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Null for a tree that hangs under no scene, and then app() and services() are null too.
    return n->scene_;
}

App* Node::app() const {
    Scene* s = scene();
    return s ? s->app() : nullptr;
}

AppServices* Node::services() const {
    Scene* s = scene();
    return s ? s->services() : nullptr;
}

// Behaviour members that need Node.

App* Behaviour::app() const { return node_ ? node_->app() : nullptr; }

AppServices* Behaviour::services() const { return node_ ? node_->services() : nullptr; }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive node the flag is just stored and takes effect at the next activation.
    if (!node_ || !node_->activeInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Behaviour::IsActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy() && !destroyed_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) return {};  // an inactive behaviour cannot start routines
    if (!routines_.GetTime())
        if (auto* a = services()) routines_.SetTime(&a->time());
    return routines_.Start(std::move(routine));
}

}  // namespace quillmere
