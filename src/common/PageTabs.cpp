/*
 * Builds a page button with its marker and switches a whole bar to a page. Select walks markers
 * and buttons in separate loops, so the two lists may differ in length, but an index must mean the
 * same page in both.
 */
#include "common/PageTabs.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace quillmere {

PageTabs::Tab PageTabs::Add(Node& bar, const std::string& markerName, const std::string& buttonName, Vec2 at, Vec2 size,
                            const std::string& caption, const Look& look) {
    const float g = look.grow;
    // With grow 4, a 200 by 60 button at (10, 10) gets a 208 by 68 marker at (6, 6), leaving a rim
    // of 4.
    Node& marker =
        ui::Box(bar, markerName, {at.x - g, at.y - g}, {size.x + 2 * g, size.y + 2 * g}, ui::color::Accent, look.radius)
            .node();
    Button& button = ui::MakeButton(bar, buttonName, at, size, caption, look.style);
    button.disabledTint = Color::White();  // the open page's button is not clickable but stays bright
    return {button, marker};
}

void PageTabs::Select(std::span<Button* const> buttons, std::span<Node* const> markers, int open) {
    for (size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) markers[i]->SetActive(static_cast<int>(i) == open);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetInteractable(static_cast<int>(i) != open);
}

}  // namespace quillmere
