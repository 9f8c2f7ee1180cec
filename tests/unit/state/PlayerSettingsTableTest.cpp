// Every player setting with its stored key, default and range, checked against the one table
// the game expands; and what a restart finds in the preference file, also a damaged one.
#include <fstream>
#include <functional>

#include "StateTestSupport.h"

using namespace quillmere;
using quillmere::state_test::StateTest;
using SI = StaticInstance;

namespace {

struct Expected {
    const char* key;
    int def, lo, hi;
    std::function<int&()> number;  // set for numbers
    std::function<bool&()> flag;   // set for switches
};

const std::vector<Expected>& Table() {
    static const std::vector<Expected> rows = {
        {"Lng", 0, 0, 1, []() -> int& { return SI::IndexCurentLanguage; }, {}},
        {"Vbr", 1, 0, 1, []() -> int& { return SI::Vibration; }, {}},
        {"Ntc", 1, 0, 1, []() -> int& { return SI::Notice; }, {}},
        {"Bsd", 100, 0, 100, []() -> int& { return SI::ButtonsSound; }, {}},
        {"Sfx", 100, 0, 100, []() -> int& { return SI::SoundFX; }, {}},
        {"Nsd", 100, 0, 100, []() -> int& { return SI::NatureSound; }, {}},
        {"Msc", 70, 0, 100, []() -> int& { return SI::Music; }, {}},
        {"Fat", 1, 0, 1, {}, []() -> bool& { return SI::ShowFishFatigueScale; }},
        {"Pot", 1, 0, 1, {}, []() -> bool& { return SI::ShowPullOutScale; }},
        {"Sfl", 1, 0, 1, {}, []() -> bool& { return SI::ShowSubFloat; }},
        {"Och", 50, 10, 100, []() -> int& { return SI::OpasityChatValue; }, {}},
        {"Sfc", 1, 0, 1, {}, []() -> bool& { return SI::ShowFishInChat; }},
        // The desktop's own: a window, text as built, bars told apart by colour.
        {"Fsc", 0, 0, 1, {}, []() -> bool& { return SI::FullScreen; }},
        {"Tsz", 100, 100, 150, []() -> int& { return SI::TextSize; }, {}},
        {"Cbl", 0, 0, 1, {}, []() -> bool& { return SI::ColourSafeBars; }},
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
#define ROW_NUMBER(key, field, def, lo, hi, help) declared.push_back({key, def, lo, hi});
#define ROW_SWITCH(key, field, def, help) declared.push_back({key, (def) ? 1 : 0, 0, 1});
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
        for (auto [stored, expected] : {std::pair{e.lo - 50, e.lo}, std::pair{e.hi + 50, e.hi}}) {
            ResetState();
            prefs->DeleteAll();
            prefs->SetInt(e.key, stored);
            StaticInstance::LoadSettings();
            EXPECT_EQ(Read(e), e.flag && stored > 0 ? 1 : expected) << "stored " << stored;
        }
    }
}

TEST_F(PlayerSettingsTable, EverySettingIsReadBackAfterARestart) {
    // Every setting away from its default, written, and read by a new process.
    for (const auto& e : Table()) {
        if (e.number) e.number() = e.def == e.hi ? e.lo : e.hi;
        else e.flag() = !e.flag();
    }
    std::vector<int> written;
    for (const auto& e : Table()) written.push_back(Read(e));
    StaticInstance::SaveSettings();
    ResetState();
    OpenPreferences();
    StaticInstance::LoadSettings();
    for (size_t i = 0; i < Table().size(); ++i) EXPECT_EQ(Read(Table()[i]), written[i]) << Table()[i].key;
}

TEST_F(PlayerSettingsTable, ADamagedPreferenceFileLeavesTheDefaults) {
    prefs.reset();
    Platform::SetPreferences(std::make_shared<PreferenceStore>());
    for (const char* damage : {"{\"Msc\": 5, \"Tsz\": 1", "\x01\x02 not json", "[1, 2, 3]", "{\"Msc\": \"loud\"}"}) {
        SCOPED_TRACE(damage);
        std::ofstream(folder / "prefs.json", std::ios::binary | std::ios::trunc) << damage;
        ResetState();
        OpenPreferences();
        StaticInstance::LoadSettings();
        for (const auto& e : Table()) EXPECT_EQ(Read(e), e.def) << e.key;
    }
}
