#pragma once
// The daily wheel of fortune: twelve prizes built on every showing and placed on the sectors in
// a random order, the charge bar sweeping while the spin button is held, the spin whose speed
// comes from the charge, the wheel slowing down step by step and ticking ever slower, and the
// prize under the pointer paid by the game's actions with its notice and sound.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "state/WheelOfFortune.h"

namespace quillmere {

class AudioSource;
class Button;
class Image;
class Node;
class Text;

struct WOFWindowNodes {
    Node* TRFWheel = nullptr;      // the wheel picture, turned
    Node* SectorLabels = nullptr;  // holds the twelve labels
    std::array<Node*, WheelOfFortune::SectorCount> SectorSlots{};
    std::array<Image*, WheelOfFortune::SectorCount> IMGImagesPrizes{};
    std::array<Text*, WheelOfFortune::SectorCount> TXTValuePrizes{};
    Image* IMGPowerRotateBar = nullptr;
    Node* ButtonPanel = nullptr;
    Button* BUTRotate = nullptr;
    Text *TXTHeader = nullptr, *TXTWOFInfo = nullptr, *TXTDialog = nullptr;
    Node* OBJDialogPanel = nullptr;  // the host's speech panel
    Image* IMGFinishPrize = nullptr;
    Text* TXTFinishNamePrize = nullptr;
    Button* BUTClose = nullptr;
    AudioSource* AudioFX = nullptr;
    Vec2 WheelCentre{0, 0};  // in the label holder's rectangle
    float LabelRadius = 0;
};

class WOFWindow : public Behaviour, public WOFWindowNodes {
public:
    // Builds the window under `parent` as the node "OBJWOFWindow" (hidden); its close control
    // "ShowWOF" calls `onClose`.
    static WOFWindow& Create(Node& parent);

    std::vector<std::string> Prizes = WheelOfFortune::DefaultPlan();
    WheelMotion Motion;
    std::vector<std::string> CurrentPrizes;
    int Section = 1;
    // The last prize paid (empty until a spin has ended), for the host's line and the tests.
    std::string WonPrize;

    std::string SPTCoins = "ui/coin_silver", SPTVIP = "ui/vip", SPTVIPNotTime = "ui/vip";
    std::string ACWheelRotate = "sounds/wheel_tick", ACCoinsSound = "sounds/coins", ACDong = "sounds/gift",
                WheelRotateFinishHappy = "sounds/wheel_finish";

    std::function<void()> onClose;

    void SetWindow();
    void CreatePrizes();
    void PressRotate();
    void ReliseRotate();
    void StopWheel();
    // The wheel's angle as the sectors read it (degrees).
    double WheelAngle() const { return Motion.ValueRotate; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void SetSlot(int i, const std::string& record);
    void PlaceLabels();
    void ShowWon(const WheelPrize& prize);
    void Play(const std::string& clip);
    Routine TickingRoutine();
    Routine StopRoutine();
};

}  // namespace quillmere
