/*
 * Switches the store between its goods pages and the capacity upgrades. A press on a page button
 * goes to ActiveStoreSubMenu, which records the page in OpenedStorSubMenu, marks the button and
 * opens the content. All goods pages share one StorScrollPanel that is refilled for the chosen
 * page, while pages 9 and 10 share a node whose content is refreshed through UpdateUpgradePanel.
 */
#include "menu/StoreMenu.h"

#include <memory>
#include <string>

#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/StorScrollPanel.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Buttons appear from left to right in this order; 8 is left out here and refused in
// ActiveStoreSubMenu.
constexpr int kPages[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10};
int PageText(int page) {
    // The goods captions must stay consecutive text ids starting at BaitsPage, so page 3 reads
    // BaitsPage + 3.
    return page <= 7 ? text::BaitsPage + page : page == 9 ? text::CageUpgradePage : text::BackpackUpgradePage;
}
}  // namespace

// Captions are looked up again and the open page is refilled whenever the screen is shown, so the
// goods list starts from its first good.
void StoreMenu::OnEnable() {
    // Build adds the behaviour before its nodes; it calls this again once they exist.
    if (!built_) return;
    for (int page : kPages)
        if (auto* b = ButtonsStorMenu[static_cast<size_t>(page)])
            if (auto* t = ui::ButtonLabel(b->node())) t->SetText(Txt(PageText(page)));
    SetActiveButtonsStorMenu();
    OpenSTRSubMenu();
}

void StoreMenu::SetActiveButtonsStorMenu() {
    PageTabs::Select(ButtonsStorMenu, ActiveImagesStorMenu, OpenedStorSubMenu);
}

void StoreMenu::ActiveStoreSubMenu(int indexstorsubmenu) {
    if (indexstorsubmenu < 0 || indexstorsubmenu >= Pages || indexstorsubmenu == 8) return;
    // Stored before the calls below, which mark and open whatever page is recorded here.
    OpenedStorSubMenu = indexstorsubmenu;
    SetActiveButtonsStorMenu();
    SCRMenuLogic.Title();
    OpenSTRSubMenu();
}

// Shows exactly one of the two areas and hides the other before refreshing the visible one.
void StoreMenu::OpenSTRSubMenu() {
    const bool goods = OpenedStorSubMenu >= 0 && OpenedStorSubMenu <= 7;
    if (StoreScrollPanel) StoreScrollPanel->node().SetActive(goods);
    if (UPCageBackpackPanel) UPCageBackpackPanel->SetActive(!goods);
    if (goods) {
        if (StoreScrollPanel) StoreScrollPanel->SetWindow(OpenedStorSubMenu);
    } else if (UpdateUpgradePanel) {
        UpdateUpgradePanel(OpenedStorSubMenu);
    }
}

void StoreMenu::UpdateWindow() {
    if (StoreScrollPanel) StoreScrollPanel->UpdateWindow();
}

StoreMenu& StoreMenu::Build(Node& container, const TripLinks& links, ConfirmWindow* confirm) {
    Node& root = container.CreateChild("Store");
    root.Fill();
    auto& menu = root.AddBehaviour<StoreMenu>();
    menu.SCRMenuLogic = links;
    const float w = root.size.x;
    // Ten buttons and nine gaps of 10 fill the width: at 1590, (1590 - 90) / 10 gives 150 each.
    const float bw = (w - 9 * 10) / 10;
    Node& bar = root.CreateChild("StorePageButtons");
    bar.Place({0, 0}, {0, 0}, {0, 0}, {w, 80});
    int slot = 0;
    // The page buttons' captions shrink together; a long one takes two lines before it shrinks,
    // and keeps clear of its button's edges.
    auto captions = std::make_shared<TextFitGroup>();
    for (int page : kPages) {
        // The slot is the position in the row, not the page number: page 9 stands in slot 8,
        // without a hole for page 8.
        const float x = slot++ * (bw + 10);
        auto [b, marker] = PageTabs::Add(bar, "ActiveImagesStorMenu_" + std::to_string(page),
                                         "ActiveStoreSubMenu_" + std::to_string(page), {x, 0}, {bw, 72});
        if (auto* t = ui::ButtonLabel(b.node())) {
            t->fontSize = ui::size::Small;
            t->minFontSize = 14;
            t->wrap = true;
            t->node().Place({0, 0}, {0, 0}, {12, 2}, {bw - 24, 68});
            t->FitWith(captions);
        }
        menu.ButtonsStorMenu[static_cast<size_t>(page)] = &b;
        menu.ActiveImagesStorMenu[static_cast<size_t>(page)] = &marker;
        StoreMenu* self = &menu;
        menu.Keep(b.onClick.Connect([self, page] { self->ActiveStoreSubMenu(page); }));
    }
    const Vec2 at{0, 96};
    const Vec2 size{w, root.size.y - 96};
    menu.StoreScrollPanel = &StorScrollPanel::Build(root, at, size, confirm, links);
    Node& up = root.CreateChild("UPCageBackpackPanel");
    up.Place({0, 0}, {0, 0}, at, size);
    up.SetActive(false);
    menu.UPCageBackpackPanel = &up;
    // Set only after the buttons and panels exist, since OnEnable relies on it. If the screen
    // isn't visible yet, the first filling waits until it is shown.
    menu.built_ = true;
    if (root.activeInHierarchy()) menu.OnEnable();
    return menu;
}

}  // namespace quillmere
