#pragma once
// The store's last two pages: the cage and the backpack, their level (counted from 1), what
// they hold now and at the next level, and the next level for sale through the confirm window.
#include <string>

#include "catalog/SharedEnums.h"
#include "common/TripLinks.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class Image;
class Node;
class Text;

class UPCageBackpack : public Behaviour {
public:
    int CurentStoreEnum = 9;  // 9 cage, 10 backpack
    UserInventoryEnums CurentInventoryEnum = UserInventoryEnums::Cage;
    CurrencyType curtype = CurrencyType::SilverCoins;
    bool CanImprove = false;
    int GetImproveCost() const { return cost_ ^ kMask; }

    Text *HeaderText = nullptr, *CostText = nullptr, *CostValue = nullptr, *RequiredLevelText = nullptr,
         *CurentLevelItemText = nullptr, *CurentLevelItemValue = nullptr, *Improve = nullptr, *Details = nullptr,
         *CapacityText = nullptr, *CapacityValue = nullptr, *CapacityNextLevelText = nullptr,
         *CapacityNextlevelValue = nullptr;
    Image *ItemImage = nullptr, *CoinsImage = nullptr;
    std::string CageImage = "ui/cage";
    Button* ImproveButton = nullptr;
    ConfirmWindow* ConfirmPanel = nullptr;
    TripLinks SCRMenuLogic;

    void SetWindow(int storeenum);
    void UpdateWindow();
    void OpenConfirmWindow();
    void PressSubButton();

    static UPCageBackpack& Build(Node& parent, Vec2 size, ConfirmWindow* confirm, TripLinks links);

private:
    static constexpr int kMask = 0x3C91E5B;
    int cost_ = kMask;
};

}  // namespace quillmere
