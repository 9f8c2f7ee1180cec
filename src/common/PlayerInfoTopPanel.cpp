/*
 * Builds the bar and keeps its figures current. Build creates the controls with placeholder
 * values, and StartUpdatePlayerInfo then fills them and connects each of the three update methods
 * to its signal. The figures are read from StaticInstance and the clock text from Instance, so the
 * panel holds no game state of its own.
 */
#include "common/PlayerInfoTopPanel.h"

#include <string>

#include "common/InstanceScript.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
constexpr Color kGroup{16, 28, 42, 255};  // opaque: the rounded corners must not show through
}

void PlayerInfoTopPanel::StartUpdatePlayerInfo() {
    // An Instance set beforehand is kept; otherwise it is looked up by node name. It has to be
    // available on the first call, because the signals are connected just once.
    if (!Instance && app())
        if (Node* n = app()->scenes().Find("ObjectInstanse")) Instance = n->Get<InstanceScript>();
    // The signals report later changes, so the present values are written here first.
    UpdateTimeTexts();
    UpdateCoinsInfo();
    UpdateLevelInfo();
    // A repeated call still refreshes the texts above but stops here, which prevents double
    // connections.
    if (subscribed_) return;
    subscribed_ = true;
    if (Instance) Keep(Instance->TimeUpdateUI.Connect([this] { UpdateTimeTexts(); }));
    Keep(StaticInstance::UpdateLevelInfoUI().Connect([this] { UpdateLevelInfo(); }));
    Keep(StaticInstance::UpdateCoinsInfoUI().Connect([this] { UpdateCoinsInfo(); }));
}

void PlayerInfoTopPanel::UpdateTimeTexts() {
    if (RealTimeValueValue && Instance) RealTimeValueValue->SetText(Instance->RealTimeText);
    if (VIPTimeValue) VIPTimeValue->SetText(StaticInstance::GetVIPTimeString());
    // VIPIcon points to the whole VIP group, so switching it off takes the time and the press area
    // away too.
    if (VIPIcon) VIPIcon->SetActive(StaticInstance::VIPActive());
}

void PlayerInfoTopPanel::UpdateCoinsInfo() {
    if (SilverCoinsValue) SilverCoinsValue->SetText(std::to_string(StaticInstance::Gsc()));
    if (GoldCoinsValue) GoldCoinsValue->SetText(std::to_string(StaticInstance::Ggc()));
}

void PlayerInfoTopPanel::UpdateLevelInfo() {
    if (PlayerLevelValue) PlayerLevelValue->SetText(std::to_string(StaticInstance::Gple()));
    if (LevelBar) LevelBar->fillAmount = StaticInstance::LevelBarValue;
}

PlayerInfoTopPanel& PlayerInfoTopPanel::Build(Node& parent) {
    Node& bar = parent.CreateChild("PlayerInfoTopPanel");
    bar.Place(layout::Top, {0.5f, 0}, {0, 0}, {1920, 112});
    auto& bg = bar.AddBehaviour<Image>();
    bg.color = {12, 24, 38, 230};
    auto& panel = bar.AddBehaviour<PlayerInfoTopPanel>();

    // Level: a badge with the number and the bar beside it.
    Node& level = ui::Box(bar, "LevelGroup", {24, 16}, {420, 80}, kGroup, 40).node();
    ui::Box(level, "LevelBadge", {4, 4}, {72, 72}, ui::color::Frame, 22);
    panel.PlayerLevelValue =
        &ui::Label(level, "PlayerLevelValue", {4, 4}, {72, 72}, "1", ui::size::Body, Color::White(), HAlign::Center);
    panel.PlayerLevelValue->bold = true;
    ui::Box(level, "LevelBarBack", {92, 28}, {306, 24}, {40, 60, 80, 255}, 12);
    // The fill lies exactly on LevelBarBack, so the part it leaves uncovered shows the darker
    // track.
    auto& fill = ui::Box(level, "LevelBar", {92, 28}, {306, 24}, ui::color::Accent, 0);
    fill.fill = FillMethod::Horizontal;
    // Empty until UpdateLevelInfo sets the real amount.
    fill.fillAmount = 0;
    panel.LevelBar = &fill;

    // Coins.
    auto coin = [&](const std::string& group, const std::string& value, const std::string& sprite, float x) -> Text& {
        Node& g = ui::Box(bar, group, {x, 16}, {300, 80}, kGroup, 40).node();
        ui::Picture(g, group + "Icon", {8, 8}, {64, 64}, sprite);
        auto& t = ui::Label(g, value, {84, 4}, {200, 72}, "0", ui::size::Body, ui::color::Accent);
        t.bold = true;
        return t;
    };
    panel.SilverCoinsValue = &coin("SilverGroup", "SilverCoinsValue", "ui/coin_silver", 480);
    panel.GoldCoinsValue = &coin("GoldGroup", "GoldCoinsValue", "ui/coin_gold", 810);

    // VIP and the clock on the right.
    Node& vip = ui::Box(bar, "VIPGroup", {1340, 16}, {300, 80}, kGroup, 40).node();
    ui::Picture(vip, "VIPIcon", {8, 8}, {64, 64}, "ui/vip");
    panel.VIPIcon = &vip;  // the icon and its time show together, only while VIP runs
    panel.VIPTimeValue = &ui::Label(vip, "VIPTimeValue", {84, 4}, {200, 72}, "", ui::size::Body, ui::color::Gold);
    // The press area spans the full 300 by 80 group, so a press on the time counts as well as one
    // on the icon.
    Node& crown = vip.CreateChild("ShowCloseVIPInfo_1");
    crown.Place(layout::TopLeft, {0, 0}, {0, 0}, {300, 80});
    auto& press = crown.AddBehaviour<Button>();
    PlayerInfoTopPanel* self = &panel;
    // OnVIPPressed is looked up at the press, so the scene may set it after Build; while it is
    // unset a press does nothing.
    panel.Keep(press.onClick.Connect([self] {
        if (self->OnVIPPressed) self->OnVIPPressed();
    }));
    // 1668 + 228 = 1896, which leaves the same margin of 24 on the right of the 1920 bar as the
    // level group has on the left.
    Node& clock = ui::Box(bar, "ClockGroup", {1668, 16}, {228, 80}, kGroup, 40).node();
    panel.RealTimeValueValue = &ui::Label(clock, "RealTimeValueValue", {0, 4}, {228, 72}, "--:--:--", ui::size::Body,
                                          ui::color::Ink, HAlign::Center);
    return panel;
}

}  // namespace quillmere
