/*
 * Builds the menu's trade screens and wires them to the menu controller and to each other. A Build
 * method gets its callbacks from LinksFor(), fetches the shared windows where it needs them,
 * creates the screen, then registers a PageOf callback that reports the screen's current sub-page.
 * The confirm and location windows are looked up by name under the UI root and made when absent.
 * The callbacks hold raw pointers, so the controller and the screens must live as long as anything
 * that may call them.
 */
#include "menu/TripMenu.h"

#include "catch/MarketScript.h"
#include "common/DetailsWindow.h"
#include "common/InfoArrayWindow.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "menu/ConfirmWindow.h"
#include "menu/InventoryMenu.h"
#include "menu/LocationInfoScript.h"
#include "menu/MenuInventoryScrollPanel.h"
#include "menu/MenuLogicScript.h"
#include "menu/NextGoalLine.h"
#include "menu/SelectLocationMenu.h"
#include "menu/StoreMenu.h"
#include "menu/UPCageBackpack.h"

namespace quillmere {

// Climbs to the topmost ancestor. For root > menu > page, starting at page, `top` stops at menu
// because root has no parent, and root is returned. A node without a parent returns itself.
Node& TripMenu::WindowLayer(Node& n) {
    Node* top = &n;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    return top->parent() ? *top->parent() : *top;
}

// Makes a fresh set of callbacks on each call, so a caller can add its own, as
// BuildSelectLocation() does. ShowCloseLocationInfo is left unset here.
TripLinks TripMenu::LinksFor(MenuLogicScript& menu) {
    MenuLogicScript* m = &menu;
    TripLinks links;
    links.OpenLevelGame = [m] { m->OpenLevelGame(); };
    links.ShowHideBGMenuWindows = [m](bool show) { m->ShowHideBGMenuWindows(show); };
    links.SetNameSubMenu = [m] { m->SetNameSubMenu(); };
    links.ShowCloseLoadingItemsPanel = [m](bool show) { m->ShowCloseLoadingItemsPanel(show); };
    links.ShowCloseInfoArrayWindow = [m](const std::string& header, const std::vector<FishEnums>& fish) {
        m->ShowCloseInfoArrayWindow();
        // The call above may have opened or closed the panel. It is filled just when it is now
        // active, so closing it does not touch its contents.
        if (m->InfoArrayPanel && m->InfoArrayPanel->activeSelf())
            if (auto* w = m->InfoArrayPanel->Get<InfoArrayWindow>()) w->SetWindow(header, fish);
    };
    links.ShowCloseDetailsWindow = [m](const std::string& header, const std::string& sprite, const std::string& text) {
        m->ShowCloseDetailsWindow();
        if (m->DetailsPanel && m->DetailsPanel->activeSelf())
            if (auto* w = m->DetailsPanel->Get<DetailsWindow>()) w->SetWindow(header, sprite, text);
    };
    return links;
}

ConfirmWindow& TripMenu::Confirm(Node& anyNode, MenuLogicScript& menu) {
    Node& top = WindowLayer(anyNode);
    // A node of this name without a ConfirmWindow on it does not count, and a new window is made.
    if (Node* n = top.FindChild("ConfirmWindow"))
        if (auto* w = n->Get<ConfirmWindow>()) return *w;
    auto& w = ConfirmWindow::Create(top, LinksFor(menu));
    // Set on creation; later calls return the same window and leave the controller's pointer as it
    // is.
    menu.SCRConfirmWindow = &w;
    return w;
}

LocationInfoScript& TripMenu::LocationInfo(Node& anyNode, MenuLogicScript& menu) {
    Node& top = WindowLayer(anyNode);
    if (Node* n = top.FindChild("OBJLocationInfoPanel"))
        if (auto* w = n->Get<LocationInfoScript>()) return *w;
    MenuLogicScript* m = &menu;
    // Shown and hidden together with the menu's background; the menu's own placeholder of
    // this window stays hidden.
    auto& info = LocationInfoScript::Create(top, {});
    Node* node = &info.node();
    // Connected once, when the window is made, so repeated calls do not stack handlers. This
    // handler deals with the menu's background.
    if (Node* close = node->Find("ShowCloseLocationInfo_0"))
        if (auto* b = close->Get<Button>()) info.Keep(b->onClick.Connect([m] { m->ShowHideBGMenuWindows(false); }));
    return info;
}

SelectLocationMenu& TripMenu::BuildSelectLocation(Node& container, MenuLogicScript& menu) {
    TripLinks links = LinksFor(menu);
    auto& info = LocationInfo(container, menu);
    MenuLogicScript* m = &menu;
    Node* infoNode = &info.node();
    // Added before SelectLocationMenu::Build() receives the links. It needs the window's node,
    // which is why LocationInfo() is called first.
    links.ShowCloseLocationInfo = [m, infoNode](bool show) {
        m->ShowHideBGMenuWindows(show);
        infoNode->SetActive(show);
    };
    auto& screen = SelectLocationMenu::Build(container, links, &Confirm(container, menu), &info);
    // The next goal fills the row of the continent buttons to the right.
    constexpr float goalX = 1264, goalH = 76;
    // In a container of 1800 by 900 the line sits at (1264, 824) and measures 536 by 76, flush
    // with the right and bottom edges.
    NextGoalLine::Build(container, {goalX, container.size.y - goalH}, {container.size.x - goalX, goalH});
    SelectLocationMenu* s = &screen;
    menu.PageOf[0] = [s] { return static_cast<int>(s->GetSelectedContinent()); };
    return screen;
}

StoreMenu& TripMenu::BuildStore(Node& container, MenuLogicScript& menu) {
    auto& confirm = Confirm(container, menu);
    auto& screen = StoreMenu::Build(container, LinksFor(menu), &confirm);
    StoreMenu* s = &screen;
    // Lets the confirm window refresh the store list without knowing the store's type. The upgrade
    // panel gets a hook of its own below.
    confirm.SCRStoreScrollMenu = [s] { s->UpdateWindow(); };
    // The cage and backpack pages share one upgrade panel.
    auto& up =
        UPCageBackpack::Build(*screen.UPCageBackpackPanel, screen.UPCageBackpackPanel->size, &confirm, LinksFor(menu));
    UPCageBackpack* u = &up;
    // Passes the store page on to the panel, where 10 means the backpack and anything else the
    // cage.
    screen.UpdateUpgradePanel = [u](int page) { u->SetWindow(page); };
    confirm.SCRStoreUpCageBackpack = [u] { u->UpdateWindow(); };
    // Build() ran before the upgrade hook was set, so a store that already shows is opened again
    // with the hook in place.
    if (screen.node().activeInHierarchy()) screen.OpenSTRSubMenu();
    menu.PageOf[2] = [s] { return s->GetStorSubMenuEnum(); };
    return screen;
}

InventoryMenu& TripMenu::BuildInventory(Node& container, MenuLogicScript& menu) {
    auto& confirm = Confirm(container, menu);
    auto& screen = InventoryMenu::Build(container, LinksFor(menu), &confirm);
    MenuInventoryScrollPanel* list = screen.StoreScrollPanel;
    // The flag is handed to the list's SetWindow() unchanged, so the confirm window decides its
    // value.
    confirm.SCRInventoryScrollMenu = [list](bool toTop) { list->SetWindow(toTop); };
    InventoryMenu* s = &screen;
    menu.PageOf[1] = [s] { return s->GetInvSubMenuEnum(); };
    return screen;
}

// Needs no confirm window, so it just takes the links and registers its sub-page under index 5.
MarketScript& TripMenu::BuildMarket(Node& container, MenuLogicScript& menu) {
    auto& screen = MarketScript::Build(container, LinksFor(menu));
    MarketScript* s = &screen;
    menu.PageOf[5] = [s] { return s->GetMarketSubMenuEnum(); };
    return screen;
}

}  // namespace quillmere
