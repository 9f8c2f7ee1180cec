// The wheel of fortune in the real menu scene: offered after 20 catches, charged by holding the
// spin button, spun on the engine's fixed steps, and paying the prize whose label stands at the
// pointer; closed before the result it pays nothing.
#include <cmath>

#include "engine/ui/Image.h"
#include "menu/MenuLogicScript.h"
#include "rewards/WOFWindow.h"
#include "scene/menu/MenuFixture.h"
#include "state/WheelOfFortune.h"

namespace quillmere::testing {
namespace {

class WheelSceneTest : public MenuFixture {
protected:
    void OfferWheel() {
        StartToMenu();
        StaticInstance::ValueCatchInSession(20);
        app_->scenes().Register("Level01", [](Scene&) {});
        app_->scenes().Load("Level01");
        Frames(2);
        app_->scenes().Load("Menu");
        Frames(2);
        ASSERT_TRUE(IsActive("OBJWOFWindow"));
        wheel_ = app_->scenes().Find("OBJWOFWindow")->Get<WOFWindow>();
        ASSERT_NE(wheel_, nullptr);
    }
    void Hold(float seconds) {
        Node* b = Active("PressRotate");
        ASSERT_NE(b, nullptr);
        b->Get<Button>()->onDown.Emit();
        Play(seconds);
        b->Get<Button>()->onUp.Emit();
        Frames(1);
    }
    // The sector whose label is nearest the pointer (straight above the wheel's centre).
    int SectorAtPointer() const {
        int best = 0;
        float bestDy = 1e9f;
        for (int i = 0; i < WheelOfFortune::SectorCount; ++i) {
            const Rect r = App::CanvasRectOf(*wheel_->SectorSlots[static_cast<size_t>(i)]);
            const Rect w = App::CanvasRectOf(*wheel_->TRFWheel);
            const float dx = r.Center().x - w.Center().x, dy = r.Center().y - w.Center().y;
            if (std::abs(dx) < 40 && dy < bestDy) {
                bestDy = dy;
                best = i + 1;
            }
        }
        return best;
    }
    MenuLogicScript& Menu() { return *app_->scenes().Find("MenuLogicScript")->Get<MenuLogicScript>(); }
    WOFWindow* wheel_ = nullptr;
};

TEST_F(WheelSceneTest, TheSpinPaysThePrizeWhoseLabelStandsAtThePointer) {
    OfferWheel();
    ASSERT_EQ(wheel_->CurrentPrizes.size(), 12u);
    const int silver = StaticInstance::Gsc(), gold = StaticInstance::Ggc();
    Hold(0.3f);
    EXPECT_FALSE(IsActive("PressRotate")) << "one spin per showing";
    EXPECT_TRUE(wheel_->Motion.WheelRotateActive);
    ASSERT_GE(PlayUntilActive("OBJDialogPanel", 30), 0) << "the wheel never stopped";
    EXPECT_FALSE(wheel_->Motion.WheelRotateActive);
    const int sector = WheelOfFortune::SectorForAngle(wheel_->WheelAngle());
    EXPECT_EQ(wheel_->Section, sector);
    EXPECT_EQ(SectorAtPointer(), sector) << "the art and the reading disagree";
    EXPECT_EQ(wheel_->WonPrize, wheel_->CurrentPrizes[static_cast<size_t>(sector - 1)]);
    const WheelPrize p = WheelOfFortune::SplitPrize(wheel_->WonPrize);
    if (p.kind == "silver") {
        EXPECT_EQ(StaticInstance::Gsc(), silver + std::stoi(p.value));
    }
    if (p.kind == "gold") {
        EXPECT_EQ(StaticInstance::Ggc(), gold + std::stoi(p.value));
    }
    // Saved with the award: a close at once loses nothing.
    Tap("ShowWOF");
    auto record = JsonSaveLoad::LoadFileRecord();
    ASSERT_TRUE(record);
    StaticInstance::ResetForTests();
    ASSERT_EQ(StaticInstance::DecodePlayerSave(*record), 0);
    if (p.kind == "silver") {
        EXPECT_EQ(StaticInstance::Gsc(), silver + std::stoi(p.value));
    }
    if (p.kind == "gold") {
        EXPECT_EQ(StaticInstance::Ggc(), gold + std::stoi(p.value));
    }
}

TEST_F(WheelSceneTest, ClosedBeforeTheResultItPaysNothing) {
    OfferWheel();
    const std::string saveBefore = StaticInstance::CreateSaveDataString();
    Hold(0.5f);
    Play(1);
    ASSERT_TRUE(wheel_->Motion.WheelRotateActive);
    Tap("ShowWOF");
    Play(11);  // longer than the longest spin
    EXPECT_TRUE(wheel_->WonPrize.empty());
    EXPECT_EQ(StaticInstance::CreateSaveDataString(), saveBefore);
    // Shown again (a developer's second showing) it builds a fresh set with its button.
    Menu().ShowWOF(true);
    EXPECT_TRUE(IsActive("PressRotate"));
    EXPECT_EQ(wheel_->CurrentPrizes.size(), 12u);
}

}  // namespace
}  // namespace quillmere::testing
