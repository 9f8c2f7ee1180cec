/*
 * Builds each screen through its own class, then gives the menu a callback that reads the screen's
 * current page, in slot 3 or 4.
 */
#include "menu/AlbumTasksScreens.h"

#include "catch/AlbumMenu.h"
#include "engine/scene/Node.h"
#include "menu/MenuLogicScript.h"
#include "menu/TaskMenu.h"
#include "menu/TripMenu.h"

namespace quillmere {

AlbumMenu& AlbumTasksScreens::BuildAlbum(Node& container, MenuLogicScript& menu) {
    auto& screen = AlbumMenu::Build(container, TripMenu::WindowLayer(container), TripMenu::LinksFor(menu));
    AlbumMenu* s = &screen;
    // The callback holds a bare pointer, so it must not be called after the screen is destroyed.
    menu.PageOf[3] = [s] { return s->GetAlbumSubMenuEnum(); };
    return screen;
}

TaskMenu& AlbumTasksScreens::BuildTasks(Node& container, MenuLogicScript& menu) {
    auto& screen = TaskMenu::Build(container, TripMenu::LinksFor(menu));
    TaskMenu* s = &screen;
    menu.PageOf[4] = [s] { return s->GetTaskSubMenuEnum(); };
    return screen;
}

}  // namespace quillmere
