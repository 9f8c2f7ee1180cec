#pragma once
// Where the menu meets the games service: the leaderboard screen, the profile's cloud and
// leaderboard buttons, the cloud window, the start-up's sign-in and the returns from fishing.
// The service lives on the persistent object and is found through the app when needed, so
// nothing here holds it across scenes.
#include "engine/core/Math.h"

namespace quillmere {

class App;
class GPServices;
class LSP;
class MenuLogicScript;
class MenuStarterScript;
class Node;
class ProfileMenu;

GPServices* FindGPServices(App* app);
void BuildLeaderboardMenu(Node& container, MenuLogicScript& menu);
void LinkProfileToServices(ProfileMenu& profile, MenuLogicScript& menu);
// The cloud window over the menu (in place of OBJWindowCloudSave's frame).
Node& BuildCloudSaveWindow(Node& parent, MenuLogicScript& menu);
// The start-up's games-service branch: taken when a service address is configured.
void LinkStartupSignIn(LSP& lsp);
// The persistent object gets its GPServices; returns from fishing publish and save.
void LinkMenuStarter(MenuStarterScript& starter, MenuLogicScript& menu);

}  // namespace quillmere
