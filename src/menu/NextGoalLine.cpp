/*
 * Shows the player's next goal as a strip with an icon and one label, worked out anew on each
 * refresh.
 */
#include "menu/NextGoalLine.h"

#include "common/UiKit.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/NextGoal.h"
#include "state/StaticInstance.h"

namespace quillmere {

void NextGoalLine::Refresh() {
    // Build sets the label only after the behaviour is added, so a refresh that comes earlier has
    // nothing to write to.
    if (!TXTNextGoal) return;
    const NextGoal goal = NextGoal::ForPlayer();
    TXTNextGoal->SetText(goal.Line());
    TXTNextGoal->color = goal.kind == NextGoal::Kind::Tackle && goal.Affordable() ? ui::color::Good : ui::color::Ink;
}

void NextGoalLine::OnEnable() { Refresh(); }

void NextGoalLine::Start() {
    Keep(StaticInstance::UpdateCoinsInfoUI().Connect([this] { Refresh(); }));
    Keep(StaticInstance::UpdateLevelInfoUI().Connect([this] { Refresh(); }));
    Refresh();
}

NextGoalLine& NextGoalLine::Build(Node& parent, Vec2 at, Vec2 size) {
    Node& strip = parent.CreateChild("NextGoalPanel");
    strip.Place({0, 0}, {0, 0}, at, size);
    strip.AddBehaviour<Panel>(Color{12, 24, 38, 225}, 22, ui::color::Frame.WithAlpha(160), 2).raycastTarget = false;
    auto& line = strip.AddBehaviour<NextGoalLine>();
    ui::Picture(strip, "NextGoalIcon", {10, (size.y - 52) / 2}, {52, 52}, "ui/star");
    // The text starts at 72, which is the icon's 10 plus 52 and a gap of 10, and its width of 84
    // less than the strip leaves 12 free on the right.
    line.TXTNextGoal =
        &ui::Label(strip, "TXTNextGoal", {72, 4}, {size.x - 84, size.y - 8}, "", ui::size::Small, ui::color::Ink);
    line.TXTNextGoal->minFontSize = 17;
    return line;
}

}  // namespace quillmere
