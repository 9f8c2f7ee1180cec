/*
 * Builds the loss window once and refills it for each lost catch. Create lays out the fixed parts,
 * stores pointers to them in the behaviour and leaves the window hidden. SetWindow later turns the
 * kind of loss into a header, a picture and a choice of panels, and asks ReasonText for the
 * explanation, which Fill makes by putting the fight's figures into a localised text. SetWindow
 * changes contents without showing the window, so making it active is up to the caller.
 */
#include "catch/WindowFishLost.h"

#include <cmath>
#include <cstdio>

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

// The rows below are placed by hand inside this height: picture 116 to 416, reason 440 to 560,
// help 576 to 716, close button 740 to 824 of 860. Changing one height means moving the rows under
// it.
constexpr Vec2 kPanel{1200, 860};

// The explanations' text numbers. In them {w} is the catch's weight, {l} the part's limit,
// {t} the seconds the reel was released and {e} the escape time.
constexpr int kLineFull = text::LineFullReason, kReelFull = text::ReelFullReason, kRodFull = text::RodFullReason,
              kEscape = text::EscapeReason;

// Cutting instead of rounding keeps a time from reading longer than it was: 7.96 gives
// floor(79.601) / 10 = 7.9, where "%.1f" alone would print 8.0.
std::string Seconds(float s) {
    char buf[32];
    // Cut to tenths (a little slack so 11.4 stored as 11.39999 still reads 11.4).
    std::snprintf(buf, sizeof buf, "%.1f", std::floor(static_cast<double>(s) * 10.0 + 1e-3) / 10.0);
    return buf;
}

// Replaces every occurrence of a key. The search resumes behind the inserted value, so a value
// that itself holds the key cannot make the loop run forever. The key must not be empty.
void Replace(std::string& s, const std::string& key, const std::string& value) {
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
        s.replace(at, key.size(), value);
}

// Turns a text number into the finished explanation. The optional note is joined on before the
// figures go in, so the marks for weight, limit and times work in the note as well.
std::string Fill(int text, const WindowFishLostFigures& f) {
    std::string s = Txt(text);
    // A torn or broken part: say which item it was.
    if ((text == kLineFull || text == kReelFull || text == kRodFull) && !f.partName.empty()) {
        // The name goes into the note before joining, so {n} is replaced in the note alone and not
        // in the main text.
        std::string note = Txt(text::GaveWayFirstNote);
        Replace(note, "{n}", f.partName);
        s += " " + note;
    }
    Replace(s, "{w}", StaticInstance::GetWeightInKG(f.catchWeight));
    Replace(s, "{l}", StaticInstance::GetWeightInKG(f.partLimit));
    Replace(s, "{t}", Seconds(f.releasedSeconds));
    Replace(s, "{e}", Seconds(f.escapeSeconds));
    return s;
}

}  // namespace

// Gives an explanation only when its key figures are known; a tackle loss needs both weights,
// since it compares them. A catch of 5200 with a limit of 0 gives an empty text. For an escape
// only escapeSeconds is required: a release time of 0 is still printed, as 0.0.
std::string WindowFishLost::ReasonText(TypeFishLostEnum typelost, const WindowFishLostFigures& f) {
    switch (typelost) {
        case TypeFishLostEnum::FlineTorn: return f.catchWeight > 0 && f.partLimit > 0 ? Fill(kLineFull, f) : "";
        case TypeFishLostEnum::ReelBroken: return f.catchWeight > 0 && f.partLimit > 0 ? Fill(kReelFull, f) : "";
        case TypeFishLostEnum::RodBroken: return f.catchWeight > 0 && f.partLimit > 0 ? Fill(kRodFull, f) : "";
        case TypeFishLostEnum::FishLost: return f.escapeSeconds > 0 ? Fill(kEscape, f) : "";
        case TypeFishLostEnum::FLineCut: return "";  // the player cut it and knows why
    }
    // Reached for a value outside the listed cases; without it the function would end without
    // returning a string.
    return "";
}

// MakeWindow hands back the inner panel, while its parent is the window's root. The behaviour goes
// on the root, so hiding w.node() hides the shade and the panel together.
WindowFishLost& WindowFishLost::Create(Node& parent, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, "OBJWindowFishLost", kPanel);
    Node& root = *panel.parent();
    // With the shade unwanted, its image stays on the root but is made transparent and stops
    // taking pointer hits, so it neither darkens nor blocks what lies behind.
    if (!ownShade) {
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
        shade->raycastTarget = false;
    }
    auto& w = root.AddBehaviour<WindowFishLost>();
    w.TXTHeaderText = &ui::Label(panel, "TXTHeaderText", {40, 24}, {kPanel.x - 80, 76}, "", ui::size::Title,
                                 ui::color::Bad, HAlign::Center);
    w.TXTHeaderText->bold = true;
    w.TXTHeaderText->wrap = false;
    w.TXTHeaderText->minFontSize = 28;

    // Half the leftover width centres the box: (1200 - 520) / 2 = 340. The close button does the
    // same and starts at 390.
    Image& pic = ui::Box(panel, "InfoPictureBox", {(kPanel.x - 520) / 2, 116}, {520, 300}, ui::color::WindowDark, 22);
    w.IMGInfoImage = &ui::Picture(pic.node(), "IMGInfoImage", {40, 30}, {440, 240}, "");
    Node& crash = pic.node().CreateChild("OBJCrashPanel");
    // The mark sits on a corner so the broken reel or rod stays recognisable under it.
    crash.Place(layout::BottomRight, {1, 1}, {-16, -16}, {150, 150});
    crash.AddBehaviour<Image>("ui/broken").preserveAspect = true;
    w.OBJCrashPanel = &crash;

    Image& reason = ui::Box(panel, "OBJReasonPanel", {60, 440}, {kPanel.x - 120, 120}, Color{60, 26, 30, 235}, 18);
    w.OBJReasonPanel = &reason.node();
    w.TXTReasonText = &ui::Label(reason.node(), "TXTReasonText", {24, 8}, {kPanel.x - 168, 104}, "", ui::size::Body,
                                 ui::color::Ink, HAlign::Center);
    w.TXTReasonText->minFontSize = 20;

    Image& help = ui::Box(panel, "OBJHelpPanel", {60, 576}, {kPanel.x - 120, 140}, ui::color::WindowDark, 18);
    w.OBJHelpPanel = &help.node();
    ui::Picture(help.node(), "HelpIcon", {20, 34}, {72, 72}, "ui/rod");
    w.TXTHelpText =
        &ui::Label(help.node(), "TXTHelpText", {108, 8}, {kPanel.x - 250, 124}, "", ui::size::Small, ui::color::Muted);
    w.TXTHelpText->minFontSize = 18;

    auto& close = ui::MakeButton(panel, "CloseWindowFishLost", {(kPanel.x - 420) / 2, 740}, {420, 84},
                                 Txt(text::OkLabel), ui::ButtonStyle::Green);
    // The callback is looked up at the click, not here, so it may be assigned after Create. Once
    // set it replaces the default hiding and has to close the window itself.
    w.Keep(close.onClick.Connect([&w] {
        if (w.CloseWindowFishLost) w.CloseWindowFishLost();
        else w.node().SetActive(false);
    }));
    root.SetActive(false);
    return w;
}

// Choices are collected in locals first and applied after the switch, so an unknown value returns
// before any part has changed. The widget pointers are used unchecked, which requires a window
// made by Create.
void WindowFishLost::SetWindow(TypeFishLostEnum typelost, const WindowFishLostFigures& figures) {
    int header = 0;
    std::string picture;
    bool crash = false, help = false;
    switch (typelost) {
        case TypeFishLostEnum::FishLost:
            header = text::FishGotAwayHeader;
            picture = SPTFishLost;
            break;
        case TypeFishLostEnum::FLineCut:
            header = text::LineCutHeader;
            picture = SPTFLineCut;
            break;
        case TypeFishLostEnum::FlineTorn:
            header = text::LineSnappedHeader;
            picture = SPTFLineTorn;
            help = true;
            break;
        case TypeFishLostEnum::ReelBroken:
            header = text::ReelBrokeHeader;
            // The picture is that of the reel current at this moment, so call SetWindow before the
            // broken reel is replaced as the current one. The rod case below depends on the same
            // order.
            picture = StaticCatalog::GetReelSprite(StaticInstance::CurrentUserReelID);
            crash = help = true;
            break;
        case TypeFishLostEnum::RodBroken:
            header = text::RodBrokeHeader;
            picture = StaticCatalog::GetRodUISprite(StaticInstance::CurrentUserRodID);
            crash = help = true;
            break;
        default: return;  // a value the game does not know leaves the window as it was
    }
    TXTHeaderText->SetText(Txt(header));
    IMGInfoImage->sprite = picture;
    // Both panels are set on or off at every call, since the window is reused: a mark left from a
    // broken rod must not stay over a cut line.
    OBJCrashPanel->SetActive(crash);
    OBJHelpPanel->SetActive(help);
    if (help) TXTHelpText->SetText(StaticInstance::GetlocalisedHelpText(text::help::DoNotReelNonStop));
    // An empty reason hides the whole strip, so no blank box remains. The text is overwritten
    // either way, which clears the previous loss's explanation.
    const std::string reason = ReasonText(typelost, figures);
    OBJReasonPanel->SetActive(!reason.empty());
    TXTReasonText->SetText(reason);
}

}  // namespace quillmere
