#pragma once
// The fishing scene's cage and backpack window: every kept fish or find with its picture,
// name, weight and price, how full the storage is, the value of its content, and a button per
// entry that throws it away to make room.
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class NotItemsMessage;
class SCRSoundFX;
class Text;
class VerticalScrollBox;

class CageBPGame : public Behaviour {
public:
    static constexpr float EntryDelay = 0.03f;
    static constexpr int MaxWeightSum = 99999999;
    static constexpr int MaxCostSum = 9999999;

    CatchTypeEnums CurrentCatchType = CatchTypeEnums::Fish;
    std::string MaxWeightStorage;
    int TotalweightItemsInStorage = 0;
    int TotalCostValue = 0;
    int amountitemsinstorage = 0;
    int addi = 0;
    std::string HeaderText;

    Node *OBJGeneralWindowPanel = nullptr, *OBJNotItemsPanel = nullptr, *OBJLoadingPanel = nullptr;
    NotItemsMessage* SCRNotItems = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;
    Text *OBJHeaderText = nullptr, *OBJAmountItemsValue = nullptr, *OBJTotalCostText = nullptr,
         *OBJTotalCostValue = nullptr;
    SCRSoundFX* SCRSoundControll = nullptr;
    std::string DeleteFishSound = "sounds/release", DeleteFindSound = "sounds/find_throw";
    Button* BUTClose = nullptr;
    Button* BUTTabs[2] = {nullptr, nullptr};
    // The HUD's cage and backpack displays (MainGameUI).
    std::function<void()> UpdateCageInfo, UpdateBackpackInfo;
    // What the close button does; by default it hides the window.
    std::function<void()> CloseWindow;

    void OpenWindow(CatchTypeEnums catchtype);
    void SetWindow();
    // False when no such entry was there to throw away (the list entry then stays).
    bool DestroyItem(const std::string& id);
    void ShowNotItemsMessage();

    // The window (hidden). With `ownShade` false the scene's background darkens behind it.
    static CageBPGame& Create(Node& parent, bool ownShade = true);

protected:
    void OnDisable() override;

private:
    Routine EntryRoutine();
    std::string StorageName() const;
    std::string Header(const std::string& weight) const;
    void WriteCount();
    int serial_ = 0;
};

}  // namespace quillmere
