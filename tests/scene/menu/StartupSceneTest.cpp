// The start-up as a player meets it: first start, a start with a language only, a returning
// start, the total wait before the continue button and saving held back until it is pressed.
#include "MenuFixture.h"

#include "menu/LSP.h"
#include "state/Txt.h"

namespace quillmere::testing {

using StartupTest = MenuFixture;

// Runs the start-up from StartGame with different stored preferences and watches which panels come
// before the continue button. The stored Lng skips the language chooser and the stored PP1 skips
// the privacy question, so tests of a later start seed them before StartGame. PlayUntilActive
// gives the time it took, or a negative number if the node did not appear within the limit, hence
// the comparisons with 0. Pressing the continue button removes the start-up panel and allows
// saving.
TEST_F(StartupTest, FirstStartAsksLanguageThenPrivacyAndStoresBoth) {
    StartGame();
    ASSERT_GE(PlayUntilActive("SelectLanguagePanel", 2), 0);
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 0);
    EXPECT_EQ(TextOf("LanguageText"), "Русский");
    EXPECT_EQ(TextOf("LoadingBG"), "Загрузка...");  // the cover's loading line, in language 0
    EXPECT_FALSE(IsActive("OBJPrivacyPanel"));

    // Left from the first wraps to the last, right from the last wraps to the first; the
    // whole game follows at once.
    Press("EventButtonsLeftRight_-1");
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 1);
    EXPECT_EQ(TextOf("LanguageText"), "English");
    EXPECT_EQ(TextOf("SelectLanguagePanel/SelectLanguagePanelPanel/HeaderText"),
              StaticInstance::GetlocalisedString(13));
    Press("EventButtonsLeftRight_1");
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 0);
    // Leaves English selected, which the texts expected further down depend on.
    Press("EventButtonsLeftRight_1");
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 1);

    // Stepping through the languages changes the game but stores nothing; the key appears only
    // when the choice is confirmed.
    EXPECT_FALSE(prefs_->HasKey("Lng"));
    Press("ResumeLoadinSelectLanguage");
    EXPECT_EQ(prefs_->GetInt("Lng", -1), 1);
    EXPECT_EQ(TextOf("LoadingBG"), "Loading...");  // and again in the chosen one
    // A second store reads the file itself, because prefs_ would show the key even if it had not
    // been written out.
    EXPECT_TRUE(PreferenceStore(folder_->File("preferences.json")).HasKey("Lng")) << "the choice is flushed at once";
    EXPECT_TRUE(IsActive("OBJPrivacyPanel"));
    EXPECT_TRUE(IsActive("WindowsBGPanel"));
    EXPECT_EQ(TextOf("PolicyAcceptEvent"), "Accept");

    // The sequence waits for the player however long it takes.
    Play(5);
    EXPECT_TRUE(IsActive("OBJPrivacyPanel"));
    EXPECT_FALSE(IsActive("ContinueButton"));
    Press("PolicyAcceptEvent");
    EXPECT_EQ(prefs_->GetInt("PP1", 0), 1);
    EXPECT_FALSE(IsActive("OBJPrivacyPanel"));
    EXPECT_FALSE(IsActive("WindowsBGPanel"));
    EXPECT_GE(PlayUntilActive("ContinueButton", 8), 0);
}

TEST_F(StartupTest, AStoredLanguageSkipsTheChooserButNotThePrivacyQuestion) {
    prefs_->SetInt("Lng", 7);  // beyond the two languages: the last is used
    StartGame();
    ASSERT_GE(PlayUntilActive("OBJPrivacyPanel", 2), 0);
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 1);
    // The chooser exists in the scene but stays inactive, so it is looked up with Find and asked
    // for its own state.
    EXPECT_EQ(app_->scenes().Find("SelectLanguagePanel")->activeSelf(), false);
    EXPECT_FALSE(prefs_->HasKey("PP1"));
}

TEST_F(StartupTest, ThePrivacyQuestionOpensThePolicyItAsksToAccept) {
    prefs_->SetInt("Lng", 1);
    // Set before StartGame, so the address is there when the question is put up.
    ASSERT_TRUE(GameSettings::Override("PrivacyPolicyLink", "https://policy.example/privacy"));
    StartGame();
    ASSERT_GE(PlayUntilActive("OBJPrivacyPanel", 2), 0);
    ASSERT_TRUE(IsActive("OpenPrivacyPolicy"));
    EXPECT_EQ(TextOf("OpenPrivacyPolicy"), StaticInstance::GetlocalisedString(text::PrivacyPolicyReadButton));
    Press("OpenPrivacyPolicy");
    EXPECT_EQ(links_, (std::vector<std::string>{"https://policy.example/privacy"}));
    // Reading it answers nothing: the question waits for the acceptance.
    EXPECT_TRUE(IsActive("OBJPrivacyPanel"));
    EXPECT_FALSE(prefs_->HasKey("PP1"));
    // Canvas rectangles put both buttons into the same coordinates. The read button has to end at
    // or above the top of the accept button, on the same centre line.
    const Rect read = App::CanvasRectOf(*Active("OpenPrivacyPolicy"));
    const Rect accept = App::CanvasRectOf(*Active("PolicyAcceptEvent"));
    EXPECT_LE(read.Bottom(), accept.y) << "the two buttons overlap";
    EXPECT_NEAR(read.Center().x, accept.Center().x, 1.0f);
    Press("PolicyAcceptEvent");
    EXPECT_EQ(prefs_->GetInt("PP1", 0), 1);
}

TEST_F(StartupTest, WithoutAPolicyAddressThePrivacyQuestionShowsOnlyTheAcceptButton) {
    prefs_->SetInt("Lng", 1);
    ASSERT_TRUE(GameSettings::Override("PrivacyPolicyLink", ""));
    StartGame();
    ASSERT_GE(PlayUntilActive("OBJPrivacyPanel", 2), 0);
    EXPECT_FALSE(IsActive("OpenPrivacyPolicy"));
    // With only one button left the accept button takes the middle of the panel, to within one
    // unit.
    const Rect panel = App::CanvasRectOf(*Active("OBJPrivacyPanelPanel"));
    const Rect accept = App::CanvasRectOf(*Active("PolicyAcceptEvent"));
    EXPECT_NEAR(accept.Center().x, panel.Center().x, 1.0f) << "the accept button is not in the middle";
}

TEST_F(StartupTest, AReturningPlayerWaitsTheStepTimingsThenContinuesToTheMenu) {
    prefs_->SetInt("Lng", 1);
    prefs_->SetInt("PP1", 1);
    StartGame();
    for (int i = 0; i < 5 && !app_->scenes().Find("LSP"); ++i) Frames(1);  // the clock opens the panel
    ASSERT_NE(app_->scenes().Find("LSP"), nullptr);
    auto* lsp = app_->scenes().Find("LSP")->Get<LSP>();
    ASSERT_NE(lsp, nullptr);
    // The expected wait comes from the panel itself and is then pinned to 6.5 seconds, so a
    // changed step timing shows up here; passing true adds two seconds.
    const float expected = lsp->TotalWait(false);
    EXPECT_FLOAT_EQ(expected, 6.5f);
    EXPECT_FLOAT_EQ(lsp->TotalWait(true), 8.5f);

    const float took = PlayUntilActive("ContinueButton", 10);
    ASSERT_GE(took, 0);
    // The tolerance leaves room for the frames already run while looking for the panel, which are
    // not part of the measured time.
    EXPECT_NEAR(took, expected, 0.12f);
    EXPECT_FALSE(IsActive("SelectLanguagePanel"));
    EXPECT_FALSE(IsActive("OBJPrivacyPanel"));
    EXPECT_EQ(TextOf("ContinueButton"), "Continue");
    EXPECT_EQ(prefs_->GetInt("OpenAppForShowRate"), 1);
    // The menu is already active while the start-up panel waits, but VIP time stays paused until
    // the player continues.
    EXPECT_TRUE(IsActive("MainMenu"));
    EXPECT_TRUE(StaticInstance::VIPTimePaused);

    Press("ContinueButton");
    Frames(2);
    EXPECT_EQ(app_->scenes().Find("LSP"), nullptr);
    EXPECT_TRUE(StaticInstance::SaveAllowed);
    EXPECT_FALSE(StaticInstance::VIPTimePaused);
    EXPECT_EQ(TextOf("NameSubMenu"), "Locations - Eurasia");
    EXPECT_EQ(TextOf("SilverCoinsValue"), std::to_string(StaticInstance::Gsc()));
    // Only the first five characters are compared, so what follows them may differ.
    EXPECT_EQ(TextOf("RealTimeValueValue").substr(0, 5), "10:00");
}

TEST_F(StartupTest, ASaveBeforeContinueLeavesTheSaveFileUntouched) {
    // Both answers are stored, so the start-up reaches the continue button without a question.
    prefs_->SetInt("Lng", 0);
    prefs_->SetInt("PP1", 1);
    StartGame();
    ASSERT_GE(PlayUntilActive("ContinueButton", 10), 0);
    // Changes the profile first, so there is something new that a save could write.
    StaticInstance::Csv(CurrencyType::SilverCoins, 1000, true);
    StaticInstance::SaveProfile();
    EXPECT_FALSE(fs::exists(JsonSaveLoad::SavePath()));
    // A save also has a copy in the preferences, so both places must be untouched.
    EXPECT_FALSE(prefs_->HasKey(JsonSaveLoad::MirrorKey()));

    Press("ContinueButton");
    // The same call now writes the file; the press of the continue button is the only thing that
    // came between.
    StaticInstance::SaveProfile();
    EXPECT_TRUE(fs::exists(JsonSaveLoad::SavePath()));
}

}  // namespace quillmere::testing
