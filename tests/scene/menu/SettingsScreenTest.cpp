// The settings screen in the real menu: each change acts on the running game at once and is in
// the preference file at once; leaving the screen writes the whole set; the chat page follows
// the language.
#include "MenuFixture.h"

#include "common/Notice.h"
#include "common/NoticeCreate.h"
#include "engine/audio/AudioSource.h"
#include "menu/SettingsMenu.h"
#include "state/PlayerSettings.h"
#include "state/Txt.h"

namespace quillmere::testing {

namespace {

// Works the settings controls in the running menu and checks where a change has to arrive: in the
// text beside the control, in the live state such as the sound players, Text::Scale and
// StaticInstance, and in the preference file opened afresh by OnDisk. The helpers look nodes up in
// the loaded scenes, so each test calls StartToMenu first and then Open with a page number.
class SettingsScreen : public MenuFixture {
protected:
    // A test may end with another text size; without the reset it would carry over into the next
    // test of the same process.
    void TearDown() override {
        Text::Scale = 1;  // the text size is process-wide
        MenuFixture::TearDown();
    }
    void Open(int page) {
        Press("ActiveSubMenu_8");
        Press("SetSubMenu_" + std::to_string(page));
    }
    // The preference file as a restarted game would read it.
    PreferenceStore OnDisk() { return PreferenceStore(folder_->File("preferences.json")); }
    AudioSource& SourceOf(const std::string& node) {
        Node* n = app_->scenes().Find(node);
        EXPECT_NE(n, nullptr) << node;
        return *n->Get<AudioSource>();
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> shown;
        // A destroyed notice can still be among the children, so it is filtered out here and the
        // caller need not run a frame first.
        for (auto& c : app_->scenes().Find("SlotPanelTransform")->children())
            if (!c->IsDestroyed()) shown.push_back(c->Get<Notice>()->NoticeText->text);
        return shown;
    }
    void PressTimes(const std::string& name, int n) {
        for (int i = 0; i < n; ++i) Press(name);
    }
};

TEST_F(SettingsScreen, VolumesReachTheSoundPlayersAndTheFileAtOnce) {
    StartToMenu();
    Open(1);
    EXPECT_EQ(TextOf("NameSubMenu"), "Settings - Sound");

    // One step down from 70. The percentage becomes the player's volume as 60 / 100 = 0.6.
    Press("MusicButtons_-10");
    EXPECT_EQ(TextOf("MusicButtonsValue"), "60%");
    EXPECT_FLOAT_EQ(SourceOf("MenuMusic").volume, 0.6f);
    // The text after the check is what a failure prints. The rule is that the file already holds
    // 60 while the screen is still open.
    EXPECT_EQ(OnDisk().GetInt("Msc"), 60) << "written only when the screen is left";
    // Eight steps from 60 would end at -20; the value stops at 0, where the text is "No" and the
    // music is stopped, not just silent.
    PressTimes("MusicButtons_-10", 8);
    EXPECT_EQ(TextOf("MusicButtonsValue"), "No");
    EXPECT_FALSE(SourceOf("MenuMusic").IsPlaying());

    PressTimes("SoundUIButtons_-10", 12);  // past the end: stays at 0
    EXPECT_EQ(StaticInstance::ButtonsSound, 0);
    // Unlike the music, the interface sound is muted at 0, and the first step up to 10 must take
    // the mute away again.
    EXPECT_TRUE(SourceOf("UISoundControl").mute);
    Press("SoundUIButtons_10");
    EXPECT_FALSE(SourceOf("UISoundControl").mute);
    EXPECT_FLOAT_EQ(SourceOf("UISoundControl").volume, 0.1f);

    Press("SoundFXButtons_-10");
    EXPECT_FLOAT_EQ(SourceOf("SoundFX").volume, 0.9f);
    // From 90 the first step reaches 100 and the other two change nothing.
    PressTimes("SoundFXButtons_10", 3);
    EXPECT_EQ(TextOf("SoundFXButtonsValue"), "100%");
    Press("NatureSoundButtuns_-10");
    EXPECT_EQ(OnDisk().GetInt("Nsd"), 90);
}

TEST_F(SettingsScreen, ALanguageChangeRewritesTheOpenScreenAndTheChatFollowsIt) {
    StartToMenu();
    Open(0);
    EXPECT_FALSE(IsActive("OBJChatSettingsButton"));
    EXPECT_FALSE(IsActive("ActiveSubMenu_7"));
    EXPECT_EQ(TextOf("VibrationButtonsLabel"), "Vibration");
    // English is the last language: next wraps to the first.
    Press("SelectLanguageButtons_1");
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 0);
    // Txt answers in the current language, so these expected texts are already those of the new
    // one.
    EXPECT_EQ(TextOf("NameSubMenu"), Txt(text::SettingsTitle) + " - " + Txt(text::GeneralSettingsPage));
    EXPECT_EQ(TextOf("VibrationButtonsLabel"), Txt(text::VibrationLabel));
    EXPECT_EQ(TextOf("VibrationButtons"), Txt(text::Yes));
    EXPECT_EQ(TextOf("SettingsLanguageText"), Txt(text::LanguageOwnName));
    EXPECT_EQ(TextOf("SetSubMenu_1"), Txt(text::SoundSettingsPage));
    EXPECT_EQ(TextOf("ControlsLine_1"), StaticInstance::GetlocalisedHelpText(text::help::ControlsKeyboard));
    // The comparisons with Txt would also pass if label and table had both stayed English; this
    // one would not.
    EXPECT_NE(TextOf("VibrationButtonsLabel"), "Vibration");
    EXPECT_TRUE(IsActive("OBJChatSettingsButton"));
    EXPECT_TRUE(IsActive("ActiveSubMenu_7"));
    EXPECT_EQ(OnDisk().GetInt("Lng"), 0);

    Press("SetSubMenu_3");
    EXPECT_TRUE(IsActive("OBJChatPanel"));
    EXPECT_TRUE(IsActive("BlockListEmpty"));
    PressTimes("SetOpasityChat_-10", 6);  // 50 down to the lowest, 10
    EXPECT_EQ(StaticInstance::OpasityChatValue, 10);
    EXPECT_EQ(TextOf("SetOpasityChatValue"), "10%");
    // Back to English from the chat page: the page and its button go, the general page opens.
    Press("SetSubMenu_0");
    // The language row is on the general page, hence the press before. From 0 one step back wraps
    // to the last language, 1.
    Press("SelectLanguageButtons_-1");
    EXPECT_EQ(StaticInstance::IndexCurentLanguage, 1);
    EXPECT_FALSE(IsActive("OBJChatSettingsButton"));
    EXPECT_FALSE(IsActive("ActiveSubMenu_7"));
    EXPECT_EQ(TextOf("VibrationButtonsLabel"), "Vibration");
}

TEST_F(SettingsScreen, SwitchesActAndNoticesOnShowOneNotice) {
    StartToMenu();
    Open(0);
    // Notices are on after the start, so the first press turns them off and must show nothing; the
    // second turns them on and announces it once.
    Press("NoticeButtons");
    EXPECT_EQ(StaticInstance::Notice, 0);
    EXPECT_TRUE(Notices().empty());
    Press("NoticeButtons");
    EXPECT_EQ(StaticInstance::Notice, 1);
    EXPECT_EQ(Notices(), std::vector<std::string>{Txt(text::NotificationsOnNotice)});
    for (const char* name :
         {"VibrationButtons", "FishFatigueScale", "PullOutScale", "SubFloat", "ColourSafeBars", "FullScreenButtons"}) {
        // The loop only asks that each text changes; the state and file checks below prove the
        // direction for some of the switches.
        const std::string before = TextOf(name);
        Press(name);
        EXPECT_NE(TextOf(name), before) << name;
    }
    EXPECT_EQ(StaticInstance::Vibration, 0);
    EXPECT_FALSE(StaticInstance::ShowFishFatigueScale);
    EXPECT_TRUE(StaticInstance::ColourSafeBars);
    EXPECT_TRUE(StaticInstance::FullScreen);
    auto disk = OnDisk();
    EXPECT_EQ(disk.GetInt("Vbr"), 0);
    EXPECT_EQ(disk.GetInt("Cbl"), 1);
    EXPECT_EQ(disk.GetInt("Fsc"), 1);

    PressTimes("TextSizeButtons_25", 3);  // 100, 125, 150 and no further
    EXPECT_EQ(TextOf("TextSizeButtonsValue"), "150%");
    EXPECT_FLOAT_EQ(Text::Scale, 1.5f);
    Press("TextSizeButtons_-25");
    EXPECT_FLOAT_EQ(Text::Scale, 1.25f);
}

TEST_F(SettingsScreen, EveryRowOfTheTableIsOnItsPageAndStepsAsTheTableSays) {
    StartToMenu();
    Open(0);
    Press("SelectLanguageButtons_1");  // the first language: the chat page is there too
    // Page 2, the credits, is left out.
    const int pages[] = {0, 1, 3};
    for (int page : pages) {
        if (page != 0) Press("SetSubMenu_" + std::to_string(page));
        for (const PlayerSetting& s : PlayerSettingRows()) {
            // Stepping the language here would change the label texts in the middle of the walk
            // and take the chat page away.
            if (static_cast<int>(s.page) != page || s.kind == SettingKind::Language) continue;
            const std::string op = s.operation;
            SCOPED_TRACE(op);
            EXPECT_TRUE(IsActive(op + "Label"));
            EXPECT_EQ(TextOf(op + "Label"), Txt(s.label));
            // A switch is a single button that also carries its value. A stepped row has three
            // nodes: SoundFXButtons with step 10 has SoundFXButtonsValue, SoundFXButtons_10 and
            // SoundFXButtons_-10.
            const bool toggle = s.kind == SettingKind::Switch;
            const std::string value = toggle ? op : op + "Value";
            const std::string more = toggle ? op : op + "_" + std::to_string(s.step);
            EXPECT_EQ(TextOf(value), SettingsMenu::ValueText(s));
            if (!toggle) {
                EXPECT_TRUE(IsActive(op + "_" + std::to_string(-s.step)));
                Press(op + "_" + std::to_string(-s.step));  // away from the top, so "more" moves
            }
            // Taken after the step down and before the press, because Moved starts from the
            // current value: a row at 100 is now at 90, and 100 is expected.
            const int expected = s.Moved(s.step);
            Press(more);
            EXPECT_EQ(s.Value(), expected);
            EXPECT_EQ(TextOf(value), SettingsMenu::ValueText(s));
            // The default of -1 tells a missing key from a stored 0, which is a valid value for a
            // switch.
            EXPECT_EQ(OnDisk().GetInt(s.key, -1), expected);
        }
    }
}

TEST_F(SettingsScreen, LeavingWritesTheWholeSetAndAQuitFromTheExitQuestionKeepsAChange) {
    StartToMenu();
    Open(0);
    // With the store emptied in memory and on disk, the keys found below can only come from
    // leaving the screen, not from earlier changes.
    prefs_->DeleteAll();
    prefs_->Flush();
    Press("ActiveSubMenu_0");  // the screen is left
    auto disk = OnDisk();
    for (const char* key :
         {"Lng", "Vbr", "Ntc", "Bsd", "Sfx", "Nsd", "Msc", "Fat", "Pot", "Sfl", "Och", "Sfc", "Fsc", "Tsz", "Cbl"})
        EXPECT_TRUE(disk.HasKey(key)) << key;

    Open(0);
    Press("SubFloat");
    // The question is opened from the settings, so the game quits without the screen having been
    // left for another one.
    Press("OpenCloseExitMenu");
    Press("ExitGame");
    EXPECT_TRUE(app_->quitRequested());
    // The default of 1 makes the check fail if the key was never written.
    EXPECT_EQ(OnDisk().GetInt("Sfl", 1), 0);
}

}  // namespace

}  // namespace quillmere::testing
