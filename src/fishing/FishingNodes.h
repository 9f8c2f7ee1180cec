#pragma once
// Everything the fishing scene's controllers are given of their scene, one part per controller.
// The views fill their parts as they build; the scene hands each part to its controller's `Bind`.
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/LoadingGame.h"
#include "fishing/MainGameUI.h"

namespace quillmere {

struct FishingNodes {
    GamePlayNodes play;
    GameLogicNodes logic;
    MainGameUINodes hud;
    FloatWobblerNodes rig;
    LoadingGameNodes loading;
};

}  // namespace quillmere
