// The New Year decoration over the start-up panel: made during the start-up when the event is
// on, in front of the panel without taking a press, gone with the continue button; and the gift
// countdown running on the game clock from then on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../menu/MenuFixture.h"
#include "engine/app/ScriptRunner.h"
#include "state/NGEventControl.h"

namespace quillmere::testing {
namespace {

class SeasonalStartup : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        NGEventControl::ResetForTests();
        ASSERT_TRUE(GameSettings::Override("NGEventYear", "2027"));
    }
    void TearDown() override {
        MenuFixture::TearDown();
        NGEventControl::ResetForTests();
        GameSettings::ResetForTests();
    }
    void Script(const std::string& text) {
        const char* keep = std::getenv("QUILLMERE_SHOTS_DIR");
        ScriptRunner runner(*app_, keep ? fs::path(keep) : dir_);
        ASSERT_EQ(runner.RunText(text, "test"), 0) << runner.error();
    }
};

TEST_F(SeasonalStartup, TheDecorationCoversTheStartUpPanelOnlyDuringTheEvent) {
    struct Case {
        const char* date;
        bool festive;
    };
    for (const Case c : {Case{"2026-12-15 10:00:00", true}, Case{"2026-12-09 10:00:00", false}}) {
        SCOPED_TRACE(c.date);
        clock_->Set(*Calendar::Parse(c.date));
        prefs_->SetInt("Lng", 1);
        prefs_->SetInt("PP1", 1);
        StartGame();
        Play(2);  // past the profile: the event is decided
        EXPECT_EQ(IsActive("NGUIDecoration"), c.festive);
        if (c.festive) Script("screenshot seasonal_startup_loading.png");
        ASSERT_GE(PlayUntilActive("ContinueButton", 10), 0);
        if (c.festive) {
            // In front of everything of the panel, the continue button included.
            Node* deco = Active("NGUIDecoration");
            ASSERT_NE(deco, nullptr);
            ASSERT_NE(deco->parent(), nullptr);
            EXPECT_EQ(deco->parent()->name(), "LSP");
            EXPECT_EQ(deco->SiblingIndex(), static_cast<int>(deco->SiblingCount()) - 1);
            Script("screenshot seasonal_startup.png");
        }
        // A real tap through the decoration reaches the button under it.
        Script("press ContinueButton\nframes 2");
        EXPECT_FALSE(IsActive("LSP"));
        EXPECT_FALSE(IsActive("NGUIDecoration"));
        EXPECT_TRUE(IsActive("MainMenu"));

        // The gift countdown runs with the game clock only while the event is on.
        NGEventControl::TimeAddNGPrize = 100;
        Play(3);
        if (c.festive) {
            EXPECT_GE(NGEventControl::TimeAddNGPrize, 96);
            EXPECT_LE(NGEventControl::TimeAddNGPrize, 98);
        } else {
            EXPECT_EQ(NGEventControl::TimeAddNGPrize, 100);
        }
        app_.reset();
        backend_.reset();
        StaticInstance::ResetForTests();
        NGEventControl::ResetForTests();
    }
}

}  // namespace
}  // namespace quillmere::testing
