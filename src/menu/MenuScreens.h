#pragma once
// One builder per menu screen: each fills its screen's container (a node the size of the
// content area, shown while its screen is open). Screens still to be made show a finished,
// empty panel with their picture; their issue replaces the builder's body.
#include "menu/MenuTitles.h"

namespace quillmere {

class Node;
class MenuLogicScript;

void BuildSelectLocationScreen(Node& container, MenuLogicScript& menu);
void BuildInventoryScreen(Node& container, MenuLogicScript& menu);
void BuildStoreScreen(Node& container, MenuLogicScript& menu);
void BuildAlbumScreen(Node& container, MenuLogicScript& menu);
void BuildTasksScreen(Node& container, MenuLogicScript& menu);
void BuildMarketScreen(Node& container, MenuLogicScript& menu);
void BuildProfileScreen(Node& container, MenuLogicScript& menu);
void BuildChatScreen(Node& container, MenuLogicScript& menu);
void BuildSettingsScreen(Node& container, MenuLogicScript& menu);
void BuildLeaderboardScreen(Node& container, MenuLogicScript& menu);

// All ten, by SubMenuEnums value.
void BuildMenuScreen(int screen, Node& container, MenuLogicScript& menu);
// The picture of each screen's main-menu button.
const char* SubMenuIcon(int screen);

}  // namespace quillmere
