// Every player setting with its stored key, default and range, checked against the one table
// the game expands; how the settings screen steps each kind; and what a restart finds in the
// preference file, also a damaged one.
#include <fstream>
#include <functional>

#include "StateTestSupport.h"
#include "state/TextNames.h"

using namespace quillmere;
using quillmere::state_test::StateTest;
using SI = StaticInstance;

namespace {

// Each row sets exactly one of number and flag, and calling the empty one would throw. Both return
// references, so a test can write the live setting as well as read it.
struct Expected {
    const char* key;
    int def, lo, hi;
    std::function<int&()> number;  // set for numbers
    std::function<bool&()> flag;   // set for switches
};

// Written out by hand so that a changed key, default or range in the declared list shows up as a
// failure. Rows are matched by position, so a new setting belongs at the same place here as in
// QUILLMERE_PLAYER_SETTINGS.
const std::vector<Expected>& Table() {
    static const std::vector<Expected> rows = {
        {"Lng", 0, 0, 1, [] -> int& { return SI::IndexCurentLanguage; }, {}},
        {"Vbr", 1, 0, 1, [] -> int& { return SI::Vibration; }, {}},
        {"Ntc", 1, 0, 1, [] -> int& { return SI::Notice; }, {}},
        {"Bsd", 100, 0, 100, [] -> int& { return SI::ButtonsSound; }, {}},
        {"Sfx", 100, 0, 100, [] -> int& { return SI::SoundFX; }, {}},
        {"Nsd", 100, 0, 100, [] -> int& { return SI::NatureSound; }, {}},
        {"Msc", 70, 0, 100, [] -> int& { return SI::Music; }, {}},
        {"Fat", 1, 0, 1, {}, [] -> bool& { return SI::ShowFishFatigueScale; }},
        {"Pot", 1, 0, 1, {}, [] -> bool& { return SI::ShowPullOutScale; }},
        {"Sfl", 1, 0, 1, {}, [] -> bool& { return SI::ShowSubFloat; }},
        {"Och", 50, 10, 100, [] -> int& { return SI::OpasityChatValue; }, {}},
        {"Sfc", 1, 0, 1, {}, [] -> bool& { return SI::ShowFishInChat; }},
        // The desktop's own: a window, text as built, bars told apart by colour.
        {"Fsc", 0, 0, 1, {}, [] -> bool& { return SI::FullScreen; }},
        {"Tsz", 100, 100, 150, [] -> int& { return SI::TextSize; }, {}},
        {"Cbl", 0, 0, 1, {}, [] -> bool& { return SI::ColourSafeBars; }},
    };
    return rows;
}

int Read(const Expected& e) { return e.number ? e.number() : (e.flag() ? 1 : 0); }

}  // namespace

using PlayerSettingsTable = StateTest;

TEST_F(PlayerSettingsTable, EveryKeyDefaultAndRangeIsTheDeclaredOne) {
    // The declared list, in its order.
    struct Declared {
        std::string key;
        int def, lo, hi;
    };
    std::vector<Declared> declared;
// The setting list is a macro that takes three row macros, one for each sort of row. The first two
// sorts both hold numbers and share ROW_NUMBER; ROW_SWITCH turns its default into 1 or 0 to match
// Table. The trailing dots take up the columns this test ignores.
#define ROW_NUMBER(key, field, def, lo, hi, ...) declared.push_back({key, def, lo, hi});
#define ROW_SWITCH(key, field, def, lo, hi, ...) declared.push_back({key, (def) ? 1 : 0, lo, hi});
    QUILLMERE_PLAYER_SETTINGS(ROW_NUMBER, ROW_NUMBER, ROW_SWITCH)
#undef ROW_NUMBER
#undef ROW_SWITCH
    ASSERT_EQ(declared.size(), Table().size());
    for (size_t i = 0; i < declared.size(); ++i) {
        const Expected& e = Table()[i];
        SCOPED_TRACE(e.key);
        EXPECT_EQ(declared[i].key, e.key);
        EXPECT_EQ(declared[i].def, e.def);
        EXPECT_EQ(declared[i].lo, e.lo);
        EXPECT_EQ(declared[i].hi, e.hi);
    }
    // A fresh process holds the defaults; stored values outside the range read as its ends.
    SI::ResetForTests();
    for (const auto& e : Table()) EXPECT_EQ(Read(e), e.def) << e.key;
    for (const auto& e : Table()) {
        if (std::string(e.key) == "Lng") continue;  // clamped to the languages: its own test
        SCOPED_TRACE(e.key);
        // Tries 50 below and 50 above the range. Och, with 10 to 100, is stored as -40 and 150 and
        // must read 10 and 100; a switch is stored as -50 and 51 and must read off and on.
        for (auto [stored, expected] : {std::pair{e.lo - 50, e.lo}, std::pair{e.hi + 50, e.hi}}) {
            ResetState();
            prefs->DeleteAll();
            prefs->SetInt(e.key, stored);
            StaticInstance::LoadSettings();
            EXPECT_EQ(Read(e), e.flag && stored > 0 ? 1 : expected) << "stored " << stored;
        }
    }
}

TEST_F(PlayerSettingsTable, TheScreenReadsEachRowsPageKindStepAndLabel) {
    using K = SettingKind;
    using P = SettingsTypeEnum;
    struct Shown {
        const char* key;
        K kind;
        P page;
        int step, label;
        const char* operation;
    };
    // These rows follow the order of PlayerSettingRows. Operation names are compared letter by
    // letter, so spellings such as "NatureSoundButtuns" must stay the same in both places.
    const Shown shown[] = {
        {"Lng", K::Language, P::Main, 1, text::LanguageLabel, "SelectLanguageButtons"},
        {"Vbr", K::Switch, P::Main, 1, text::VibrationLabel, "VibrationButtons"},
        {"Ntc", K::Switch, P::Main, 1, text::NotificationsLabel, "NoticeButtons"},
        {"Bsd", K::Volume, P::Sound, 10, text::InterfaceSoundsLabel, "SoundUIButtons"},
        {"Sfx", K::Volume, P::Sound, 10, text::SoundEffectsLabel, "SoundFXButtons"},
        {"Nsd", K::Volume, P::Sound, 10, text::NatureSoundsLabel, "NatureSoundButtuns"},
        {"Msc", K::Volume, P::Sound, 10, text::MusicLabel, "MusicButtons"},
        {"Fat", K::Switch, P::Main, 1, text::FishStrengthBarLabel, "FishFatigueScale"},
        {"Pot", K::Switch, P::Main, 1, text::ReelInProgressBarLabel, "PullOutScale"},
        {"Sfl", K::Switch, P::Main, 1, text::FloatCloseUpLabel, "SubFloat"},
        {"Och", K::Volume, P::Chat, 10, text::ChatBackgroundLabel, "SetOpasityChat"},
        {"Sfc", K::Switch, P::Chat, 1, text::ShareCatchesInChatLabel, "SetFishInChat"},
        {"Fsc", K::Switch, P::Main, 1, text::FullScreenLabel, "FullScreenButtons"},
        {"Tsz", K::Percent, P::Main, 25, text::TextSizeLabel, "TextSizeButtons"},
        {"Cbl", K::Switch, P::Main, 1, text::ColourSafeBarsLabel, "ColourSafeBars"},
    };
    const auto& rows = PlayerSettingRows();
    ASSERT_EQ(rows.size(), std::size(shown));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(shown[i].key);
        EXPECT_STREQ(rows[i].key, shown[i].key);
        EXPECT_EQ(rows[i].kind, shown[i].kind);
        EXPECT_EQ(rows[i].page, shown[i].page);
        EXPECT_EQ(rows[i].step, shown[i].step);
        EXPECT_EQ(rows[i].label, shown[i].label);
        EXPECT_STREQ(rows[i].operation, shown[i].operation);
        // Compares addresses: the lookup must hand out the row inside the shared list, not a copy
        // of it.
        EXPECT_EQ(FindPlayerSetting(shown[i].key), &rows[i]);
    }
    EXPECT_EQ(FindPlayerSetting("Nope"), nullptr);
}

TEST_F(PlayerSettingsTable, NumbersStayInTheirRangeTheLanguageWrapsAndSwitchesFlip) {
    struct Case {
        const char* key;
        int from, delta, count, expected;
    };
    // Numbers stop at the ends, so 95 + 10 gives 100. The language wraps around count: with 2
    // languages, 0 - 1 gives 1 and 1 + 1 gives 0; with a count of 0 it stays at 0. A switch flips
    // whatever delta says, even when it is 0.
    const Case cases[] = {
        {"Msc", 70, 10, 0, 80},  {"Msc", 95, 10, 0, 100},  {"Msc", 5, -10, 0, 0},    {"Och", 20, -10, 0, 10},
        {"Och", 10, -10, 0, 10}, {"Tsz", 125, 25, 0, 150}, {"Tsz", 150, 25, 0, 150}, {"Tsz", 100, -25, 0, 100},
        {"Lng", 0, -1, 2, 1},    {"Lng", 1, 1, 2, 0},      {"Lng", 0, 1, 3, 1},      {"Lng", 0, 1, 0, 0},
        {"Vbr", 1, 0, 0, 0},     {"Vbr", 0, 0, 0, 1},      {"Fat", 1, 10, 0, 0},     {"Cbl", 0, -1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.from) + " by " + std::to_string(c.delta));
        const PlayerSetting* s = FindPlayerSetting(c.key);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->MovedFrom(c.from, c.delta, c.count), c.expected);
        // MovedFrom works from the value passed in, Moved from the stored one, so the start value
        // has to be set before the second check.
        s->Set(c.from);
        EXPECT_EQ(s->Moved(c.delta, c.count), c.expected);
    }
    // Setting a value holds it to the range, a switch to on or off.
    FindPlayerSetting("Och")->Set(3);
    EXPECT_EQ(SI::OpasityChatValue, 10);
    FindPlayerSetting("Bsd")->Set(250);
    EXPECT_EQ(SI::ButtonsSound, 100);
    FindPlayerSetting("Sfl")->Set(7);
    EXPECT_TRUE(SI::ShowSubFloat);
    FindPlayerSetting("Sfl")->Set(0);
    EXPECT_FALSE(SI::ShowSubFloat);
}

TEST_F(PlayerSettingsTable, EverySettingIsReadBackAfterARestart) {
    // Every setting away from its default, written, and read by a new process.
    for (const auto& e : Table()) {
        // Picks an end of the range that is not the default: Bsd goes from 100 to 0, Msc from 70
        // to 100. The value must stay inside the range, or loading would clamp it and the
        // comparison below would fail.
        if (e.number) e.number() = e.def == e.hi ? e.lo : e.hi;
        else e.flag() = !e.flag();
    }
    std::vector<int> written;
    for (const auto& e : Table()) written.push_back(Read(e));
    StaticInstance::SaveSettings();
    // Clears the live fields after saving; without this the check would pass on values still in
    // memory. The copies in written survive the reset and say what to expect.
    ResetState();
    OpenPreferences();
    StaticInstance::LoadSettings();
    for (size_t i = 0; i < Table().size(); ++i) EXPECT_EQ(Read(Table()[i]), written[i]) << Table()[i].key;
}

TEST_F(PlayerSettingsTable, ADamagedPreferenceFileLeavesTheDefaults) {
    prefs.reset();
    Platform::SetPreferences(std::make_shared<PreferenceStore>());
    // The file is cut off in the middle, is not JSON, is JSON but not an object, or holds a value
    // of the wrong type. The first still shows an Msc of 5 before the cut, and even that must not
    // be taken.
    for (const char* damage : {"{\"Msc\": 5, \"Tsz\": 1", "\x01\x02 not json", "[1, 2, 3]", "{\"Msc\": \"loud\"}"}) {
        SCOPED_TRACE(damage);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before OpenPreferences reads the file.
        std::ofstream(folder / "prefs.json", std::ios::binary | std::ios::trunc) << damage;
        ResetState();
        OpenPreferences();
        StaticInstance::LoadSettings();
        for (const auto& e : Table()) EXPECT_EQ(Read(e), e.def) << e.key;
    }
}
