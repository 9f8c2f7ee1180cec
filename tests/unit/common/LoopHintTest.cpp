// The first session's lesson as a rule: what starts it at the water, how the menu's screens move
// it on, and that it ends back at the water and never starts for a seasoned player.
#include <gtest/gtest.h>

#include "common/LoopHint.h"
#include "state/TextNames.h"

namespace quillmere {
namespace {

using Step = LoopHint::Step;

// Each row feeds one state to AtWater and compares the step it returns. Only ToWater turns into
// Done here: a player who comes back early, from ToMarket or ToStore, keeps the same step. The
// start needs a full cage or missing bait, and also a low enough level, so LastLevel + 1 stays at
// NotYet even with both flags set.
TEST(LoopHintTest, AtTheWater) {
    struct Case {
        const char* what;
        Step step;
        int level;
        bool cageFull, baitOut;
        Step next;
    };
    const Case cases[] = {
        {"a full cage starts it", Step::NotYet, 1, true, false, Step::ToMarket},
        {"so does a rig out of bait", Step::NotYet, 3, false, true, Step::ToMarket},
        {"nothing to sell or buy yet", Step::NotYet, 1, false, false, Step::NotYet},
        {"a seasoned player is spared", Step::NotYet, LoopHint::LastLevel + 1, true, true, Step::NotYet},
        {"still on the way to the market", Step::ToMarket, 2, true, false, Step::ToMarket},
        {"on the way to the store", Step::ToStore, 2, false, true, Step::ToStore},
        {"back at the water after the store", Step::ToWater, 2, false, false, Step::Done},
        {"once learnt, never again", Step::Done, 1, true, true, Step::Done},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoopHint::AtWater(c.step, c.level, c.cageFull, c.baitOut), c.next);
    }
}

// Leaving ToMarket needs both the market screen and an empty cage, while leaving ToStore needs
// only the store screen. The steps cannot be skipped: opening the store during ToMarket changes
// nothing.
TEST(LoopHintTest, InTheMenu) {
    struct Case {
        const char* what;
        Step step;
        // In the rows below 5 is the market and 2 is the store.
        int screen;
        bool cageEmpty;
        Step next;
    };
    const Case cases[] = {
        {"the market with the catch still unsold", Step::ToMarket, 5, false, Step::ToMarket},
        {"the market sold out", Step::ToMarket, 5, true, Step::ToStore},
        {"an empty cage on another screen", Step::ToMarket, 2, true, Step::ToMarket},
        {"the store reached", Step::ToStore, 2, true, Step::ToWater},
        {"the store before the market counts for nothing", Step::ToMarket, 2, false, Step::ToMarket},
        {"the menu never starts it", Step::NotYet, 5, true, Step::NotYet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoopHint::InMenu(c.step, c.screen, c.cageEmpty), c.next);
    }
}

// A result of -1 means there is no text to show for that step.
TEST(LoopHintTest, EachStepHasItsText) {
    // At the water ToMarket can have two causes, so the flag picks the wording: true gives the
    // full cage text, false the bait text.
    EXPECT_EQ(LoopHint::TextAtWater(Step::ToMarket, true), text::LoopHintCageFull);
    EXPECT_EQ(LoopHint::TextAtWater(Step::ToMarket, false), text::LoopHintBaitOut);
    EXPECT_EQ(LoopHint::TextAtWater(Step::ToStore, false), -1);
    EXPECT_EQ(LoopHint::TextInMenu(Step::ToMarket), text::LoopHintMarket);
    EXPECT_EQ(LoopHint::TextInMenu(Step::ToStore), text::LoopHintStore);
    EXPECT_EQ(LoopHint::TextInMenu(Step::ToWater), text::LoopHintWater);
    EXPECT_EQ(LoopHint::TextInMenu(Step::NotYet), -1);
    EXPECT_EQ(LoopHint::TextInMenu(Step::Done), -1);
}

}  // namespace
}  // namespace quillmere
