#include "scenes/Scenes.h"

#include "scenes/Level01Scene.h"
#include "scenes/ShowcaseScene.h"

namespace quillmere {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("Showcase", [](Scene& scene) { ShowcaseScene::Build(scene); });
    scenes.Register("Level01", [](Scene& scene) { Level01Scene::Build(scene); });
}

}  // namespace quillmere
