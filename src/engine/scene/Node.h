#pragma once
// A node of a scene tree: a name, an active flag whose effect follows the parents, a local
// transform, children and behaviours.
//
// Two kinds of space exist. UI nodes (under a scene's UI root) live on the 1920x1080 logical
// canvas, y pointing down; a node's rectangle is `size` placed so that `position` (relative to
// the parent's top-left corner) is its `pivot`. World nodes (under a scene's world root) live in
// world units seen through the camera, y pointing up, `position` relative to the parent.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Scene;
class App;
class AppServices;

enum class Space { UI, World };

class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Tree.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& AddChild(std::unique_ptr<Node> child);
    Node& CreateChild(std::string name);
    // Moves this node under another parent (keeps its local transform).
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    size_t SiblingCount() const;
    // Destroyed at the end of the frame (with its children and their behaviours).
    void Destroy();
    bool IsDestroyed() const { return destroyPending_; }
    // Destroys every child now-or-at-frame-end.
    void DestroyChildren();

    // Activity.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Finds the first descendant (depth first, this node excluded) with the name; or, when the
    // name holds '/', a path of child names below this node. Inactive nodes are found too.
    Node* Find(std::string_view nameOrPath) const;
    Node* FindChild(std::string_view name) const;

    // Behaviours.
    template <typename T, typename... A>
    T& AddBehaviour(A&&... args) {
        auto b = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *b;
        Attach(std::move(b));
        return ref;
    }
    template <typename T>
    T* Get() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetInChildren() const {
        if (auto* t = Get<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->GetInChildren<T>()) return t;
        return nullptr;
    }
    template <typename T>
    T* GetInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

    // Transform.
    Vec2 position;     // UI: pivot point in the parent's rectangle; world: offset in units
    Vec2 size{0, 0};   // UI rectangle size in logical pixels; world: sprite size in units
    Vec2 pivot{0, 0};  // UI: 0,0 top-left .. 1,1 bottom-right; world: 0.5,0.5 centre default
    Vec2 scale{1, 1};
    float rotation = 0;           // degrees, clockwise on screen
    int sortingOrder = 0;         // world nodes draw by this (then tree order); UI draws in tree order
    Color tint = Color::White();  // multiplies the colour of every drawing below this node
    bool clipChildren = false;    // UI: children are drawn only inside this node's rectangle

    Space space() const;
    // UI: the rectangle on the logical canvas. World: the sprite rectangle in world units.
    Rect WorldRect() const;
    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    float WorldRotation() const;
    Color WorldTint() const;
    void SetWorldPosition(Vec2 p);

    // Layout helpers for UI nodes: place this node inside its parent.
    // Anchor and pivot in 0..1 of the parent/own rectangle, offset in logical pixels.
    Node& Place(Vec2 anchor, Vec2 pivotOfSelf, Vec2 offset, Vec2 size);
    Node& Fill(float margin = 0);  // cover the whole parent rectangle

    Scene* scene() const;
    App* app() const;
    AppServices* services() const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class Behaviour;
    void Attach(std::unique_ptr<Behaviour> b);
    void PropagateActivation(bool nowActive);
    void RunAwakeAndEnable();
    void CallDisable();
    void CallDestroy();

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;  // only roots know their scene
    Space rootSpace_ = Space::UI;
    bool active_ = true;
    bool destroyPending_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace quillmere
