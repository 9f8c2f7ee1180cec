#pragma once
// Scenes registered by name. Load(name) replaces the current scene at the end of the frame;
// nodes marked persistent survive, everything else of the old scene is destroyed with its
// behaviours and routines.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace quillmere {

class App;
class AppServices;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager(App* app, AppServices* services);
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders_.count(name) != 0; }

    // Replaces the current scene at the end of this frame (or at once when nothing runs yet,
    // see ApplyPending). An unknown name is logged and ignored.
    void Load(const std::string& name);
    bool LoadPending() const { return !pending_.empty(); }

    Scene* current() { return current_.get(); }
    // Nodes that survive scene changes live here.
    Scene& persistent() { return *persistent_; }
    // Moves a root-level node of the current scene into the persistent scene.
    void DontDestroyOnLoad(Node& node);

    // First node of that name or path: the persistent scene first, then the current one.
    Node* Find(std::string_view nameOrPath) const;
    // Same, but only a node that is active in the hierarchy (what a player could touch).
    Node* FindActive(std::string_view nameOrPath) const;

    // Called by App at the end of a frame: frees destroyed nodes, then switches scenes.
    void EndOfFrame();

    void QueueDestroy(Node* node);

    // Fired after a new scene was built and before its first frame.
    Signal<const std::string&> sceneLoaded;

    // Walks every live node of both scenes in tree order (UI root first, then world).
    void ForEachRoot(const std::function<void(Node&)>& fn);

private:
    void FreeDestroyed();
    void SwitchTo(const std::string& name);

    App* app_;
    AppServices* services_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> current_;
    std::string pending_;
    std::vector<Node*> destroyQueue_;
};

}  // namespace quillmere
