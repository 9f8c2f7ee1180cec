/*
 * Keeps the state of the tasks screen: which sub-menu is open, the nodes and buttons of its pages,
 * and the links to the menu around it. OpenedTaskSubMenu starts at Daily, and GetTaskSubMenuEnum
 * gives it out as a plain int.
 */
#pragma once
// The tasks screen: page buttons for the daily tasks, the epic tasks and the collections over
// the open page.
#include <array>

#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"
#include "rewards/TaskCopletedWindow.h"

namespace quillmere {

class Button;
class CollectionPanel;
class DayTaskPanel;
class EpicTaskPanel;
class Node;

class TaskMenu : public Behaviour {
public:
    // Sizes the three arrays below, so a valid page index runs from 0 to 2; a further page needs
    // this raised first.
    static constexpr int Pages = 3;

    TaskTypeEnums OpenedTaskSubMenu = TaskTypeEnums::Daily;
    std::array<Node*, Pages> TASKSubMenuPanels{};
    std::array<Button*, Pages> ButtonsTaskMenu{};
    std::array<Node*, Pages> ActiveImagesTaskMenu{};
    DayTaskPanel* SCRDayTaskPanel = nullptr;
    EpicTaskPanel* SCREpicTaskPanel = nullptr;
    CollectionPanel* SCRCollectionPanel = nullptr;
    TripLinks SCRMenuLogic;

    void ActiveTaskSubMenu(int indextasksubmenu);
    int GetTaskSubMenuEnum() const { return static_cast<int>(OpenedTaskSubMenu); }
    void OpenTaskSubMenu();

    static TaskMenu& Build(Node& container, const TripLinks& links);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool built_ = false;
};

}  // namespace quillmere
