/*
 * Gathers the player's figures into label and value texts and shows them as rows on a card.
 * ProfileFigures::Read computes everything afresh from the game state, and SetWindow copies the
 * result into the rows each time the window is enabled. The two side buttons depend on callbacks
 * supplied from outside, and an unset callback counts as a no.
 */
#include "common/ProfileMenu.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "catalog/StaticCatalog.h"
#include "common/LocalisedText.h"
#include "common/UiKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "state/Coder.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

// 45 caught in 60 strikes gives "75.00%". Zero strikes give "0.00%" instead of a division by zero,
// and more catches than strikes stop at 100.
std::string ProfileFigures::Skill(long long caught, long long strikes) {
    double skill = 0;
    if (strikes > 0) skill = std::min(100.0, 100.0 * static_cast<double>(caught) / static_cast<double>(strikes));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", skill);
    return text;
}

ProfileFigures ProfileFigures::Read() {
    using S = StaticInstance;
    constexpr long long kMax = 9999999;
    long long fish = 0, monsters = 0;
    const int entries = static_cast<int>(S::FishInAlbum.size());
    for (int i = 0; i < entries; ++i) {
        const int total = S::GetTotalCatchFish(i);
        // Clamped after every addition, so the running sum stays between 0 and kMax.
        fish = std::clamp(fish + total, 0LL, kMax);
        // A monster is counted in both sums: monsters are a part of fish, not an addition to it.
        if (StaticCatalog::GetFishMonster(S::GetAlbumFishEnum(i))) monsters = std::clamp(monsters + total, 0LL, kMax);
    }
    ProfileFigures f;
    // The order here must match values[0] to values[6] below, since a row pairs label and value by
    // index.
    const int labels[Lines] = {text::PlayingSinceLabel, text::LevelLabel,      text::ExperienceLabel,
                               text::FishCountsLabel,   text::FindCountsLabel, text::DailyTasksCompletedLabel,
                               text::SkillLabel};
    for (int i = 0; i < Lines; ++i) f.labels[i] = Txt(labels[i]);
    f.values[0] = Coder::Decrypt(S::DateStartGameCODE);
    f.values[1] = std::to_string(S::Gple()) + " / " + std::to_string(DefaultAndSetGame::GetDefMpl());
    // Below the top level this is the progress within the level: 1250 in total, 1000 to subtract
    // and 400 needed shows "250 / 400". At the top level a text replaces the figures.
    f.values[2] =
        S::Gple() >= DefaultAndSetGame::GetDefMpl()
            ? Txt(text::MaximumLevelValue)
            : std::to_string(S::CurentAllExp - S::ExpForMinusCurentEXP) + " / " + std::to_string(S::EXPForNextLevel);
    f.values[3] =
        std::to_string(fish) + " / " + std::to_string(S::ValueCatchTFish()) + " / " + std::to_string(monsters);
    f.values[4] = std::to_string(S::ValueCatchFinds()) + " / " + std::to_string(S::ValueCatchVFinds());
    f.values[5] = std::to_string(TasksGetSet::GetSetValueCompDTasks());
    // Catches are the clamped fish sum, monsters included, plus the first of the two find counts
    // shown above.
    f.values[6] = Skill(fish + S::ValueCatchFinds(), S::ValueLuckyJerksCatch());
    return f;
}

void ProfileMenu::OnEnable() {
    SetWindow();
    ShowCloseButtonLB();
}

void ProfileMenu::SetWindow() {
    const auto f = ProfileFigures::Read();
    for (int i = 0; i < ProfileFigures::Lines; ++i) {
        if (TXTLabels[i]) TXTLabels[i]->SetText(f.labels[i]);
        if (TXTValues[i]) TXTValues[i]->SetText(f.values[i]);
    }
    // The callback is tested before it is called, so the button simply stays hidden when none is
    // set.
    if (BUTCloudSave) BUTCloudSave->SetActive(GamesServiceConfigured && GamesServiceConfigured());
}

void ProfileMenu::ShowCloseButtonLB() {
    // Evaluated when the window is enabled; a sign-in while it is open needs another call to show
    // the button.
    if (BUTLeaderboard) BUTLeaderboard->SetActive(SignedIn && SignedIn());
}

void ProfileMenu::OpenLeaderboard() {
    if (OpenLB) OpenLB();
}

ProfileMenu& ProfileMenu::Build(Node& container) {
    auto& menu = container.AddBehaviour<ProfileMenu>();
    // The card and row widths derive from this size, so the container must be sized before Build.
    const Vec2 area = container.size;
    Node& card = ui::Box(container, "ProfileCard", {60, 30}, {area.x - 120, 600}, ui::color::WindowDark, 24).node();
    ui::Picture(card, "ProfileIcon", {40, 40}, {200, 200}, "ui/profile");
    const float rowH = 76;
    // Labels and figures each shrink together, so the rows keep one text size.
    auto labels = std::make_shared<TextFitGroup>(), values = std::make_shared<TextFitGroup>();
    for (int i = 0; i < ProfileFigures::Lines; ++i) {
        // Rows are 83 apart: the seventh starts at 18 + 6 * 83 = 516 and ends at 592, inside the
        // 600 high card.
        const float y = 18 + i * (rowH + 7);
        Node& row = ui::Box(card, "ProfileLine_" + std::to_string(i), {290, y}, {area.x - 120 - 330, rowH},
                            i % 2 ? Color{30, 48, 68, 255} : Color{24, 40, 58, 255}, 14)
                        .node();
        menu.TXTLabels[i] = &ui::Label(row, "Label", {28, 0}, {700, rowH}, "", ui::size::Body, ui::color::Muted);
        // 748 is the value's offset of 720 plus a right margin of 28, equal to the label's left
        // one.
        menu.TXTValues[i] = &ui::Label(row, "Value", {720, 0}, {row.size.x - 748, rowH}, "", ui::size::Body,
                                       ui::color::Accent, HAlign::Right);
        menu.TXTValues[i]->bold = true;
        menu.TXTLabels[i]->FitWith(labels);
        menu.TXTValues[i]->FitWith(values);
    }
    // Under the picture: the cloud save and the leaderboards, when the games service offers them.
    Node& buttons = card.CreateChild("ProfileButtons");
    buttons.Place(layout::TopLeft, {0, 0}, {20, 280}, {250, 300});
    menu.BUTCloudSave = &ui::MakeButton(buttons, "ShowCloseCloudSaveWindow", {0, 0}, {250, 96},
                                        Txt(text::CloudSaveButton), ui::ButtonStyle::Blue)
                             .node();
    menu.BUTLeaderboard = &ui::MakeButton(buttons, "OpenLeaderboard", {0, 120}, {250, 96}, Txt(text::LeaderboardsTitle),
                                          ui::ButtonStyle::Blue)
                               .node();
    menu.BUTCloudSave->AddBehaviour<LocalisedText>(text::CloudSaveButton, ui::ButtonLabel(*menu.BUTCloudSave));
    menu.BUTLeaderboard->AddBehaviour<LocalisedText>(text::LeaderboardsTitle, ui::ButtonLabel(*menu.BUTLeaderboard));
    // Goes through OpenLeaderboard, which reads OpenLB at the press, so OpenLB may be set after
    // Build.
    menu.Keep(menu.BUTLeaderboard->Get<Button>()->onClick.Connect([&menu] { menu.OpenLeaderboard(); }));
    return menu;
}

}  // namespace quillmere
