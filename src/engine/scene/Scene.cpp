/*
 * Creates the two root nodes of a scene and links them to it, so nodes below find their scene, app
 * and space by walking up.
 */
#include "engine/scene/Scene.h"

namespace quillmere {

Scene::Scene(std::string name, App* app) : name_(std::move(name)), app_(app) {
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
        // The callbacks run over this whole tree before its nodes are freed.
        ui_->CallDestroy();
        ui_->children_.clear();
    }
    if (world_) {
        world_->CallDestroy();
        world_->children_.clear();
    }
}

}  // namespace quillmere
