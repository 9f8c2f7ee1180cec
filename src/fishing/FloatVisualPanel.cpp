#include "fishing/FloatVisualPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "fishing/FloatWobblerScript.h"

namespace quillmere {

void FloatVisualPanel::SetWindow(const std::string& FloatSprite) {
    if (FloatImage) FloatImage->sprite = FloatSprite;
}

void FloatVisualPanel::Update() {
    if (!SCRFloat || !FloatTransform) return;
    FloatTransform->rotation = SCRFloat->GetRotationFloat();
    // Anchored at the box centre; UI y points down, so a float pulled under moves down.
    FloatTransform->position = anchor + Vec2{0, -(SCRFloat->GetPositionFloat() * 45 + 25.6f)};
}

}  // namespace quillmere
