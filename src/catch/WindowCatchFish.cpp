/*
 * Builds and runs the window that shows a landed fish and lets the player keep it, release it or
 * double its coin value for an advertisement. Create lays the nodes out once and leaves them
 * hidden. SetWindow fills them for one fish and has to come before the star reveal and the task
 * panel, because it stops running routines and resets what those two show. Coin values pass from
 * ComputeValue through SetValueColumn into the window's fields, and GetFish hands the total from
 * there to the game actions. Meanwhile Update compares the fish with the free cage space, using
 * keepFits_ to notice a change.
 */
#include "catch/WindowCatchFish.h"

#include <algorithm>

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "catch/Encyclopedia.h"
#include "catch/WindowNotePanel.h"
#include "common/UiKit.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

constexpr Vec2 kPanel{1500, 940};
// A quarter of full opacity, so an unearned star stays visible as a faint shape under its hidden
// lit copy.
constexpr Color kDimmed{255, 255, 255, 63};
const char* const kStarClip = "ShowStarCatchWindow";
const char* const kDTaskClip = "ShowFishDTaskPanel";

// Writes a bonus cell: 150 gives "+150", while zero or less gives dashes, so a bonus that does not
// apply is not read as a number.
std::string Bonus(int v) { return v > 0 ? "+" + std::to_string(v) : "---"; }

// A coloured print (badge) with its text.
Node& Print(Node& parent, const std::string& name, const std::string& textName, Vec2 at, Vec2 size, Color fill,
            Color ink, Text*& text) {
    Node& n = parent.CreateChild(name);
    n.Place(layout::TopLeft, {0, 0}, at, size);
    // A corner radius of half the height gives the badge fully round ends. It takes no raycasts,
    // so it does not catch presses over the picture.
    n.AddBehaviour<Panel>(fill, size.y / 2, Color{255, 255, 255, 200}, 3).raycastTarget = false;
    // The label is inset by 10 on both sides, and long translations shrink down to size 16 instead
    // of wrapping.
    text = &ui::Label(n, textName, {10, 0}, {size.x - 20, size.y}, "", ui::size::Small, ink, HAlign::Center);
    text->bold = true;
    text->wrap = false;
    text->minFontSize = 16;
    n.rotation = -4;
    return n;
}

// A star that pops in and lights up: the dimmed star stays, its lit copy "Lit" fades and
// shrinks in on top.
Clip StarClip() {
    Clip c;
    c.name = kStarClip;
    c.length = 0.25f;
    // The tracks find their target by the name "Lit", so the child made for each star in
    // BuildFishSide must keep that name. The first key has alpha 0, which is what lets SetWindow
    // hide the lit star by sampling time 0.
    c.Add("Lit", AnimProperty::Alpha, {{0, 0}, {0.12f, 255}, {0.25f, 255}});
    // The scale falls from 1.9 to 0.92 and settles at 1, a small undershoot that makes the star
    // seem to land. Both axes need the same keys or the star would be distorted.
    c.Add("Lit", AnimProperty::ScaleX, {{0, 1.9f}, {0.18f, 0.92f}, {0.25f, 1}});
    c.Add("Lit", AnimProperty::ScaleY, {{0, 1.9f}, {0.18f, 0.92f}, {0.25f, 1}});
    return c;
}

// The pop of the daily task panel: it grows from 0.7 past full size to 1.06 and settles at 1,
// while the fade ends earlier, at 0.15 s, so the text is readable during the settling.
Clip DTaskClip() {
    Clip c;
    c.name = kDTaskClip;
    c.length = 0.35f;
    c.Add("", AnimProperty::ScaleX, {{0, 0.7f}, {0.2f, 1.06f}, {0.35f, 1}});
    c.Add("", AnimProperty::ScaleY, {{0, 0.7f}, {0.2f, 1.06f}, {0.35f, 1}});
    c.Add("", AnimProperty::Alpha, {{0, 0}, {0.15f, 255}, {0.35f, 255}});
    return c;
}

// The name across the top; left: the picture with its prints, the stars, bait and weight.
void BuildFishSide(WindowCatchFish& w, Node& panel) {
    w.TXTNameFish = &ui::Label(panel, "TXTNameFish", {40, 22}, {kPanel.x - 80, 76}, "", ui::size::Title, Color::White(),
                               HAlign::Center);
    w.TXTNameFish->bold = true;
    w.TXTNameFish->wrap = false;
    w.TXTNameFish->minFontSize = 30;

    // Left: the picture with its prints, the stars, bait and weight.
    Image& picBox = ui::Box(panel, "FishPictureBox", {40, 110}, {720, 360}, ui::color::WindowDark, 22);
    w.IMGImageFish = &ui::Picture(picBox.node(), "IMGImageFish", {30, 30}, {660, 300}, "");
    w.OBJNewRecordPrint = &Print(picBox.node(), "OBJNewRecordPrint", "TXTNewRecord", {16, 16}, {280, 56},
                                 Color{46, 160, 90, 255}, Color::White(), w.TXTNewRecord);
    // The x offset 720 - 236 = 484 plus the width 220 ends at 704, which leaves the same margin of
    // 16 that the record print has on the left. The monster print below uses the same sum, so all
    // three can show together without overlapping.
    w.OBJTrophyPrint = &Print(picBox.node(), "OBJTrophyPrint", "TXTTrophy", {720 - 236, 16}, {220, 56}, ui::color::Gold,
                              Color{48, 30, 0, 255}, w.TXTTrophy);
    w.OBJMonsterPrint = &Print(picBox.node(), "OBJMonsterPrint", "TXTMonster", {720 - 236, 360 - 72}, {220, 56},
                               Color{176, 36, 44, 255}, Color::White(), w.TXTMonster);

    Node& stars = panel.CreateChild("OBJStarsImages");
    stars.Place(layout::TopLeft, {0, 0}, {40, 482}, {720, 84});
    for (int i = 0; i < 5; ++i) {
        const float side = 76;
        Node& star = stars.CreateChild("Star_" + std::to_string(i + 1));
        // Centres lie 100 apart around the middle of the 720 wide row: i = 0 gives 160, i = 2
        // gives 360 and i = 4 gives 560. With a side of 76 that leaves gaps of 24.
        star.Place(layout::TopLeft, {0.5f, 0.5f}, {360 + (i - 2) * 100.0f, 42}, {side, side});
        auto& dim = star.AddBehaviour<Image>("ui/star");
        dim.preserveAspect = true;
        Node& lit = star.CreateChild("Lit");
        lit.Place(layout::Center, {0.5f, 0.5f}, {0, 0}, {side, side});
        lit.AddBehaviour<Image>("ui/star").preserveAspect = true;
        // The lit copy starts transparent and appears when the clip raises its alpha.
        lit.tint.a = 0;
        auto& anim = star.AddBehaviour<Animation>();
        anim.AddClip(StarClip());
        // Both lists grow together, so one index names the same star in each; SetWindow relies on
        // this when it resets them.
        w.StarImages.push_back(&dim);
        w.StarAnimations.push_back(&anim);
    }
    w.OBJStarsImages = &stars;
    w.TXTBait = &ui::Label(panel, "TXTBait", {50, 580}, {700, 46}, "", ui::size::Body, ui::color::Ink);
    w.TXTWeightFish = &ui::Label(panel, "TXTWeightFish", {50, 630}, {700, 46}, "", ui::size::Body, ui::color::Ink);
    w.TXTBait->wrap = w.TXTWeightFish->wrap = false;
    w.TXTBait->minFontSize = 20;
}

// Right: the value and experience columns.
void BuildValueTable(WindowCatchFish& w, Node& panel) {
    Image& table = ui::Box(panel, "ValueTable", {800, 110}, {660, 430}, ui::color::WindowDark, 22);
    Node& t = table.node();
    // Shared column positions: the headings, icons and cells all use colCost, colExp and colW, so
    // changing one here moves the whole column.
    const float colLabel = 24, colCost = 250, colExp = 460, colW = 180;
    w.TXTSellCostText = &ui::Label(t, "TXTSellCostText", {colCost, 18}, {colW, 50}, "", ui::size::Small,
                                   ui::color::Muted, HAlign::Center);
    w.TXTEXPScoreText = &ui::Label(t, "TXTEXPScoreText", {colExp, 18}, {colW, 50}, "", ui::size::Small,
                                   ui::color::Muted, HAlign::Center);
    w.TXTSellCostText->wrap = w.TXTEXPScoreText->wrap = false;
    w.TXTSellCostText->minFontSize = w.TXTEXPScoreText->minFontSize = 16;
    // Adding half the column width and subtracting half the icon centres it: 250 + 90 - 22 = 318,
    // so the 44 wide coin has its middle at 340, like the centred numbers below.
    ui::Picture(t, "CoinIcon", {colCost + colW / 2 - 22, 66}, {44, 44}, "ui/coin_silver");
    ui::Picture(t, "ExpIcon", {colExp + colW / 2 - 22, 66}, {44, 44}, "ui/star");
    // Rows for the base, the VIP bonus, the trophy bonus and the total. The trophy row ends at 326
    // and the total starts at 352, which leaves room for the rule at 336.
    const float rowY[4] = {126, 196, 266, 352};
    w.IMGBaseRowFish = &ui::Picture(t, "BaseRowFish", {colLabel, rowY[0]}, {150, 60}, "");
    ui::Picture(t, "VIPRowIcon", {colLabel + 40, rowY[1] + 4}, {70, 52}, "ui/vip");
    w.TXTTrophyBonusText =
        &ui::Label(t, "TXTTrophyBonusText", {colLabel, rowY[2]}, {210, 60}, "", ui::size::Body, ui::color::Gold);
    ui::Box(t, "TotalRule", {colLabel, 336}, {660 - 2 * colLabel, 3}, ui::color::Frame, 1);
    w.TXTTotalText =
        &ui::Label(t, "TXTTotalText", {colLabel, rowY[3]}, {210, 64}, "", ui::size::Heading, ui::color::Ink);
    w.TXTTotalText->bold = true;
    w.TXTTrophyBonusText->wrap = w.TXTTotalText->wrap = false;
    w.TXTTrophyBonusText->minFontSize = w.TXTTotalText->minFontSize = 18;
    // Makes one number cell; the total row gets a taller, larger, bold and accented one. The texts
    // stay empty until SetWindow and SetValueColumn write them.
    auto cell = [&](const std::string& name, float x, float y, bool total) {
        Text& c =
            ui::Label(t, name, {x, y}, {colW, total ? 64.0f : 60.0f}, "", total ? ui::size::Heading : ui::size::Body,
                      total ? ui::color::Accent : ui::color::Ink, HAlign::Center);
        c.bold = total;
        c.wrap = false;
        c.minFontSize = 16;
        return &c;
    };
    w.TXTCurrentCostFish = cell("TXTCurrentCostFish", colCost, rowY[0], false);
    w.TXTCostVIPBonus = cell("TXTCostVIPBonus", colCost, rowY[1], false);
    w.TXTCostTrophyBonus = cell("TXTCostTrophyBonus", colCost, rowY[2], false);
    w.TXTCostTotal = cell("TXTCostTotal", colCost, rowY[3], true);
    w.TXTCurrentEXPFish = cell("TXTCurrentEXPFish", colExp, rowY[0], false);
    w.TXTEXPVIPBonus = cell("TXTEXPVIPBonus", colExp, rowY[1], false);
    w.TXTEXPTrophyBonus = cell("TXTEXPTrophyBonus", colExp, rowY[2], false);
    w.TXTEXPTotal = cell("TXTEXPTotal", colExp, rowY[3], true);
}

// The advertisement offer and the species' daily task.
void BuildOffers(WindowCatchFish& w, Node& panel) {
    // The advertisement offer.
    Image& ad = ui::Box(panel, "OBJAdBonusPanel", {800, 556}, {660, 84}, Color{58, 44, 10, 240}, 18);
    w.OBJAdBonusPanel = &ad.node();
    w.TXTAdBonusText =
        &ui::Label(ad.node(), "TXTAdBonusText", {20, 0}, {400, 84}, "", ui::size::Small, ui::color::Gold);
    w.TXTAdBonusText->minFontSize = 16;
    auto& adButton =
        ui::MakeButton(ad.node(), "PressButtonPlayADS", {436, 10}, {210, 64}, "x2", ui::ButtonStyle::Green);
    ui::Picture(adButton.node(), "AdCoin", {14, 12}, {40, 40}, "ui/coin_silver");
    // The handler outlives this function, so it captures a pointer to the window component by
    // value.
    WindowCatchFish* self = &w;
    w.Keep(adButton.onClick.Connect([self] { self->PressButtonPlayADS(); }));

    // The species' daily task.
    Image& dtask = ui::Box(panel, "OBJFishForDTaskPanel", {800, 650}, {660, 78}, Color{22, 60, 58, 245}, 18);
    Node& d = dtask.node();
    w.OBJFishForDTaskPanel = &d;
    ui::Picture(d, "DTaskIcon", {14, 9}, {60, 60}, "ui/daily_task");
    w.TXTDTaskIndex = &ui::Label(d, "TXTDTaskIndex", {84, 0}, {80, 78}, "", ui::size::Body, ui::color::Turquoise);
    w.TXTDTaskIndex->bold = true;
    w.TXTDTaskName = &ui::Label(d, "TXTDTaskName", {160, 0}, {290, 78}, "", ui::size::Small, ui::color::Ink);
    w.TXTDTaskProgressValue = &ui::Label(d, "TXTDTaskProgressValue", {450, 0}, {190, 78}, "", ui::size::Body,
                                         ui::color::Accent, HAlign::Right);
    w.TXTDTaskProgressValue->bold = true;
    w.TXTDTaskName->wrap = w.TXTDTaskProgressValue->wrap = false;
    w.TXTDTaskName->minFontSize = 16;
    // The animation sits on the panel node itself, and ShowPanelFishForDTask plays the clip from
    // its start to draw attention to the task.
    w.ANMFishDTaskPanel = &d.AddBehaviour<Animation>();
    w.ANMFishDTaskPanel->AddClip(DTaskClip());
}

}  // namespace

// Each active bonus is half the base, rounded down and held between 1 and 999999. A base of 301
// with both bonuses gives 150 + 150 and a total of 601; a base of 1 halves to 0, is raised to 1
// and totals 3. Without VIP or trophy the bonus is 0, whatever the base.
FishValue WindowCatchFish::ComputeValue(int base, bool vip, bool trophy) {
    FishValue v;
    v.base = base;
    const int half = std::clamp(base / 2, 1, 999999);
    v.vipBonus = vip ? half : 0;
    v.trophyBonus = trophy ? half : 0;
    v.total = base + v.vipBonus + v.trophyBonus;
    return v;
}

WindowCatchFish& WindowCatchFish::Create(Node& parent, bool ownShade) {
    Node& panel = ui::MakeWindow(parent, "OBJFishCatchWindow", kPanel);
    // MakeWindow returns the inner panel. Its parent is the window's root, which carries the
    // shade, this behaviour and the sound source, and which is switched off to hide the window.
    Node& root = *panel.parent();
    if (!ownShade) {
        // The image stays on the root but is made clear and stops taking raycasts, so it neither
        // darkens the scene a second time nor catches presses meant for what lies behind.
        auto* shade = root.Get<Image>();
        shade->color = Color::Clear();
        shade->raycastTarget = false;
    }
    auto& w = root.AddBehaviour<WindowCatchFish>();
    // From here until OnDestroy clears it, Instance leads to this window, even while it is hidden.
    w.current_.Set(w);
    w.AudioFX = &root.AddBehaviour<AudioSource>();

    BuildFishSide(w, panel);
    BuildValueTable(w, panel);
    BuildOffers(w, panel);

    // The note line (cage full) with its button.
    w.OBJNOTEPanel = &WindowNotePanel::Build(panel, "OBJNOTEPanel", {40, 740}, {kPanel.x - 80, 80}, "OpenCage",
                                             text::OpenCageButton, "ui/cage");
    w.TXTButtonOpenCage = w.OBJNOTEPanel->TXTButton;
    // Capturing the reference w binds the component it refers to, not a local of Create, so the
    // handlers here stay valid after Create returns for as long as the component lives.
    w.Keep(w.OBJNOTEPanel->BUTButton->onClick.Connect([&w] { w.OpenCage(); }));

    // The buttons.
    const float by = 836, bh = 84;
    auto& release = ui::MakeButton(panel, "FishFree", {40, by}, {420, bh}, "", ui::ButtonStyle::Red);
    w.TXTButtonFishFree = ui::ButtonLabel(release.node());
    w.Keep(release.onClick.Connect([&w] { w.FishFree(); }));
    auto& wiki = ui::IconButton(panel, "ShowFishWiki", {490, by}, bh, "ui/album");
    w.Keep(wiki.onClick.Connect([&w] { w.ShowFishWiki(); }));
    auto& chat = ui::IconButton(panel, "OBJFishInChatButton", {600, by}, bh, "ui/chat");
    w.OBJFishInChatButton = &chat.node();
    w.Keep(chat.onClick.Connect([&w] { w.SendFishInChat(); }));
    auto& keep = ui::MakeButton(panel, "GetFish", {kPanel.x - 460, by}, {420, bh}, "", ui::ButtonStyle::Green);
    w.TXTButtonGetFish = ui::ButtonLabel(keep.node());
    w.BUTGetFish = &keep;
    w.Keep(keep.onClick.Connect([&w] { w.GetFish(); }));

    // The cover that holds the buttons while an advertisement runs.
    Node& block = panel.CreateChild("ObjButtonsBlock");
    // Starts at 730 and reaches the panel's lower edge, which covers both the note line at 740 and
    // the buttons at 836. As a raycast target it takes their presses, so the fish cannot be kept
    // or released before the advertisement has reported back.
    block.Place(layout::TopLeft, {0, 0}, {0, 730}, {kPanel.x, kPanel.y - 730});
    auto& cover = block.AddBehaviour<Image>();
    cover.color = Color{0, 0, 0, 110};
    cover.cornerRadius = 28;
    cover.raycastTarget = true;
    block.SetActive(false);
    w.ObjButtonsBlock = &block;

    w.OBJAdBonusPanel->SetActive(false);
    w.OBJFishForDTaskPanel->SetActive(false);
    w.OBJFishInChatButton->SetActive(false);
    // The window starts hidden, and SetWindow does not switch the root on. Whoever opens the
    // window has to activate it.
    root.SetActive(false);
    return w;
}

void WindowCatchFish::OnDestroy() { current_.Clear(); }

void WindowCatchFish::SetWindow(FishEnums IDFish, bool CurrentNewFish, bool CurrentNewRecord, int CurrentWeight,
                                int FishEXP, int FishEXPVIPBonus, int FishEXPTrophyBonus, int FishEXPTotal,
                                bool VIPActive, int ValueStars, const std::string& _nameBait) {
    // A star reveal or a pending chat offer of the previous fish would otherwise carry on and
    // light stars or show the chat button for this one.
    StopAllRoutines();
    CurrentIDFish = IDFish;
    CurrentWeightFish = CurrentWeight;
    NewFish = CurrentNewFish;
    NewRecord = CurrentNewRecord;
    VIP = VIPActive;
    // The count is held to 1 to 5, matching the five stars built, so StarsRoutine has a sensible
    // end even for 0 or 9.
    FishValueStars = std::clamp(ValueStars, 1, 5);
    MonsterFish = StaticCatalog::GetFishMonster(IDFish);
    // A trophy needs the full five stars as well as the catalog's mark for the species. It must be
    // settled before SetValueColumn below, which reads it together with VIP.
    TrophyFish = FishValueStars > 4 && StaticCatalog::GetFishTrophy(IDFish);
    const int base = StaticCatalog::GetCostFish(IDFish, CurrentWeight);
    // The parts that depend on the moment start hidden; the task panel, for one, returns when
    // ShowPanelFishForDTask is called after this.
    ObjButtonsBlock->SetActive(false);

    OBJFishForDTaskPanel->SetActive(false);
    OBJNOTEPanel->Hide();
    OBJFishInChatButton->SetActive(false);

    TXTButtonFishFree->SetText(Txt(text::ReleaseButton));
    TXTButtonOpenCage->SetText(Txt(text::OpenCageButton));
    TXTButtonGetFish->SetText(Txt(text::KeepButton));
    TXTSellCostText->SetText(Txt(text::ValueLabel));
    TXTEXPScoreText->SetText(Txt(text::ExperienceColumnLabel));
    TXTTrophyBonusText->SetText(Txt(text::TrophyMark));
    TXTTotalText->SetText(Txt(text::TotalLabel));

    TXTNameFish->SetText(StaticCatalog::GetFishName(IDFish));
    TXTNameFish->color = MonsterFish ? Color{240, 186, 29, 255} : Color{255, 255, 255, 255};
    TXTBait->SetText(Txt(text::BaitLabel) + ": " + _nameBait);
    TXTWeightFish->SetText(Txt(text::WeightLabel) + ": " + StaticInstance::GetWeightInKG(CurrentWeight));
    IMGImageFish->sprite = StaticCatalog::GetFishSprite(IDFish);
    IMGBaseRowFish->sprite = IMGImageFish->sprite;

    // The experience figures come ready made from the caller and are just written out, unlike the
    // coin column, which is worked out here from the base cost.
    TXTCurrentEXPFish->SetText(std::to_string(FishEXP));
    TXTEXPVIPBonus->SetText(Bonus(FishEXPVIPBonus));
    TXTEXPTrophyBonus->SetText(Bonus(FishEXPTrophyBonus));
    TXTEXPTotal->SetText(std::to_string(FishEXPTotal));

    for (size_t i = 0; i < StarImages.size(); ++i) {
        StarImages[i]->color = kDimmed;
        StarImages[i]->node().scale = {1, 1};
        // Stop first, so that a clip still playing does not overwrite the sampled pose. Time 0
        // sets the lit copy's alpha to 0, and what remains is the dimmed star.
        StarAnimations[i]->Stop();
        StarAnimations[i]->Sample(kStarClip, 0);
    }

    OBJTrophyPrint->SetActive(TrophyFish);
    TXTTrophy->SetText(Txt(text::TrophyMark));
    OBJMonsterPrint->SetActive(MonsterFish);
    TXTMonster->SetText(Txt(text::MonsterMark));

    SetValueColumn(base);
    SetAdOffer();
    if (!NewFish && !NewRecord) {
        OBJNewRecordPrint->SetActive(false);
    } else {
        OBJNewRecordPrint->SetActive(true);
        // A new species takes precedence: a first catch that also counts as a record shows the
        // new-species mark.
        TXTNewRecord->SetText(Txt(NewFish ? text::NewSpeciesMark : text::NewRecordMark));
    }
    // Forgetting the last state forces a redraw. The note was hidden and the button text reset
    // above, so a second fish that does not fit would otherwise match the old 0 and show neither
    // the note nor the full-cage text.
    keepFits_ = -1;
    ShowKeepState();
}

// Writes the fields and the texts from the same result, so the total GetFish passes on is the one
// on screen. AdFinished calls it again with a doubled base.
void WindowCatchFish::SetValueColumn(int base) {
    const FishValue v = ComputeValue(base, VIP, TrophyFish);
    CurrentCostFish = v.base;
    VIPBonusCost = v.vipBonus;
    TrophyBonusCost = v.trophyBonus;
    TotalCostFish = v.total;
    TXTCurrentCostFish->SetText(std::to_string(v.base));
    TXTCostVIPBonus->SetText(Bonus(v.vipBonus));
    TXTCostTrophyBonus->SetText(Bonus(v.trophyBonus));
    TXTCostTotal->SetText(std::to_string(v.total));
}

void WindowCatchFish::SetAdOffer() {
    bool show = false;
    // Both hooks are tested for being set before either is called. The offer then needs an
    // initialized manager, enough catches in this session and an advertisement that is ready.
    if (AdsIsInitialized && RevardedADReady && AdsIsInitialized()) {
        show = StaticInstance::ValueCatchInSession() >= StaticInstance::CurrentValueCatchForAd && RevardedADReady();
    }
    OBJAdBonusPanel->SetActive(show);
    if (show) TXTAdBonusText->SetText(Txt(text::WatchAdToDoubleOffer));
}

void WindowCatchFish::ShowStars() { ShowStarsTimer(0.05f); }

void WindowCatchFish::ShowStarsTimer(float _time) {
    // The reveal restarts at the first star. StarsRoutine uses this member as its counter, so it
    // can be read from outside while the stars appear.
    CurrentIndexStar = 0;
    StartRoutine(StarsRoutine(_time));
}

// Lights the earned stars one by one. With three stars and a first wait of 0.05 s they start at
// about 0.05, 0.25 and 0.45 s, then the routine ends with CurrentIndexStar at 3.
Routine WindowCatchFish::StarsRoutine(float first) {
    float wait = first;
    while (CurrentIndexStar < static_cast<int>(StarAnimations.size())) {
        co_await Wait(wait);
        const int i = CurrentIndexStar;
        StarAnimations[static_cast<size_t>(i)]->Play(kStarClip);
        // The sound index stops at the last entry, so a shorter sound list repeats its last sound.
        // The list must hold at least one entry.
        Play(ACShowStar[static_cast<size_t>(std::min<int>(i, static_cast<int>(ACShowStar.size()) - 1))]);
        ++CurrentIndexStar;
        if (CurrentIndexStar < FishValueStars) {
            wait = 0.2f;
            continue;
        }
        // The chat offer follows the last earned star and is made for five-star fish and for
        // monsters with any number of stars.
        if (FishValueStars >= 5 || MonsterFish) co_await ChatOffer();
        co_return;
    }
}

Routine WindowCatchFish::ChatOffer() {
    co_await Wait(0.2f);
    // The lookup runs when no chat hook is set, and the hooks are tested after it, so a client it
    // connects can be used at once. If they are still empty, the button stays hidden.
    if (!ChatStarting && FindChatManager) FindChatManager();
    const bool show = ChatStarting && SendFishInServer && ChatStarting() && StaticInstance::ShowFishInChat;
    OBJFishInChatButton->SetActive(show);
}

void WindowCatchFish::ShowPanelFishForDTask(int IndexDTask, int CurrentValue, int TargetValue) {
    OBJFishForDTaskPanel->SetActive(true);
    // The index counts from zero and the player sees it from one: index 0 is shown as "#1".
    TXTDTaskIndex->SetText("#" + std::to_string(IndexDTask + 1));
    TXTDTaskName->SetText(Txt(text::TaskName) + " #" + std::to_string(IndexDTask + 1));
    TXTDTaskProgressValue->SetText(std::to_string(CurrentValue) + " / " + std::to_string(TargetValue));
    ANMFishDTaskPanel->Play(kDTaskClip);
}

void WindowCatchFish::PressButtonPlayADS() {
    // The offer goes away on the press and is decided again in SetWindow, so a fish can be doubled
    // once.
    OBJAdBonusPanel->SetActive(false);
    if (!StartShowRewardedAd) return;
    // The cover goes up before the advertisement is requested. AdFinished or AdFailure has to
    // follow, since one of them takes it down again.
    ObjButtonsBlock->SetActive(true);
    StartShowRewardedAd("FishCostDoubling");
}

void WindowCatchFish::AdFinished() {
    // Doubles the base and lets the bonuses be worked out anew: a base of 300 with VIP goes from
    // 450 to 600 + 300 = 900. The product is formed in 64 bits so it cannot overflow, and after
    // the cap at 999999999 the two bonuses still fit into an int. Experience is left as it was.
    const std::int64_t doubled = static_cast<std::int64_t>(CurrentCostFish.Get()) * 2;
    SetValueColumn(static_cast<int>(std::min<std::int64_t>(doubled, 999999999)));
    ObjButtonsBlock->SetActive(false);
}

void WindowCatchFish::ShowKeepState() {
    const int fits = StaticInstance::CatchFits(CatchTypeEnums::Fish, CurrentWeightFish) ? 1 : 0;
    // Update asks every frame, so texts, button and note are touched just when the answer changes
    // or keepFits_ was reset to -1.
    if (fits == keepFits_) return;
    keepFits_ = fits;
    if (BUTGetFish) BUTGetFish->SetInteractable(fits);
    TXTButtonGetFish->SetText(Txt(fits ? text::KeepButton : text::CageFullButton));
    if (fits) OBJNOTEPanel->Hide();
    else OBJNOTEPanel->SetPanel(text::CageFullNote, 1);
}

void WindowCatchFish::Update() {
    // Fish sold or released in the cage opened from here make room while the window waits.
    if (keepFits_ >= 0) ShowKeepState();
}

void WindowCatchFish::AdFailure() { ObjButtonsBlock->SetActive(false); }

void WindowCatchFish::GetFish() {
    OBJAdBonusPanel->SetActive(false);
    // The action receives the total, so the bonuses and any doubling are part of the value the
    // fish is kept at.
    const ActionOutcome kept = GameActions::KeepCatch(CatchTypeEnums::Fish, std::string(EnumName(CurrentIDFish)),
                                                      CurrentWeightFish, TotalCostFish);
    if (!kept.Done()) {
        // The fish was not kept, so the window stays open. Resetting the state makes ShowKeepState
        // rebuild the button and the note from a fresh check.
        keepFits_ = -1;
        ShowKeepState();
        return;
    }
    if (CloseCatchWindow) CloseCatchWindow();
    Play(ACGetFish);
    Hide();
}

void WindowCatchFish::OpenCage() {
    OBJNOTEPanel->Hide();
    if (OpenCageWindow) OpenCageWindow();
}

void WindowCatchFish::FishFree() {
    // Releasing passes nothing to the game actions: the scene is told that the player has decided,
    // the sound plays and the window hides.
    if (CloseCatchWindow) CloseCatchWindow();
    Play(ACFishFree);
    Hide();
}

void WindowCatchFish::ShowFishWiki() {
    // The scene's own toggle is preferred; without it the page's root is switched to the opposite
    // of its present state.
    if (ShowCloseFishWiki) {
        ShowCloseFishWiki();
    } else if (SCREncyclopedia) {
        Node& page = SCREncyclopedia->Root();
        page.SetActive(!page.activeSelf());
    }
    // The page is filled on every press, also on one that closes it, so it holds this species the
    // next time it opens.
    if (SCREncyclopedia) SCREncyclopedia->SetWindow(CurrentIDFish);
}

void WindowCatchFish::SendFishInChat() {
    if (SendFishInServer) SendFishInServer(CurrentIDFish, MonsterFish, CurrentWeightFish);
    // Hidden after one press, so the same fish is not posted repeatedly.
    OBJFishInChatButton->SetActive(false);
}

void WindowCatchFish::Play(const std::string& clip) {
    // One-shots outlive the window's hiding, so the keep and release sounds finish.
    if (!AudioFX) return;
    // The setting is a percentage, so 50 becomes a volume of 0.5. It is read for each sound, and a
    // changed setting applies to the next one.
    AudioFX->volume = static_cast<float>(StaticInstance::SoundFX) / 100.0f;
    AudioFX->PlayOneShot(clip);
}

void WindowCatchFish::Hide() { node().SetActive(false); }

}  // namespace quillmere
