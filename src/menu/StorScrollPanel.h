#pragma once
// A goods page of the store: the list of goods of one kind on the left and the selected good on
// the right, with its price, level, how many are owned, three information lines, the buy button
// and, for baits, wobblers and boosters, a button with more about it.
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"
#include "common/TripLinks.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class Image;
class Node;
class SlotStore;
class Text;
class VerticalScrollBox;

class StorScrollPanel : public Behaviour {
public:
    // The selected good.
    std::string GeneralIDItem = "None";
    std::string GeneralItemImage, GeneralItemName;
    CurrencyType GeneralCurType = CurrencyType::SilverCoins;
    int Requieredlevel = 0;
    bool GeneralCloseItem = true;
    TypeConsumableItemEnum GeneralItemType = TypeConsumableItemEnum::Amount;
    UserInventoryEnums GeneralInventoryEnum = UserInventoryEnums::Baits;
    std::string InInventoryTextText, CurentAmoDamageValueText;
    bool ActiveBottonBuy = false, ActiveSubButton = false;
    std::string SubButtonTextText;
    std::string Text1, TextValue1, Text2, TextValue2, Text3, TextValue3;
    int GeneralCostValue() const { return cost_ ^ kMask; }

    int CurentStoreSubMenu = 0;
    int IndexButtonItem = 0;
    std::vector<SlotStore*> OBJSlotsbuttons;

    VerticalScrollBox* SCRScrollBox = nullptr;
    Text *NameItemText = nullptr, *RequiredLevelText = nullptr, *RequiredLevelValue = nullptr, *CostItemText = nullptr,
         *CostItemValue = nullptr, *InInventoryText = nullptr, *InInventoryValue = nullptr, *BuyText = nullptr,
         *SubButtonText = nullptr;
    Text *InfoText1 = nullptr, *InfoText1Value = nullptr, *InfoText2 = nullptr, *InfoText2Value = nullptr,
         *InfoText3 = nullptr, *InfoText3Value = nullptr;
    Image *ImageItem = nullptr, *IconCost = nullptr;
    Button* BuyButton = nullptr;
    Node* ClosePanel = nullptr;
    Node* OBJSubButton = nullptr;
    ConfirmWindow* OBJConfirmPanel = nullptr;
    TripLinks SCRMenuLogic;

    void SetWindow(int storesubmenu);
    void AddItemSlotsInScrollBox();
    void CreateAndSetSlotItem(int indexbutton, const std::string& iditem, const std::string& itemimage,
                              const std::string& itemname, CurrencyType currencytype, int costvalue, bool closed);
    void SetActiveSlotButton(int indexActiveButton);
    void SetGeneralWindowVariables(const std::string& iditem);
    void SetGeneralWindow();
    void UpdateWindow();
    std::string TextAmountDamage() const;
    void OpenBuyConfirmWindow();
    void PressSubButton();

    // Whether a good of the page is listed, and the level it needs (0: none).
    static bool Listed(int page, const std::string& id);
    static int LevelFor(int page, const std::string& id);

    static StorScrollPanel& Build(Node& parent, Vec2 at, Vec2 size, ConfirmWindow* confirm, TripLinks links);

private:
    static constexpr int kMask = 0x1D5E7A9;
    int cost_ = kMask;
};

}  // namespace quillmere
