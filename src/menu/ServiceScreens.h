#pragma once
// Where the menu meets the games service: the leaderboard screen, the profile's cloud and
// leaderboard buttons, the cloud window, the start-up's sign-in and the returns from fishing.
// The service lives on the persistent object and is found through the app when needed, so
// nothing here holds it across scenes.
#include "engine/core/Math.h"

namespace quillmere {

class ChatBox;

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

// The chat's identity is the games-service sign-in: after every sign-in the chat client on the
// persistent object takes the session token, the player's id, name and role.
void LinkChatToGamesService(Node& persistent);
// The menu's chat box asks for the sign-in with the games service's own request.
void LinkChatSignIn(ChatBox& box, Node& container);

}  // namespace quillmere
