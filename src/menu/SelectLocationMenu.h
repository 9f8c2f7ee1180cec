#pragma once
// The first menu screen: four continent maps with a button per fishing location. A pressed
// button opens the location panel; from there the player looks at what lives there or goes.
#include <array>
#include <string>
#include <vector>

#include "catalog/SharedEnums.h"
#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class ConfirmWindow;
class GeneralLocationPanel;
class InstanceScript;
class LocationButton;
class LocationInfoScript;
class Node;
class SelectLocationMapView;

class SelectLocationMenu : public Behaviour {
public:
    ContinentEnum SelectedContinent = ContinentEnum::Eurasia;
    ContinentEnum GetSelectedContinent() const { return SelectedContinent; }

    SelectLocationMapView *EurasiaMap = nullptr, *NorthAmericaMap = nullptr, *SouthAmericaMap = nullptr,
                          *AfricaMap = nullptr;
    Button *BUTEurasia = nullptr, *BUTNorthAmerica = nullptr, *BUTSouthAmerica = nullptr, *BUTAfrica = nullptr;
    std::vector<LocationButton*> LocationButtons;
    GeneralLocationPanel* SCRGeneralLocationPanel = nullptr;
    std::string IDCurentLocation = "None";
    int IndexSelectedButtonLocation = 0;
    InstanceScript* SCRInstance = nullptr;
    TripLinks SCRMenuLogic;
    Node* HintPanel = nullptr;

    void PressContinentButton(int indexmap);
    void OpenGeneralLocationSlot(int IndexButton);
    void CloseGeneralLocationPanel();
    void SetLocationButtons();
    void ActiveContinentsMap();
    void ActiveAllLocationButtons();
    void DeactiveLocationButton();
    void ActiveGeneralLocationPanel(bool Active);
    // The open water that asks the highest level (the last such in catalog order), by button
    // index; -1 when none is open. The map opens centred on it whenever it has changed.
    int NewestOpenWater() const;
    void ShowWater(int index);

    // Builds the whole screen into `container` (which the menu shows and hides). The confirm
    // window and the contents window are the menu's shared ones.
    static SelectLocationMenu& Build(Node& container, const TripLinks& links, ConfirmWindow* confirm,
                                     LocationInfoScript* info);

public:
    bool built_ = false;

protected:
    void OnEnable() override;

private:
    std::array<SelectLocationMapView*, 4> Maps() const;
    std::array<Button*, 4> ContinentButtons() const;
    bool firstShowDone_ = false;
    int centredOn_ = -1;  // the newest open water the map was last centred on
};

}  // namespace quillmere
