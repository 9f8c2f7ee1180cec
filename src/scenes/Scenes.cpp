#include "scenes/Scenes.h"

#include "scenes/ShowcaseScene.h"

namespace quillmere {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("Showcase", [](Scene& scene) { ShowcaseScene::Build(scene); });
}

}  // namespace quillmere
