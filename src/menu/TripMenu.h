#pragma once
// The trade screens inside the menu scene: each Build fills its screen's container and ties the
// screen to the menu's controller (background, title, shared windows, the trip). The confirm
// window and the location contents window are made once per scene, on the first call that
// needs them, above the whole menu.
#include "catalog/SharedEnums.h"
#include "common/TripLinks.h"

namespace quillmere {

class ConfirmWindow;
class LocationInfoScript;
class MarketScript;
class MenuLogicScript;
class Node;
class SelectLocationMenu;
class StoreMenu;
class InventoryMenu;

class TripMenu {
public:
    static SelectLocationMenu& BuildSelectLocation(Node& container, MenuLogicScript& menu);
    static StoreMenu& BuildStore(Node& container, MenuLogicScript& menu);
    static InventoryMenu& BuildInventory(Node& container, MenuLogicScript& menu);
    static MarketScript& BuildMarket(Node& container, MenuLogicScript& menu);

    // The links to the menu's controller.
    static TripLinks LinksFor(MenuLogicScript& menu);
    // The scene's UI root: the shared windows live there, after the menu, so they draw over it.
    static Node& WindowLayer(Node& anyNode);
    // The scene's one confirm window and contents window (made on first use, beside `anyNode`'s
    // top-level node so that they draw above the menu and its background).
    static ConfirmWindow& Confirm(Node& anyNode, MenuLogicScript& menu);
    static LocationInfoScript& LocationInfo(Node& anyNode, MenuLogicScript& menu);
};

}  // namespace quillmere
