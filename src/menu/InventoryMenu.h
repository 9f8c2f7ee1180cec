#pragma once
// The inventory screen: page buttons for the eight kinds of goods and the coin exchange over
// the owned-goods panel or the exchange panel.
#include <array>

#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class ExchangeCoins;
class MenuInventoryScrollPanel;
class Node;

class InventoryMenu : public Behaviour {
public:
    static constexpr int Pages = 9;  // 0..7 goods, 8 the coin exchange

    TripLinks SCRMenuLogic;
    MenuInventoryScrollPanel* StoreScrollPanel = nullptr;
    ExchangeCoins* StoreExchangeCoinsPanel = nullptr;
    std::array<Button*, Pages> ButtonsInvMenu{};
    std::array<Node*, Pages> ActiveImagesInvMenu{};
    int OpenedInvSubMenu = 0;

    int GetInvSubMenuEnum() const { return OpenedInvSubMenu; }
    void SetActiveButtonsInvMenu();
    void ActiveInventorySubMenu(int indexinvsubmenu);
    void OpenInvSubMenu();

    static InventoryMenu& Build(Node& container, const TripLinks& links, ConfirmWindow* confirm);

protected:
    void OnEnable() override;

private:
    bool built_ = false;
};

}  // namespace quillmere
