#pragma once
// The one question window of every menu action that moves goods or coins: buying, selling,
// destroying, repairing, paying a trip and improving the cage or the backpack. It shows the
// item, the question and the price, and for counted goods an amount chooser whose buttons
// repeat while held. On yes it asks the action (state/GameActions), which checks the coins,
// changes the profile and saves; the window shows the answer: a notice, the coin sound, the note.
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"
#include "state/GameActions.h"

namespace quillmere {

class Button;
class Image;
class Node;
class NOTEPanel;
class SCRSoundFX;
class Text;
class UISoundsPlay;

enum class ConfirmTypeEnum { Buy = 0, Sell = 1, Destroy = 2, Repair = 3, GoLocation = 4, Improve = 5 };

class ConfirmWindow : public Behaviour {
public:
    static constexpr float FirstRepeatDelay = 0.5f;
    static constexpr float RepeatDelay = 0.06f;

    ConfirmTypeEnum ActionType = ConfirmTypeEnum::Buy;
    CurrencyType CurType = CurrencyType::SilverCoins;
    TypeConsumableItemEnum ItemType = TypeConsumableItemEnum::Amount;
    UserInventoryEnums InventoryType = UserInventoryEnums::Baits;
    std::string IDItem = "None";
    std::string CurentitemImage;
    int AmountItemValue = 1;
    int MaxItemValue = 1;
    int AddValue = 0;
    bool BlockButtons = false;
    float TimeAutoClick = FirstRepeatDelay;

    Text* HeaderText = nullptr;
    Image* ItemImage = nullptr;
    Text* YesText = nullptr;
    Text* NoText = nullptr;
    Node* CostPanel = nullptr;
    Text* CostText = nullptr;
    Text* CostValueText = nullptr;
    Image* CostTypeImage = nullptr;
    Node* AmountPanel = nullptr;
    Text* AmountText = nullptr;
    Text* AmountValueText = nullptr;
    Node* AmountButtonsPanel = nullptr;
    NOTEPanel* OBJNOTEPanel = nullptr;
    Text* RigWarningText = nullptr;  // a trip's warning that the rig cannot cast, naming what is missing
    UISoundsPlay* SoundUIControl = nullptr;
    SCRSoundFX* SoundFXControll = nullptr;
    std::string ClickButtonSound = "sounds/click";
    std::string CoinsSound = "sounds/coins";

    // The screens to refresh after an action (empty ones are skipped).
    TripLinks Links;
    std::function<void()> SCRStoreScrollMenu;                // the store's UpdateWindow
    std::function<void(bool toTop)> SCRInventoryScrollMenu;  // the inventory list's SetWindow
    std::function<void()> SCRStoreUpCageBackpack;            // the upgrade panel's UpdateWindow

    void SetWindow(ConfirmTypeEnum typeaction, const std::string& ID, const std::string& nameitem,
                   const std::string& spriteitem, CurrencyType curtype, std::int64_t cost,
                   TypeConsumableItemEnum itemtype, UserInventoryEnums inventoryenum);
    void Show(bool show);
    bool Shown() const;

    void PressRightLeftButton(int addvalue);
    void ClickRightLeftButton(int addvalue);
    void StopAutoClick();
    void AddMinusValue();
    void PressButtonYes();
    void PressButtonNo();
    void ShowTextNotEnoughCoins(bool active);
    std::int64_t GetCostOperation() const;
    std::int64_t GetUserCoinsForOperation() const;
    void SetDefaultAmount();
    std::int64_t UnitPrice() const { return DefaultCost ^ kCostMask; }

    // The window (hidden) with its own shade over the caller's background.
    static ConfirmWindow& Create(Node& parent, TripLinks links);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr std::int64_t kCostMask = 0x5A17C3E9D2B4LL;
    Routine AutoClick();
    Routine ReleaseCheck();
    void StopRepeat();
    ActionOutcome Perform() const;
    void Finish();
    void Notice(const std::string& text, bool positive);
    void PlayCoins();
    void WriteCost(std::int64_t value);
    void ShowRigWarning(bool trip);

    std::int64_t DefaultCost = kCostMask;  // the unit price, masked
    RoutineHandle repeat_{};
    RoutineHandle release_{};
};

}  // namespace quillmere
