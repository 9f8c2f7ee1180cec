// The New Year event: the window and the profile's markers, the developer reset, the gift
// countdown and the prize draws with their fallbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../state/StateTestSupport.h"
#include "catalog/StaticCatalog.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameSettings.h"
#include "state/NGEventControl.h"

namespace quillmere {
namespace {

using SI = StaticInstance;
using Markers = std::vector<std::string>;

// The event, the settings and the profile are reached through static members, so they outlive a
// single test. The fixture therefore resets the event and the settings both before and after each
// test.
class NGEvent : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        GameSettings::ResetForTests();
        NGEventControl::ResetForTests();
        SI::SetDefaultProfile();
        // ExpectPrize wants a sprite that is not empty for every prize and compares the silver one
        // with this value.
        SI::CoinsSprite = "ui/coin_silver";
    }
    void TearDown() override {
        NGEventControl::ResetForTests();
        GameSettings::ResetForTests();
        // The catalog's event hook is static too. Clearing it keeps a later test from asking this
        // event which picture to show.
        StaticCatalog::SeasonalEventActive = nullptr;
        StateTest::TearDown();
    }
    // Sets the test clock to half past nine on the given day, so the cases differ by date alone.
    // The parsed result is dereferenced unchecked, so the date must be a valid one in the form
    // 2023-01-20.
    void At(const std::string& date) { clock->Set(*Calendar::Parse(date + " 09:30:00")); }
    static int Count(UserInventoryEnums kind, std::string_view id) {
        return SI::GetItemInInventory(kind, id) ? SI::GetInventoryValue(kind, id) : 0;
    }
};

TEST_F(NGEvent, TheWindowAndTheMarkersFollowTheDateAndTheProfile) {
    struct Case {
        const char* date;
        // The profile's UserSystemID list before the check. The event keeps its markers there
        // among other entries, which it must leave alone.
        Markers before;
        bool active;
        // The whole list expected afterwards, in order: kept entries stay in front and a new start
        // marker is appended.
        Markers after;
    };
    // With the default settings the window runs from 10 December 2022 to 20 January 2023, both
    // days included. The event is named after the year of its January, hence 2023ngstart in
    // December 2022.
    const Case cases[] = {
        {"2022-12-09", {}, false, {}},
        {"2022-12-10", {}, true, {"2023ngstart"}},
        {"2022-12-31", {"2023ngstart"}, true, {"2023ngstart"}},
        {"2023-01-20", {"2023ngstart"}, true, {"2023ngstart"}},
        // The first start after the window ends the event for this profile and drops a reset.
        {"2023-01-21", {"2023ngstart", "resetng"}, false, {"2023ngend"}},
        // A profile that never saw the event gets no end marker.
        {"2023-01-21", {"x"}, false, {"x"}},
        // Over for this profile, even with the clock set back into the window.
        {"2023-01-15", {"2023ngend"}, false, {"2023ngend"}},
        // A new event year clears the markers of earlier ones (and a reset) and keeps the rest.
        {"2022-12-20", {"2022ngstart", "keep", "2021ngend", "resetng"}, true, {"keep", "2023ngstart"}},
        // December of the event year itself belongs to the next event.
        {"2023-12-15", {}, false, {}},
        {"2022-11-30", {}, false, {}},
        {"2023-02-01", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        // Drops the active state left by the row before, so each row depends only on its date and
        // its markers.
        NGEventControl::ResetForTests();
        At(c.date);
        SI::UserSystemID = c.before;
        NGEventControl::CheckNGEvent();
        EXPECT_EQ(NGEventControl::GetActiveNGEvenet(), c.active);
        EXPECT_EQ(SI::UserSystemID, c.after);
    }
}

TEST_F(NGEvent, TheBackpackTakesItsFestivePictureOnlyWhileTheEventRuns) {
    At("2023-01-20");
    NGEventControl::CheckNGEvent();
    const std::string festive = StaticCatalog::GetBackPackSprite(2);
    // This is the day after the last one. CheckNGEvent has to run again, because moving the clock
    // does not by itself end the event. The backpack number stays 2, so only the event can change
    // the picture.
    At("2023-01-21");
    NGEventControl::CheckNGEvent();
    const std::string ordinary = StaticCatalog::GetBackPackSprite(2);
    EXPECT_NE(festive, ordinary);
    EXPECT_NE(festive.find("_ng"), std::string::npos) << festive;
}

TEST_F(NGEvent, TheWindowComesFromTheSettings) {
    struct Case {
        const char* year;
        const char* startDay;
        const char* endDay;
        const char* date;
        bool active;
        const char* marker;  // the marker the start leaves, "" for none
    };
    // The start day lies in December of the year before the event year and the end day in January,
    // so an end day of 5 after a start day of 15 is a valid window. It covers 15 December 2026 to
    // 5 January 2027.
    const Case cases[] = {
        {"2027", "10", "20", "2026-12-10", true, "2027ngstart"},
        {"2027", "10", "20", "2027-01-20", true, "2027ngstart"},
        {"2027", "10", "20", "2022-12-10", false, ""},
        {"2027", "15", "20", "2026-12-14", false, ""},
        {"2027", "15", "5", "2027-01-05", true, "2027ngstart"},
        {"2027", "15", "5", "2027-01-06", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " " + c.startDay + ".." + c.endDay + " on " + c.date);
        NGEventControl::ResetForTests();
        // Settings are given as text, and Override returns whether it accepted the value.
        // LoadSettings is not called in this loop, so CheckNGEvent itself has to work with the new
        // values.
        ASSERT_TRUE(GameSettings::Override("NGEventYear", c.year));
        ASSERT_TRUE(GameSettings::Override("NGEventStartDay", c.startDay));
        ASSERT_TRUE(GameSettings::Override("NGEventEndDay", c.endDay));
        SI::UserSystemID.clear();
        At(c.date);
        NGEventControl::CheckNGEvent();
        EXPECT_EQ(NGEventControl::GetActiveNGEvenet(), c.active);
        // An empty marker stands for an empty list, not for a list holding one empty string.
        EXPECT_EQ(SI::UserSystemID, std::string(c.marker).empty() ? Markers{} : Markers{c.marker});
    }
    // Out-of-range values are refused and the defaults stay.
    GameSettings::ResetForTests();
    // 32 and 0 are no days of a month and "twenty" is no number, so each is refused by a false
    // return.
    EXPECT_FALSE(GameSettings::Override("NGEventStartDay", "32"));
    EXPECT_FALSE(GameSettings::Override("NGEventEndDay", "0"));
    EXPECT_FALSE(GameSettings::Override("NGEventYear", "twenty"));
    // The last row above worked with 2027, 15 and 5, so the settings are loaded again before the
    // static fields are compared with the defaults.
    NGEventControl::LoadSettings();
    EXPECT_EQ(NGEventControl::Year, 2023);
    EXPECT_EQ(NGEventControl::StartDayNGEvent, 10);
    EXPECT_EQ(NGEventControl::EndDayNGEvent, 20);
}

TEST_F(NGEvent, AResetLetsTheEventStartAgainOnce) {
    struct Case {
        Markers before;
        Markers afterReset;
    };
    // A reset removes the start or end marker of the event and leaves exactly one resetng behind.
    // Other entries such as keep stay where they are.
    const Case cases[] = {
        {{"2023ngstart"}, {"resetng"}},
        {{"keep", "2023ngend"}, {"keep", "resetng"}},
        {{"resetng"}, {"resetng"}},  // a second reset changes nothing
        {{}, {"resetng"}},
    };
    for (const auto& c : cases) {
        NGEventControl::ResetForTests();
        SI::UserSystemID = c.before;
        NGEventControl::ResetNGEvent();
        EXPECT_EQ(SI::UserSystemID, c.afterReset);
        // Inside the window the event then starts again, and the start clears the reset marker.
        At("2023-01-15");
        NGEventControl::CheckNGEvent();
        EXPECT_TRUE(NGEventControl::GetActiveNGEvenet());
        // Counting the markers, instead of comparing the list, lets one check serve the rows with
        // and without keep.
        EXPECT_EQ(std::count(SI::UserSystemID.begin(), SI::UserSystemID.end(), "2023ngstart"), 1);
        EXPECT_EQ(std::count(SI::UserSystemID.begin(), SI::UserSystemID.end(), "resetng"), 0);
    }
}

TEST_F(NGEvent, TheGiftCountdownIsDrawnAndRunsDownOnlyWhileTheEventIsOn) {
    int lo = 1 << 30, hi = 0;
    // There are 1200 possible values from 1200 to 2399, so 6000 draws average five for each value.
    // That many are needed because the exact lowest and highest are checked below.
    for (int i = 0; i < 6000; ++i) {
        // The flag is raised before each draw, so the check after it proves that SetTimeAddNGPrize
        // itself lowers it.
        NGEventControl::StopTimerAddCheck = true;
        NGEventControl::SetTimeAddNGPrize();
        ASSERT_FALSE(NGEventControl::StopTimerAddCheck);
        lo = std::min(lo, NGEventControl::TimeAddNGPrize);
        hi = std::max(hi, NGEventControl::TimeAddNGPrize);
    }
    EXPECT_EQ(lo, 1200);
    EXPECT_EQ(hi, 2399);

    struct Case {
        bool active;
        int from, ticks, expected;
    };
    // The rows cover a plain countdown (3 - 2 = 1), a stop at zero when there are more ticks than
    // seconds, a start at zero that must not go negative, and an event that is off, where the 50
    // stays.
    const Case cases[] = {{true, 3, 2, 1}, {true, 2, 5, 0}, {true, 0, 1, 0}, {false, 50, 3, 50}};
    for (const auto& c : cases) {
        // The active flag is set directly, without CheckNGEvent, so neither the date nor the
        // markers play a part here.
        NGEventControl::NGEventActive = c.active;
        NGEventControl::TimeAddNGPrize = c.from;
        for (int i = 0; i < c.ticks; ++i) NGEventControl::SecondTick();
        EXPECT_EQ(NGEventControl::TimeAddNGPrize, c.expected) << c.active << " " << c.from << " " << c.ticks;
    }
}

// What one prize changed in the profile.
struct Before {
    int silver, gold, vip;
    // Hooks, boosters and rods share one map keyed by item id. An item the profile lacks is
    // recorded as 0, so two snapshots have the same keys and can be compared with at().
    std::map<std::string, int> items;
};

Before Snapshot() {
    Before b{SI::Gsc(), SI::Ggc(), SI::GetVIPSeconds(), {}};
    // Presence is asked first and the value read only for an item that is there.
    for (auto id : NGEventControl::Hooks)
        b.items[std::string(id)] = SI::GetItemInInventory(UserInventoryEnums::Hooks, id)
                                       ? SI::GetInventoryValue(UserInventoryEnums::Hooks, id)
                                       : 0;
    for (auto id : NGEventControl::Boosters)
        b.items[std::string(id)] = SI::GetItemInInventory(UserInventoryEnums::Additions, id)
                                       ? SI::GetInventoryValue(UserInventoryEnums::Additions, id)
                                       : 0;
    // A rod's inventory value is its condition, not a number of pieces, so the snapshot records
    // only whether it is owned.
    for (auto id : NGEventControl::Rods)
        b.items[std::string(id)] = SI::GetItemInInventory(UserInventoryEnums::Rods, id) ? 1 : 0;
    return b;
}

// Checks that exactly the prize of `kind` was given, with its display.
void ExpectPrize(NGPrizeKind kind, const Before& b) {
    using NG = NGEventControl;
    // The prize has already been given when this second snapshot is taken. The caller must take
    // the first one after preparing the profile, or the preparation would count as part of the
    // prize.
    const Before a = Snapshot();
    const int silver = a.silver - b.silver, gold = a.gold - b.gold, vip = a.vip - b.vip;
    std::vector<std::string> changed;
    for (auto& [id, n] : a.items)
        if (n != b.items.at(id)) changed.push_back(id);
    EXPECT_EQ(NG::LastPrizeKind, kind);
    // Giving a prize must also start the next countdown, so the time lies in the drawn range and
    // the stop flag is down.
    EXPECT_GE(NG::TimeAddNGPrize, 1200);
    EXPECT_LE(NG::TimeAddNGPrize, 2399);
    EXPECT_FALSE(NG::StopTimerAddCheck);
    EXPECT_NE(NG::GetPrizeText(), "Error");
    EXPECT_FALSE(NG::GetPrizeSprite().empty());
    // Comparing two truth values checks both directions: the balance must move for its own kind of
    // prize and must stay still for every other kind.
    EXPECT_EQ(silver != 0, kind == NGPrizeKind::Silver);
    EXPECT_EQ(gold != 0, kind == NGPrizeKind::Gold);
    EXPECT_EQ(vip != 0, kind == NGPrizeKind::Vip);
    // An item prize changes exactly one id, and coins or VIP change none. A new rod counts as a
    // change from 0 to 1.
    EXPECT_EQ(changed.size(),
              (kind == NGPrizeKind::Hook || kind == NGPrizeKind::Addition || kind == NGPrizeKind::Rod) ? 1u : 0u);
    EXPECT_EQ(NG::GetPlayCoinsSound(), kind == NGPrizeKind::Silver || kind == NGPrizeKind::Gold);
    switch (kind) {
        case NGPrizeKind::Silver:
            EXPECT_GE(silver, 300);
            EXPECT_LE(silver, 3000);
            EXPECT_EQ(NG::GetPrizeText(), std::to_string(silver));
            EXPECT_EQ(NG::GetPrizeSprite(), SI::CoinsSprite);
            EXPECT_EQ(NG::GetPrizeColor(), Color::White());
            break;
        case NGPrizeKind::Gold:
            EXPECT_GE(gold, 1);
            EXPECT_LE(gold, 3);
            EXPECT_EQ(NG::GetPrizeText(), std::to_string(gold));
            EXPECT_EQ(NG::GetPrizeColor(), DefaultAndSetGame::GetMoneyIconColor(CurrencyType::GoldCoins));
            break;
        case NGPrizeKind::Hook:
            // Stops this function before changed[0] is read from an empty list. Only ExpectPrize
            // is left, and the calling test goes on.
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(a.items.at(changed[0]) - b.items.at(changed[0]), 1);
            EXPECT_EQ(NG::GetPrizeText(), StaticCatalog::GetHookName(changed[0]));
            EXPECT_EQ(NG::GetPrizeSprite(), StaticCatalog::GetHookSprite(changed[0]));
            break;
        case NGPrizeKind::Addition:
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(a.items.at(changed[0]) - b.items.at(changed[0]), 1);
            EXPECT_EQ(NG::GetPrizeText(), StaticCatalog::GetAdditionName(changed[0]));
            break;
        case NGPrizeKind::Vip:
            EXPECT_EQ(vip, 3600);
            EXPECT_EQ(NG::GetPrizeText(), StaticCatalog::GetAdditionName("Add_VIP1h"));
            EXPECT_EQ(NG::GetPrizeSprite(), StaticCatalog::GetAdditionUISprite("Add_VIP1h"));
            break;
        case NGPrizeKind::Rod:
            ASSERT_EQ(changed.size(), 1u);
            // A rod won is in full condition, 100. The snapshot cannot show that, so the value is
            // read from the inventory.
            EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Rods, changed[0]), 100);
            EXPECT_EQ(NG::GetPrizeText(), StaticCatalog::GetRodName(changed[0]));
            EXPECT_EQ(NG::GetPrizeSprite(), StaticCatalog::GetRodUISprite(changed[0]));
            break;
        case NGPrizeKind::None: ADD_FAILURE(); break;
    }
    EXPECT_NE(NG::GetPrizeText(), "Error");
}

TEST_F(NGEvent, EachDrawGivesItsPrize) {
    // Indexed by the draw number. Silver and hooks have three numbers each, and gold, additions,
    // VIP and the rod have one each.
    const NGPrizeKind table[10] = {NGPrizeKind::Silver, NGPrizeKind::Gold,   NGPrizeKind::Hook, NGPrizeKind::Addition,
                                   NGPrizeKind::Vip,    NGPrizeKind::Silver, NGPrizeKind::Hook, NGPrizeKind::Hook,
                                   NGPrizeKind::Silver, NGPrizeKind::Rod};
    for (int r = 0; r < 10; ++r) {
        // Several times each, so the amounts and the choices cover their ranges.
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE("r = " + std::to_string(r));
            SI::SetDefaultProfile();  // a fresh profile: no festive rod owned, no VIP
            const Before b = Snapshot();
            // A countdown at zero and a raised flag are values ExpectPrize rejects, so it can pass
            // only if the draw sets both anew.
            NGEventControl::TimeAddNGPrize = 0;
            NGEventControl::StopTimerAddCheck = true;
            NGEventControl::AddNGPrizeWithDraw(r);
            ExpectPrize(table[r], b);
        }
    }
}

TEST_F(NGEvent, APrizeThatCannotBeGivenFallsBackToCoins) {
    struct Case {
        const char* name;
        int vipSeconds;
        bool vipPermanent;
        bool ownsFestiveRods;
        // The draw number handed to AddNGPrizeWithDraw: 4 asks for VIP and 9 for a rod.
        int r;
        NGPrizeKind expected;
    };
    // An hour of VIP is given only if the total stays within 86399 seconds. 82800 + 3600 = 86400
    // is one too many and pays gold, while 82799 + 3600 = 86399 still fits. A rod draw with no rod
    // left to win pays silver.
    const Case cases[] = {
        {"23 h of VIP left", 23 * 3600, false, false, 4, NGPrizeKind::Gold},
        {"an hour more reaches 86399 exactly", 86399 - 3600, false, false, 4, NGPrizeKind::Vip},
        {"permanent VIP", 0, true, false, 4, NGPrizeKind::Gold},
        {"every festive rod owned", 0, false, true, 9, NGPrizeKind::Silver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SI::SetDefaultProfile();
        SI::AddMinusVIPTime(true, c.vipSeconds, false);
        if (c.vipPermanent) SI::AddMinusVIPTime(true, 0, true);
        // The condition of 40 differs from the 100 of a new rod, so a rod wrongly given again
        // would show.
        if (c.ownsFestiveRods)
            for (auto id : NGEventControl::Rods)
                SI::SetInventoryValue(UserInventoryEnums::Rods, TypeConsumableItemEnum::Damage, std::string(id), true,
                                      40, false);
        const bool permanentBefore = SI::VIPPermanent();
        // Taken after the VIP time and the rods are set up, so ExpectPrize sees only what the draw
        // changed.
        const Before b = Snapshot();
        NGEventControl::AddNGPrizeWithDraw(c.r);
        ExpectPrize(c.expected, b);
        EXPECT_EQ(SI::VIPPermanent(), permanentBefore);
        if (c.ownsFestiveRods) {  // the owned rods keep their condition
            for (auto id : NGEventControl::Rods) EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Rods, id), 40);
        }
    }
}

TEST_F(NGEvent, RandomDrawsReachEveryKindOfPrizeAndEveryFestiveItem) {
    std::set<NGPrizeKind> kinds;
    std::set<std::string> texts;
    for (int i = 0; i < 400; ++i) {
        // A fresh profile each round keeps rods and VIP time from piling up, which would turn
        // later draws into coin fallbacks.
        SI::SetDefaultProfile();
        NGEventControl::AddNGPrize();
        kinds.insert(NGEventControl::LastPrizeKind);
        // The text of a hook, addition or rod prize is its catalog name, so the set of texts shows
        // which items were won.
        texts.insert(NGEventControl::GetPrizeText());
    }
    // Six is every kind ExpectPrize accepts, with None left out.
    EXPECT_EQ(kinds.size(), 6u);
    for (auto id : NGEventControl::Hooks) EXPECT_TRUE(texts.count(StaticCatalog::GetHookName(id))) << id;
    for (auto id : NGEventControl::Boosters) EXPECT_TRUE(texts.count(StaticCatalog::GetAdditionName(id))) << id;
    for (auto id : NGEventControl::Rods) EXPECT_TRUE(texts.count(StaticCatalog::GetRodName(id))) << id;
}

TEST_F(NGEvent, EveryFestivePrizeExistsInTheAuthoredCatalog) {
    // The catalog answers "Error" for an id it does not have, so a missing entry would otherwise
    // show up as the name of a prize.
    for (auto id : NGEventControl::Hooks) EXPECT_NE(StaticCatalog::GetHookName(id), "Error") << id;
    for (auto id : NGEventControl::Boosters) EXPECT_NE(StaticCatalog::GetAdditionName(id), "Error") << id;
    for (auto id : NGEventControl::Rods) EXPECT_NE(StaticCatalog::GetRodName(id), "Error") << id;
    EXPECT_NE(StaticCatalog::GetAdditionName(NGEventControl::VipHourID), "Error");
    EXPECT_FALSE(StaticCatalog::GetAdditionUISprite(NGEventControl::VipHourID).empty());
}

}  // namespace
}  // namespace quillmere
