/*
 * Builds the UI and world roots of a scene, tears both down, and maps node rectangles to the
 * canvas. Teardown runs the callbacks of a whole tree before freeing its children, and may be
 * repeated.
 */
#include "engine/scene/Scene.h"

namespace quillmere {

Scene::Scene(std::string name, App* app, AppServices* services)
    : name_(std::move(name)), app_(app), services_(services) {
    ui_ = std::make_unique<Node>("UI");
    ui_->scene_ = this;
    ui_->rootSpace_ = Space::UI;
    ui_->size = {1920, 1080};
    world_ = std::make_unique<Node>("World");
    world_->scene_ = this;
    world_->rootSpace_ = Space::World;
}

Scene::~Scene() { DestroyAll(); }

Node* Scene::Find(std::string_view nameOrPath) const {
    if (Node* n = ui_->Find(nameOrPath)) return n;
    return world_->Find(nameOrPath);
}

void Scene::DestroyAll() {
    if (ui_) {
        ui_->CallDestroy();
        ui_->children_.clear();
    }
    if (world_) {
        world_->CallDestroy();
        world_->children_.clear();
    }
}

Rect CanvasRectOf(const Node& node) {
    Rect r = node.WorldRect();
    if (node.space() == Space::UI) return r;
    Scene* s = node.scene();
    if (!s) return r;
    const Vec2 canvas{1920, 1080};
    // World y points up, so the top edge is y + h. With the default camera, {-1, -1, 2, 2} becomes
    // {852, 432, 216, 216}.
    Vec2 tl = s->camera().WorldToCanvas({r.x, r.y + r.h}, canvas);
    Vec2 br = s->camera().WorldToCanvas({r.x + r.w, r.y}, canvas);
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

}  // namespace quillmere
