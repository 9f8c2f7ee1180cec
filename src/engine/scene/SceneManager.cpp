/*
 * Holds one persistent scene and at most one current scene, and delays destruction and scene
 * changes to EndOfFrame. Destroyed nodes wait as raw pointers in a queue, and a requested scene
 * waits as a name. EndOfFrame empties the queue first, while the old scene still exists, and then
 * tears that scene down and builds the next.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace quillmere {

SceneManager::SceneManager(App* app, AppServices* services) : app_(app), services_(services) {
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", app, services);
}

SceneManager::~SceneManager() {
    // The current scene goes first, so its teardown callbacks can still reach persistent nodes.
    current_.reset();
    persistent_.reset();
}

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

void SceneManager::Load(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Line("Scene not found: " + name);
        return;
    }
    // A later Load in the same frame replaces this one.
    pending_ = name;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    Node* root = &node;
    while (root->parent() && root->parent()->parent()) root = root->parent();
    // A root, or a node outside any tree, stays where it is; otherwise the whole top-level branch
    // holding the node moves.
    if (!root->parent()) return;
    Node& top = *root->parent();
    Node& target = top.space() == Space::World ? persistent_->world() : persistent_->ui();
    if (&top == &target) return;
    root->SetParent(target);
}

Node* SceneManager::Find(std::string_view nameOrPath) const {
    if (Node* n = persistent_->Find(nameOrPath)) return n;
    return current_ ? current_->Find(nameOrPath) : nullptr;
}

namespace {
Node* FindActiveIn(Node& root, std::string_view nameOrPath) {
    // Paths resolve as usual and then must be active; plain names take the first active match.
    if (nameOrPath.find('/') != std::string_view::npos) {
        Node* n = root.Find(nameOrPath);
        return n && n->activeInHierarchy() ? n : nullptr;
    }
    for (auto& c : root.children()) {
        // An inactive node hides its whole subtree from the search.
        if (c->IsDestroyed() || !c->activeSelf()) continue;
        if (c->name() == nameOrPath) return c.get();
        if (Node* f = FindActiveIn(*c, nameOrPath)) return f;
    }
    return nullptr;
}
}  // namespace

Node* SceneManager::FindActive(std::string_view nameOrPath) const {
    // The current scene is searched before the persistent one, the reverse of Find.
    for (Scene* s : {current_.get(), persistent_.get()}) {
        if (!s) continue;
        if (Node* n = FindActiveIn(s->ui(), nameOrPath)) return n;
        if (Node* n = FindActiveIn(s->world(), nameOrPath)) return n;
    }
    return nullptr;
}

void SceneManager::QueueDestroy(Node* node) { destroyQueue_.push_back(node); }

void SceneManager::FreeDestroyed() {
    while (!destroyQueue_.empty()) {
        // Takes the batch out, because OnDestroy may queue further nodes; the outer loop handles
        // those in its next pass.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (Node* n : queue) {
            // A node whose ancestor is also queued goes with the ancestor.
            bool ancestorQueued = false;
            for (Node* p = n->parent(); p; p = p->parent())
                if (p->IsDestroyed()) ancestorQueued = true;
            if (ancestorQueued) continue;
            n->CallDestroy();
            if (Node* parent = n->parent()) {
                auto& kids = parent->children_;
                std::erase_if(kids, [n](const std::unique_ptr<Node>& c) { return c.get() == n; });
            }
        }
    }
}

void SceneManager::SwitchTo(const std::string& name) {
    if (current_) {
        current_->DestroyAll();
        current_.reset();
    }
    // Teardown callbacks may have queued nodes of the old scene, whose pointers now dangle.
    destroyQueue_.clear();
    current_ = std::make_unique<Scene>(name, app_, services_);
    // current_ is already set, so the builder can look up its own scene through the manager.
    builders_[name](*current_);
    sceneLoaded.Emit(name);
}

void SceneManager::EndOfFrame() {
    FreeDestroyed();
    if (!pending_.empty()) {
        std::string name = std::move(pending_);
        // Cleared before the switch, so a Load made by the builder or a sceneLoaded listener stays
        // pending until the next EndOfFrame.
        pending_.clear();
        SwitchTo(name);
    }
}

void SceneManager::ForEachRoot(const std::function<void(Node&)>& fn) {
    // Draw order: the world under the canvas; persistent canvas over the scene's canvas.
    fn(persistent_->world());
    if (current_) fn(current_->world());
    if (current_) fn(current_->ui());
    fn(persistent_->ui());
}

}  // namespace quillmere
