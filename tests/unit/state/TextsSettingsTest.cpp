/*
 * Checks how texts are looked up by index and language, and how settings travel between the
 * statics of StaticInstance and the preference store. The expected texts are taken from the same
 * language tables that ResetState installs, so the tests hold when the wording changes. Language 0
 * is Russian and 1 is English, and each test starts in English. The settings tests clear the store
 * first, because a missing key and a stored one lead to different results.
 */
#include "StateTestSupport.h"

using namespace quillmere;
using quillmere::state_test::StateTest;

using Texts = StateTest;

// The lookups treat a bad index differently. A negative one gives the first text in the main and
// help tables; past the end, help and dialogue texts give their last entry, while the main table
// answers "Error".
TEST_F(Texts, LookupsClampOrAnswerError) {
    const auto& l = *quillmere::state_test::AuthoredLanguages();
    const int main = static_cast<int>(l.ENGText.size());
    const int help = static_cast<int>(l.ENGHelpText.size());
    EXPECT_EQ(StaticInstance::GetlocalisedString(-3), l.ENGText[0]);
    EXPECT_EQ(StaticInstance::GetlocalisedString(main - 1), l.ENGText.back());
    EXPECT_EQ(StaticInstance::GetlocalisedString(main), "Error");
    EXPECT_EQ(StaticInstance::GetlocalisedHelpText(help + 500), l.ENGHelpText.back());
    EXPECT_EQ(StaticInstance::GetlocalisedHelpText(-1), l.ENGHelpText[0]);
    EXPECT_EQ(StaticInstance::GetlocalisedDialogueText(99), l.ENGDialuguesText.back());
    // The count comes out equal to the Russian help table's size even though English is selected.
    EXPECT_EQ(StaticInstance::ValueHelpTextLanguages, static_cast<int>(l.RUSHelpText.size()));
    EXPECT_EQ(StaticInstance::GetLanguageImage(), l.LanguageImages[1]);
}

TEST_F(Texts, BeforeTheTablesAreSetEveryLookupAnswersError) {
    // Resets StaticInstance alone, which drops the tables that SetUp had handed over. The
    // fixture's ResetState would install them again.
    StaticInstance::ResetForTests();
    EXPECT_EQ(StaticInstance::GetlocalisedString(0), "Error");
    EXPECT_EQ(StaticInstance::GetlocalisedHelpText(0), "Error");
    EXPECT_EQ(StaticInstance::GetlocalisedDialogueText(0), "Error");
    // The image lookup answers an empty string here and not "Error".
    EXPECT_EQ(StaticInstance::GetLanguageImage(), "");
}

// StaticInstance and StaticCatalog each report the language, so both are checked after every valid
// switch.
TEST_F(Texts, SwitchingLanguagesAndAnUnknownIndex) {
    const auto& l = *quillmere::state_test::AuthoredLanguages();
    StaticInstance::SetCurentLanguageTexts(0);
    EXPECT_EQ(StaticInstance::GetlocalisedString(3), l.RUSText[3]);
    EXPECT_EQ(StaticCatalog::CurrentLanguage(), 0);
    StaticInstance::SetCurentLanguageTexts(5);
    // An unknown index is still remembered, although no table belongs to it and the texts do not
    // change.
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 5);
    EXPECT_EQ(StaticInstance::GetlocalisedString(3), l.RUSText[3]);  // the previous tables stay
    StaticInstance::SetCurentLanguageTexts(1);
    EXPECT_EQ(StaticInstance::GetlocalisedString(3), l.ENGText[3]);
    EXPECT_EQ(StaticCatalog::CurrentLanguage(), 1);
    EXPECT_EQ(StaticCatalog::HelpText(0), l.ENGHelpText[0]);
    // Handing the record over again keeps the chosen language readable.
    StaticInstance::SetMassiveStringsForGame(quillmere::state_test::AuthoredLanguages());
    EXPECT_EQ(StaticInstance::GetlocalisedString(3), l.ENGText[3]);
    EXPECT_EQ(StaticInstance::GetlocalisedHelpText(0), l.ENGHelpText[0]);
}

using Settings = StateTest;

// Each case stores one key and reads the matching static after LoadSettings.
TEST_F(Settings, StoredValuesAreClampedAndMissingKeysKeepDefaults) {
    struct Case {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    };
    // Percentages are held to their range, so 150 becomes 100 and -4 becomes 0, but the chat
    // opacity has a lower limit of 10, so 5 becomes 10. Switches turn any of the tried non-zero
    // values into on, and language 9 becomes 1, the last one.
    const std::vector<Case> cases = {
        {"Och", 5, [] { return StaticInstance::OpasityChatValue; }, 10},
        {"Bsd", 150, [] { return StaticInstance::ButtonsSound; }, 100},
        {"Sfx", -4, [] { return StaticInstance::SoundFX; }, 0},
        {"Vbr", 7, [] { return StaticInstance::Vibration; }, 1},
        {"Ntc", 0, [] { return StaticInstance::Notice; }, 0},
        {"Fat", 0, [] { return StaticInstance::ShowFishFatigueScale ? 1 : 0; }, 0},
        {"Sfl", 3, [] { return StaticInstance::ShowSubFloat ? 1 : 0; }, 1},
        {"Lng", 9, [] { return StaticInstance::IndexCurentLanguage; }, 1},
    };
    for (const auto& c : cases) {
        ResetState();
        // Removes the key of the previous case, so that only one key is stored at a time.
        prefs->DeleteAll();
        prefs->SetInt(c.key, c.stored);
        // The result tells whether a language was stored, so it is true only for the "Lng" case,
        // even though that value had to be clamped.
        EXPECT_EQ(StaticInstance::LoadSettings(), std::string(c.key) == "Lng") << c.key;
        EXPECT_EQ(c.read(), c.expected) << c.key;
    }
    ResetState();
    prefs->DeleteAll();
    // First start: no "Lng" stored, so the default language (0) is applied for the chooser.
    EXPECT_FALSE(StaticInstance::LoadSettings());
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 0);
    EXPECT_EQ(StaticInstance::GetlocalisedString(3), quillmere::state_test::AuthoredLanguages()->RUSText[3]);
    EXPECT_EQ(StaticInstance::Music, 70);
    EXPECT_EQ(StaticInstance::OpasityChatValue, 50);
    EXPECT_TRUE(StaticInstance::ShowFishInChat);
}

TEST_F(Settings, SaveSettingsWritesAllTwelveKeysAndFlushes) {
    // An emptied and flushed store makes sure that the keys found later were written by
    // SaveSettings.
    prefs->DeleteAll();
    prefs->Flush();
    StaticInstance::ShowPullOutScale = false;
    StaticInstance::SaveSettings();
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    // Reads the file again with a new store, so the checks below see what reached the disk and not
    // what was in memory.
    OpenPreferences();
    for (const char* key : {"Lng", "Vbr", "Ntc", "Bsd", "Sfx", "Nsd", "Msc", "Fat", "Pot", "Sfl", "Och", "Sfc"})
        EXPECT_TRUE(prefs->HasKey(key)) << key;
    // The fallback 9 would show up if the key were missing; 0 is the switch turned off above.
    EXPECT_EQ(prefs->GetInt("Pot", 9), 0);
    EXPECT_EQ(prefs->GetInt("Msc"), 70);
    EXPECT_EQ(prefs->GetInt("Lng"), 1);
}
