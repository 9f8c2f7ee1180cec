#pragma once
// One continent map as a view that pans both ways: the map picture is drawn somewhat larger
// than the view, dragged or wheeled around, and placed by fractions of its scroll range.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;

class SelectLocationMapView : public Behaviour {
public:
    static constexpr float MapWidth = 1920, MapHeight = 1080;
    static constexpr float Zoom = 1.15f;  // how much larger than the view the map is drawn

    // The map picture; location buttons are its children, placed in map pixels times MapScale.
    Node* Map = nullptr;
    float MapScale() const;
    Vec2 MapPoint(Vec2 mapPixels) const { return {mapPixels.x * MapScale(), mapPixels.y * MapScale()}; }

    // vertical 1 = top, 0 = bottom; horizontal 0 = left, 1 = right.
    void SetNormalizedPosition(float vertical, float horizontal);
    Vec2 Offset() const { return offset_; }
    // Pans so that this point of the map (in the map node's own pixels) is in the middle of the
    // view, as far as the map reaches.
    void CentreOn(Vec2 point);

    bool WantsPointer() const override { return true; }
    bool WantsScroll() const override { return true; }
    void OnPointerDrag(const PointerEvent& e) override;
    void OnScroll(float dy) override;

    static SelectLocationMapView& Build(Node& parent, const std::string& name, const std::string& sprite);

private:
    Vec2 Range() const;
    void Apply();
    Vec2 offset_{0, 0};
};

}  // namespace quillmere
