/*
 * Registers the scenes' Build functions under the names they are loaded by, and puts the shared
 * focus ring into the persistent UI.
 */
#include "scenes/Scenes.h"

#include "engine/app/FocusRing.h"
#include "engine/scene/Node.h"

#include "scenes/Level01Scene.h"
#include "scenes/MenuScene.h"
#include "scenes/ShowcaseScene.h"
#include "scenes/TripPreview.h"
#include "scenes/WindowsPreviewScene.h"

namespace quillmere {

void RegisterScenes(SceneManager& scenes) {
    // These names are lookup keys; this one differs from its class, TripPreview.
    scenes.Register("TradePreview", [](Scene& scene) { TripPreview::Build(scene); });
    scenes.Register("WindowsPreview", [](Scene& scene) { WindowsPreviewScene::Build(scene); });
    scenes.Register("Menu", [](Scene& scene) { MenuScene::Build(scene); });
    scenes.Register("Showcase", [](Scene& scene) { ShowcaseScene::Build(scene); });
    scenes.Register("Level01", [](Scene& scene) { Level01Scene::Build(scene); });
    // The keyboard and gamepad focus, drawn over the screens of every scene.
    Node& ui = scenes.persistent().ui();
    // The check keeps a repeated call from adding a second ring.
    if (!ui.FindChild("FocusRing")) ui.CreateChild("FocusRing").AddBehaviour<FocusRing>();
}

}  // namespace quillmere
