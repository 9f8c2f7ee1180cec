// The page-tab bar: the open page's marker shown and its button not clickable, every other page
// the reverse, whatever is missing from the bar; a tab of the common look has its marker behind
// the button and around it.
#include "common/PageTabs.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

using namespace quillmere;

namespace {

TEST(PageTabs, OnlyTheOpenPageIsMarkedAndNotClickable) {
    Node bar("Bar");
    std::array<Button*, 4> buttons{};
    std::array<Node*, 4> markers{};
    for (int i = 0; i < 4; ++i) {
        auto [button, marker] =
            PageTabs::Add(bar, "Marker_" + std::to_string(i), "Page_" + std::to_string(i), {i * 110.0f, 0}, {100, 72});
        buttons[i] = &button;
        markers[i] = &marker;
    }
    buttons[2] = nullptr;  // a page without a button (the store's gap between its pages)
    struct Case {
        int open;
        std::array<bool, 4> marked;
    };
    for (const Case& c : {Case{0, {true, false, false, false}}, Case{3, {false, false, false, true}},
                          Case{2, {false, false, true, false}}, Case{-1, {false, false, false, false}},
                          Case{9, {false, false, false, false}}}) {
        SCOPED_TRACE(c.open);
        PageTabs::Select(buttons, markers, c.open);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(markers[i]->activeSelf(), c.marked[i]) << i;
            if (buttons[i]) EXPECT_EQ(buttons[i]->interactable(), !c.marked[i]) << i;
        }
    }
    // A bar without markers (the cage window's two tabs) marks by its buttons alone.
    PageTabs::Select(buttons, {}, 1);
    EXPECT_FALSE(buttons[1]->interactable());
    EXPECT_TRUE(buttons[0]->interactable());
}

TEST(PageTabs, ATabsMarkerLiesBehindAndAroundItsButton) {
    Node bar("Bar");
    auto [button, marker] = PageTabs::Add(bar, "TabMarker_0", "ActiveLeaderboard_0", {200, 10}, {300, 80}, "Level",
                                          {ui::ButtonStyle::Blue, 5, 22});
    ASSERT_EQ(bar.children().size(), 2u);
    EXPECT_EQ(bar.children()[0].get(), &marker) << "drawn first, so behind";
    EXPECT_EQ(&button.node(), bar.children()[1].get());
    EXPECT_EQ(button.node().name(), "ActiveLeaderboard_0");
    EXPECT_FLOAT_EQ(marker.position.x, 195);
    EXPECT_FLOAT_EQ(marker.position.y, 5);
    EXPECT_FLOAT_EQ(marker.size.x, 310);
    EXPECT_FLOAT_EQ(marker.size.y, 90);
}

}  // namespace
