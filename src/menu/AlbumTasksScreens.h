#pragma once
// The album and tasks screens inside the menu scene: each Build fills its screen's container,
// puts the screen's windows above the whole menu and gives the menu the screen's open page
// for the title.
namespace quillmere {

class AlbumMenu;
class MenuLogicScript;
class Node;
class TaskMenu;

class AlbumTasksScreens {
public:
    static AlbumMenu& BuildAlbum(Node& container, MenuLogicScript& menu);
    static TaskMenu& BuildTasks(Node& container, MenuLogicScript& menu);
};

}  // namespace quillmere
