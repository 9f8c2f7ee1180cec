// The album screen's nodes: the tab bar, the list, the empty view, the detail panel and the two
// information windows.
#include <string>

#include "catch/AlbumMenu.h"
#include "catch/Encyclopedia.h"
#include "catch/FishCatchInfoScript.h"
#include "common/NotItemsMessage.h"
#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

namespace {
constexpr float kListW = 640;
// The tab bar is 80 high, which leaves a gap of 16 above the body.
constexpr float kBodyY = 96;

// A coloured print over the picture: "Trophy", "Monster".
Node& Print(Node& parent, const std::string& name, Vec2 at, Color color, Text*& label) {
    // The label is set in by 8 on both sides: 8 + 180 + 8 fills the 196 of the box. Its text stays
    // empty until SetGeneralWindow sets it.
    Node& n = ui::Box(parent, name, at, {196, 50}, color, 25).node();
    label = &ui::Label(n, name + "Label", {8, 0}, {180, 50}, "", ui::size::Small, {20, 24, 30, 255}, HAlign::Center);
    label->bold = true;
    label->wrap = false;
    label->minFontSize = 14;
    return n;
}
}  // namespace

// Creates the widgets and stores them in the members that SetGeneralWindow writes to, so each of
// those must be set here before the first showing. Texts start empty for the same reason. The
// panel must already have its size, since the right column and the buttons are measured from it.
void AlbumMenu::BuildDetailPanel(Node& d) {
    const float dw = d.size.x, dh = d.size.y;
    OBJNameFish = &ui::Label(d, "OBJNameFish", {30, 12}, {dw - 60, 64}, "", ui::size::Heading);
    OBJNameFish->bold = true;
    OBJNameFish->wrap = false;
    OBJNameFish->minFontSize = 22;
    Image& pic = ui::Box(d, "FishPictureBox", {30, 86}, {430, 250}, ui::color::WindowDark, 20);
    OBJImageFish = &ui::Picture(pic.node(), "OBJImageFish", {20, 20}, {390, 210}, "");
    OBJTrophyFishPrint = &Print(pic.node(), "OBJTrophyFishPrint", {12, 12}, ui::color::Accent, OBJTrophyFishText);
    OBJMonsterFishPrint = &Print(pic.node(), "OBJMonsterFishPrint", {222, 12}, ui::color::Gold, OBJMonsterText);
    // Stars stand 76 apart and are 64 wide, so they run from 60 to 428, under the picture box that
    // spans 30 to 460.
    for (int i = 0; i < 5; ++i)
        StarImages[static_cast<size_t>(i)] =
            &ui::Picture(d, "StarImages_" + std::to_string(i), {60 + i * 76.0f, 348}, {64, 64}, "ui/star");

    // The right column begins 30 past the picture box and keeps 30 free at the panel's edge.
    const float rx = 490, rw = dw - rx - 30;
    float y = 86;
    // Captures y by reference and moves it down by the row's height plus 8, so the order of the
    // calls is the order on screen. The five rows start at 86, 146, 230, 290 and 350. The label
    // and value pointers are handed back through the reference parameters.
    auto row = [&](const std::string& key, Text*& label, Text*& value, float h) -> Node& {
        Node& r = ui::Box(d, key + "Row", {rx, y}, {rw, h}, ui::color::WindowDark, 12).node();
        label = &ui::Label(r, key, {16, 0}, {rw * 0.4f, h}, "", ui::size::Small, ui::color::Muted);
        label->wrap = false;
        label->minFontSize = 16;
        value = &ui::Label(r, key + "Value", {rw * 0.36f, 0}, {rw * 0.64f - 16, h}, "", ui::size::Small,
                           ui::color::Accent, HAlign::Right);
        value->bold = true;
        value->wrap = false;
        value->minFontSize = 14;
        y += h + 8;
        return r;
    };
    row("OBJWeightText", OBJWeightText, OBJWeightValue, 52);
    Node& where = row("OBJLocationText", OBJLocationText, OBJLocationValue, 76);
    // The value gives up 120 on its right to make room for the picture: it now ends at rw - 136,
    // and the picture starts at rw - 122. This has to follow the row call that sets
    // OBJLocationValue.
    OBJLocationValue->node().size.x -= 120;
    OBJLocationImage = &ui::Picture(where, "OBJLocationImage", {rw - 122, 6}, {110, 64}, "");
    row("OBJBaitText", OBJBaitText, OBJBaitValue, 52);
    row("OBJDateTimeText", OBJDateTimeText, OBJDateTimeValue, 52);
    row("OBJTotalAmountFishText", OBJTotalAmountFishText, OBJTotalAmountFishValue, 52);

    // Three equal buttons share the width left by two margins of 30 and two gaps of 20. They start
    // at 30, 50 + bw and 70 + 2 * bw, and the last ends at dw - 30.
    const float by = dh - 104, bw = (dw - 60 - 2 * 20) / 3;
    auto button = [&](const std::string& name, float x, ui::ButtonStyle style, Text*& label) -> Button& {
        auto& b = ui::MakeButton(d, name, {x, by}, {bw, 84}, "", style);
        label = ui::ButtonLabel(b.node());
        label->minFontSize = 18;
        return b;
    };
    ButtonAddFavorite = &button("AddFishInFavorites", 30, ui::ButtonStyle::Green, OBJAddToFavoritesText);
    auto& wiki = button("OpenEncyclopedia", 50 + bw, ui::ButtonStyle::Blue, TXTEncyclopediaText);
    auto& info = button("OpenCatchInfoWindow", 70 + 2 * bw, ui::ButtonStyle::Blue, TXTCaychInfoText);
    // The handlers hold a plain pointer to the menu, so their connections must not outlive it.
    AlbumMenu* self = this;
    Keep(ButtonAddFavorite->onClick.Connect([self] { self->AddFishInFavorites(); }));
    Keep(wiki.onClick.Connect([self] { self->OpenEncyclopedia(); }));
    Keep(info.onClick.Connect([self] { self->OpenCatchInfoWindow(); }));
}

// Builds the whole screen under container and returns the menu, which belongs to its node. The
// order matters: sizes are read after Fill, the detail panel is filled after it is placed, and
// built_ is set last.
AlbumMenu& AlbumMenu::Build(Node& container, Node& windows, const TripLinks& links) {
    Node& root = container.CreateChild("AlbumMenu");
    root.Fill();
    auto& menu = root.AddBehaviour<AlbumMenu>();
    menu.SCRMenuLogic = links;
    const float w = root.size.x, h = root.size.y;
    // The tabs share the width left after the gaps of 12. At a width of 1600 each is 391 wide, and
    // they start at 0, 403, 806 and 1209.
    const float bw = (w - (Tabs - 1) * 12) / Tabs;
    Node& bar = root.CreateChild("ButtonsAlbumMenu");
    bar.Place({0, 0}, {0, 0}, {0, 0}, {w, 80});
    AlbumMenu* self = &menu;
    for (int t = 0; t < Tabs; ++t) {
        const float x = static_cast<float>(t) * (bw + 12);
        auto [b, marker] = PageTabs::Add(bar, "ActiveImagesAlbumMenu_" + std::to_string(t),
                                         "ActiveAlbumSubMenu_" + std::to_string(t), {x, 0}, {bw, 72});
        menu.ActiveImagesAlbumMenu[static_cast<size_t>(t)] = &marker;
        menu.ButtonsAlbumMenu[static_cast<size_t>(t)] = &b;
        // The tab number is captured by value, so each handler keeps its own; it is the
        // AlbumTypeEnums value that ActiveAlbumSubMenu casts it to.
        menu.Keep(b.onClick.Connect([self, t] { self->ActiveAlbumSubMenu(t); }));
    }
    const float bodyH = h - kBodyY;
    Node& list = root.CreateChild("ScrollAlbumPanel");
    list.Place({0, 0}, {0, 0}, {0, kBodyY}, {kListW, bodyH});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget = false;
    menu.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    menu.ScrollAlbumPanel = &list;
    // The empty view spans the full body, over both the list and the detail panel.
    // OpenAlbumSubMenu and ShowEmpty switch between it and those two, so it starts hidden.
    menu.AlbumEmptyPanel = &NotItemsMessage::Build(root, "AlbumEmptyPanel", {0, kBodyY}, {w, bodyH});
    menu.AlbumEmptyPanel->node().AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget =
        false;
    menu.AlbumEmptyPanel->node().SetActive(false);
    Node& d = root.CreateChild("GeneralPanel");
    // The detail panel takes what the list leaves, after a gap of 24, up to the right edge.
    d.Place({0, 0}, {0, 0}, {kListW + 24, kBodyY}, {w - kListW - 24, bodyH});
    d.AddBehaviour<Panel>(ui::color::Window, 26, ui::color::Frame, 3);
    menu.GeneralPanel = &d;
    menu.BuildDetailPanel(d);

    menu.OBJEncyclopediaPanel = &Encyclopedia::Create(windows, "OBJEncyclopediaPanel", "CloseEncyclopedia");
    menu.OBJCatchInfoPanel = &FishCatchInfoScript::Create(windows);
    menu.built_ = true;
    // An enable during the build returned early because built_ was still false, so an active
    // screen is filled here. An inactive one is filled when it is first shown.
    if (root.activeInHierarchy()) menu.OnEnable();
    return menu;
}

}  // namespace quillmere
