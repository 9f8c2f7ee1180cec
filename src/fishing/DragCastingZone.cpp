/*
 * Converts the marker's height on the water into a cast distance, a label and a marker size.
 * Presses and drags arrive directly or through the areas given to Listen; each accepted drag
 * clamps the position, then updates distance and scale in that order. Drags also schedule a
 * delayed refresh of the echo sounder, and LateUpdate keeps the label at the marker.
 */
#include "fishing/DragCastingZone.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/App.h"
#include "engine/input/HitArea.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "state/DefaultAndSetGame.h"

namespace quillmere {

// The limits and the position must be set before the distance is computed, and the scale comes
// last because it uses DeltaDistance.
void DragCastingZone::SetDefCastingZone() {
    DeltaDistance = 0;
    CurentLocation = {0, 0};
    MinCastDistance = DefaultAndSetGame::MinCastDistance();
    MaxCastDistance = DefaultAndSetGame::MaxCastDistance();
    TransformZone = &node();
    TransformZone->position = {MaxDeltaX, MinDeltaY};
    SetDistanceVariable();
    SetScaleCastZone();
}

void DragCastingZone::SetDistanceVariable() {
    float y = node().position.y;
    DeltaDistance = FightWater::DepthFactor(y, MinDeltaY, MaxDeltaY);
    // Interpolates between the limits and drops the fraction: 300 to 1500 at a factor of 0.5 gives
    // 900.
    CastDistance = MinCastDistance + static_cast<int>((MaxCastDistance - MinCastDistance) * DeltaDistance);
    if (TextValueDistance) {
        TextValueDistance->SetText(DistanceText(CastDistance, Platform::GetDevice().DecimalSeparator()));
    }
}

std::string DragCastingZone::DistanceText(int centimetres, char decimalSeparator) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", centimetres / 100.0);
    std::string text = buf;
    // Replaced before the unit is added, so the full stop in " m." survives. With a comma as
    // separator, 350 becomes "3,5 m.".
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text + " m.";
}

void DragCastingZone::SetScaleCastZone() {
    // A factor of 0.5 gives a scale of 0.8, and a factor of 1 gives 0.6.
    float s = 1 - 0.4f * DeltaDistance;
    node().scale = {s, s};
}

void DragCastingZone::OnPointerDown(const PointerEvent& e) {
    TimerEhoUpdateUse = false;
    // Remembers where the marker was gripped, so that it does not jump to centre itself on the
    // finger.
    CurentLocation = node().position - e.world;
}

bool DragCastingZone::OverRayCast(Vec2 world) const {
    for (HitArea* a : RayCastAreas)
        if (a && a->IsActiveAndEnabled() && a->tag == "RayCast" && a->node().WorldRect().Contains(world)) return true;
    return false;
}

void DragCastingZone::OnPointerDrag(const PointerEvent& e) {
    if (e.pointerId > 0) return;  // only the first finger moves the marker
    if (!OverRayCast(e.world)) return;
    MoveLocation = e.world + CurentLocation;
    node().position = {std::clamp(MoveLocation.x, MinDeltaX, MaxDeltaX),
                       std::clamp(MoveLocation.y, MinDeltaY, MaxDeltaY)};
    SetDistanceVariable();
    SetScaleCastZone();
    // One refresh is scheduled for a burst of drag events; it runs 0.2 later and so sees the
    // newest distance.
    if (!TimerEhoUpdateUse) {
        TimerEhoUpdateUse = true;
        StartRoutine(DelayForEhoUpdate());
    }
}

void DragCastingZone::Listen(HitArea& area) {
    RayCastAreas.push_back(&area);
    Keep(area.onDown.Connect([this](const PointerEvent& e) {
        if (IsActiveAndEnabled() && e.pointerId == 0) OnPointerDown(e);
    }));
    Keep(area.onDrag.Connect([this](const PointerEvent& e) {
        if (IsActiveAndEnabled()) OnPointerDrag(e);
    }));
}

Routine DragCastingZone::DelayForEhoUpdate() {
    co_await Wait(0.2f);
    if (EhoWindowShown && EhoWindowShown() && EhoSetInfo) EhoSetInfo();
    TimerEhoUpdateUse = false;
}

void DragCastingZone::LateUpdate() {
    // The label rides just above the marker on the canvas: below it the finger dragging the
    // marker would cover it, and at the nearest line it would sit behind the tackle panel.
    if (!TextValueDistance || !node().scene()) return;
    const Vec2 top = node().WorldPosition() + Vec2{0, node().size.y * node().scale.y / 2};
    const Vec2 c = node().scene()->camera().WorldToCanvas(top, {1920, 1080});
    Node& label = TextValueDistance->node();
    // Shifts the label by the part of its height past the pivot: at height 40 and pivot 0.5 that
    // is 20.
    label.position = c - Vec2{0, label.size.y * (1 - label.pivot.y)};
}

}  // namespace quillmere
