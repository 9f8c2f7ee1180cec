/*
 * Fills each menu screen's container by handing it to the code that builds that screen, and links
 * chat, profile and settings to the parts they work with. BuildMenuScreen picks the builder from a
 * table by screen number, and SubMenuIcon picks the picture by the same number. The settings
 * screen gets FillChatBlockList as a hook, so its list of blocked names is filled from here.
 */
#include "menu/MenuScreens.h"

#include "chat/BlacklistSlot.h"
#include "chat/ChatBox.h"
#include "chat/ChatManager.h"
#include "common/LocalisedText.h"
#include "common/ProfileMenu.h"
#include "common/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/AlbumTasksScreens.h"
#include "menu/MenuLogicScript.h"
#include "menu/ServiceScreens.h"
#include "menu/SettingsMenu.h"
#include "menu/TripMenu.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The panel of a screen that is not built yet: its picture, large and quiet, on the screen's card.
void EmptyPanel(Node& container, int screen) {
    Node& card = ui::Box(container, "EmptyScreenPanel", {0, 0}, container.size, {18, 32, 48, 225}, 28).node();
    auto& frame = card.AddBehaviour<Panel>(Color::Clear(), 28, ui::color::Frame.WithAlpha(140), 3);
    frame.raycastTarget = false;
    auto& icon = ui::Picture(card, "EmptyScreenIcon", {container.size.x / 2 - 140, container.size.y / 2 - 160},
                             {280, 280}, SubMenuIcon(screen));
    icon.color = {255, 255, 255, 70};
}
}  // namespace

const char* SubMenuIcon(int screen) {
    // Indexed by screen number, in the same order as the builders in BuildMenuScreen: 0 is the
    // location screen with the rod, 9 the leaderboard with the star.
    static const char* icons[SubMenuCount] = {"ui/rod",    "ui/inventory", "ui/store", "ui/album",    "ui/tasks",
                                              "ui/market", "ui/profile",   "ui/chat",  "ui/settings", "ui/star"};
    return screen >= 0 && screen < SubMenuCount ? icons[screen] : "ui/home";
}

void BuildSelectLocationScreen(Node& c, MenuLogicScript& menu) { TripMenu::BuildSelectLocation(c, menu); }
void BuildInventoryScreen(Node& c, MenuLogicScript& menu) { TripMenu::BuildInventory(c, menu); }
void BuildStoreScreen(Node& c, MenuLogicScript& menu) { TripMenu::BuildStore(c, menu); }
void BuildAlbumScreen(Node& c, MenuLogicScript& menu) { AlbumTasksScreens::BuildAlbum(c, menu); }
void BuildTasksScreen(Node& c, MenuLogicScript& menu) { AlbumTasksScreens::BuildTasks(c, menu); }
void BuildMarketScreen(Node& c, MenuLogicScript& menu) { TripMenu::BuildMarket(c, menu); }
void BuildChatScreen(Node& c, MenuLogicScript&) { LinkChatSignIn(ChatBox::Build(c, "ChatBox", {0, 0}, c.size, 30), c); }
void BuildLeaderboardScreen(Node& c, MenuLogicScript& menu) { BuildLeaderboardMenu(c, menu); }

void BuildProfileScreen(Node& c, MenuLogicScript& menu) {
    ui::Box(c, "ProfileBack", {0, 0}, c.size, {18, 32, 48, 225}, 28);
    LinkProfileToServices(ProfileMenu::Build(c), menu);
}

// The chat page's block list: one entry per blocked name of the chat client, rebuilt whenever
// the client's list changes.
void FillChatBlockList(SettingsMenu& settings, Node& list, Text& empty) {
    ChatManager* chat = settings.app() ? ChatManager::Find(*settings.app()) : nullptr;
    if (!chat) return;
    // The named child doubles as the mark of an earlier call. Scroll box and listener are made
    // only when it is missing; without that test each refill would add another listener for the
    // same list.
    Node* names = list.FindChild(SettingsMenu::BlockListNamesNode);
    if (!names) {
        names = &list.CreateChild(SettingsMenu::BlockListNamesNode);
        names->Fill();
        names->AddBehaviour<VerticalScrollBox>();
        SettingsMenu* s = &settings;
        // The listener outlives this call, so it captures plain pointers and reports an empty list
        // through BlockListChanged instead of using the reference to the empty text.
        settings.Keep(chat->onBlackListChanged.Connect([s, chat, names] {
            const int n = BlacklistSlot::FillList(*names->Get<VerticalScrollBox>(), *chat);
            s->BlockListChanged(n == 0);
        }));
    }
    const int n = BlacklistSlot::FillList(*names->Get<VerticalScrollBox>(), *chat);
    empty.node().SetActive(n == 0);
}

void BuildSettingsScreen(Node& c, MenuLogicScript& menu) {
    // The hook is set on the menu that Build returns, so this filler comes into use only after
    // Build is done.
    SettingsMenu::Build(c, menu).FillBlockList = FillChatBlockList;
}

void BuildMenuScreen(int screen, Node& c, MenuLogicScript& menu) {
    using Builder = void (*)(Node&, MenuLogicScript&);
    // Each screen number needs its entry: a missing one at the end would still compile, as a null
    // pointer, and be called below. Numbers outside the range build nothing.
    static const Builder builders[SubMenuCount] = {
        BuildSelectLocationScreen, BuildInventoryScreen, BuildStoreScreen, BuildAlbumScreen,    BuildTasksScreen,
        BuildMarketScreen,         BuildProfileScreen,   BuildChatScreen,  BuildSettingsScreen, BuildLeaderboardScreen};
    if (screen >= 0 && screen < SubMenuCount) builders[screen](c, menu);
}

}  // namespace quillmere
