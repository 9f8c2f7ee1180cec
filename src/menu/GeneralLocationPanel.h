#pragma once
// The panel of one location: its picture, weather and temperature, the level it needs, what the
// trip costs, how full its water is of fish and finds, the free way back, and the buttons to
// see what lives there and to go fishing.
#include <string>

#include "common/TripLinks.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class Image;
class InstanceScript;
class LocationInfoScript;
class Node;
class Text;

class GeneralLocationPanel : public Behaviour {
public:
    static constexpr Color FreeBackColor{136, 226, 11, 255};

    std::string IDLocation = "None";
    bool LocationFreeBack = false;
    Text *NameLocationText = nullptr, *WeatherText = nullptr, *WeatherValue = nullptr, *NeedLevelText = nullptr,
         *NeedLevelValue = nullptr, *TravelCostText = nullptr, *TravelCostValue = nullptr,
         *FishSaturationText = nullptr, *FishSaturationValue = nullptr, *GarbageSaturationText = nullptr,
         *GarbageSaturationValue = nullptr, *GoFishingText = nullptr, *DetailsText = nullptr;
    Image *LocationImage = nullptr, *WeatherImage = nullptr, *CostTravelCoinsImage = nullptr;
    Node* ClosePanel = nullptr;
    Button* GoFishingButton = nullptr;
    Node* OBJFreeBackInfoPanel = nullptr;
    Text* TXTFreeBackInfo = nullptr;
    Image* IMGFreeBack = nullptr;
    ConfirmWindow* ConfirmPanel = nullptr;
    LocationInfoScript* SCRLocationInfo = nullptr;
    InstanceScript* SCRInstance = nullptr;
    TripLinks MenuLogic;
    Button* CloseButton = nullptr;

    int CostValue() const { return cost_ ^ kMask; }

    void SetWindow(const std::string& idlocation);
    void SetWeather();
    void ClickInfoLocation();
    void OpenWindowGoFishing();

    static GeneralLocationPanel& Build(Node& parent, Vec2 at, ConfirmWindow* confirm, LocationInfoScript* info,
                                       TripLinks links);

private:
    static constexpr int kMask = 0x2C6B1F3;
    InstanceScript* FindClock();
    int cost_ = kMask;
    bool weatherHooked_ = false;
};

}  // namespace quillmere
