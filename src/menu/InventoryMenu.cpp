/*
 * Runs the inventory screen's row of page buttons and swaps the content below it. OpenedInvSubMenu
 * holds the current page: 0 to 7 share one scroll panel that is refilled per page, and the page
 * after them shows the coin exchange. A click goes through ActiveInventorySubMenu, which stores
 * the page, moves the marker, switches the content and refreshes the title. OnEnable repeats the
 * marking and opening for the stored page, so the screen returns to where it was.
 */
#include "menu/InventoryMenu.h"

#include <string>

#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/ExchangeCoins.h"
#include "menu/MenuInventoryScrollPanel.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Goods pages use consecutive string indexes, page 0 being 38 and page 7 being 45; the exchange
// page takes 46.
int PageText(int page) { return page <= 7 ? 38 + page : 46; }
}  // namespace

void InventoryMenu::OnEnable() {
    // Build adds the behaviour before its nodes; it calls this again once they exist.
    if (!built_) return;
    // Captions are looked up on each enable rather than in Build, which creates the buttons
    // without them.
    for (int page = 0; page < Pages; ++page)
        if (auto* b = ButtonsInvMenu[static_cast<size_t>(page)])
            if (auto* t = ui::ButtonLabel(b->node())) t->SetText(Txt(PageText(page)));
    SetActiveButtonsInvMenu();
    OpenInvSubMenu();
}

void InventoryMenu::SetActiveButtonsInvMenu() {
    PageTabs::Select(ButtonsInvMenu, ActiveImagesInvMenu, OpenedInvSubMenu);
}

// An index outside the pages is ignored and the open page stays. The new page is stored first,
// because the calls below read it from the field.
void InventoryMenu::ActiveInventorySubMenu(int indexinvsubmenu) {
    if (indexinvsubmenu < 0 || indexinvsubmenu >= Pages) return;
    OpenedInvSubMenu = indexinvsubmenu;
    SetActiveButtonsInvMenu();
    OpenInvSubMenu();
    SCRMenuLogic.Title();
}

// Exactly one of the two contents is active afterwards. The scroll panel is switched on before it
// is told which page to fill.
void InventoryMenu::OpenInvSubMenu() {
    const bool goods = OpenedInvSubMenu >= 0 && OpenedInvSubMenu <= 7;
    if (StoreScrollPanel) StoreScrollPanel->node().SetActive(goods);
    if (StoreExchangeCoinsPanel) StoreExchangeCoinsPanel->node().SetActive(!goods);
    if (goods && StoreScrollPanel) StoreScrollPanel->OpenWindow(OpenedInvSubMenu);
}

InventoryMenu& InventoryMenu::Build(Node& container, const TripLinks& links, ConfirmWindow* confirm) {
    Node& root = container.CreateChild("InventoryMenu");
    root.Fill();
    auto& menu = root.AddBehaviour<InventoryMenu>();
    menu.SCRMenuLogic = links;
    const float w = root.size.x;
    // Splits the width evenly after taking out the gaps of 10 between buttons: with 9 pages and a
    // width of 1880, (1880 - 80) / 9 gives 200 each.
    const float bw = (w - (Pages - 1) * 10) / Pages;
    Node& bar = root.CreateChild("InventoryPageButtons");
    bar.Place({0, 0}, {0, 0}, {0, 0}, {w, 80});
    for (int page = 0; page < Pages; ++page) {
        const float x = static_cast<float>(page) * (bw + 10);
        auto [b, marker] = PageTabs::Add(bar, "ActiveImagesInvMenu_" + std::to_string(page),
                                         "ActiveInventorySubMenu_" + std::to_string(page), {x, 0}, {bw, 72});
        if (auto* t = ui::ButtonLabel(b.node())) {
            t->fontSize = ui::size::Small;
            t->minFontSize = 14;
        }
        menu.ButtonsInvMenu[static_cast<size_t>(page)] = &b;
        menu.ActiveImagesInvMenu[static_cast<size_t>(page)] = &marker;
        InventoryMenu* self = &menu;
        // The page is captured by value, as the loop variable is gone by the time a click arrives.
        menu.Keep(b.onClick.Connect([self, page] { self->ActiveInventorySubMenu(page); }));
    }
    // Both contents share this area, which starts 16 below the 80 high button bar and takes the
    // remaining height.
    const Vec2 at{0, 96};
    const Vec2 size{w, root.size.y - 96};
    menu.StoreScrollPanel = &MenuInventoryScrollPanel::Build(root, at, size, confirm, links);
    Node& exchangeArea = root.CreateChild("ExchangeCoinsArea");
    exchangeArea.Place({0, 0}, {0, 0}, at, size);
    menu.StoreExchangeCoinsPanel = &ExchangeCoins::Build(exchangeArea, "ExchangeCoins", size.x, size.y);
    // Starts hidden; OpenInvSubMenu decides later whether the stored page calls for it.
    menu.StoreExchangeCoinsPanel->node().SetActive(false);
    // Set once both contents exist, since OnEnable reaches into them. The call below makes up for
    // the enable that returned early, and is skipped while the screen is hidden.
    menu.built_ = true;
    if (root.activeInHierarchy()) menu.OnEnable();
    return menu;
}

}  // namespace quillmere
