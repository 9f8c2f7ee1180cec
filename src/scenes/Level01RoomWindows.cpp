/*
 * Creates the fishing scene's windows and ties them to its controllers with hooks, so that the
 * windows and the controllers call each other through functions set here. Both build steps must
 * run before Fill, WireAlienDevice and WireRoomWindows, which use the window pointers without
 * testing them. The hooks hold references to the windows and controllers, which must therefore
 * live as long as the hooks can be called.
 */
#include "scenes/Level01RoomWindows.h"

#include "catch/CageBPGame.h"
#include "catch/Encyclopedia.h"
#include "catch/InventoryGameWindow.h"
#include "catch/WindowCatchFish.h"
#include "catch/WindowFindCatch.h"
#include "catch/WindowFishLost.h"
#include "chat/ChatManager.h"
#include "common/InfoArrayWindow.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fishing/FMPanelScript.h"
#include "fishing/FishingNodes.h"
#include "fishing/GameLogicScript.h"
#include "fishing/GamePlay.h"
#include "fishing/MainGameUI.h"
#include "rewards/LevelUpWindow.h"
#include "rewards/TaskCopletedWindow.h"
#include "scenes/AdsWiring.h"
#include "services/GPServices.h"

namespace quillmere {

void RoomWindows::BuildUnderTop(Node& layer) {
    lost = &WindowFishLost::Create(layer, false);
    fish = &WindowCatchFish::Create(layer, false);
    find = &WindowFindCatch::Create(layer, false);
    inventory = &InventoryGameWindow::Create(layer, false);
}

void RoomWindows::BuildOverTop(Node& layer) {
    cage = &CageBPGame::Create(layer, false);
    wiki = &Encyclopedia::Create(layer, "OBJFishWiki", "ShowCloseFishWiki", false);
    fishList = &InfoArrayWindow::Create(layer, "OBJInfoArrayWindow", false);
    // The close button is made only when the panel is found; otherwise fishListClose stays null,
    // and WireInventory tests for that.
    if (Node* panel = fishList->node().FindChild("OBJInfoArrayWindowPanel"))
        fishListClose = &ui::IconButton(*panel, "ShowCloseInfoArrayPanel", {820, 16}, 64, "ui/close");
    level = &LevelUpWindow::Create(layer, false);
    // A new level writes the cloud save (an automatic write: it never replaces more progress).
    level->SaveToGP = [w = level] {
        if (GPServices* gp = w->app() ? GPServices::Find(*w->app()) : nullptr) gp->SaveToGP(SaveKind::Automatic);
    };
    task = &TaskCopletedWindow::Create(layer, false);
}

// Hands over the windows' root nodes, so the controllers can show and hide them without knowing
// their classes.
void RoomWindows::Fill(FishingNodes& n) const {
    n.play.OBJFishCatchWindow = &fish->node();
    n.play.OBJFindCatchWindow = &find->node();
    n.play.OBJNewLevelWindow = &level->node();
    n.play.OBJTaskCompletedWindow = &task->node();
    n.logic.OBJWindowFishLost = &lost->node();
    n.logic.OBJCageBPWindow = &cage->node();
    n.logic.OBJFishWiki = &wiki->node();
    n.logic.OBJInfoArrayWindow = &fishList->node();
    n.hud.OBJInventoryWindow = &inventory->node();
}

void RoomWindows::WireAlienDevice(Node& windows) const {
    // The panel is created when the device is used, not here, so the given node must still exist
    // at that time.
    inventory->OBJFMPanel = [&windows] { FMPanelScript::Create(windows); };
}

namespace {

// The inventory window chooses tackle and boosters; the scene's details window, the bait's
// fish list and the HUD show what it changed.
void WireInventory(const RoomWindows& w, GameLogicScript& logic, MainGameUI& hud,
                   const std::function<void(const std::string&)>& sound) {
    InventoryGameWindow& inv = *w.inventory;
    InfoArrayWindow& fishList = *w.fishList;
    inv.SCRGameLogic = &logic;
    // The controller's hook is looked up at call time, so it may be set after this wiring or be
    // left empty.
    inv.UpdateInventoryPanel = [&logic] {
        if (logic.UpdateInventoryPanel) logic.UpdateInventoryPanel();
    };
    inv.OnOffEhoSounder = [&logic] { logic.OnOffEhoSounder(); };
    // The second argument is not used. The details window is opened first, and its texts are then
    // set if they exist.
    inv.OpenDetails = [&logic](const std::string& header, const std::string&, const std::string& text) {
        logic.OpenCloseDetailsWindow(true);
        if (logic.TXTDetailsHeader) logic.TXTDetailsHeader->SetText(header);
        if (logic.TXTDetailsInfo) logic.TXTDetailsInfo->SetText(text);
    };
    inv.OpenInfoArray = [&logic, &fishList](const std::string& header, const std::vector<FishEnums>& fish) {
        // This call can close the list as well as open it, so the fish are filled in only if the
        // list is active afterwards.
        logic.ShowCloseInfoArrayPanel();
        if (fishList.node().activeSelf()) fishList.SetWindow(header, fish);
    };
    // The window and the background are hidden together; leaving out the second step would keep
    // the background over the scene.
    inv.HideWindow = [&logic, &inv] {
        inv.node().SetActive(false);
        logic.ShowWindowBG(false);
    };
    inv.PlaySound = sound;
    if (w.fishListClose)
        w.fishListClose->Keep(w.fishListClose->onClick.Connect([&logic] { logic.ShowCloseInfoArrayPanel(); }));
    hud.OpenInventoryWindow = [&inv](int kind) { inv.OpenWindow(kind); };
    // A hidden inventory window is left alone.
    hud.RefreshInventoryWindow = [&inv] {
        if (inv.node().activeSelf()) inv.UpdateActiveMainButton();
    };
}

}  // namespace

// Each lambda captures the windows or controllers themselves and not `w`, so the RoomWindows
// object need not outlive this call.
void WireRoomWindows(const RoomWindows& w, GamePlay& play, GameLogicScript& logic, MainGameUI& hud,
                     const std::function<void(const std::string&)>& sound) {
    WindowFishLost& lost = *w.lost;
    WindowCatchFish& fish = *w.fish;
    WindowFindCatch& find = *w.find;
    CageBPGame& cage = *w.cage;
    logic.SetFishLostWindow = [&lost, &play](TypeFishLostEnum type) {
        // The figures are read from the controller at the moment of the loss, so they describe the
        // current catch and not the state at wiring time.
        WindowFishLostFigures f;
        f.catchWeight = play.rules.WeightCatch;
        f.partLimit = play.LostPartLimit;
        f.partName = play.LostPartName;
        f.releasedSeconds = play.ValueReelReleased;
        f.escapeSeconds = play.FishLostTime;
        lost.SetWindow(type, f);
    };
    fish.CloseCatchWindow = [&play] { play.CloseCatchWindow(); };
    WireFishWindowAds(fish);
    // The catch window posts a fish through the chat client of the persistent object.
    fish.FindChatManager = [&fish, &logic] {
        // The client is searched for on each call. When it is found, both chat hooks are set to
        // it; when it is not, they stay as they were.
        ChatManager* chat = logic.app() ? ChatManager::Find(*logic.app()) : nullptr;
        if (!chat) return;
        fish.ChatStarting = [chat] { return chat->GetChatStarting(); };
        fish.SendFishInServer = [chat](FishEnums id, bool monster, int grams) {
            chat->SendFishInServer(id, monster, grams);
        };
    };
    // Must be set before the next line, which takes its value for the fish window; in the reverse
    // order the fish window would not receive this hook.
    w.wiki->onClose = [&logic] { logic.ShowCloseFishWiki(); };
    fish.ShowCloseFishWiki = w.wiki->onClose;
    fish.SCREncyclopedia = w.wiki;
    // True opens the cage window on the fish, and the find window does the same with the finds;
    // the cage's own CloseWindow passes false with the type it currently shows.
    fish.OpenCageWindow = [&logic] { logic.OpenCageBPWindow(CatchTypeEnums::Fish, true); };
    play.SetFishWindow = [&fish](const LandingResult& r) {
        // The landing result is unpacked into separate arguments, whose order must match
        // SetWindow; several are numbers or flags, so a swapped pair could still compile.
        fish.SetWindow(r.fish, r.newFish, r.newRecord, r.weight, r.exp, r.vipBonus, r.trophyBonus, r.totalExp,
                       r.vipActive, r.stars, r.tackleName);
    };
    play.StartShowStars = [&fish] { fish.ShowStars(); };
    play.ShowPanelFishForDTask = [&fish](int i, int c, int t) { fish.ShowPanelFishForDTask(i, c, t); };
    find.CloseCatchWindow = [&play] { play.CloseCatchWindow(); };
    find.OpenBackpackWindow = [&logic] { logic.OpenCageBPWindow(CatchTypeEnums::Finds, true); };
    // Taken at wiring time, so the controller's sound must be set before this function runs; a
    // later change does not reach the find window.
    find.SCRFXSound = play.SCRFXSound;
    play.SetFindWindow = [&find](GarbageEnums g, int wt) { find.SetWindow(g, wt); };
    lost.CloseWindowFishLost = [&play] { play.CloseWindowFishLost(); };
    // The level-up and task windows both return through OpenCloseSubWindows, which lets the
    // controller go on with what follows the catch.
    w.level->onClose = [&play] { play.OpenCloseSubWindows(); };
    play.SetNewLevelWindow = [level = w.level] { level->SetWindow(); };
    w.task->OpenCloseSubWindows = [&play] { play.OpenCloseSubWindows(); };
    play.SetTaskCompletedWindow = [task = w.task](bool epic, int i, int g, EpicTaskEnum e) {
        // The controller's flag chooses between two kinds: true gives Epic and false gives Daily,
        // so Collection is never passed from here.
        task->SetWindow(epic ? TaskTypeEnums::Epic : TaskTypeEnums::Daily, i, g, e);
    };
    logic.OpenCageBP = [&cage](CatchTypeEnums type) { cage.OpenWindow(type); };
    // The type is read when the window closes, so it is the one shown last, even if it changed
    // while the window was open.
    cage.CloseWindow = [&logic, &cage] { logic.OpenCageBPWindow(cage.CurrentCatchType, false); };
    // As with the inventory panel, the controller's hook is tested at each call, so an empty one
    // is skipped.
    cage.UpdateCageInfo = [&logic] {
        if (logic.UpdateCageInfo) logic.UpdateCageInfo();
    };
    cage.UpdateBackpackInfo = [&logic] {
        if (logic.UpdateBackpackInfo) logic.UpdateBackpackInfo();
    };
    WireInventory(w, logic, hud, sound);
}

}  // namespace quillmere
