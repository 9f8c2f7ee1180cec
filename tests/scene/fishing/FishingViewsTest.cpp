// The fishing scene as its views build it: every controller is given every part of the scene it
// drives (a forgotten one only shows as a control that silently does nothing), and the windows
// layer keeps the windows of the other rooms at their depths around the top background.
#include <gtest/gtest.h>
#include "FishingFixture.h"

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalog/StaticCatalog.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "fishing/FloatWobblerScript.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/LoadingGame.h"
#include "fishing/MainGameUI.h"
#include "scenes/Level01Scene.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
namespace fs = std::filesystem;
using SI = StaticInstance;

namespace {

// Loads the Level01 scene on a null backend and inspects the finished node tree without playing
// it. SetUp records the address of each node and behaviour under the world and UI roots, and
// ExpectInScene treats those two sets as the definition of "belongs to this scene". One test
// passes the pointers held by the controllers through that check, the other compares sibling
// positions in the windows layer. The sets are a snapshot taken once after loading, so a test that
// adds nodes or loads a scene again has to collect anew.
class FishingViews : public quillmere::testing::FishingFixtureBase {
protected:
    void SetUp() override {
        // A fatal assertion inside a called function only leaves that function, so the wrapper is
        // needed to stop SetUp here as well.
        ASSERT_NO_FATAL_FAILURE(OpenFreshPlatform("quillmere-views-XXXXXX"));
        Platform::SetClock(std::make_shared<VirtualClock>(*VirtualClock::FromText("2026-06-01 10:00:00")));
        backend_ = std::make_unique<NullBackend>();
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        app_ = std::make_unique<App>(*backend_, appOptions);
        app_->scenes().Register("Level01", [](Scene& s) { Level01Scene::Build(s); });
        // The location and the game state are static, not part of the App, so both are put in
        // place before the scene is loaded.
        Level01Scene::RequestedLocation = "Location_0";
        ASSERT_TRUE(Level01Scene::EnsureGameState());
        app_->scenes().Load("Level01");
        app_->scenes().EndOfFrame();
        // World and UI are separate trees. Leaving one out would make valid references into it
        // fail as "not a node of the scene".
        Collect(app_->scenes().current()->world());
        Collect(app_->scenes().current()->ui());
    }
    void TearDown() override {
        // The App was built on a reference to the backend, so it goes first. The data folder is
        // removed once both are gone, and the error_code overload keeps a failed removal from
        // throwing past ResetGameState.
        app_.reset();
        backend_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        ResetGameState();
    }
    // Depth first, with the starting node included. Only addresses are stored; the scene keeps
    // ownership.
    void Collect(Node& n) {
        nodes_.insert(&n);
        for (auto& b : n.behaviours()) parts_.insert(b.get());
        for (auto& c : n.children()) Collect(*c);
    }
    Node* Find(const std::string& name) { return app_->scenes().current()->Find(name); }

    // Each reference must be set and lie in this scene.
    struct Ref {
        std::string name;
        const void* at;
        // Selects the set to search. The void pointer has lost its type, so this flag must match
        // what was put in: a behaviour marked as a node is looked up in nodes_ and reported as
        // foreign.
        bool node;
    };
    // Uses EXPECT rather than ASSERT, so one run lists each forgotten part instead of stopping at
    // the first. The pointer is only compared by address and not followed, so one that leads
    // outside the scene gives a readable failure.
    void ExpectInScene(const std::vector<Ref>& refs) {
        for (const auto& r : refs) {
            EXPECT_NE(r.at, nullptr) << r.name << " is not given";
            // A null has just been reported; going on would add a second, misleading failure for
            // the same field.
            if (!r.at) continue;
            if (r.node)
                EXPECT_TRUE(nodes_.count(static_cast<const Node*>(r.at))) << r.name << " is not a node of the scene";
            else
                EXPECT_TRUE(parts_.count(static_cast<const Behaviour*>(r.at)))
                    << r.name << " is not on a node of the scene";
        }
    }

    // Declared before app_ because members are destroyed in reverse order, which keeps the backend
    // alive longer than the App even without TearDown.
    std::unique_ptr<NullBackend> backend_;
    std::unique_ptr<App> app_;
    std::set<const Node*> nodes_;
    std::set<const Behaviour*> parts_;
};

// For fields that point to a node. The field name becomes the text of the failure: N(play,
// OBJStrikeHint) gives {"OBJStrikeHint", play.OBJStrikeHint, true}. The controller's name is not
// part of it.
#define N(obj, field) \
    Ref { #field, obj.field, true }
// The same for fields that point to a behaviour, which are searched in parts_.
#define B(obj, field) \
    Ref { #field, obj.field, false }

// The lists are written by hand, so a new reference in a controller stays unchecked until it is
// added here, with N or B according to its type.
TEST_F(FishingViews, EveryControllerIsGivenWhatItDrives) {
    Node* controller = Find("GameLogic");
    ASSERT_NE(controller, nullptr);
    auto& play = *controller->Get<GamePlay>();
    auto& logic = *controller->Get<GameLogicScript>();
    auto& hud = *controller->Get<MainGameUI>();
    auto& rig = *Find("FloatWobbler")->Get<FloatWobblerScript>();
    auto& loading = *Find("LoadingGame")->Get<LoadingGame>();

    ExpectInScene({B(play, ANMGameUI),
                   B(play, SCRGameLogic),
                   B(play, ASFXSound),
                   N(play, OBJCastingZone),
                   B(play, TRFCastingZone),
                   N(play, OBJPullOutZone),
                   N(play, OBJActionBarPanel),
                   N(play, OBJFloatVisualPanel),
                   B(play, SCRFloatVisualP),
                   N(play, OBJWobblerVisualPanel),
                   B(play, SCRWobblerVisualP),
                   N(play, OBJButtonsMaskPanel),
                   N(play, OBJButtonCutting),
                   N(play, OBJButtonPullUpWobbler),
                   B(play, SCRReelButtonPullUp),
                   B(play, SCRReelButtonAction),
                   B(play, SCRFloatWobbler),
                   N(play, OBJFishCatchWindow),
                   N(play, OBJFindCatchWindow),
                   N(play, OBJNewLevelWindow),
                   N(play, OBJTaskCompletedWindow),
                   B(play, SCRFishInHook),
                   B(play, IMGFlineBarImage),
                   B(play, IMGReelBarImage),
                   B(play, IMGRodBarImage),
                   B(play, IMGReelPercentBar),
                   B(play, IMGRodPercentBar),
                   B(play, IMGPressReelPower),
                   N(play, OBJBiteIndicator),
                   N(play, OBJStrikeHint)});
    // Compared with the scene's own camera, so a pointer to some other camera fails too, not just
    // a null one.
    EXPECT_EQ(play.CAMGameCamera, &app_->scenes().current()->camera());
    // Helpers and hooks are checked only for being set, not for where they lead. The explicit
    // bool() gives the braced list one element type. The ten entries share one message, so a
    // failure does not tell which of them is empty.
    for (bool given :
         {bool(play.SCRFXSound), bool(play.SCRFline), bool(play.MakeLineTaut), bool(play.ShowBarFigures),
          bool(play.SetFishWindow), bool(play.SetFindWindow), bool(play.StartShowStars), bool(play.SetNewLevelWindow),
          bool(play.SetTaskCompletedWindow), bool(play.ShowPanelFishForDTask)})
        EXPECT_TRUE(given) << "a helper or hook of the state machine is not set";

    ExpectInScene({B(logic, SCRGamePlay),
                   B(logic, SCRMainGameUI),
                   N(logic, OBJLoadingPanel),
                   N(logic, OBJWindowsBG),
                   N(logic, OBJTopWindowsBG),
                   N(logic, OBJDetailsWindow),
                   B(logic, TXTDetailsHeader),
                   B(logic, TXTDetailsInfo),
                   N(logic, OBJINVBrokenWindow),
                   B(logic, TXTINVBrokenHeader),
                   B(logic, TXTINVBrokenInfo),
                   N(logic, OBJDialogueWindow),
                   B(logic, TXTDialogue),
                   N(logic, OBJWindowFishLost),
                   N(logic, OBJTrainingWindow),
                   B(logic, TXTTraining),
                   N(logic, OBJTrainingClose1),
                   N(logic, OBJTrainingClose2),
                   N(logic, OBJRod),
                   N(logic, OBJGoHomeWindow),
                   N(logic, OBJMainButtons),
                   N(logic, OBJCageBPWindow),
                   N(logic, OBJFishWiki),
                   B(logic, TXTRigKind)});
    EXPECT_EQ(logic.WorldCamera, &app_->scenes().current()->camera());
    for (bool given : {bool(logic.SetGoHomeWindow), bool(logic.OBJNGGamePrize), bool(logic.SetFishLostWindow),
                       bool(logic.OpenCageBP), bool(logic.UpdateInventoryPanel), bool(logic.UpdateCageInfo),
                       bool(logic.UpdateBackpackInfo)})
        EXPECT_TRUE(given) << "a helper or hook of the scene controller is not set";

    // Kept in a vector because the numbered slots are appended below; the macros would name those
    // "OBJInventoryImage[i]" without saying which slot.
    std::vector<Ref> hudRefs{B(hud, SCRGameLogic),
                             B(hud, OBJFishingTypeImage),
                             N(hud, OBJInventoryButton1),
                             N(hud, OBJInventoryButton2),
                             N(hud, OBJInventoryCrashPanel5),
                             N(hud, OBJInventoryCrashPanel6),
                             B(hud, OBJValueCage),
                             B(hud, OBJValueBackpack),
                             B(hud, IMGBackPack),
                             N(hud, OBJPrizePanel),
                             B(hud, TXTPrizeText),
                             B(hud, IMGPrizeImage)};
    // Names count from 1 while the arrays count from 0, so i = 0 is reported as
    // OBJInventoryImage1. The bounds must follow the array sizes in MainGameUI.
    for (size_t i = 0; i < 6; ++i) {
        hudRefs.push_back({"OBJInventoryImage" + std::to_string(i + 1), hud.OBJInventoryImage[i], false});
        hudRefs.push_back({"OBJInventoryValue" + std::to_string(i + 1), hud.OBJInventoryValue[i], false});
    }
    // An addition slot mixes kinds: the panel is a node, its image and time are behaviours. With
    // 12 fixed entries, 6 x 2 inventory and 3 x 3 addition entries, 33 references are checked.
    for (size_t i = 0; i < 3; ++i) {
        hudRefs.push_back({"OBJAdditionPanel" + std::to_string(i + 1), hud.OBJAdditionPanel[i], true});
        hudRefs.push_back({"OBJAdditionImage" + std::to_string(i + 1), hud.OBJAdditionImage[i], false});
        hudRefs.push_back({"OBJAdditionTime" + std::to_string(i + 1), hud.OBJAdditionTime[i], false});
    }
    ExpectInScene(hudRefs);
    EXPECT_TRUE(hud.SCRFXSoundControl);

    ExpectInScene({N(rig, StartPosition), N(rig, OBJCastSprite), N(rig, OBJFloatRenderer), N(rig, OBJFloatGameSprite),
                   N(rig, OBJFloatGamReflection), N(rig, OBJCastGlow), N(rig, OBJGlow), N(rig, OBJGlowReflection),
                   B(rig, ANMFloatAnimator), B(rig, WaterSplesh), B(rig, WaterSpleshAction), B(rig, WaterRingsCast),
                   B(rig, WaterRingsMove), B(rig, WaterRingsBite), B(rig, SCRGamePlay), N(rig, OBJFishPowerPanel),
                   B(rig, IMGFishPowerBar), B(rig, SLDActionProgress)});
    EXPECT_TRUE(rig.SCRSoundFX && rig.SCRCameraShake);

    ExpectInScene({B(loading, SCRGameLogic), B(loading, HelpText), B(loading, LoadingText), B(loading, LocationName),
                   B(loading, LocationPicture), N(loading, LoadingCover), N(loading, ContinueButton),
                   B(loading, ContinueText)});
    EXPECT_TRUE(loading.PlayClick && loading.OBJNGUIDecoration);
}

// The top background darkens the catch and loss windows under a window opened over them, and
// the go-home question lies over every other window.
TEST_F(FishingViews, WindowsOfOtherRoomsLieAroundTheTopBackground) {
    Node* layer = Find("Windows");
    ASSERT_NE(layer, nullptr);
    // Gives the index of the layer's direct child, even when the named node sits deeper inside it.
    // A nested node's own index counts among its own siblings and could not be compared with the
    // others.
    auto depth = [&](const std::string& window) {
        // A window of the layer is the layer's child holding a node of that name (or that node).
        for (auto& c : layer->children())
            if (c->name() == window || c->Find(window)) return c->SiblingIndex();
        // The failure is recorded explicitly because the -1 returned next would satisfy the "below
        // the top background" comparison and hide a missing window.
        ADD_FAILURE() << window << " is not in the windows layer";
        return -1;
    };
    auto& logic = *Find("GameLogic")->Get<GameLogicScript>();
    const int top = logic.OBJTopWindowsBG->SiblingIndex();
    // Sibling indices compare only under one parent, so the background must be a direct child of
    // the layer before its index serves as the dividing line.
    ASSERT_EQ(logic.OBJTopWindowsBG->parent(), layer);
    EXPECT_EQ(logic.OBJWindowsBG->SiblingIndex(), 0);
    // A lower index means further back. If the background were at 7, these windows would have to
    // be at 6 or less and the next group at 8 or more.
    for (Node* under : {logic.OBJWindowFishLost, Find("GameLogic")->Get<GamePlay>()->OBJFishCatchWindow,
                        Find("GameLogic")->Get<GamePlay>()->OBJFindCatchWindow})
        EXPECT_LT(depth(under->name()), top) << under->name();
    for (Node* over : {logic.OBJCageBPWindow, logic.OBJFishWiki, Find("GameLogic")->Get<GamePlay>()->OBJNewLevelWindow,
                       Find("GameLogic")->Get<GamePlay>()->OBJTaskCompletedWindow})
        EXPECT_GT(depth(over->name()), top) << over->name();
    // The last child has index size - 1, so a window appended to the layer after this one breaks
    // the check. The cast matches the signed depth.
    EXPECT_EQ(depth(logic.OBJGoHomeWindow->name()), static_cast<int>(layer->children().size()) - 1);
}

}  // namespace
