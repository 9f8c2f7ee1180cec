/*
 * Asks the app for the menu's frame rate, if there is one.
 */
#include "menu/SetGame.h"

#include "engine/app/App.h"

namespace quillmere {

void SetGame::Start() {
    if (app()) app()->SetTargetFrameRate(FrameRate);
}

}  // namespace quillmere
