#pragma once
// Repair on the spot: a broken reel or rod made whole at the fishing place for a few gold coins
// (free for a good the catalog prices at 0), beside what the same repair costs at home.
#include <cstdint>
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class GameLogicScript;
class Image;
class Text;

class RepairINVInGameWindow : public Behaviour {
public:
    GameLogicScript* SCRGamelogic = nullptr;
    std::function<void(const std::string&)> SCRSoundFXControl;
    std::string ACCoinsSound = "sounds/coins";
    Text *TXTHeaderText = nullptr, *TXTInfoText = nullptr, *TXTRepairButton = nullptr;
    Text *TXTCostForHomeText = nullptr, *TXTCostForLocationText = nullptr;
    Text *TXTCostForHomeValue = nullptr, *TXTCostForLocationValue = nullptr, *TXTNotCoins = nullptr;
    Image* IMGItem = nullptr;
    std::string ItemImage;
    UserInventoryEnums InventoryEnum = UserInventoryEnums::Reels;
    std::string IDItem = "None";

    void SetWindow(UserInventoryEnums invenum, const std::string& id, const std::string& headertext);
    void PressRepairButton();

    // The two prices are kept scrambled in memory; every read undoes it.
    int CostHome() const { return static_cast<int>(costHome_ ^ kKey); }
    int CostLocation() const { return static_cast<int>(costLocation_ ^ kKey); }

private:
    static constexpr std::uint32_t kKey = 0x5A17C3E9u;
    void SetCosts(int home, int here) {
        costHome_ = static_cast<std::uint32_t>(home) ^ kKey;
        costLocation_ = static_cast<std::uint32_t>(here) ^ kKey;
    }
    std::uint32_t costHome_ = kKey, costLocation_ = kKey;
};

}  // namespace quillmere
