#pragma once
// The store screen: a row of page buttons (eight goods pages and the two capacity upgrades)
// over the goods list or the upgrade panel.
#include <array>
#include <functional>

#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class Node;
class StorScrollPanel;

class StoreMenu : public Behaviour {
public:
    static constexpr int Pages = 11;  // page numbers 0..7, 9 and 10 (8 is unused)

    TripLinks SCRMenuLogic;
    StorScrollPanel* StoreScrollPanel = nullptr;
    Node* UPCageBackpackPanel = nullptr;  // filled by the capacity upgrade screen
    // The upgrade panel's refresh for page 9 (cage) or 10 (backpack).
    std::function<void(int page)> UpdateUpgradePanel;
    std::array<Button*, Pages> ButtonsStorMenu{};
    std::array<Node*, Pages> ActiveImagesStorMenu{};
    int OpenedStorSubMenu = 0;

    int GetStorSubMenuEnum() const { return OpenedStorSubMenu; }
    void SetActiveButtonsStorMenu();
    void ActiveStoreSubMenu(int indexstorsubmenu);
    void OpenSTRSubMenu();
    void UpdateWindow();

    static StoreMenu& Build(Node& container, const TripLinks& links, ConfirmWindow* confirm);

public:
    bool built_ = false;

protected:
    void OnEnable() override;
};

}  // namespace quillmere
