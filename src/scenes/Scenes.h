#pragma once
// Every scene the game can load, registered by name with the scene manager.
#include "engine/scene/SceneManager.h"

namespace quillmere {

// The scene the game starts with when none is asked for.
inline constexpr const char* kDefaultStartScene = "Showcase";

void RegisterScenes(SceneManager& scenes);

}  // namespace quillmere
