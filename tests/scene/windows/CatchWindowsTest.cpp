// The catch windows in the real game off-screen: a landed fish or find is shown, the player's
// choice is pressed on the named controls, and the cage, the backpack, the album and the save
// file are looked at afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/EnumNames.h"
#include "catch/WindowCatchFish.h"
#include "catch/WindowFindCatch.h"
#include "engine/app/App.h"
#include "engine/app/ScriptRunner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/WindowsPreviewScene.h"
#include "state/JsonSaveLoad.h"
#include "state/TextNames.h"
#include "unit/state/StateTestSupport.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// Both flags must match exactly, so FirstFish(false, false) never returns a trophy or a monster.
// If no species fits, the failure is recorded and the fixed species is returned only because a
// value is needed.
FishEnums FirstFish(bool trophy, bool monster) {
    for (const auto& f : StaticCatalog::GameCatalog->Fishes)
        if (f.Trophy == trophy && f.MonsterFish == monster) return f.FishEnum;
    ADD_FAILURE() << "the catalog has no such species";
    return FishEnums::Ukleyka;
}

// Runs both catch windows in one scene with no screen shown. The tests fill the static cage,
// backpack or album, open a window, press its controls by name and then read the static state
// back.
class CatchWindowsTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        sdl::SdlBackendOptions options;
        options.headless = true;
        options.assetsDir = fs::path(QUILLMERE_SOURCE_DIR) / "assets";
        backend_ = std::make_unique<sdl::SdlBackend>(options);
        ASSERT_TRUE(backend_->ok());
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        app_ = std::make_unique<App>(*backend_, appOptions);
        app_->scenes().Register("WindowsTest", [this](Scene& scene) {
            fish = &WindowCatchFish::Create(scene.ui());
            find = &WindowFindCatch::Create(scene.ui());
            // Both windows count into the same closed, so a test that goes through several
            // closings has to reset it in between.
            fish->CloseCatchWindow = [this] { ++closed; };
            find->CloseCatchWindow = [this] { ++closed; };
        });
        app_->scenes().Load("WindowsTest");
        app_->scenes().EndOfFrame();
        Frames(1);
    }
    void TearDown() override {
        // The app holds a reference to the backend and must be destroyed before it.
        app_.reset();
        backend_.reset();
        StateTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Frame(app_->options().virtualFrameStep);
    }
    // Presses a named control as a player would (pointer down and up over it).
    void Press(const std::string& name) {
        // The script's press goes through the app's input, so a hidden or covered control is not
        // reached as it would be by calling its handler. A failed press ends only this helper, not
        // the test.
        ScriptRunner runner(*app_);
        ASSERT_EQ(runner.RunText("press " + name + "\n", "test"), 0) << runner.error();
    }
    // Takes a full path because both windows have nodes of the same name, such as OBJNOTEPanel,
    // and a bare name could find the wrong one. A path that leads nowhere records a failure and
    // gives an empty text.
    std::string TextOf(const std::string& path) {
        Node* n = app_->scenes().current()->ui().Find(path);
        EXPECT_NE(n, nullptr) << path;
        auto* t = n ? n->Get<Text>() : nullptr;
        return t ? t->text : "";
    }
    // The window is switched on before it is filled, and one frame passes before the test presses
    // anything. The fourth of the plain numbers is the sum of the three before it: 10 + 5 + 0 = 15
    // with VIP, 10 without.
    void ShowFish(FishEnums id, int weight, int stars, bool vip) {
        fish->node().SetActive(true);
        fish->SetWindow(id, false, false, weight, 10, vip ? 5 : 0, 0, vip ? 15 : 10, vip, stars, "Worm");
        Frames(1);
    }

    std::unique_ptr<sdl::SdlBackend> backend_;
    std::unique_ptr<App> app_;
    WindowCatchFish* fish = nullptr;
    WindowFindCatch* find = nullptr;
    int closed = 0;
};

TEST_F(CatchWindowsTest, AKeptFishGoesIntoTheCageWithTheTotalItShowedAsItsPrice) {
    const FishEnums id = FirstFish(true, false);
    const int weight = StaticCatalog::GetMaxWeightFish(id);
    ShowFish(id, weight, 5, true);  // VIP and a trophy: both bonuses
    const int base = StaticCatalog::GetCostFish(id, weight);
    const FishValue expected = WindowCatchFish::ComputeValue(base, true, true);
    ASSERT_GT(expected.vipBonus, 0);
    ASSERT_GT(expected.trophyBonus, 0);
    EXPECT_EQ(TextOf("OBJFishCatchWindow/OBJFishCatchWindowPanel/ValueTable/TXTCostTotal"),
              std::to_string(expected.total));

    Press("GetFish");
    ASSERT_EQ(SI::FishInCage.size(), 1u);
    EXPECT_EQ(SI::GetItemCBID(CatchTypeEnums::Fish, 0), std::string(EnumName(id)));
    EXPECT_EQ(SI::GetItemCBWeight(CatchTypeEnums::Fish, 0), weight);
    EXPECT_EQ(SI::GetItemCBCost(CatchTypeEnums::Fish, 0), expected.total);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(fish->node().activeSelf());
    EXPECT_FALSE(JsonSaveLoad::SaveFileExists()) << "keeping a fish waits for the next save";
}

TEST_F(CatchWindowsTest, AFullCageRefusesTheFishWithItsNoteAndLeavesReleaseOpen) {
    const FishEnums id = FirstFish(false, false);
    const int weight = StaticCatalog::GetMinWeightFish(id);
    const int cageMax = StaticCatalog::GetCageMaxWeight(SI::GetCageLevel());
    struct Case {
        const char* name;
        std::vector<int> cage;  // weights already in the cage
    };
    const Case cases[] = {
        {"a hundred light fish, far below the weight limit", std::vector<int>(100, 1)},
        {"one fish short of the weight limit by less than this one", {cageMax - weight + 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SI::FishInCage.clear();
        closed = 0;
        for (int w : c.cage) SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", w, 1);
        ShowFish(id, weight, 2, false);
        // Keep is unusable and says why before the player tries it.
        auto* keep = fish->BUTGetFish;
        EXPECT_FALSE(keep->interactable());
        EXPECT_EQ(TextOf("GetFish/Label"), SI::GetlocalisedString(text::CageFullButton));
        keep->onClick.Emit();  // even a press that got through keeps nothing
        EXPECT_EQ(SI::FishInCage.size(), c.cage.size());
        EXPECT_TRUE(fish->node().activeSelf());
        EXPECT_EQ(closed, 0);
        EXPECT_EQ(TextOf("OBJFishCatchWindow/OBJFishCatchWindowPanel/OBJNOTEPanel/NOTELine/TXTNOTEText"),
                  SI::GetlocalisedString(160));
        Press("OpenCage");
        EXPECT_FALSE(app_->scenes()
                         .current()
                         ->ui()
                         .Find("OBJFishCatchWindow/OBJFishCatchWindowPanel/OBJNOTEPanel")
                         ->activeSelf());
        Press("FishFree");
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(fish->node().activeSelf());
    }
    // Room made in the cage while the window waits makes Keep usable again.
    SI::FishInCage.clear();
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", cageMax, 1);
    ShowFish(id, weight, 2, false);
    EXPECT_FALSE(fish->BUTGetFish->interactable());
    SI::FishInCage.clear();
    Frames(1);
    EXPECT_TRUE(fish->BUTGetFish->interactable());
    EXPECT_EQ(TextOf("GetFish/Label"), SI::GetlocalisedString(text::KeepButton));
    EXPECT_FALSE(
        app_->scenes().current()->ui().Find("OBJFishCatchWindow/OBJFishCatchWindowPanel/OBJNOTEPanel")->activeSelf());
    Press("GetFish");
    EXPECT_EQ(SI::FishInCage.size(), 1u);
    // Exactly at the limit still fits.
    SI::FishInCage.clear();
    SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", cageMax - weight, 1);
    ShowFish(id, weight, 2, false);
    Press("GetFish");
    EXPECT_EQ(SI::FishInCage.size(), 2u);
}

TEST_F(CatchWindowsTest, KeepingAFindSavesTheProfileAtOnceAndAFullBackpackRefuses) {
    SI::SetDefaultProfile();
    SI::SaveAllowed = true;
    const GarbageEnums id = StaticCatalog::GameCatalog->Garbages.front().GarbageEnum;
    const int weight = StaticCatalog::GetWeightFind(id);
    find->node().SetActive(true);
    find->SetWindow(id, weight);
    Frames(1);
    Press("GetFind");
    ASSERT_EQ(SI::ItemsInBackpack.size(), 1u);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(JsonSaveLoad::SaveFileExists());
    auto record = JsonSaveLoad::LoadFileRecord();
    ASSERT_TRUE(record);
    SI::ItemsInBackpack.clear();
    ASSERT_EQ(SI::DecodePlayerSave(*record), 0);
    EXPECT_EQ(SI::ItemsInBackpack.size(), 1u) << "the saved record holds the kept find";

    // A backpack of 100 entries refuses with its own note.
    SI::ItemsInBackpack.assign(100, std::string(EnumName(id)));
    find->node().SetActive(true);
    find->SetWindow(id, weight);
    Frames(1);
    Press("GetFind");
    EXPECT_EQ(SI::ItemsInBackpack.size(), 100u);
    EXPECT_TRUE(find->node().activeSelf());
    EXPECT_EQ(TextOf("OBJFindCatchWindow/OBJFindCatchWindowPanel/OBJNOTEPanel/NOTELine/TXTNOTEText"),
              SI::GetlocalisedString(164));
}

// Release affects only the cage: the album entry was made before the window opened, and FishFree
// must neither remove it nor change its weight.
TEST_F(CatchWindowsTest, AReleasedFishKeepsItsAlbumEntryAndStaysOutOfTheCage) {
    const FishEnums id = FirstFish(false, false);
    const int weight = StaticCatalog::GetMinWeightFish(id);
    SI::AddFishInAlbum(id, true, false, weight, "Location_0", "Bait_Worm");  // as the landing records it
    ShowFish(id, weight, 1, false);
    Press("FishFree");
    EXPECT_TRUE(SI::FishInCage.empty());
    EXPECT_TRUE(SI::GetFishAvailableAlbum(id));
    // Album weights are read by position, so the species is first turned into its index.
    EXPECT_EQ(SI::GetAlbumFishWeight(SI::GetFishIndexAlbum(id)), weight);
    EXPECT_EQ(closed, 1);
}

// The three callbacks take the place of the advertisement service. Starting only counts the
// request, and the test itself calls AdFinished, so the state before and after the reward can be
// checked separately.
TEST_F(CatchWindowsTest, AWatchedAdvertisementDoublesTheBaseAndBothBonusesFollow) {
    int started = 0;
    fish->AdsIsInitialized = [] { return true; };
    fish->RevardedADReady = [] { return true; };
    fish->StartShowRewardedAd = [&](const std::string& event) {
        EXPECT_EQ(event, "FishCostDoubling");
        ++started;
    };
    // Puts the session count exactly at the mark for the next offer. It must be set before
    // ShowFish, since the offer panel is decided when the window is filled.
    SI::ValueCatchInSession(SI::CurrentValueCatchForAd);
    const FishEnums id = FirstFish(false, false);
    ShowFish(id, StaticCatalog::GetMaxWeightFish(id), 3, true);
    const int base = fish->CurrentCostFish;
    ASSERT_TRUE(fish->OBJAdBonusPanel->activeSelf());
    Press("PressButtonPlayADS");
    EXPECT_EQ(started, 1);
    // The block lies over the buttons from the press until AdFinished, so no other choice can be
    // made while the advertisement runs.
    EXPECT_TRUE(fish->ObjButtonsBlock->activeSelf());
    fish->AdFinished();
    EXPECT_FALSE(fish->ObjButtonsBlock->activeSelf());
    EXPECT_EQ(fish->CurrentCostFish, base * 2);
    // The doubling applies to the base, and the VIP bonus is then worked out anew from the doubled
    // base. The total is computed again here for that reason, not taken as twice the old total.
    EXPECT_EQ(fish->TotalCostFish, WindowCatchFish::ComputeValue(base * 2, true, false).total);
    // Gives the window a frame with the block gone before the pointer goes down on its button.
    Frames(1);
    Press("GetFish");
    EXPECT_EQ(SI::GetItemCBCost(CatchTypeEnums::Fish, 0), WindowCatchFish::ComputeValue(base * 2, true, false).total);

    // One catch short of the next offer: no panel.
    SI::ValueCatchInSession(SI::CurrentValueCatchForAd - 1);
    // The mark is read again after the watched advertisement, so this shows the limit from below:
    // one catch fewer and the offer stays away.
    ShowFish(id, StaticCatalog::GetMaxWeightFish(id), 3, true);
    EXPECT_FALSE(fish->OBJAdBonusPanel->activeSelf());
}

}  // namespace

namespace {

// The preview scene opens every window over a backdrop by its named controls; its screenshot
// script must keep playing through as the windows change.
TEST_F(CatchWindowsTest, ThePreviewSceneOpensEveryWindowOverItsBackdrop) {
    // The preview is a second scene in the same app. The fish and find pointers belong to the
    // first one and are not used after this load.
    app_->scenes().Register("WindowsPreview", [](Scene& scene) { WindowsPreviewScene::Build(scene); });
    app_->scenes().Load("WindowsPreview");
    app_->scenes().EndOfFrame();
    const fs::path shots = folder / "shots";
    fs::create_directories(shots);
    // The second argument is where the script's screenshots go, here the test's own folder, so
    // nothing is written into the source tree.
    ScriptRunner runner(*app_, shots);
    ASSERT_EQ(runner.RunFile(fs::path(QUILLMERE_SOURCE_DIR) / "tests/scene/windows/preview.txt"), 0) << runner.error();
    // The script can run to its end without taking each picture, so every file is looked for, and
    // the name in the message tells which window failed to appear.
    for (const char* shot : {"windows_fish.png", "windows_wiki.png", "windows_find.png", "windows_lost3.png",
                             "windows_fullcage.png", "windows_levelup.png", "windows_epic.png"})
        EXPECT_TRUE(fs::exists(shots / shot)) << shot;
}

}  // namespace
