#pragma once
// A loaded scene: a UI root (the logical canvas) and a world root (seen through the camera).
#include <memory>
#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace quillmere {

class App;
class AppServices;

class Scene {
public:
    Scene(std::string name, App* app, AppServices* services);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Node& ui() { return *ui_; }
    Node& world() { return *world_; }
    const Node& ui() const { return *ui_; }
    const Node& world() const { return *world_; }
    Camera& camera() { return camera_; }
    App* app() const { return app_; }
    AppServices* services() const { return services_; }

    Node* Find(std::string_view nameOrPath) const;

    // Destroys every node of the scene now: OnDisable and OnDestroy run, routines end.
    void DestroyAll();

private:
    std::string name_;
    App* app_;
    AppServices* services_;
    std::unique_ptr<Node> ui_;
    std::unique_ptr<Node> world_;
    Camera camera_;
};

// The node's rectangle on the logical canvas: UI nodes as they are, world nodes through their
// scene's camera.
Rect CanvasRectOf(const Node& node);

}  // namespace quillmere
