/*
 * Checks the player's progress: level from experience, the two purses, VIP time and the catch
 * counters. Experience and coins are held in encoded form, so a test puts a start value in with
 * EncodeInt, calls the method that changes it, and reads the result through a getter or DecodeInt.
 * Changes to levels and coins are also announced by signals, which the tests count, and coin
 * changes by notices, which RecordingNotices collects.
 */
#include "StateTestSupport.h"

using namespace quillmere;
using quillmere::state_test::RecordingNotices;
using quillmere::state_test::StateTest;

using Progression = StateTest;

TEST_F(Progression, ConstantsThatOtherRoomsReadByName) {
    EXPECT_EQ(DefaultAndSetGame::GetMoneyIconColor(CurrencyType::SilverCoins), (Color{255, 255, 255, 255}));
    EXPECT_EQ(DefaultAndSetGame::GetMoneyIconColor(CurrencyType::GoldCoins), (Color{254, 255, 59, 255}));
    EXPECT_EQ(DefaultAndSetGame::GetMoneyIconColor(static_cast<CurrencyType>(7)), (Color{255, 255, 255, 255}));
    EXPECT_EQ(DefaultAndSetGame::ChanceMonster(false), 1);
    EXPECT_EQ(DefaultAndSetGame::ChanceMonster(true), 25);
    EXPECT_EQ(DefaultAndSetGame::ChanceRarFind(false), 5);
    EXPECT_EQ(DefaultAndSetGame::ChanceRarFind(true), 70);
    // The open values: positive, starting amounts within the ceiling, and the ceiling above the
    // dearest good of the catalog.
    EXPECT_EQ(DefaultAndSetGame::msc(), DefaultAndSetGame::mgc());
    EXPECT_GT(DefaultAndSetGame::gdsc(), 0);
    EXPECT_GT(DefaultAndSetGame::gdgc(), 0);
    EXPECT_LE(DefaultAndSetGame::gdsc(), DefaultAndSetGame::msc());
    // Costs are compared as plain numbers, without a look at their currency. firstTrip becomes the
    // dearest paid location open at level 2 or below, which the starting silver must cover.
    int dearest = 0, firstTrip = 0;
    auto cat = StaticCatalog::GameCatalog;
    for (const auto& c : cat->Cages) dearest = std::max(dearest, c.Cost);
    for (const auto& r : cat->Rods) dearest = std::max(dearest, r.Cost);
    for (const auto& l : cat->Locations)
        if (l.RequiredLevel <= 2 && l.Cost > 0) firstTrip = std::max(firstTrip, l.Cost);
    EXPECT_GT(DefaultAndSetGame::msc(), dearest * 100);
    EXPECT_GE(DefaultAndSetGame::gdsc(), firstTrip);
}

TEST_F(Progression, LevelTableFromTotalExperience) {
    struct Case {
        int exp, level;
        float bar;
    };
    // Level 2 starts at 50 and level 3 at 110, so 109 is 59 points into a step of 60 and the bar
    // stands at 59/60. A bar of -1 marks rows where only the level is checked. Level 46 is the
    // last, and its bar stays full however much experience is added.
    const Case cases[] = {
        {0, 1, 0.0f},       {49, 1, 0.98f},   {50, 2, 0.0f},      {109, 2, 59.0f / 60.0f}, {110, 3, 0.0f},
        {1027, 9, -1},      {1028, 10, 0.0f}, {297802, 39, -1},   {297803, 40, 0.0f},      {357400, 40, -1},
        {357401, 41, 0.0f}, {659878, 45, -1}, {659879, 46, 1.0f}, {99999999, 46, 1.0f},
    };
    for (const auto& c : cases) {
        StaticInstance::PlayerEXPCODE = StaticInstance::EncodeInt(c.exp);
        StaticInstance::Calcuple();
        EXPECT_EQ(StaticInstance::Gple(), c.level) << c.exp;
        if (c.bar >= 0) EXPECT_NEAR(StaticInstance::LevelBarValue, c.bar, 1e-5) << c.exp;
    }
    // The steps into level 40 and 41 as the table gives them.
    StaticInstance::PlayerEXPCODE = StaticInstance::EncodeInt(297803);
    StaticInstance::Calcuple();
    // The distance between the starts of level 40 and level 41: 357401 - 297803 = 59598.
    EXPECT_EQ(StaticInstance::EXPForNextLevel, 59598);
    StaticInstance::PlayerEXPCODE = StaticInstance::EncodeInt(357401);
    StaticInstance::Calcuple();
    EXPECT_EQ(StaticInstance::EXPForNextLevel, 59895);
}

TEST_F(Progression, AdopAddsExperienceUntilTheTopLevel) {
    int levelSignals = 0;
    auto c = StaticInstance::UpdateLevelInfoUI().Connect([&] { ++levelSignals; });
    StaticInstance::Calcuple();
    // The total stays at 0 instead of going negative, yet this call is one of the three grants
    // counted in the signals at the end.
    StaticInstance::Adop(-5);
    EXPECT_EQ(StaticInstance::DecodeInt(StaticInstance::PlayerEXPCODE, 0), 0);
    StaticInstance::Adop(150000);
    EXPECT_EQ(StaticInstance::DecodeInt(StaticInstance::PlayerEXPCODE, 0), 150000);
    EXPECT_EQ(StaticInstance::Gple(), 36);
    StaticInstance::Adop(5'000'000'000LL);  // a grant beyond 32 bits still stops at the ceiling
    EXPECT_EQ(StaticInstance::DecodeInt(StaticInstance::PlayerEXPCODE, 0), 99999999);
    EXPECT_EQ(StaticInstance::Gple(), 46);
    StaticInstance::Adop(10);
    EXPECT_EQ(StaticInstance::DecodeInt(StaticInstance::PlayerEXPCODE, 0), 99999999);
    EXPECT_EQ(levelSignals, 4);  // Calcuple and three grants; the grant at level 46 computes nothing
}

TEST_F(Progression, EmptyEncodedValuesReadAsTheirDefaults) {
    // These reads need a state in which no profile was set: a default profile starts with gdsc()
    // silver, which is above 0. The level falls back to 1, not 0.
    EXPECT_EQ(StaticInstance::Gsc(), 0);
    EXPECT_EQ(StaticInstance::Ggc(), 0);
    EXPECT_EQ(StaticInstance::Gple(), 1);
    EXPECT_EQ(StaticInstance::GetCageLevel(), 0);
}

TEST_F(Progression, CsvClampsSignalsAndShowsNotices) {
    RecordingNotices notices;
    StaticInstance::CoinsSprite = "ui/coins";
    int coinSignals = 0;
    // The connection lasts only as long as this variable, so it has to be kept although nothing
    // else uses it.
    auto c = StaticInstance::UpdateCoinsInfoUI().Connect([&] { ++coinSignals; });
    const int max = DefaultAndSetGame::msc();
    struct Case {
        CurrencyType type;
        long long start, val;
        bool add;
        long long after;
        const char* notice;  // nullptr: no change and no notice
    };
    // The notice names the amount asked for, not the change made: taking 500 from 300 shows
    // "-500", and a grant to a full purse still shows its notice and raises the signal. The add
    // flag alone sets the direction; zero and negative amounts do nothing.
    const Case cases[] = {
        {CurrencyType::SilverCoins, 300, 0, true, 300, nullptr},
        {CurrencyType::SilverCoins, 300, -4, true, 300, nullptr},
        {CurrencyType::SilverCoins, 300, 500, false, 0, "-500"},
        {CurrencyType::SilverCoins, 300, 250, true, 550, "+250"},
        {CurrencyType::GoldCoins, 10, 40, false, 0, "-40"},
        {CurrencyType::GoldCoins, max - 1, 5, true, max, "+5"},
        // A grant that would wrap a 32-bit sum stays at the ceiling.
        {CurrencyType::SilverCoins, max, 2147483647LL, true, max, "+2147483647"},
        {CurrencyType::SilverCoins, 5, 3'000'000'000LL, false, 0, "-3000000000"},
    };
    for (const auto& k : cases) {
        auto& code = k.type == CurrencyType::SilverCoins ? StaticInstance::pscCODE : StaticInstance::pgcCODE;
        code = StaticInstance::EncodeInt(k.start);
        notices.shown.clear();
        coinSignals = 0;
        StaticInstance::Csv(k.type, k.val, k.add);
        const int now = k.type == CurrencyType::SilverCoins ? StaticInstance::Gsc() : StaticInstance::Ggc();
        EXPECT_EQ(now, k.after) << k.start << " " << k.val;
        if (!k.notice) {
            EXPECT_TRUE(notices.shown.empty());
            EXPECT_EQ(coinSignals, 0);
            continue;
        }
        ASSERT_EQ(notices.shown.size(), 1u);
        EXPECT_EQ(coinSignals, 1);
        EXPECT_EQ(notices.shown[0].text, k.notice);
        EXPECT_EQ(notices.shown[0].positive, k.add);
        EXPECT_FALSE(notices.shown[0].forced);
        EXPECT_EQ(notices.shown[0].sprite, "ui/coins");
        EXPECT_EQ(notices.shown[0].tint, DefaultAndSetGame::GetMoneyIconColor(k.type));
    }
}

TEST_F(Progression, AScreenThatWentAwayIsNotCalled) {
    int calls = 0;
    {
        // Leaving the inner scope destroys the connection, and that alone ends the calls.
        // Otherwise the second coin would bring the count to 2.
        auto c = StaticInstance::UpdateCoinsInfoUI().Connect([&] { ++calls; });
        StaticInstance::Csv(CurrencyType::SilverCoins, 1, true);
    }
    StaticInstance::Csv(CurrencyType::SilverCoins, 1, true);
    EXPECT_EQ(calls, 1);
}

TEST_F(Progression, VipTimeTableAndText) {
    struct Case {
        int start;
        bool add;
        int value;
        bool perm;
        int after;
        bool active, permanent;
        const char* text;
    };
    // A time above 86400 seconds, one day, counts as permanent, and 99333 is the value a permanent
    // grant writes. Timed grants stop at 86400, so adding 60 to a permanent time turns it into a
    // plain day. 3725 is 1 hour, 2 minutes and 5 seconds. No time left and permanent time both
    // give an empty text, so the text alone cannot tell them apart.
    const Case cases[] = {
        {0, true, 0, true, 99333, true, true, ""},
        {99333, true, 60, false, 86400, true, false, "24:00:00"},
        {99333, false, 0, true, 0, false, false, ""},
        {3, false, 5, false, 0, false, false, ""},
        {0, true, 3725, false, 3725, true, false, "01:02:05"},
        {86399, true, 1, false, 86400, true, false, "24:00:00"},
        {0, true, 59, false, 59, true, false, "00:00:59"},
    };
    for (const auto& c : cases) {
        StaticInstance::VIPTime = c.start;
        StaticInstance::AddMinusVIPTime(c.add, c.value, c.perm);
        EXPECT_EQ(StaticInstance::GetVIPSeconds(), c.after) << c.start;
        EXPECT_EQ(StaticInstance::VIPActive(), c.active) << c.start;
        EXPECT_EQ(StaticInstance::VIPPermanent(), c.permanent) << c.start;
        EXPECT_EQ(StaticInstance::GetVIPTimeString(), c.text) << c.start;
    }
    // One second over the day is enough, so permanence is a comparison with the limit and not a
    // match with 99333.
    StaticInstance::VIPTime = 86401;
    EXPECT_TRUE(StaticInstance::VIPPermanent());
    EXPECT_EQ(StaticInstance::GetVIPTimeString(), "");
}

TEST_F(Progression, CountersClampOnWrite) {
    // With an argument these methods write, without one they read. 1000000 is held at 999999 and
    // -3 at 0, while the lucky jerks have a higher ceiling of 99999999.
    StaticInstance::ValueCatchTFish(1'000'000);
    StaticInstance::ValueCatchFinds(-3);
    StaticInstance::ValueCatchVFinds(999999);
    StaticInstance::ValueLuckyJerksCatch(100'000'000);
    StaticInstance::ValueCatchInSession(-7);  // the session count is not clamped
    EXPECT_EQ(StaticInstance::ValueCatchTFish(), 999999);
    EXPECT_EQ(StaticInstance::ValueCatchFinds(), 0);
    EXPECT_EQ(StaticInstance::ValueCatchVFinds(), 999999);
    EXPECT_EQ(StaticInstance::ValueLuckyJerksCatch(), 99999999);
    EXPECT_EQ(StaticInstance::ValueCatchInSession(), -7);
    EXPECT_EQ(StaticInstance::CurrentValueCatchForAd, 4);
}
