/*
 * Pans a map picture inside a clipped view. Drag, wheel, fractions and centring each change the
 * one stored offset, and Apply then clamps it to the range and moves the picture the opposite way.
 */
#include "menu/SelectLocationMapView.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace quillmere {

float SelectLocationMapView::MapScale() const {
    const Vec2 view = node().size;
    // The larger ratio makes the map cover the view on both axes: a 1920x992 view gives 1, so the
    // scale is 1.15, the picture 2208x1242 and the range 288x250.
    const float fit = std::max(view.x / MapWidth, view.y / MapHeight);
    return std::max(fit, 0.1f) * Zoom;
}

Vec2 SelectLocationMapView::Range() const {
    const float s = MapScale();
    return {std::max(0.0f, MapWidth * s - node().size.x), std::max(0.0f, MapHeight * s - node().size.y)};
}

void SelectLocationMapView::Apply() {
    const Vec2 r = Range();
    offset_.x = std::clamp(offset_.x, 0.0f, r.x);
    offset_.y = std::clamp(offset_.y, 0.0f, r.y);
    if (Map) Map->position = {-offset_.x, -offset_.y};
}

void SelectLocationMapView::SetNormalizedPosition(float vertical, float horizontal) {
    const Vec2 r = Range();
    // The offset grows downwards while the vertical fraction grows upwards, hence the 1 minus.
    offset_ = {std::clamp(horizontal, 0.0f, 1.0f) * r.x, (1.0f - std::clamp(vertical, 0.0f, 1.0f)) * r.y};
    Apply();
}

void SelectLocationMapView::CentreOn(Vec2 point) {
    offset_ = {point.x - node().size.x / 2, point.y - node().size.y / 2};
    Apply();
}

void SelectLocationMapView::OnPointerDrag(const PointerEvent& e) {
    offset_.x -= e.delta.x;
    offset_.y -= e.delta.y;
    Apply();
}

void SelectLocationMapView::OnScroll(float dy) {
    offset_.y -= dy * 60.0f;
    Apply();
}

SelectLocationMapView& SelectLocationMapView::Build(Node& parent, const std::string& name, const std::string& sprite) {
    Node& n = parent.CreateChild(name);
    n.Fill();
    n.clipChildren = true;
    auto& view = n.AddBehaviour<SelectLocationMapView>();
    Node& map = n.CreateChild("Map");
    // The picture is sized for the view as it is now, so a caller that resizes the view must size
    // the map again.
    const float s = view.MapScale();
    map.Place({0, 0}, {0, 0}, {0, 0}, {MapWidth * s, MapHeight * s});
    map.AddBehaviour<Image>(sprite);
    view.Map = &map;
    return view;
}

}  // namespace quillmere
