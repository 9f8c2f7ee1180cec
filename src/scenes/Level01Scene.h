#pragma once
// The fishing scene "Level01": the backdrop of the current location, the casting zone over the
// water, the rod, the rig with its line, the HUD of the attempt (cast, strike, pull-out, reel,
// cut), the fight displays, the scene's windows and the loading panel.
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace quillmere {

class Level01Scene {
public:
    // A location asked for on the command line (--location); empty keeps the profile's.
    static inline std::string RequestedLocation;
    static void Build(Scene& scene);
    // Installs the catalog, the texts and the profile when the scene is entered straight from the
    // command line (the menu's start-up has done it otherwise). False when the catalog is broken.
    static bool EnsureGameState();
    // The game clock the menu's start-up would have made, when the game starts right at the
    // lake (--scene Level01): day and night, weather and boosters then run as in a visit.
    static void EnsureClock(SceneManager& scenes);
};

}  // namespace quillmere
