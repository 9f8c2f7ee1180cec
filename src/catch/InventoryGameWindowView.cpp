// The look of the fishing scene's inventory window: header, list, details and buttons.
#include "catch/InventoryGameWindow.h"
#include "common/NOTEPanel.h"
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"

namespace quillmere {

namespace {
// Nearly every position and width below is derived from this size, so a new value moves the list,
// the details and the buttons together.
constexpr Vec2 kPanel{1500, 860};
}  // namespace

// Builds the node tree, fills in the behaviour's pointers and returns it hidden. The header, name
// and button texts stay empty here, so they must be set before the window is shown.
InventoryGameWindow& InventoryGameWindow::Create(Node& parent, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, "OBJInventoryWindow", kPanel);
    Node& root = *panel.parent();
    // Without its own shade the window keeps the root's Image and makes it transparent. The
    // pointer is used unchecked, so the root made by MakeWindow must carry an Image.
    if (!ownShade) {
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
    }
    auto& w = root.AddBehaviour<InventoryGameWindow>();
    w.OBJHeaderText = &ui::Label(panel, "OBJHeaderText", {40, 20}, {kPanel.x - 180, 70}, "", ui::size::Heading,
                                 ui::color::Accent, HAlign::Center);
    w.OBJHeaderText->bold = true;
    // The click handlers capture this raw pointer, so their connections must not outlive the
    // behaviour; each one is handed to Keep.
    InventoryGameWindow* self = &w;
    auto& close = ui::IconButton(panel, "CloseWindow", {kPanel.x - 110, 16}, 80, "ui/close");
    w.Keep(close.onClick.Connect([self] { self->CloseWindow(); }));

    const Vec2 body{40, 110};
    // With the 860 high panel this gives 860 - 110 - 40 = 710, shared by the list, the details and
    // the empty message.
    const float listW = 640, bodyH = kPanel.y - body.y - 40;
    Node& list = panel.CreateChild("ScrollPanel");
    list.Place({0, 0}, {0, 0}, body, {listW, bodyH});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget = false;
    w.SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    w.ScrollPanel = &list;
    w.NotInventoryPanel = &NotItemsMessage::Build(panel, "NotInventoryPanel", body, {kPanel.x - 80, bodyH});
    w.NotInventoryPanel->node().SetActive(false);

    // The details begin 24 past the list: 40 + 640 + 24 = 704, which leaves 1500 - 704 - 40 = 756
    // for their width.
    const float dx = body.x + listW + 24, dw = kPanel.x - dx - 40;
    Node& d = panel.CreateChild("GeneralPanel");
    d.Place({0, 0}, {0, 0}, {dx, body.y}, {dw, bodyH});
    d.AddBehaviour<Panel>(ui::color::Window, 24, ui::color::Frame, 2).raycastTarget = false;
    w.GeneralPanel = &d;
    w.OBJNameItemText = &ui::Label(d, "OBJNameItemText", {24, 10}, {dw - 48, 60}, "", ui::size::Heading);
    w.OBJNameItemText->bold = true;
    w.OBJNameItemText->wrap = false;
    w.OBJNameItemText->minFontSize = 24;
    ui::Box(d, "ImageItemBox", {24, 80}, {240, 240}, ui::color::WindowDark, 20);
    w.OBJImageItem = &ui::Picture(d, "OBJImageItem", {40, 96}, {208, 208}, "");
    w.OBJCrashPanel = &ui::Picture(d, "OBJCrashPanel", {180, 236}, {76, 76}, "ui/broken").node();
    // Has the same place and size as ImageItemBox, so its clear panel adds just a coloured border
    // around the picture.
    Node& inUse = d.CreateChild("OBJSelectedItem");
    inUse.Place({0, 0}, {0, 0}, {24, 80}, {240, 240});
    inUse.AddBehaviour<Panel>(Color::Clear(), 20, ui::color::Good, 6).raycastTarget = false;
    w.OBJSelectedItem = &inUse;

    float y = 84;
    const float rx = 290, rw = dw - rx - 24;
    // Adds a detail row and moves y down by 56, so the three calls land at 84, 140 and 196. The
    // order of the calls is the order on screen.
    auto row = [&](const std::string& key, Text*& label, Text*& value) -> Node& {
        ui::DetailRow r = ui::MakeDetailRow(d, key, {rx, y}, {rw, 48});
        label = r.label;
        value = r.value;
        y += 56;
        return *r.row;
    };
    w.OBJAmountDamagePanel = &row("OBJAmoDamText", w.OBJAmoDamText, w.OBJAmoDamValue);
    row("OBJInfoText1", w.OBJInfoText1, w.OBJInfoValue1);
    row("OBJInfoText2", w.OBJInfoText2, w.OBJInfoValue2);
    w.OBJNOTEPanel = &NOTEPanel::Build(d, "OBJNOTEPanel", {24, bodyH - 210}, {dw - 48, 64}, "ui/float_closeup");
    w.OBJNOTEPanel->node().SetActive(false);

    const float by = bodyH - 120;
    // Two buttons share the width with three gaps of 24: (756 - 72) / 2 = 342 each, the second
    // starting at 390 and ending at 732.
    auto& main = ui::MakeButton(d, "PressMainButton", {24, by}, {(dw - 72) / 2, 96}, "", ui::ButtonStyle::Green);
    w.BUTMainButton = &main;
    w.OBJMainButtonText = ui::ButtonLabel(main.node());
    auto& sub =
        ui::MakeButton(d, "PressSubButton", {48 + (dw - 72) / 2, by}, {(dw - 72) / 2, 96}, "", ui::ButtonStyle::Blue);
    w.OBJSubButton = &sub.node();
    w.OBJSubButtonText = ui::ButtonLabel(sub.node());
    w.Keep(main.onClick.Connect([self] { self->PressMainButton(); }));
    w.Keep(sub.onClick.Connect([self] { self->PressSubButton(); }));
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
