#pragma once
// The coin exchange, last page of the inventory screen: gold turns into silver at 1 to 1000.
// The amount buttons repeat while held; the exchange itself is a state action that takes only
// the gold whose silver fits in the purse and saves at once.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class AmountStepper;
class Button;
class Node;
class NOTEPanel;
class SCRSoundFX;
class Text;
class UISoundsPlay;

class ExchangeCoins : public Behaviour {
public:
    int ValueGoldForExchange = 1;
    // When set, the exchange does nothing (no part of the game sets it).
    bool gam = false;

    Text *ExchangeRateText = nullptr, *ExchangeRateValue = nullptr, *SilverCoinRaneValue = nullptr,
         *ExchangeButtonText = nullptr, *GoldForExchangeText = nullptr, *SilverResaltExchangeText = nullptr;
    NOTEPanel* OBJNOTEPanel = nullptr;
    AmountStepper* Stepper = nullptr;
    UISoundsPlay* SoundUIControl = nullptr;
    SCRSoundFX* SoundFXControll = nullptr;
    std::string ClickButtonSound = "sounds/click";
    std::string CoinsSound = "sounds/coins";

    void AddMinusCoinsValue(int addvalue);
    void CloseWindow();
    void SetTextCoinsForExchange();
    void ShowTextNotEnouchCoins(bool show, int text = 49);

    static ExchangeCoins& Build(Node& parent, const std::string& name, float width, float height);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
