/*
 * Shows the catch, loss, reward and encyclopedia windows with sample data. Build makes sure there
 * is a catalog and texts, creates each window once and adds a bar of buttons; a press hides all
 * the windows, then runs one Show method, which activates its window and hands it figures through
 * SetWindow. The Show methods work on the shared StaticInstance state: some values are swapped in
 * for the length of a call and put back, while a reel, a rod or caged fish supplied for a sample
 * stay for later presses.
 */
#include "scenes/WindowsPreviewScene.h"

#include <functional>
#include <initializer_list>

#include "catalog/CatalogLoader.h"
#include "catalog/StaticCatalog.h"
#include "catch/Encyclopedia.h"
#include "catch/WindowCatchFish.h"
#include "catch/WindowFindCatch.h"
#include "catch/WindowFishLost.h"
#include "common/UiKit.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "rewards/LevelUpWindow.h"
#include "rewards/TaskCopletedWindow.h"
#include "state/Languages.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

namespace quillmere {

namespace {

using SI = StaticInstance;

// The preview runs on its own too (--scene WindowsPreview), so it reads the catalog and the
// texts when no start-up did.
void EnsureContent() {
    // Catalog and texts are checked separately, so whichever is already there is kept. A catalog
    // that cannot be read is logged and ends the function before the texts are tried; the pickers
    // below then fall back to fixed species.
    if (!StaticCatalog::Installed()) {
        auto result = CatalogLoader::LoadFromDirectory(Platform::ContentDir() / "catalog");
        if (!result.Ok()) {
            Log::Line("The catalog cannot be read:\n" + result.Message());
            return;
        }
        StaticCatalog::SetGameCatalog(result.catalog);
    }
    if (!SI::MassiveStringsForGame) {
        if (auto langs = Languages::LoadFromFolder(Platform::ContentDir() / "lang"))
            SI::SetMassiveStringsForGame(langs);
        SI::LoadSettings();
        // The language index is read after LoadSettings, so that a stored choice can take effect.
        SI::SetCurentLanguageTexts(SI::IndexCurentLanguage);
    }
}

// The first species with the flag asked for (trophy or monster).
FishEnums PickFish(bool monster) {
    // Asked for a trophy, this passes over a species flagged as both trophy and monster, so the
    // two buttons never show the same catalog match. Without a catalog or a match the answer is
    // Ukleyka.
    const auto& c = StaticCatalog::GameCatalog;
    if (!c) return FishEnums::Ukleyka;
    for (const auto& f : c->Fishes)
        if (monster ? f.MonsterFish : (f.Trophy && !f.MonsterFish)) return f.FishEnum;
    return FishEnums::Ukleyka;
}

// Takes the first find whose rarity flag equals the one asked for. Shoe is the fallback for both
// cases, so a catalog with no valuable find shows a shoe under that button too.
GarbageEnums PickFind(bool valuable) {
    const auto& c = StaticCatalog::GameCatalog;
    if (!c) return GarbageEnums::Shoe;
    for (const auto& g : c->Garbages)
        if (g.RarFind == valuable) return g.GarbageEnum;
    return GarbageEnums::Shoe;
}

}  // namespace

void WindowsPreviewScene::Build(Scene& scene) {
    EnsureContent();
    Node& ui = scene.ui();
    Node& backdrop = ui.CreateChild("Backdrop");
    backdrop.Fill();
    std::string sprite = StaticCatalog::GetLocationSprite("Location_0");
    backdrop.AddBehaviour<Image>(sprite.empty() ? "locations/Location_0" : sprite);

    // The button handlers capture this behaviour by reference. It belongs to the scene's node and
    // not to Build's stack, so the handlers can still use it after Build returns.
    auto& p = ui.AddBehaviour<WindowsPreviewScene>();
    Node& windows = ui.CreateChild("Windows");
    windows.Fill();
    p.fish = &WindowCatchFish::Create(windows);
    p.find = &WindowFindCatch::Create(windows);
    p.lost = &WindowFishLost::Create(windows);
    p.levelUp = &LevelUpWindow::Create(windows);
    p.task = &TaskCopletedWindow::Create(windows);
    p.wiki = &Encyclopedia::Create(windows);
    p.fish->SCREncyclopedia = p.wiki;
    // The bar stays above the windows so any window can be swapped for another.
    Node& bar = ui.CreateChild("PreviewBar");
    bar.Place(layout::TopLeft, {0, 0}, {0, 0}, {1920, 70});
    struct Entry {
        const char* name;
        const char* caption;
        std::function<void()> open;
    };
    const Entry entries[] = {
        {"Preview_Fish", "Fish", [&p] { p.ShowFish(false, false); }},
        {"Preview_Monster", "Monster", [&p] { p.ShowFish(true, true); }},
        {"Preview_Find", "Find", [&p] { p.ShowFind(false); }},
        {"Preview_Valuable", "Valuable", [&p] { p.ShowFind(true); }},
        {"Preview_Lost_0", "Lost 0", [&p] { p.ShowLost(0); }},
        {"Preview_Lost_1", "Lost 1", [&p] { p.ShowLost(1); }},
        {"Preview_Lost_2", "Lost 2", [&p] { p.ShowLost(2); }},
        {"Preview_Lost_3", "Lost 3", [&p] { p.ShowLost(3); }},
        {"Preview_Lost_4", "Lost 4", [&p] { p.ShowLost(4); }},
        {"Preview_FullCage", "Full cage",
         [&p] {
             // A cage of a hundred fish, so keeping shows the note.
             while (SI::FishInCage.size() < 100) SI::AddCatchItem(CatchTypeEnums::Fish, "Ukleyka", 10, 1);
             p.ShowFish(false, false);
             // GetFish acts on the fish the window holds, so ShowFish has to come first. The
             // filled cage is not emptied afterwards.
             p.fish->GetFish();
         }},
        {"Preview_LevelUp", "Level", [&p] { p.ShowLevelUp(); }},
        {"Preview_EpicTask", "Epic", [&p] { p.ShowTask(true); }},
        {"Preview_DailyTask", "Daily", [&p] { p.ShowTask(false); }},
    };
    // Each step of 146 is a button of 138 plus a gap of 8. The thirteenth button starts at 1760
    // and ends at 1898, inside the bar's 1920; a fourteenth would run past the edge.
    float x = 8;
    for (const auto& e : entries) {
        auto& b = ui::MakeButton(bar, e.name, {x, 6}, {138, 58}, e.caption, ui::ButtonStyle::Plain);
        // The entries array dies when Build returns, so each handler takes its own copy of the
        // function to run.
        auto open = e.open;
        p.Keep(b.onClick.Connect([&p, open] {
            // Hiding comes first, so pressing the button of a window that is already open switches
            // it off and on again with new figures.
            p.HideAll();
            open();
        }));
        x += 146;
    }
}

void WindowsPreviewScene::HideAll() {
    for (Behaviour* b : std::initializer_list<Behaviour*>{fish, find, lost, levelUp, task, wiki})
        if (b) b->node().SetActive(false);
}

// Shows a catch at its species' maximum weight. The experience parts are integer shares: with 200
// points an ordinary fish without offers gets a quarter on top, 50, for a total of 250, and a
// monster with offers gets a half, 100, for 300. The total repeats the same divisions, so it
// matches the parts even when they round down.
void WindowsPreviewScene::ShowFish(bool monster, bool offers) {
    const FishEnums id = PickFish(monster);
    const int weight = StaticCatalog::GetMaxWeightFish(id);
    const int stars = monster ? 2 : 5;
    const int exp = StaticCatalog::GetEXPFish(id, weight);
    if (offers) {
        fish->AdsIsInitialized = [] { return true; };
        fish->RevardedADReady = [] { return true; };
        // No advert is played: the request is answered at once, as if the player had watched one
        // to the end.
        fish->StartShowRewardedAd = [this](const std::string&) { fish->AdFinished(); };
        fish->ChatStarting = [] { return true; };
        fish->SendFishInServer = [](FishEnums, bool, int) {};
    } else {
        // The same window serves every press, so these hooks from an earlier press with offers
        // must be cleared, or the offers could carry over.
        fish->AdsIsInitialized = nullptr;
        fish->ChatStarting = nullptr;
    }
    // With offers, the session count is made equal to CurrentValueCatchForAd just for SetWindow: a
    // count of 2 with a value of 5 becomes 5, then 2 again. The restore runs without offers as
    // well, which also undoes any change SetWindow makes to the count.
    const int saved = SI::ValueCatchInSession();
    if (offers) SI::ValueCatchInSession(SI::CurrentValueCatchForAd);
    fish->node().SetActive(true);
    fish->SetWindow(id, !monster, monster, weight, exp, offers ? exp / 2 : 0, monster ? 0 : exp / 4,
                    exp + (offers ? exp / 2 : 0) + (monster ? 0 : exp / 4), offers, stars,
                    StaticCatalog::GameCatalog && !StaticCatalog::GameCatalog->Baits.empty()
                        ? StaticCatalog::GetBaitName(StaticCatalog::GameCatalog->Baits.front().ID)
                        : "Error");
    SI::ValueCatchInSession(saved);
    fish->ShowStars();
    if (!monster) fish->ShowPanelFishForDTask(2, 3, 8);
}

void WindowsPreviewScene::ShowFind(bool valuable) {
    const GarbageEnums id = PickFind(valuable);
    find->node().SetActive(true);
    find->SetWindow(id, StaticCatalog::GetWeightFind(id));
}

void WindowsPreviewScene::ShowLost(int type) {
    // Types 3 and 4 name the reel and the rod, so a profile with "None" is given the first one in
    // the catalog. This choice stays in the shared state after the window closes.
    if (SI::CurrentUserReelID == "None" && StaticCatalog::GameCatalog && !StaticCatalog::GameCatalog->Reels.empty())
        SI::CurrentUserReelID = StaticCatalog::GameCatalog->Reels.front().ID;
    if (SI::CurrentUserRodID == "None" && StaticCatalog::GameCatalog && !StaticCatalog::GameCatalog->Rods.empty())
        SI::CurrentUserRodID = StaticCatalog::GameCatalog->Rods.front().ID;
    WindowFishLostFigures f;
    f.catchWeight = 3250;
    // Both limits, 2500 and 3000, lie below the sample weight of 3250, so the figures read as a
    // catch too heavy for the part.
    f.partLimit = type == 2 ? 2500 : 3000;
    f.releasedSeconds = 12.53f;
    f.escapeSeconds = 11.4f;
    const bool lineOn = SI::CurrentUserFLineID != "None";
    // Unlike the reel and rod, a missing line is borrowed for the name only and not stored. The
    // test guarantees that front() is reached only when the catalog has a line.
    if (type == 2 && (lineOn || (StaticCatalog::GameCatalog && !StaticCatalog::GameCatalog->FLines.empty())))
        f.partName = StaticCatalog::GetFLineName(lineOn ? SI::CurrentUserFLineID
                                                        : StaticCatalog::GameCatalog->FLines.front().ID);
    if (type == 3) f.partName = StaticCatalog::GetReelName(SI::CurrentUserReelID);
    if (type == 4) f.partName = StaticCatalog::GetRodName(SI::CurrentUserRodID);
    lost->node().SetActive(true);
    lost->SetWindow(static_cast<TypeFishLostEnum>(type), f);
}

void WindowsPreviewScene::ShowLevelUp() {
    // Level 2 shows the VIP bonus too; the preview never saves, so the profile is left as it was.
    const std::string level = SI::PlayerlevelCODE;
    const int vip = SI::VIPTime;
    // The level is kept in encoded form, so the sample 2 is encoded before it is stored. The saved
    // string goes back as it was, with no decoding. Both values are restored right after
    // SetWindow, so the window sees the samples only during that call.
    SI::PlayerlevelCODE = SI::EncodeInt(2);
    SI::VIPTime = 0;
    levelUp->node().SetActive(true);
    levelUp->SetWindow();
    SI::PlayerlevelCODE = level;
    SI::VIPTime = vip;
}

// The epic sample looks up its gold reward for AllFish1, while the daily one uses fixed numbers
// and passes None as its epic task.
void WindowsPreviewScene::ShowTask(bool epic) {
    task->node().SetActive(true);
    if (epic)
        task->SetWindow(TaskTypeEnums::Epic, 0, TasksGetSet::GetGoldRewardValueETask(EpicTaskEnum::AllFish1),
                        EpicTaskEnum::AllFish1);
    else task->SetWindow(TaskTypeEnums::Daily, 2, 3, EpicTaskEnum::None);
}

}  // namespace quillmere
