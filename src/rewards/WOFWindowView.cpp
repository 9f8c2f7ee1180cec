// The wheel of fortune's nodes: the wheel with its twelve sector labels and the pointer on the
// left; the information, the charge bar, the spin button, the won prize and the host on the
// right.
#include "common/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "rewards/WOFWindow.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr Vec2 kPanel{1500, 940};
constexpr float kWheelSide = 720;
constexpr Vec2 kLabel{130, 112};

// The labels' holder is a sibling of the wheel picture with the same rectangle, not its child.
// PlaceLabels can therefore turn the picture and move the labels separately; as children the
// labels would be turned twice.
void BuildWheel(Node& panel, WOFWindow& w) {
    Node& holder = panel.CreateChild("WheelHolder");
    holder.Place(layout::TopLeft, {0, 0}, {50, 150}, {kWheelSide, kWheelSide});
    Node& wheel = holder.CreateChild("TRFWheel");
    // The pivot is in the middle, so that the picture turns about its centre and not about a
    // corner.
    wheel.Place(layout::TopLeft, {0.5f, 0.5f}, {kWheelSide / 2, kWheelSide / 2}, {kWheelSide, kWheelSide});
    wheel.AddBehaviour<Image>("ui/wof_wheel");
    w.TRFWheel = &wheel;
    Node& labels = holder.CreateChild("SectorLabels");
    labels.Place(layout::TopLeft, {0, 0}, {0, 0}, {kWheelSide, kWheelSide});
    w.SectorLabels = &labels;
    w.WheelCentre = {kWheelSide / 2, kWheelSide / 2};
    // 720 * 0.31 puts the label centres about 223 units from the wheel's centre, well inside its
    // radius of 360.
    w.LabelRadius = kWheelSide * 0.31f;
    for (int i = 0; i < WheelOfFortune::SectorCount; ++i) {
        Node& slot = labels.CreateChild("Sector_" + std::to_string(i + 1));
        // All the slots start at the corner; PlaceLabels moves them to their places on the first
        // showing and keeps the size given here.
        slot.Place(layout::TopLeft, {0.5f, 0.5f}, {0, 0}, kLabel);
        w.SectorSlots[static_cast<size_t>(i)] = &slot;
        // The picture is centred in the label: (130 - 64) / 2 = 33.
        w.IMGImagesPrizes[static_cast<size_t>(i)] = &ui::Picture(slot, "IMGImagesPrizes", {33, 0}, {64, 64}, "");
        auto& t = ui::Label(slot, "TXTValuePrizes", {0, 62}, {kLabel.x, 46}, "", ui::size::Small, ui::color::Ink,
                            HAlign::Center);
        t.bold = true;
        t.wrap = false;
        t.minFontSize = 16;
        w.TXTValuePrizes[static_cast<size_t>(i)] = &t;
    }
    // The pointer's middle is at x = 360, over the wheel's centre, and it spans y from -56 to 34,
    // so its lower part overlaps the rim at the top, where PlaceLabels puts a label of angle 0.
    ui::Picture(holder, "WheelPointer", {kWheelSide / 2 - 45, -56}, {90, 90}, "ui/wof_pointer");
}

void BuildSide(Node& panel, WOFWindow& w) {
    // The column runs from 820 to 1440, clear of the wheel, which ends at 770, and 60 short of the
    // panel's right edge.
    constexpr float x = 820, width = 620;
    w.TXTWOFInfo = &ui::Label(panel, "TXTWOFInfo", {x, 130}, {width, 190}, "", ui::size::Small, ui::color::Ink);
    Image& frame = ui::Box(panel, "PowerRotateBarFrame", {x, 340}, {width, 48}, ui::color::WindowDark, 20);
    Node& fill = frame.node().CreateChild("IMGPowerRotateBar");
    fill.Fill(6);
    auto& bar = fill.AddBehaviour<Image>();
    bar.color = ui::color::Accent;
    bar.fill = FillMethod::Horizontal;
    bar.fillAmount = 0;
    w.IMGPowerRotateBar = &bar;

    Node& buttons = panel.CreateChild("ButtonPanel");
    buttons.Place(layout::TopLeft, {0, 0}, {x, 410}, {width, 110});
    w.ButtonPanel = &buttons;
    w.BUTRotate = &ui::MakeButton(buttons, "PressRotate", {0, 0}, {width, 110}, Txt(text::WheelSpinLabel));
    // Press and release are joined separately instead of a click, because the charge runs for as
    // long as the button is held.
    w.Keep(w.BUTRotate->onDown.Connect([&w] { w.PressRotate(); }));
    w.Keep(w.BUTRotate->onUp.Connect([&w] { w.ReliseRotate(); }));

    // Same rectangle as the button panel: the window shows the button before the spin and the won
    // prize after it.
    Image& prize = ui::Box(panel, "FinishPrizePanel", {x, 410}, {width, 110}, Color{58, 44, 10, 240}, 20);
    w.IMGFinishPrize = &ui::Picture(prize.node(), "IMGFinishPrize", {16, 10}, {90, 90}, "");
    // The text starts right of the picture, and its width of 620 - 136 = 484 leaves 16 units free
    // at the right edge.
    w.TXTFinishNamePrize = &ui::Label(prize.node(), "TXTFinishNamePrize", {120, 0}, {width - 136, 110}, "",
                                      ui::size::Body, ui::color::Gold);
    w.TXTFinishNamePrize->bold = true;
    w.TXTFinishNamePrize->minFontSize = 18;

    Image& dialog = ui::Box(panel, "OBJDialogPanel", {x, 560}, {width, 330}, ui::color::WindowDark, 24);
    w.OBJDialogPanel = &dialog.node();
    ui::Picture(dialog.node(), "HostImage", {10, 40}, {250, 250}, "ui/wheel_host");
    w.TXTDialog =
        &ui::Label(dialog.node(), "TXTDialog", {270, 20}, {width - 290, 290}, "", ui::size::Body, ui::color::Ink);
}
}  // namespace

// The behaviour sits on the root, so showing or hiding the root starts or ends a showing. It is
// added before its nodes exist; OnEnable tests TXTFinishNamePrize, which BuildSide sets after
// BuildWheel has filled the wheel's fields, so that order must stay.
WOFWindow& WOFWindow::Create(Node& parent) {
    Node& panel = ui::MakeWindow(parent, "OBJWOFWindow", kPanel);
    Node& root = *panel.parent();
    // The menu's own dark background lies behind every window.
    if (auto* shade = root.Get<Image>()) shade->color = Color::Clear();
    auto& w = root.AddBehaviour<WOFWindow>();
    w.TXTHeader = &ui::Label(panel, "TXTHeader", {40, 24}, {kPanel.x - 160, 84}, "", ui::size::Title, ui::color::Gold,
                             HAlign::Center);
    w.TXTHeader->bold = true;
    BuildWheel(panel, w);
    BuildSide(panel, w);
    w.BUTClose = &ui::IconButton(panel, "ShowWOF", {kPanel.x - 96, 24}, 68, "ui/close");
    // Without an onClose hook the window hides itself; hiding also runs OnDisable, which ends a
    // spin in progress.
    w.Keep(w.BUTClose->onClick.Connect([&w] {
        if (w.onClose) w.onClose();
        else w.node().SetActive(false);
    }));
    w.AudioFX = &root.AddBehaviour<AudioSource>();
    root.SetActive(false);
    return w;
}

}  // namespace quillmere
