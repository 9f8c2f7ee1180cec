#pragma once
// A goods page of the inventory screen: the owned goods of one kind on the left, the selected
// good on the right with its sell and repair prices, amount or condition, two information lines,
// the sell/destroy button and the extra button (fish list, details or repair). Every change
// goes through the confirm window; this panel only shows.
#include <string>
#include <vector>

#include "catch/SlotInventory.h"
#include "common/TripLinks.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "menu/InventoryDetails.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class Image;
class Node;
class NotItemsMessage;
class Text;
class VerticalScrollBox;

class MenuInventoryScrollPanel : public Behaviour, public InventoryListOwner {
public:
    int CurentInventorySubMenu = 0;
    int IndexActiveButton = 0;
    std::vector<SlotInventory*> OBJSlotsbuttons;
    InventoryDetails Selected;  // the selected good, prices and lines

    Node* ScrollPanel = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;
    NotItemsMessage* NotInventoryPanel = nullptr;
    Node* GeneralPanel = nullptr;
    Text* OBJHeaderText = nullptr;
    Image* OBJItemImage = nullptr;
    Node* OBJCrashPanel = nullptr;
    Text* OBJSellDestroyButtonText = nullptr;
    Node* OBJSellCostPanel = nullptr;
    Text *OBJSellCostText = nullptr, *OBJSellCostValue = nullptr;
    Node* OBJRepairCostPanel = nullptr;
    Text *OBJRepairCostText = nullptr, *OBJRepairCostValue = nullptr;
    Node* OBJAmountDamagePanel = nullptr;
    Text *OBJAmountDamageText = nullptr, *OBJAmountDamageValue = nullptr;
    Text *OBJInfoText1 = nullptr, *OBJInfoValue1 = nullptr, *OBJInfoText2 = nullptr, *OBJInfoValue2 = nullptr;
    Node* OBJSubButton = nullptr;
    Button* SubButton = nullptr;
    Text* OBJSubbuttonText = nullptr;
    ConfirmWindow* OBJConfirmPanel = nullptr;
    TripLinks SCRMenuLogic;

    void OpenWindow(int inventorysubmenu);
    void SetWindow(bool resetscroll);
    void AddItemSlotsInScrollBox();
    void CreateAndSetSlotItem(int indexbutton, const std::string& iditem, const std::string& itemimage,
                              const std::string& itemname, TypeConsumableItemEnum consumabletype, int amountdamage);
    void SetActiveSlotButton(int indexActiveButton) override;
    void SetGeneralWindowVariables(const std::string& iditem) override;
    void SetGeneralWindow();
    void OpenSellConfirmWindow();
    void PressSubButton();

    // The detail rows top to bottom; the shown ones close up under each other.
    std::vector<Node*> DetailRows;

    static MenuInventoryScrollPanel& Build(Node& parent, Vec2 at, Vec2 size, ConfirmWindow* confirm, TripLinks links);
};

}  // namespace quillmere
