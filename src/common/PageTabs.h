#pragma once
// A bar of page buttons, the way every paged screen shows which page is open (the main menu,
// the store, the inventory, the album, the tasks, the market, the leaderboards, the settings,
// the cage window and the continent maps): the open page's button wears its marker and takes no
// press, every other button takes presses and wears none. The screens keep the buttons and the
// markers in their own lists, by page; PageTabs builds a tab of the common look and marks a page.
#include <span>
#include <string>

#include "common/UiKit.h"
#include "engine/core/Math.h"

namespace quillmere {

class Button;
class Node;

// How a tab looks: the button's style, and its marker, an accent box `grow` larger than the
// button on every side with corners of `radius`. The open page's button stays bright.
struct PageTabLook {
    ui::ButtonStyle style = ui::ButtonStyle::Plain;
    float grow = 4;
    float radius = 20;
};

class PageTabs {
public:
    using Look = PageTabLook;
    struct Tab {
        Button& button;
        Node& marker;
    };

    // One tab on `bar`: the marker named `markerName` behind the button named `buttonName`
    // (the control a press of the page is bound to), which shows `caption`.
    static Tab Add(Node& bar, const std::string& markerName, const std::string& buttonName, Vec2 at, Vec2 size,
                   const std::string& caption = "", const Look& look = {});

    // Marks page `open`: its marker shown and its button not clickable; every other marker
    // hidden and every other button clickable. A page without a button or a marker (nullptr) is
    // skipped, a bar may have no markers at all, and an `open` outside the bar marks none.
    static void Select(std::span<Button* const> buttons, std::span<Node* const> markers, int open);
};

}  // namespace quillmere
