#pragma once
// The casting-zone marker: dragged over the water, its height sets how far out the rig lands
// (300 to 1500 cm), its label shows the distance in metres and it shrinks with distance.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "fishing/FightRules.h"

namespace quillmere {

class Node;
class Text;
class HitArea;
struct PointerEvent;

class DragCastingZone : public Behaviour {
public:
    float MinDeltaX = FightWater::MinDeltaX, MaxDeltaX = FightWater::MaxDeltaX;
    float MinDeltaY = FightWater::MinDeltaY, MaxDeltaY = FightWater::MaxDeltaY;
    int CastDistance = 300;
    float DeltaDistance = 0;
    Node* TransformZone = nullptr;
    Vec2 CurentLocation{0, 0};
    Vec2 MoveLocation{0, 0};
    Text* TextValueDistance = nullptr;
    int MinCastDistance = 300, MaxCastDistance = 1500;
    bool TimerEhoUpdateUse = false;
    // The echo sounder (its own issue): whether its window is shown, and its refresh.
    std::function<bool()> EhoWindowShown;
    std::function<void()> EhoSetInfo;
    // World areas tagged "RayCast" (the water) over which the marker may be dragged.
    std::vector<HitArea*> RayCastAreas;

    void SetDefCastingZone();
    bool WantsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void SetDistanceVariable();
    // "3.0 m.": the distance in metres with one decimal, written with the device's separator.
    static std::string DistanceText(int centimetres, char decimalSeparator);
    void SetScaleCastZone();
    int GetCastDistance() const { return CastDistance; }
    // Connects a world area's pointer signals to this marker (the water passes its drags on).
    void Listen(HitArea& area);

protected:
    void LateUpdate() override;

private:
    Routine DelayForEhoUpdate();
    bool OverRayCast(Vec2 world) const;
};

}  // namespace quillmere
