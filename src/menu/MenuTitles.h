#pragma once
// The title line above the menu's content: the screen's name, then " - " and the name of its
// current page for screens with pages.
#include <string>

namespace quillmere {

enum class SubMenuEnums {
    SelectLocation = 0,
    Inventory,
    Store,
    Album,
    Tasks,
    Market,
    Profile,
    Chat,
    Settings,
    Leaderboard
};
inline constexpr int SubMenuCount = 10;

// Text numbers of the screen names (-1 when out of range).
int SubMenuNameText(int screen);
// Whether the screen shows pages in its title.
bool SubMenuHasPages(int screen);
// The title; `page` is ignored for screens without pages. Out-of-range screen: empty.
std::string SubMenuTitle(int screen, int page);

}  // namespace quillmere
