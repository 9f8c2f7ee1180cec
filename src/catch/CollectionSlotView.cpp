// The nodes of one collection's entry: its name, a place per find, the prize and the button.
#include <string>

#include "catch/CollectionPanel.h"
#include "catch/CollectionSlot.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

namespace {
// Place i starts 136 to the right of the one before it (124 wide plus a gap of 12), and the prize
// box is placed by the same step. Changing either number moves both.
constexpr float kPlace = 124, kPlaceGap = 12;
}  // namespace

// Builds the entry from left to right: find places, prize box, then complete mark and button. The
// texts start empty and wait for SetSlot; `places` is the same for entries with fewer finds, so
// their prize boxes line up.
std::unique_ptr<Node> CollectionSlot::Make(int index, float width, int places, CollectionPanel& owner) {
    auto owned = std::make_unique<Node>("CollectionSlot_" + std::to_string(index));
    Node& n = *owned;
    n.size = {width, Height};
    auto& s = n.AddBehaviour<CollectionSlot>();
    s.IndexCollection = index;
    s.SCRCollectionsPanel = &owner;
    n.AddBehaviour<Panel>(Color{30, 52, 74, 245}, 18, ui::color::Frame, 2).raycastTarget = false;
    s.TXTNameCollection = &ui::Label(n, "TXTNameCollection", {20, 6}, {900, 52}, "", ui::size::Body, ui::color::Ink);
    s.TXTNameCollection->bold = true;
    s.TXTNameCollection->wrap = false;
    // Picture and count are appended in the same pass, so index i in IMGItemImage and in
    // TXTValueItem means the same place.
    for (int i = 0; i < places; ++i) {
        const float x = 20 + static_cast<float>(i) * (kPlace + kPlaceGap);
        Node& box =
            ui::Box(n, "ItemPlace_" + std::to_string(i), {x, 62}, {kPlace, 136}, ui::color::WindowDark, 14).node();
        s.IMGItemImage.push_back(&ui::Picture(box, "IMGItemImage_" + std::to_string(i), {10, 6}, {104, 92}, ""));
        Text& count = ui::Label(box, "TXTValueItem_" + std::to_string(i), {0, 98}, {kPlace, 36}, "", ui::size::Small,
                                ui::color::Accent, HAlign::Center);
        count.bold = true;
        count.wrap = false;
        s.TXTValueItem.push_back(&count);
    }
    const float px = 20 + static_cast<float>(places) * (kPlace + kPlaceGap) + 10;
    // The prize box takes what is left, width - 400 - 136 * places: a width of 1400 with 5 places
    // gives px 710, bx 1050 and pw 320. More places or a narrower entry shrink it, and pw must
    // stay above 94 or the value labels have no width.
    const float bx = width - 350, pw = bx - px - 20;
    Node& prize = ui::Box(n, "PrizeBox", {px, 14}, {pw, Height - 28}, ui::color::WindowDark, 14).node();
    s.TXTRewardText = &ui::Label(prize, "TXTRewardText", {14, 4}, {pw - 28, 40}, "", ui::size::Small, ui::color::Muted);
    s.IMGCoinsRewardImage = &ui::Picture(prize, "IMGCoinsRewardImage", {14, 50}, {56, 56}, "ui/coin_silver");
    s.TXTCoinsValue =
        &ui::Label(prize, "TXTCoinsValue", {80, 50}, {pw - 94, 56}, "", ui::size::Body, ui::color::Accent);
    s.TXTCoinsValue->bold = true;
    s.IMGItemRewardImage = &ui::Picture(prize, "IMGItemRewardImage", {14, 114}, {56, 56}, "");
    s.TXTItemValue = &ui::Label(prize, "TXTItemValue", {80, 112}, {pw - 94, 60}, "", ui::size::Small, Color::White());
    s.TXTItemValue->minFontSize = 14;
    Node& mark = ui::Box(n, "OBJCompleteCollection", {bx, 18}, {330, 50}, ui::color::Good, 25).node();
    s.TXTCompleteText =
        &ui::Label(mark, "TXTCompleteText", {0, 0}, {330, 50}, "", ui::size::Small, {16, 40, 20, 255}, HAlign::Center);
    s.TXTCompleteText->bold = true;
    s.OBJCompleteCollection = &mark;
    s.BUTGetPrizeButton =
        &ui::MakeButton(n, "GetPrize_" + std::to_string(index), {bx, 82}, {330, 100}, "", ui::ButtonStyle::Green);
    s.TXTGetRewardText = ui::ButtonLabel(s.BUTGetPrizeButton->node());
    s.TXTGetRewardText->minFontSize = 18;
    // The handler holds the slot's address, which stays the same when the unique_ptr is handed to
    // the caller, because only the pointer moves and not the node.
    CollectionSlot* self = &s;
    s.Keep(s.BUTGetPrizeButton->onClick.Connect([self] { self->GetPrize(); }));
    return owned;
}

}  // namespace quillmere
