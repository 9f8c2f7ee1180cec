/*
 * Runs the task screen's three tabs: daily tasks, epic tasks and collections. ActiveTaskSubMenu
 * records the chosen tab and OpenTaskSubMenu makes the panels agree with it, both on a press and
 * when the screen is shown again. One index serves the buttons, markers, captions and panels
 * alike, so their orders must match each other and the values of TaskTypeEnums.
 */
#include "menu/TaskMenu.h"

#include <string>

#include "catch/CollectionPanel.h"
#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/DayTaskPanel.h"
#include "menu/EpicTaskPanel.h"
#include "state/Txt.h"

namespace quillmere {

void TaskMenu::OnEnable() {
    // Adding the behaviour in Build can trigger this before the buttons exist, and the loop below
    // uses their pointers without testing them.
    if (!built_) return;
    static const int names[Pages] = {text::DailyTasksPage, text::EpicTasksPage, text::CollectionsPage};
    for (int p = 0; p < Pages; ++p)
        if (auto* l = ui::ButtonLabel(ButtonsTaskMenu[static_cast<size_t>(p)]->node())) l->SetText(Txt(names[p]));
    OpenTaskSubMenu();
}

void TaskMenu::OnDisable() {
    // The pages go out of sight with the screen (hiding them here, while the screen itself is
    // being hidden, would leave them without their own hiding); OpenTaskSubMenu picks the page
    // again when the screen is shown.
    SCRMenuLogic.LoadingCover(false);
}

// Every panel is hidden before the chosen one is shown, so even pressing the tab that is already
// open takes its panel through a hide and a show.
void TaskMenu::OpenTaskSubMenu() {
    const int open = static_cast<int>(OpenedTaskSubMenu);
    PageTabs::Select(ButtonsTaskMenu, ActiveImagesTaskMenu, open);
    for (auto* p : TASKSubMenuPanels)
        if (p) p->SetActive(false);
    if (open >= 0 && open < Pages && TASKSubMenuPanels[static_cast<size_t>(open)])
        TASKSubMenuPanels[static_cast<size_t>(open)]->SetActive(true);
}

void TaskMenu::ActiveTaskSubMenu(int indextasksubmenu) {
    // An index outside 0 to 2 is dropped before the cast, leaving the open tab unchanged.
    if (indextasksubmenu < 0 || indextasksubmenu >= Pages) return;
    OpenedTaskSubMenu = static_cast<TaskTypeEnums>(indextasksubmenu);
    OpenTaskSubMenu();
    SCRMenuLogic.Title();
}

TaskMenu& TaskMenu::Build(Node& container, const TripLinks& links) {
    Node& root = container.CreateChild("TaskMenu");
    root.Fill();
    auto& menu = root.AddBehaviour<TaskMenu>();
    menu.SCRMenuLogic = links;
    const float w = root.size.x, h = root.size.y;
    // Three buttons and two gaps of 12 fill the width: at 1524 each is 500 wide and the second
    // starts at 512.
    const float bw = (w - (Pages - 1) * 12) / Pages;
    Node& bar = root.CreateChild("ButtonsTaskMenu");
    bar.Place({0, 0}, {0, 0}, {0, 0}, {w, 80});
    TaskMenu* self = &menu;
    for (int p = 0; p < Pages; ++p) {
        const float x = static_cast<float>(p) * (bw + 12);
        auto [b, marker] = PageTabs::Add(bar, "ActiveImagesTaskMenu_" + std::to_string(p),
                                         "ActiveTaskSubMenu_" + std::to_string(p), {x, 0}, {bw, 72});
        menu.ActiveImagesTaskMenu[static_cast<size_t>(p)] = &marker;
        menu.ButtonsTaskMenu[static_cast<size_t>(p)] = &b;
        menu.Keep(b.onClick.Connect([self, p] { self->ActiveTaskSubMenu(p); }));
    }
    // The pages are built hidden, so each lists its tasks only when it is first shown.
    const Vec2 at{0, 96}, size{w, h - 96};
    auto page = [&](const std::string& name) -> Node& {
        Node& n = root.CreateChild(name);
        // The page node covers the whole screen area; the panel built inside it is what starts at
        // 96, below the tab bar.
        n.Place({0, 0}, {0, 0}, {0, 0}, {w, h});
        n.SetActive(false);
        return n;
    };
    Node& daily = page("TASKSubMenuPanel_0");
    Node& epic = page("TASKSubMenuPanel_1");
    Node& collections = page("TASKSubMenuPanel_2");
    menu.SCRDayTaskPanel = &DayTaskPanel::Build(daily, at, size);
    menu.SCREpicTaskPanel = &EpicTaskPanel::Build(epic, at, size);
    menu.SCRCollectionPanel = &CollectionPanel::Build(collections, at, size);
    // The position in this array is the tab number, so it has to follow the order of the captions
    // in OnEnable.
    menu.TASKSubMenuPanels = {&daily, &epic, &collections};
    menu.built_ = true;
    // OnEnable returned early while the screen was being built, so a screen that is already
    // visible needs this call to get its captions and first page.
    if (root.activeInHierarchy()) menu.OnEnable();
    return menu;
}

}  // namespace quillmere
