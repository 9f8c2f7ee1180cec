// The nodes of the daily and epic pages: the list on the left, the details on the right.
#include "common/NotItemsMessage.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/TaskPagePanel.h"

namespace quillmere {

namespace {
constexpr float kListW = 640;

// Makes a label with no text yet and a font size floor of 16. The page's SetWindow() and
// SetGeneralWindow() supply the texts later.
Text& Line(Node& parent, const std::string& name, Vec2 at, Vec2 size, float font, Color color,
           HAlign align = HAlign::Left) {
    Text& t = ui::Label(parent, name, at, size, "", font, color, align);
    t.minFontSize = 16;
    return t;
}
}  // namespace

// Lays out the page from the size of `root`, so `root` must have its final size before the call.
// The nodes are placed once; later updates change their contents, sizes or visibility through the
// pointers stored here.
void TaskPagePanel::BuildNodes(Node& root) {
    const Vec2 size = root.size;
    Node& list = root.CreateChild("SCRScrollBox");
    list.Place({0, 0}, {0, 0}, {0, 0}, {kListW, size.y});
    list.AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget = false;
    SCRScrollBox = &list.AddBehaviour<VerticalScrollBox>();
    // The scroll box and ScrollPanel are the same node: hiding ScrollPanel hides the list with its
    // background.
    ScrollPanel = &list;
    // The empty view covers the full page, list and details alike. It starts hidden, and
    // StartList() shows either it or the other two panels.
    NotTasksPanel = &NotItemsMessage::Build(root, "NotTasksPanel", {0, 0}, size);
    NotTasksPanel->node().AddBehaviour<Panel>(ui::color::WindowDark, 22, ui::color::Frame, 2).raycastTarget = false;
    NotTasksPanel->node().SetActive(false);

    // The details take what is left after the list and a gap of 24. A page 1800 wide gives 1800 -
    // 640 - 24 = 1136.
    const float dw = size.x - kListW - 24, dh = size.y;
    Node& d = root.CreateChild("GeneralPanel");
    d.Place({0, 0}, {0, 0}, {kListW + 24, 0}, {dw, dh});
    d.AddBehaviour<Panel>(ui::color::Window, 26, ui::color::Frame, 3);
    GeneralPanel = &d;
    TXTNameTask = &Line(d, "TXTNameTask", {30, 12}, {dw - 60, 64}, ui::size::Heading, ui::color::Ink);
    TXTNameTask->bold = true;
    TXTNameTask->wrap = false;
    Node& pic = ui::Box(d, "TaskImageBox", {30, 88}, {300, 230}, ui::color::WindowDark, 20).node();
    IMGTaskImage = &ui::Picture(pic, "IMGTaskImage", {16, 16}, {268, 198}, "");

    // The right column starts 26 past the picture box, which ends at 330, and keeps 30 free at the
    // right edge. With dw = 1136, rw is 750.
    const float rx = 356, rw = dw - rx - 30;
    OBJTaskInfoPanel = &ui::Box(d, "OBJTaskInfoPanel", {rx, 88}, {rw, 156}, ui::color::WindowDark, 16).node();
    TXTTaskTarget =
        &Line(*OBJTaskInfoPanel, "TXTTaskTarget", {18, 8}, {rw - 36, 40}, ui::size::Small, ui::color::Muted);
    TXTInfoForTask =
        &Line(*OBJTaskInfoPanel, "TXTInfoForTask", {18, 48}, {rw - 36, 100}, ui::size::Body, ui::color::Ink);
    TXTInfoForTask->valign = VAlign::Top;
    OBJProgressValuePanel = &ui::Box(d, "OBJProgressValuePanel", {rx, 256}, {rw, 62}, ui::color::WindowDark, 16).node();
    // The two labels share one line and their boxes overlap in the middle: with rw = 750 the left
    // one spans 18 to 468 and the right one 375 to 732. Opposite alignment keeps short texts
    // apart.
    TXTProgressTaskText = &Line(*OBJProgressValuePanel, "TXTProgressTaskText", {18, 0}, {rw * 0.6f, 62},
                                ui::size::Small, ui::color::Muted);
    TXTProgressTaskValue = &Line(*OBJProgressValuePanel, "TXTProgressTaskValue", {rw * 0.5f, 0}, {rw * 0.5f - 18, 62},
                                 ui::size::Body, ui::color::Accent, HAlign::Right);
    TXTProgressTaskValue->bold = true;
    TXTProgressTaskValue->wrap = false;
    // Covers the same area as the goal and progress boxes together: 156 + 12 + 62 = 230. The page
    // must therefore show either this panel or those two.
    OBJTaskClosedPanel = &ui::Box(d, "OBJTaskClosedPanel", {rx, 88}, {rw, 230}, ui::color::WindowDark, 16).node();
    ui::Picture(*OBJTaskClosedPanel, "LockImage", {(rw - 96) / 2, 16}, {96, 96}, "ui/lock");
    TXTTaskClosedInfoText = &Line(*OBJTaskClosedPanel, "TXTTaskClosedInfoText", {18, 120}, {rw - 36, 100},
                                  ui::size::Body, ui::color::Ink, HAlign::Center);

    // The lower area starts 20 below the picture box, which ends at 318, and leaves 24 at the
    // bottom. A page 800 high gives bh = 438.
    const float by = 338, bh = dh - by - 24;
    OBJCompletePanel = &ui::Box(d, "OBJCompletePanel", {30, by}, {dw - 60, bh}, {26, 70, 44, 250}, 20).node();
    TXTCompleteText = &Line(*OBJCompletePanel, "TXTCompleteText", {20, 14}, {dw - 100, 70}, ui::size::Title,
                            ui::color::Good, HAlign::Center);
    TXTCompleteText->bold = true;
    TXTInfoUpdateText = &Line(*OBJCompletePanel, "TXTInfoUpdateText", {20, 96}, {dw - 100, bh - 110}, ui::size::Body,
                              ui::color::Ink, HAlign::Center);
    // Has the same place and size as OBJCompletePanel, so SetGeneralWindow() activates one of the
    // two and hides the other.
    OBJRewardPanel = &ui::Box(d, "OBJRewardPanel", {30, by}, {dw - 60, bh}, ui::color::WindowDark, 20).node();
    TXTRewardText = &Line(*OBJRewardPanel, "TXTRewardText", {24, 10}, {400, 44}, ui::size::Small, ui::color::Muted);
    ui::Picture(*OBJRewardPanel, "GoldIcon", {24, 62}, {110, 110}, "ui/coin_gold");
    TXTValueGoldForTask = &Line(*OBJRewardPanel, "TXTValueGoldForTask", {148, 62}, {260, 110}, 64, ui::color::Gold);
    TXTValueGoldForTask->bold = true;
    TXTValueGoldForTask->wrap = false;
    // Width left beside the gold part. With dw = 1136, iw is 616 and the item box is 596 wide.
    const float iw = dw - 60 - 460;
    OBJItemRewardPanel =
        &ui::Box(*OBJRewardPanel, "OBJItemRewardPanel", {440, 16}, {iw - 20, bh - 32}, ui::color::Window, 16).node();
    // A square with a margin of 12 above and below inside a box of height bh - 32. With bh = 438
    // its side is 382, and the name starts at 408, 14 past the picture.
    IMGItemRewardImage = &ui::Picture(*OBJItemRewardPanel, "IMGItemRewardImage", {12, 12}, {bh - 56, bh - 56}, "");
    TXTNameItemReward = &Line(*OBJItemRewardPanel, "TXTNameItemReward", {bh - 30, 0}, {iw - bh + 0, bh - 32},
                              ui::size::Body, Color::White());
    // Set before the call below, because OnEnable() does nothing while built_ is false.
    built_ = true;
    // An OnEnable() that came before the nodes existed filled nothing, so a page already on screen
    // is filled now. The call is virtual and reaches a page's own override.
    if (root.activeInHierarchy()) OnEnable();
}

}  // namespace quillmere
