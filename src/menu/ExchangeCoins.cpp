/*
 * Lets the player choose an amount of gold, shows the silver it brings and performs the exchange.
 * The chosen amount lives in ValueGoldForExchange; the stepper's buttons change it through
 * AddMinusCoinsValue, which also redraws both numbers and hides an old message. CloseWindow checks
 * the purse, hands the amount to GameActions and either shows a note or resets the amount to 1.
 * Build creates the nodes and wires the buttons, and OnEnable puts the page back to its starting
 * state.
 */
#include "menu/ExchangeCoins.h"

#include <algorithm>

#include "common/AmountStepper.h"
#include "common/NOTEPanel.h"
#include "common/SCRSoundFX.h"
#include "common/UISoundsPlay.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// Shares the limit with the state action, so the page cannot offer more gold than the action's own
// maximum.
constexpr int kMaxGold = GameActions::MaxGoldForExchange;
}  // namespace

// Can run while Build is still adding nodes, as the behaviour is attached before its labels exist.
// ExchangeButtonText is the last label Build assigns, so a null there means the page is not ready.
void ExchangeCoins::OnEnable() {
    if (!ExchangeButtonText) return;
    // Ends a repeat left over from a held button before the amount is reset, so it cannot move the
    // new value.
    if (Stepper) Stepper->StopAutoClick();
    ValueGoldForExchange = 1;
    SetTextCoinsForExchange();
    ShowTextNotEnouchCoins(false);
    ExchangeRateText->SetText(Txt(text::ExchangeRateLabel));
    ExchangeRateValue->SetText(std::to_string(DefaultAndSetGame::cer()));
    ExchangeButtonText->SetText(Txt(text::ExchangeButton));
}

void ExchangeCoins::AddMinusCoinsValue(int addvalue) {
    // Steps past either end stop at the limit instead of being refused: from 1, a step of -10
    // gives -9 and is held at 1, while +10 gives 11.
    ValueGoldForExchange = std::clamp(ValueGoldForExchange + addvalue, 1, kMaxGold);
    // An earlier message spoke about the previous amount, so it goes away as soon as the amount
    // changes.
    ShowTextNotEnouchCoins(false);
    SetTextCoinsForExchange();
    if (SoundUIControl) SoundUIControl->PlaySound(ClickButtonSound);
}

// Both numbers come from the same amount and the current rate, so call this after each change of
// ValueGoldForExchange. With a rate of 1000, 3 gold shows 3000 silver.
void ExchangeCoins::SetTextCoinsForExchange() {
    if (GoldForExchangeText) GoldForExchangeText->SetText(std::to_string(ValueGoldForExchange));
    if (SilverResaltExchangeText)
        SilverResaltExchangeText->SetText(std::to_string(ValueGoldForExchange * DefaultAndSetGame::cer()));
}

// The text is a string index and matters just when showing; the default is the message for too
// little gold. Hiding leaves the panel's last content alone.
void ExchangeCoins::ShowTextNotEnouchCoins(bool show, int text) {
    if (!OBJNOTEPanel) return;
    OBJNOTEPanel->node().SetActive(show);
    if (show) OBJNOTEPanel->SetPanel(text, 1);
}

// Performs the exchange and, despite its name, leaves the page open. On too little gold or no room
// the chosen amount stays, so the player can adjust it.
void ExchangeCoins::CloseWindow() {
    // A press is ignored while the stepper has its buttons blocked.
    if (Stepper && Stepper->BlockButtons) return;
    // The amount is a public field, so it is brought back into range before it is compared with
    // the purse.
    ValueGoldForExchange = std::clamp(ValueGoldForExchange, 1, kMaxGold);
    if (StaticInstance::Ggc() < ValueGoldForExchange) {
        ShowTextNotEnouchCoins(true);
        return;
    }
    if (gam) return;
    const ActionOutcome result = GameActions::ExchangeGold(ValueGoldForExchange);
    if (result.result == ActionResult::NoRoom) {
        // The silver purse cannot take even one gold coin's worth.
        ShowTextNotEnouchCoins(true, 306);
        return;
    }
    // Back to the smallest amount, so pressing the button again does not repeat a large exchange.
    ValueGoldForExchange = 1;
    SetTextCoinsForExchange();
    if (SoundFXControll) SoundFXControll->PlaySoundFX(CoinsSound);
}

ExchangeCoins& ExchangeCoins::Build(Node& parent, const std::string& name, float w, float h) {
    Node& root = parent.CreateChild(name);
    root.Place({0, 0}, {0, 0}, {0, 0}, {w, h});
    root.AddBehaviour<Panel>(ui::color::Window, 26, ui::color::Frame, 3);
    auto& x = root.AddBehaviour<ExchangeCoins>();
    x.SoundUIControl = &root.AddBehaviour<UISoundsPlay>();
    x.SoundFXControll = &root.CreateChild("ExchangeSounds").AddBehaviour<SCRSoundFX>();
    x.Stepper = &root.AddBehaviour<AmountStepper>();
    ExchangeCoins* self = &x;
    // The stepper knows nothing of gold; it passes the step of the pressed button to this
    // callback.
    x.Stepper->Step = [self](int step) { self->AddMinusCoinsValue(step); };

    const float cx = w / 2;
    Node& rate = ui::Box(root, "ExchangeRatePanel", {cx - 500, 40}, {1000, 90}, ui::color::WindowDark, 18).node();
    x.ExchangeRateText = &ui::Label(rate, "ExchangeRateText", {30, 0}, {560, 90}, "", ui::size::Body, ui::color::Muted);
    ui::Picture(rate, "RateGold", {600, 21}, {48, 48}, "ui/coin_gold");
    ui::Label(rate, "RateOne", {650, 0}, {70, 90}, "1 =", ui::size::Body, ui::color::Ink, HAlign::Center);
    x.ExchangeRateValue = &ui::Label(rate, "ExchangeRateValue", {720, 0}, {180, 90}, "", ui::size::Heading,
                                     ui::color::Accent, HAlign::Right);
    x.ExchangeRateValue->bold = true;
    ui::Picture(rate, "RateSilver", {916, 21}, {48, 48}, "ui/coin_silver");

    // Gold given on the left, silver received on the right, the amount buttons between.
    auto amountBox = [&](const std::string& key, float at, const std::string& coin, Text*& value) {
        // The value parameter is a reference to a pointer, so the lambda stores the new label
        // straight into the page's field.
        Node& box = ui::Box(root, key + "Box", {at, 170}, {420, 140}, ui::color::WindowDark, 20).node();
        ui::Picture(box, key + "Coin", {24, 34}, {72, 72}, coin);
        value = &ui::Label(box, key, {110, 0}, {290, 140}, "1", ui::size::Title, ui::color::Accent, HAlign::Right);
        value->bold = true;
    };
    amountBox("GoldForExchangeText", cx - 640, "ui/coin_gold", x.GoldForExchangeText);
    ui::Label(root, "ExchangeArrow", {cx - 200, 170}, {400, 140}, "\u2192", ui::size::Title, ui::color::Ink,
              HAlign::Center);
    amountBox("SilverResaltExchangeText", cx + 220, "ui/coin_silver", x.SilverResaltExchangeText);
    // A second name for the same label, not another node.
    x.SilverCoinRaneValue = x.SilverResaltExchangeText;

    const int steps[] = {-10, -1, 1, 10};
    for (int i = 0; i < 4; ++i) {
        const int step = steps[i];
        // A negative number already carries its sign, so a plus is added to positive steps alone:
        // "-10", "-1", "+1", "+10".
        const std::string caption = step > 0 ? "+" + std::to_string(step) : std::to_string(step);
        auto& b = ui::MakeButton(root, "PressRightLeftButton_" + std::to_string(step),
                                 {cx - 340 + static_cast<float>(i) * 170, 340}, {150, 80}, caption,
                                 step > 0 ? ui::ButtonStyle::Green : ui::ButtonStyle::Blue);
        x.Stepper->Connect(b, step);
    }
    x.OBJNOTEPanel = &NOTEPanel::Build(root, "OBJNOTEPanel", {cx - 490, 440}, {980, 64}, "ui/coin_gold");
    x.OBJNOTEPanel->node().SetActive(false);
    auto& go = ui::MakeButton(root, "CloseWindow", {cx - 220, h - 130}, {440, 100}, "", ui::ButtonStyle::Green);
    x.ExchangeButtonText = ui::ButtonLabel(go.node());
    x.Keep(go.onClick.Connect([self] { self->CloseWindow(); }));
    return x;
}

}  // namespace quillmere
