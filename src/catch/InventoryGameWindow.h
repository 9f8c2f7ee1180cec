#pragma once
// The inventory window of the fishing scene: the owned goods of one kind, the selected one's
// details, and a main button that puts tackle on or takes it off, starts a booster, switches
// the echo sounder or uses the alien-location device. It only chooses and uses; the choice
// lives in the profile and takes effect at the next cast.
#include <functional>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catalog/SharedEnums.h"
#include "catch/SlotInventory.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class BoosterTimers;
class Button;
class Image;
class Node;
class NOTEPanel;
class NotItemsMessage;
class Text;
class VerticalScrollBox;

class InventoryGameWindow : public Behaviour, public InventoryListOwner {
public:
    int CurrentInventorySubMenu = 0;
    int IndexActiveButton = 0;
    std::vector<SlotInventory*> OBJSlotsbuttons;
    std::string GeneralIDItem = "None";
    UserInventoryEnums GeneralInventoryEnum = UserInventoryEnums::Baits;
    AdditionTypeEnum GeneralAdditionType = AdditionTypeEnum::None;
    std::string GeneralItemName, GeneralItemImage;
    TypeConsumableItemEnum GeneralConsumableType = TypeConsumableItemEnum::Amount;
    int AmountDamageValue = 0;
    std::string InfoText1, InfoValue1, InfoText2, InfoValue2;
    std::string MainButtonText, SubButtonText;
    bool ItemSelected = false;
    bool MainButtonUsable = true;

    Node* ScrollPanel = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;
    NotItemsMessage* NotInventoryPanel = nullptr;
    Node* GeneralPanel = nullptr;
    Text *OBJHeaderText = nullptr, *OBJNameItemText = nullptr;
    Image* OBJImageItem = nullptr;
    Node* OBJCrashPanel = nullptr;
    Node* OBJAmountDamagePanel = nullptr;
    Text *OBJAmoDamText = nullptr, *OBJAmoDamValue = nullptr;
    Text *OBJInfoText1 = nullptr, *OBJInfoValue1 = nullptr, *OBJInfoText2 = nullptr, *OBJInfoValue2 = nullptr;
    Node* OBJSelectedItem = nullptr;
    Button* BUTMainButton = nullptr;
    Text* OBJMainButtonText = nullptr;
    Node* OBJSubButton = nullptr;
    Text* OBJSubButtonText = nullptr;
    NOTEPanel* OBJNOTEPanel = nullptr;

    // The scene's side: the booster slots, the HUD refreshes and the shared windows.
    BoosterTimers* SCRGameLogic = nullptr;
    std::function<void()> UpdateInventoryPanel;
    std::function<void()> OnOffEhoSounder;
    std::function<void(const std::string& header, const std::string& sprite, const std::string& text)> OpenDetails;
    std::function<void(const std::string& header, const std::vector<FishEnums>& fish)> OpenInfoArray;
    std::function<void()> OBJFMPanel;  // makes the alien-location device's panel
    std::function<void()> HideWindow;  // hides the window and its background
    std::function<void(const std::string& clip)> PlaySound;
    std::string SNDSelectInventory = "sounds/click";
    std::string SNDActivateAddition = "sounds/coins";

    void OpenWindow(int curinventoryenum);
    void SetWindow(bool resetscroll);
    void SetActiveSlotButton(int indexActiveButton) override;
    void SetGeneralWindowVariables(const std::string& iditem) override;
    void SetGeneralWindow();
    void SetActiveMainButton();
    void UpdateActiveMainButton();
    void PressMainButton();
    void PressSubButton();
    void AddAdditionTime();
    void CloseWindow();

    // The tackle in use of a kind (additions: the echo sounder), "None" when nothing is.
    static std::string& InUse(UserInventoryEnums kind);

    // The window (hidden) named "OBJInventoryWindow"; with `ownShade` false the scene's
    // background darkens behind it.
    static InventoryGameWindow& Create(Node& parent, bool ownShade);

private:
    void FillTackle(const std::string& id);
    void FillAddition(const std::string& id);
    void ChangeTackle();
};

}  // namespace quillmere
