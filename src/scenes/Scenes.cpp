#include "scenes/Scenes.h"

#include "scenes/WindowsPreviewScene.h"
#include "menu/TripPreview.h"
#include "scenes/Level01Scene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShowcaseScene.h"

namespace quillmere {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register("TradePreview", [](Scene& scene) { TripPreview::Build(scene); });
    scenes.Register("WindowsPreview", [](Scene& scene) { WindowsPreviewScene::Build(scene); });
    scenes.Register("Menu", [](Scene& scene) { MenuScene::Build(scene); });
    scenes.Register("Showcase", [](Scene& scene) { ShowcaseScene::Build(scene); });
    scenes.Register("Level01", [](Scene& scene) { Level01Scene::Build(scene); });
}

}  // namespace quillmere
