/*
 * Runs one showing of the prize wheel, from a fresh deal to the payment. Enabling the window
 * resets Motion and deals CurrentPrizes; holding the button charges, releasing it spins, and
 * FixedUpdate advances both phases and moves the labels. When a step reports the stop, a short
 * routine leads to StopWheel, which pays and shows the prize. The labels and the payment both read
 * CurrentPrizes and the angle in Motion, so neither may be changed between the spin and the
 * payment.
 */
#include "rewards/WOFWindow.h"

#include <cmath>

#include "catalog/StaticCatalog.h"
#include "common/UiKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/NoticeCreator.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again: "a#b" with "#" and "12" gives "a12b". The searched text must not be empty,
// since an empty one matches everywhere and the loop would not end.
std::string ReplaceAll(std::string s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
    return s;
}
// Every kind but "gold" gets the silver colour, so callers test for a coin kind first.
Color CoinColor(const std::string& kind) {
    return DefaultAndSetGame::GetMoneyIconColor(kind == "gold" ? CurrencyType::GoldCoins : CurrencyType::SilverCoins);
}
void Notice(const std::string& sprite, Color tint, const std::string& text) {
    if (StaticInstance::SCRNoticeCreate) StaticInstance::SCRNoticeCreate->CreateNotice(sprite, tint, text, true, false);
}
}  // namespace

void WOFWindow::OnEnable() {
    if (TXTFinishNamePrize) SetWindow();  // not while the builder is still adding its nodes
}

void WOFWindow::OnDisable() {
    // Closed before the result: nothing is paid, the motion stops.
    StopAllRoutines();
    // With both flags cleared FixedUpdate returns at once, and a button release that arrives after
    // the closing is ignored by ReliseRotate.
    Motion.RotateButtonPress = false;
    Motion.WheelRotateActive = false;
}

void WOFWindow::SetWindow() {
    StopAllRoutines();
    OBJDialogPanel->SetActive(false);
    TXTDialog->SetText(Txt(text::WheelPrizeLine));
    TXTHeader->SetText(Txt(text::WheelOfFortuneHeader));
    TXTWOFInfo->SetText(
        ReplaceAll(Txt(text::WheelOfFortuneInfo), "#", std::to_string(DefaultAndSetGame::DefValueCatchForWOF())));
    if (auto* label = ui::ButtonLabel(BUTRotate->node())) label->SetText(Txt(text::WheelSpinLabel));
    ButtonPanel->SetActive(true);
    // The prize's parent frame is hidden, not just its picture: it lies on the same rectangle as
    // the button panel shown above, and ShowWon brings it back.
    IMGFinishPrize->node().parent()->SetActive(false);
    WonPrize.clear();
    // The reset must come before PlaceLabels, which reads the angle from Motion; otherwise the new
    // prizes would stand where the last spin ended.
    Motion.Reset();
    IMGPowerRotateBar->fillAmount = 0;
    CreatePrizes();
    PlaceLabels();
}

void WOFWindow::CreatePrizes() {
    CurrentPrizes = WheelOfFortune::CreatePrizes(Prizes, StaticInstance::VIPActive(), Platform::GetRandom());
    // Slots count from 0 and sectors from 1, so slot 0 shows sector 1 and slot 11 shows sector 12.
    for (int i = 0; i < WheelOfFortune::SectorCount; ++i)
        SetSlot(i, WheelOfFortune::PrizeOfSector(CurrentPrizes, i + 1));
}

void WOFWindow::SetSlot(int i, const std::string& record) {
    const WheelPrize p = WheelOfFortune::SplitPrize(record);
    Image* img = IMGImagesPrizes[static_cast<size_t>(i)];
    Text* txt = TXTValuePrizes[static_cast<size_t>(i)];
    // Slots are reused on every showing, so the tint is reset first; otherwise a bait could keep
    // the coin colour of an earlier prize.
    img->color = Color::White();
    if (p.kind == "silver" || p.kind == "gold") {
        img->sprite = SPTCoins;
        img->color = CoinColor(p.kind);
        txt->SetText(p.value);
    } else if (p.kind == "vip") {
        img->sprite = SPTVIP;
        txt->SetText("VIP");
    } else if (p.kind == "inventory") {
        img->sprite = StaticCatalog::GetBaitSprite(p.id);
        txt->SetText(p.value);
    } else if (p.kind == "addition") {
        img->sprite = StaticCatalog::GetAdditionUISprite(p.id);
        txt->SetText("1");
    } else {
        img->sprite.clear();
        txt->SetText("");
    }
}

// The wheel turns clockwise on screen by -angle; sector k's label sits 30 (k - 1) degrees
// clockwise from the top of the wheel, so at angle 30 (k - 1) it stands under the pointer.
void WOFWindow::PlaceLabels() {
    // At ValueRotate 60 the turn is -60, so slot 2 (sector 3) gets 30 * 2 - 60 = 0 degrees and
    // stands at the top, while slot 0 gets -60 and stands to the left of it.
    const double turn = -Motion.ValueRotate;
    TRFWheel->rotation = static_cast<float>(std::fmod(turn, 360.0));
    for (int i = 0; i < WheelOfFortune::SectorCount; ++i) {
        const double a = (30.0 * i + turn) * 3.14159265358979 / 180.0;
        const Vec2 at{WheelCentre.x + LabelRadius * static_cast<float>(std::sin(a)),
                      WheelCentre.y - LabelRadius * static_cast<float>(std::cos(a))};
        Node* slot = SectorSlots[static_cast<size_t>(i)];
        // Just the position changes, about the slot's own centre; the slot is never rotated, so
        // its picture and text stay upright.
        slot->Place(layout::TopLeft, {0.5f, 0.5f}, at, slot->size);
    }
}

void WOFWindow::PressRotate() {
    // A release hides the button panel, so this test also refuses a second spin in the same
    // showing.
    if (Motion.WheelRotateActive || !ButtonPanel->activeSelf()) return;
    StopAllRoutines();
    OBJDialogPanel->SetActive(false);
    Motion.Press();
}

void WOFWindow::ReliseRotate() {
    if (!Motion.RotateButtonPress) return;
    ButtonPanel->SetActive(false);  // one spin per showing
    Motion.Release(Platform::GetRandom().RangeInt(1, 4));
    Section = 1;
    // Started after Release because the ticking loop ends at its first check if the wheel is not
    // active.
    StartRoutine(TickingRoutine());
}

void WOFWindow::FixedUpdate() {
    if (!Motion.RotateButtonPress && !Motion.WheelRotateActive) return;
    const bool stopped = Motion.Step();
    IMGPowerRotateBar->fillAmount = static_cast<float>(Motion.Bar());
    PlaceLabels();
    if (stopped) {
        // The ticking is stopped before the payment routine starts; in the reverse order this call
        // would cancel the payment too.
        StopAllRoutines();
        StartRoutine(StopRoutine());
    }
}

Routine WOFWindow::TickingRoutine() {
    while (Motion.WheelRotateActive) {
        Play(ACWheelRotate);
        // The delay is read anew on every pass, so the ticks follow the timer as the motion
        // changes it.
        co_await Wait(static_cast<float>(Motion.SoundRotateTimer));
    }
}

Routine WOFWindow::StopRoutine() {
    // Hiding the window during this half second cancels the routine through OnDisable, and
    // StopWheel is not reached.
    co_await Wait(0.5f);
    StopWheel();
}

void WOFWindow::StopWheel() {
    OBJDialogPanel->SetActive(true);
    Section = WheelOfFortune::SectorForAngle(WheelAngle());
    WonPrize = WheelOfFortune::PrizeOfSector(CurrentPrizes, Section);
    // Paid and saved at once: the window may be closed the moment the prize shows.
    const ActionOutcome paid = GameActions::AwardWheelPrize(WonPrize);
    const WheelPrize prize = WheelOfFortune::SplitPrize(WonPrize);
    // The prize is shown only when the payment went through; the host's panel and the finishing
    // sound come either way.
    if (paid.Done()) ShowWon(prize);
    Play(WheelRotateFinishHappy);
}

// Changes the view alone, as StopWheel has already paid. Coins get a sound and no notice, VIP gets
// both, and baits and additions get a notice without a sound of their own. A bait with the value 5
// is named with "(5)" and announced as "+5".
void WOFWindow::ShowWon(const WheelPrize& p) {
    IMGFinishPrize->node().parent()->SetActive(true);
    IMGFinishPrize->color = Color::White();
    if (p.kind == "silver" || p.kind == "gold") {
        TXTFinishNamePrize->SetText(p.value);
        IMGFinishPrize->sprite = SPTCoins;
        IMGFinishPrize->color = CoinColor(p.kind);
        Play(ACCoinsSound);
    } else if (p.kind == "vip") {
        TXTFinishNamePrize->SetText("VIP (" + Txt(text::OneHour) + ")");
        IMGFinishPrize->sprite = SPTVIP;
        Notice(SPTVIPNotTime, DefaultAndSetGame::GoldColor, Txt(text::ActivatedNotice));
        Play(ACDong);
    } else if (p.kind == "inventory") {
        TXTFinishNamePrize->SetText(StaticCatalog::GetBaitName(p.id) + " (" + p.value + ")");
        IMGFinishPrize->sprite = StaticCatalog::GetBaitSprite(p.id);
        Notice(IMGFinishPrize->sprite, Color::White(), "+" + p.value);
    } else if (p.kind == "addition") {
        TXTFinishNamePrize->SetText(StaticCatalog::GetAdditionName(p.id));
        IMGFinishPrize->sprite = StaticCatalog::GetAdditionUISprite(p.id);
        Notice(IMGFinishPrize->sprite, Color::White(), "+1");
    }
}

void WOFWindow::Play(const std::string& clip) {
    if (!AudioFX) return;
    // The setting is read at each sound, so a change applies from the next one; 80 becomes a
    // volume of 0.8.
    AudioFX->volume = static_cast<float>(StaticInstance::SoundFX) / 100.0f;
    AudioFX->PlayOneShot(clip);
}

}  // namespace quillmere
