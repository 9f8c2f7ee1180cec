#pragma once
// The market: the menu screen where the catch turns into silver. Two tabs (the cage's fish and
// the backpack's finds) list every entry with its price; one entry or everything is sold.
#include <cstdint>
#include <string>

#include "catalog/SharedEnums.h"
#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class NotItemsMessage;
class SCRSoundFX;
class Text;
class VerticalScrollBox;

class MarketScript : public Behaviour {
public:
    static constexpr float EntryDelay = 0.03f;
    static constexpr int MaxWeightSum = 99999999;
    static constexpr int MaxCostSum = 9999999;

    int OpenedMarketSubMenu = 0;
    int TotalweightItemsInStorage = 0;
    std::string MaxWeightStorage;
    int amountitemsinstorage = 0;
    int addi = 0;
    std::string HeaderText;
    int SellAllCostValue() const { return sum_ ^ kMask; }

    Button* ButtonsMarketMenu[2] = {nullptr, nullptr};
    Node* ActiveImagesMarketMenu[2] = {nullptr, nullptr};
    Node *OBJGeneralWindowPanel = nullptr, *OBJNotItemsPanel = nullptr;
    NotItemsMessage* SCRNotItems = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;
    Text *OBJHeaderText = nullptr, *OBJAmountItemsValue = nullptr, *OBJButtonSellAllText = nullptr,
         *OBJSellAllCostValue = nullptr;
    Button* BUTSellAll = nullptr;
    Node* OBJSellAllQuestion = nullptr;
    Text *TXTSellAllQuestion = nullptr, *TXTKeepCollectionFinds = nullptr, *TXTSellCollectionFinds = nullptr;
    SCRSoundFX* SCRSoundControll = nullptr;
    std::string CoinsSound = "sounds/coins";
    TripLinks SCRMenuLogic;

    int GetMarketSubMenuEnum() const { return OpenedMarketSubMenu; }
    void ActiveMarketSubMenu(int index);
    // False when no such entry was there to sell (the list entry then stays).
    bool SellItem(const std::string& stringcurentitem);
    // The sell-all button: on the finds tab, while the collections still need some of the finds,
    // it asks first whether to keep them (OBJSellAllQuestion); otherwise it sells everything.
    void SellAllItems();
    // The question's answers: sell everything, or everything but the finds the collections need.
    void ConfirmSellAll(bool sellCollectionFinds);
    void CloseSellAllQuestion();
    void SetWindow();
    void SetActiveButtonsMarketMenu();
    void ShowNotItemsMessage();

    static MarketScript& Build(Node& container, const TripLinks& links);

public:
    bool built_ = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kMask = 0x3B9E6D1;
    CatchTypeEnums Kind() const { return OpenedMarketSubMenu == 1 ? CatchTypeEnums::Finds : CatchTypeEnums::Fish; }
    std::string StorageName() const;
    void SetSum(std::int64_t v);
    Routine EntryRoutine();
    void SellAll(bool keepCollectionFinds);
    void BuildSellAllQuestion(Node& root);
    // The menu's loading cover, remembered so that hiding the market lowers a cover it raised.
    void Cover(bool show);
    bool coverRaised_ = false;
    int sum_ = kMask;
    int serial_ = 0;
};

}  // namespace quillmere
