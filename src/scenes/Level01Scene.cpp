/*
 * Assembles the lake scene from views, controllers and the callbacks between them. Build settles
 * the catalog, profile and location first, because the location picks the world view. The view
 * builders then share one FishingNodes bundle, Build adds the controllers' addresses and the sound
 * function to it, and the Bind calls hand its parts over. Hooks and button clicks are connected
 * last, when both ends exist. Clicks run from a button to GamePlay, GameLogicScript, MainGameUI or
 * a window.
 */
#include "scenes/Level01Scene.h"
#include "scenes/Level01RoomWindows.h"

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "chat/ChatBox.h"
#include "common/InstanceScript.h"
#include "common/LoopHintBanner.h"
#include "common/NoticeCreate.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Text.h"
#include "fishing/BackdropView.h"
#include "fishing/CameraShake.h"
#include "fishing/ChatPanelView.h"
#include "fishing/DragCastingZone.h"
#include "fishing/EhoFishWindow.h"
#include "fishing/EhoSounder.h"
#include "fishing/FishingNodes.h"
#include "fishing/FoneScript.h"
#include "fishing/GameGiftScript.h"
#include "fishing/HudView.h"
#include "fishing/LoadingView.h"
#include "fishing/ReelButton.h"
#include "fishing/RepairINVInGameWindow.h"
#include "fishing/WindowTraining.h"
#include "fishing/WindowsView.h"
#include "fishing/WorldView.h"
#include "menu/ServiceScreens.h"
#include "menu/SettingsMenu.h"
#include "menu/StartupPanel.h"
#include "state/Languages.h"
#include "state/NGEventControl.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

using SI = StaticInstance;

namespace {

// A hold control: down and up call `on(true)` / `on(false)`.
template <typename F>
void Hold(Button& b, F on) {
    // Both lambdas carry their own copy of `on`, so whatever it captured by reference has to live
    // as long as the button can still fire.
    b.Keep(b.onDown.Connect([on] { on(true); }));
    b.Keep(b.onUp.Connect([on] { on(false); }));
}

template <typename F>
void OnClick(Button& b, F f) {
    b.Keep(b.onClick.Connect(f));
}

// The scene's controls and the operations they call.
void BindControls(const HudView& hud, const WindowsView& w, GamePlay& play, GameLogicScript& logic, MainGameUI& ui) {
    // `hud` and `w` are locals of Build, so the lambdas below copy the pointers they need out of
    // them. Only the controllers, which belong to the scene's nodes, are captured by reference.
    const ActionView& a = hud.action;
    OnClick(*hud.cast, [&play] { play.StartCast(); });
    // The keyboard's and the gamepad's one hand at the water: Space (X) casts and strikes; held,
    // it reels (GamePlay reads it).
    hud.cast->node().AddBehaviour<KeyShortcut>(Key::Space);
    a.strike->node().AddBehaviour<KeyShortcut>(Key::Space);
    OnClick(*hud.rigSwitch, [&logic] { logic.SwitchFishingType(); });
    OnClick(*hud.home, [&logic] { logic.ShowGoHomeWindow(true); });
    OnClick(*w.goHomeNo, [&logic] { logic.ShowGoHomeWindow(false); });
    OnClick(*w.goHomeYes, [&logic, &play] {
        play.OnOffButtonsMask(true);
        logic.GoHome();
    });
    OnClick(*hud.cage, [&logic] { logic.OpenCage(false); });
    OnClick(*hud.backpack, [&logic] { logic.OpenBackpack(false); });
    OnClick(*a.strike, [&play] { play.FloatJerk(); });
    OnClick(*a.pullOut, [&play] { play.PullOutRod(); });
    Hold(*a.wobblerReel, [&play](bool on) { play.PullUpWobbler(on); });
    // The press is passed on before ActionActive is read, so the spin follows the state the press
    // leaves behind. On release `on` is false and the spin stops whatever ActionActive says.
    Hold(*a.fightReel, [&play, &reelSpin = *a.fightReelSpin](bool on) {
        play.PressReelButtonAction(on);
        reelSpin.RotateActive(on && play.ActionActive);
    });
    OnClick(*a.cut, [&play] { play.FLineClip(); });
    OnClick(*w.trainingClose1, [t = w.training] { t->CloseWindow(); });
    OnClick(*w.trainingClose2, [t = w.training] { t->CloseWindow(); });
    OnClick(*w.repair, [r = w.repairWindow] { r->PressRepairButton(); });
    OnClick(*w.ehoFishButton, [&logic] { logic.ShowCloseEhoFishWindow(); });
    OnClick(*w.ehoFishClose, [&logic] { logic.ShowCloseEhoFishWindow(); });
    OnClick(*w.detailsClose, [&logic] { logic.OpenCloseDetailsWindow(false); });
    OnClick(*w.brokenClose, [&logic] { logic.OpenCloseINVBrokenWindow(false); });
    // A slot may be null and is skipped without shifting the numbers: with slot 1 empty, slot 2
    // still calls OpenInventory(2). `i` is captured by value, so each button keeps its own index.
    for (int i = 0; i < static_cast<int>(hud.inventory.size()); ++i)
        if (hud.inventory[static_cast<size_t>(i)])
            OnClick(*hud.inventory[static_cast<size_t>(i)], [&ui, i] { ui.OpenInventory(i); });
}

// The echo sounder reads the state machine's casting zone; the repair and training windows
// answer to the controller and the state machine.
void WireSceneWindows(const WindowsView& w, const WorldView& world, GamePlay& play, GameLogicScript& logic,
                      const std::function<void(const std::string&)>& sound) {
    w.eho->GetFishInCastingZone = [&play] { return play.GetFishInCastingZone(); };
    // The zone is asked again on each call, so the list shows the fish of that moment. The vector
    // dies when the lambda returns, so the pointer given to SetWindow is good only during the
    // call.
    logic.SetEhoFishWindow = [&play, list = w.ehoFish] {
        const std::vector<FishEnums> fish = play.GetFishInCastingZone();
        list->SetWindow(&fish);
    };
    // The window pointer is read when the drag zone asks, not when the hook is made; a null
    // pointer counts as not shown.
    world.drag->EhoWindowShown = [&logic] {
        return logic.OBJEhoSounderMainWindow && logic.OBJEhoSounderMainWindow->activeSelf();
    };
    world.drag->EhoSetInfo = [eho = w.eho] { eho->SetInfo(); };
    w.repairWindow->SCRGamelogic = &logic;
    w.repairWindow->SCRSoundFXControl = sound;
    w.training->CloseTrainingWindow = [&play](int step) { play.CloseTrainingWindow(step); };
}

}  // namespace

// The Installed check guards the whole load, so a later call handles only the requested location
// and the fallback. A catalog that fails to load returns before anything is installed, and the
// next call tries again.
bool Level01Scene::EnsureGameState() {
    if (!StaticCatalog::Installed()) {
        auto result = CatalogLoader::LoadFromDirectory(Platform::ContentDir() / "catalog");
        if (!result.Ok()) {
            Log::Line("The catalog cannot be read:\n" + result.Message());
            return false;
        }
        StaticCatalog::SetGameCatalog(result.catalog);
        // Texts are optional here: if the folder yields none, the ones already in place stay and
        // loading goes on.
        if (auto langs = Languages::LoadFromFolder(Platform::ContentDir() / "lang"))
            SI::SetMassiveStringsForGame(langs);
        // LoadSettings comes before the two lines that depend on settings: the display is applied
        // and the language index is read only afterwards.
        SI::LoadSettings();
        SettingsMenu::ApplyDisplay(nullptr);
        SI::SetCurentLanguageTexts(SI::IndexCurentLanguage);
        SI::LoadingProfile();
        // Placed after LoadingProfile, so a sprite name that is already set is kept and only an
        // empty one gets the default.
        if (SI::CoinsSprite.empty()) SI::CoinsSprite = "ui/coin_silver";  // what the start-up hands over
        NGEventControl::CheckNGEvent();
        SI::RollLocationWeather();
        SI::Calcuple();
    }
    // The request is used once. Clearing it means the next entry to the lake keeps the location
    // the game has by then, instead of jumping back to the command line's.
    if (!RequestedLocation.empty()) {
        SI::IDCurentLocation = RequestedLocation;
        RequestedLocation.clear();
    }
    // Checked after the request, so a requested "None" ends up at Location_0 as well.
    if (SI::IDCurentLocation == "None") SI::IDCurentLocation = "Location_0";
    return true;
}

void Level01Scene::EnsureClock(SceneManager& scenes) {
    Scene& persistent = scenes.persistent();
    // The clock may hang under either tree of the persistent scene, so both are searched. One
    // found there is left running; the timer is started only on a newly made one.
    if (persistent.ui().GetInChildren<InstanceScript>() || persistent.world().GetInChildren<InstanceScript>()) return;
    persistent.ui().CreateChild("InstanceScript").AddBehaviour<InstanceScript>().StartGameTimer();
}

void Level01Scene::Build(Scene& scene) {
    EnsureGameState();
    Camera& camera = scene.camera();
    camera.position = {0, 0};
    camera.orthographicSize = GamePlay::cameraOrthographicSizeMax;

    // The views, in the order they lie: the lake, the HUD, the windows (with those of the other
    // rooms at their depths) and, over everything, the loading panel.
    FishingNodes n;
    // `n` starts empty and passes through the builders below. It has to be complete before the
    // Bind calls further down.
    WorldView world = BuildWorldView(scene.world(), SI::IDCurentLocation, n);
    HudView hud = BuildHudView(scene.ui(), world, n);
    // The first session's lesson, over the HUD and under the windows.
    auto& loopHint = LoopHintBanner::Build(*hud.controller, 164);
    // Declared before the windows because the two callbacks build into it while BuildWindowsView
    // runs. Fill follows that call, when the rooms' windows exist.
    RoomWindows rooms;
    WindowsView windows = BuildWindowsView(
        *hud.controller, n, [&rooms](Node& layer) { rooms.BuildUnderTop(layer); },
        [&rooms](Node& layer) { rooms.BuildOverTop(layer); });
    rooms.Fill(n);
    // The weather corner sits with the main buttons: it makes way for the strain bars in a fight.
    Node* mainButtons = n.logic.OBJMainButtons;
    // Without a main-buttons node the backdrop is given the whole HUD controller node instead.
    BackdropView backdrop = BuildBackdropView(scene.world(), world, mainButtons ? *mainButtons : *hud.controller);

    // The controllers on the HUD's controller node.
    Node& controller = *hud.controller;
    // The behaviours are added first and bound later, since they refer to one another and `n`
    // needs the addresses of them all.
    auto& ui = controller.AddBehaviour<MainGameUI>();
    auto& logic = controller.AddBehaviour<GameLogicScript>();
    auto& play = controller.AddBehaviour<GamePlay>();
    loopHint.FloatRig = [&logic] { return logic.TypeFishing == FishingGameType::Float; };
    auto& reelSource = controller.AddBehaviour<AudioSource>();
    auto& shake = controller.AddBehaviour<CameraShake>();
    shake.Anim = &camera;
    LoadingView loadingView = BuildLoadingView(scene.ui(), n);
    auto& loading = loadingView.panel->AddBehaviour<LoadingGame>();

    // The volume setting is scaled to a fraction: 50 gives 0.5, and 100.f keeps the division in
    // floating point. It is read at each play, so a changed setting counts from the next sound.
    // With no app on the node, nothing plays.
    auto sound = [&controller](const std::string& clip) {
        if (App* a = controller.app()) a->audio().Play(clip, SI::SoundFX / 100.f, false);
    };
    n.play.SCRGameLogic = &logic;
    n.play.ASFXSound = &reelSource;
    n.play.SCRFXSound = sound;
    n.play.CAMGameCamera = &camera;
    n.logic.SCRGamePlay = &play;
    n.logic.SCRMainGameUI = &ui;
    n.logic.WorldCamera = &camera;
    // The prize view is built when the hook is called, not with the scene; each call runs Build on
    // the gift layer.
    n.logic.OBJNGGamePrize = [&layer = *hud.giftLayer, &camera]() { return &GameGiftScript::Build(layer, camera); };
    n.hud.SCRGameLogic = &logic;
    n.hud.SCRFXSoundControl = sound;
    n.rig.SCRGamePlay = &play;
    n.rig.SCRSoundFX = sound;
    n.rig.SCRCameraShake = [&shake] { shake.PlayShake(); };
    n.loading.SCRGameLogic = &logic;
    n.loading.PlayClick = sound;
    // Over the lake's HUD, under the windows and the loading panel.
    BuildChatPanelView(*hud.controller, n.logic, logic);
    // Signed out, the lake's chat asks for the sign-in as the menu's chat screen does.
    if (n.logic.IMGChatBG)
        if (auto* box = n.logic.IMGChatBG->node().GetInChildren<ChatBox>())
            LinkChatSignIn(*box, n.logic.IMGChatBG->node());
    // Placed directly after GameUI among the siblings: with GameUI at index 3 the chat panel goes
    // to 4, under the siblings that follow.
    if (Node* hudPanels = hud.controller->FindChild("GameUI"))
        n.logic.OBJChatPanel->SetSiblingIndex(hudPanels->SiblingIndex() + 1);
    // From here on `n` is handed over, and it ends with Build. New fields have to be set above
    // these calls.
    ui.Bind(n.hud);
    logic.Bind(n.logic);
    play.Bind(n.play);
    world.rig->Bind(n.rig);
    loading.Bind(n.loading);

    // The hooks between the rooms.
    logic.UpdateInventoryPanel = [&ui, &logic, rigSlotCaption = hud.rigSlotCaption] {
        // The slot caption is refreshed together with the panel, from the fishing type at the time
        // of the call, so a switch of rig shows in both.
        ui.UpdateInventoryPanel();
        rigSlotCaption->SetText(Txt(logic.TypeFishing == FishingGameType::Float ? text::FloatName : text::WobblerName));
    };
    logic.UpdateCageInfo = [&ui] { ui.UpdateCageInfo(); };
    logic.UpdateBackpackInfo = [&ui] { ui.UpdateBackpackInfo(); };
    WireRoomWindows(rooms, play, logic, ui, sound);
    loading.OBJNGUIDecoration = [](Node& parent) { return &BuildNGDecorationView(parent); };
    // A backdrop may come without a FoneScript; the two loading hooks are then left unassigned
    // here.
    if (FoneScript* fone = backdrop.fone) {
        loading.SetFone = [fone] { fone->SetFone(); };
        loading.StartFone = [fone] { fone->StartFone(); };
    }
    WireSceneWindows(windows, world, play, logic, sound);
    rooms.WireAlienDevice(*windows.layer);
    BindControls(hud, windows, play, logic, ui);
    OnClick(*loadingView.continueButton, [&loading] { loading.PressButtonContinue(); });
    // The rod comes out with the first cast.
    world.rod->SetActive(false);
    // The notices of this scene (a doubled price, a started booster), over everything.
    Node& notices = scene.ui().CreateChild("NoticeCreate");
    // Created after the HUD and the loading panel, so it is the later sibling and lies above them.
    notices.Fill();
    notices.AddBehaviour<NoticeCreate>();
}

}  // namespace quillmere
