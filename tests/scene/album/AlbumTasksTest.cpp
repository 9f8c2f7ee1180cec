// The album and tasks screens in the real menu scene: a fixture profile's tabs, favourites that
// survive a restart, the catch information of a species of two waters, a collection handed in,
// epic rewards taken once and the daily list after midnight.
#include <algorithm>
#include <vector>

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "catch/AlbumMenu.h"
#include "catch/CollectionPanel.h"
#include "catch/CollectionSlot.h"
#include "catch/FishCatchInfoScript.h"
#include "common/InfoSlotHeader.h"
#include "common/NotItemsMessage.h"
#include "common/SlotInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/DayTaskPanel.h"
#include "menu/EpicTaskPanel.h"
#include "menu/MenuTitles.h"
#include "menu/TaskMenu.h"
#include "scene/menu/MenuFixture.h"
#include "state/GameActions.h"
#include "state/Languages.h"
#include "state/Txt.h"

namespace quillmere::testing {
namespace {

using SI = StaticInstance;

// Drives the album and task screens by pressing named buttons and reading back what the widgets
// show. Tests start the menu first and then write player state straight into the static records,
// so a screen that is already built has to be opened, or left and opened again, before it is
// checked.
class AlbumTasksTest : public MenuFixture {
protected:
    // Screenshots go beside the data folder, so they are removed here unless the environment
    // variable asks to keep them. The error code keeps a folder that cannot be deleted from
    // throwing out of the teardown.
    void TearDown() override {
        std::error_code ec;
        if (shots_.empty()) {
        } else if (!std::getenv("QUILLMERE_KEEP_SHOTS")) {
            fs::remove_all(shots_, ec);
        } else {
            Log::Line("Screenshots kept in " + shots_.string());
        }
        MenuFixture::TearDown();
    }
    // The first species of the catalog that answers `want`.
    static FishEnums First(const std::function<bool(const FishData&)>& want) {
        for (const auto& f : StaticCatalog::GameCatalog->Fishes)
            if (want(f)) return f.FishEnum;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the test goes on with a zero enum value.
        ADD_FAILURE() << "no such species";
        return FishEnums{};
    }
    // A player with three species: an ordinary fish (a favourite), a monster and a trophy-sized
    // record; a favourite the album does not hold; a backpack with two sets of a collection
    // short of one find.
    void FixtureProfile() {
        plain = First([](const FishData& f) { return !f.MonsterFish && !f.Trophy; });
        monster = First([](const FishData& f) { return f.MonsterFish; });
        trophy = First([](const FishData& f) { return f.Trophy && !f.MonsterFish; });
        // The order of these three calls fixes the album indexes the tests rely on: 0 plain, 1
        // monster, 2 trophy. Only the trophy gets its maximum weight; the other two stay well
        // below theirs, because the trophy tab is expected to list the third alone.
        SI::AddFishInAlbum(plain, true, true, StaticCatalog::GetMinWeightFish(plain), "Location_0", "Bait_Worm");
        SI::AddFishInAlbum(monster, true, true, StaticCatalog::GetMaxWeightFish(monster) / 2, "Location_0",
                           "Wob_Minnow");
        SI::AddFishInAlbum(trophy, true, true, StaticCatalog::GetMaxWeightFish(trophy), "Location_0", "Crown");
        // The stray species differs from all three above and is never added to the album, so the
        // favourites list holds one entry the album cannot show.
        const FishEnums stray = First(
            [this](const FishData& f) { return f.FishEnum != plain && f.FishEnum != monster && f.FishEnum != trophy; });
        SI::FavoritesFish = {std::string(EnumName(plain)), std::string(EnumName(stray))};
    }
    // Looked up afresh on each call, because Restart destroys the app and a reference taken before
    // it would dangle.
    AlbumMenu& Album() { return *app_->scenes().Find("AlbumMenu")->Get<AlbumMenu>(); }
    TaskMenu& Tasks() { return *app_->scenes().Find("TaskMenu")->Get<TaskMenu>(); }
    // Reads the species in the order shown. Hidden slots are skipped, and each slot's IndexFish is
    // an index into the album, not a position in the list.
    std::vector<FishEnums> Listed() {
        std::vector<FishEnums> out;
        for (auto* s : Album().OBJSlotsbuttons)
            if (s->node().activeSelf()) out.push_back(SI::GetAlbumFishEnum(s->IndexFish));
        return out;
    }
    // Gives an empty string while the panel is hidden, so comparing the result with a message
    // checks both that the panel is visible and what it says.
    std::string Empty() {
        return Album().AlbumEmptyPanel->node().activeSelf() ? Album().AlbumEmptyPanel->TXTMessage->text : "";
    }
    // The player's records are static and would outlive the app, so they are reset after it is
    // gone and before the new start. What a test then finds must have come back from the save, not
    // from memory.
    void Restart() {
        app_.reset();
        backend_.reset();
        SI::ResetForTests();
        TasksGetSet::ResetForTests();
        JsonSaveLoad::ResetForTests();
        StartToMenu();
    }
    // The first call picks and creates the folder; until then the empty path tells TearDown there
    // is nothing to remove. The frame is rendered just before saving, so the picture shows the
    // current state.
    void Shot(const std::string& name) {
        if (shots_.empty()) shots_ = dir_.string() + "-shots";
        fs::create_directories(shots_);
        app_->Render();
        EXPECT_TRUE(app_->renderer().SaveScreenshot(shots_ / name)) << name;
    }
    // Flattens the box into one list, with "# " marking headers, so order and grouping can be
    // compared at once. Destroyed children can still be among the panel's children and must be
    // passed over.
    static std::vector<std::string> Texts(VerticalScrollBox& box) {
        std::vector<std::string> out;
        for (const auto& k : box.TRFContentPanel().children()) {
            if (k->IsDestroyed()) continue;
            if (auto* h = k->Get<InfoSlotHeader>()) out.push_back("# " + h->TXTHeadertext->text);
            if (auto* s = k->Get<SlotInfo>()) out.push_back(s->ItemNameText->text);
        }
        return out;
    }

    FishEnums plain{}, monster{}, trophy{};
    fs::path shots_;  // beside the data folder, made by the first screenshot
};

TEST_F(AlbumTasksTest, TheFourTabsOfAFixtureProfileAndAFavouriteTakenAway) {
    StartToMenu();
    FixtureProfile();  // set under the living menu, as a cloud restore would
    Press("ActiveSubMenu_3");
    EXPECT_EQ(TextOf("NameSubMenu"), SubMenuTitle(3, 0));
    EXPECT_EQ(Listed(), (std::vector<FishEnums>{plain, monster, trophy}));
    EXPECT_EQ(TextOf("OBJNameFish"), StaticCatalog::GetFishName(plain));
    EXPECT_FALSE(Album().ButtonAddFavorite->interactable());  // already a favourite
    EXPECT_TRUE(Album().OBJSlotsbuttons[0]->OBJFavoriteFish->activeSelf());

    // Slots follow the album order here, so slot 2 is the trophy, and slot 1 below is the monster.
    Album().OBJSlotsbuttons[2]->PressSelectButton();
    EXPECT_TRUE(Album().OBJTrophyFishPrint->activeSelf());
    EXPECT_EQ(Album().OBJBaitValue->text, "Error");  // a record whose bait is neither a bait nor a wobbler
    Album().OBJSlotsbuttons[1]->PressSelectButton();
    EXPECT_TRUE(Album().OBJMonsterFishPrint->activeSelf());
    EXPECT_EQ(Album().OBJBaitValue->text, StaticCatalog::GetWobblerName("Wob_Minnow"));

    Press("ActiveAlbumSubMenu_2");
    EXPECT_EQ(TextOf("NameSubMenu"), SubMenuTitle(3, 2));
    EXPECT_EQ(Listed(), std::vector<FishEnums>{monster});
    Press("ActiveAlbumSubMenu_3");
    EXPECT_EQ(Listed(), std::vector<FishEnums>{trophy});
    // The tab has a single slot, at position 0, yet that slot still points to index 2 of the whole
    // album.
    EXPECT_EQ(Album().OBJSlotsbuttons[0]->IndexFish, 2);
    // The favourite that is not in the album is left out.
    Press("ActiveAlbumSubMenu_1");
    EXPECT_EQ(Listed(), std::vector<FishEnums>{plain});
    EXPECT_EQ(TextOf("AddFishInFavorites"), SI::GetlocalisedString(122));
    // On the favourites tab this same button takes the selected fish away. The stray favourite
    // remains in the list but not in the album, so the tab has nothing to show and gives its empty
    // message.
    Press("AddFishInFavorites");
    EXPECT_EQ(Empty(), SI::GetlocalisedString(111));
    EXPECT_EQ(SI::FavoritesFish.size(), 1u);  // only the stray one is left
}

// A full album (every species) opens behind the loading cover a batch of entries a frame, then
// shows the whole list with its first entry selected; a tab opened meanwhile starts afresh.
TEST_F(AlbumTasksTest, AFullAlbumIsMadeOverFramesBehindTheLoadingCover) {
    StartToMenu();
    for (const auto& f : StaticCatalog::GameCatalog->Fishes)
        SI::AddFishInAlbum(f.FishEnum, true, true, StaticCatalog::GetMaxWeightFish(f.FishEnum), "Location_0",
                           "Bait_Worm");
    const std::size_t all = StaticCatalog::GameCatalog->Fishes.size();
    // With no more species than one batch holds, the list could be complete at once and the
    // loading cover would go untested.
    ASSERT_GT(all, AlbumMenu::EntriesAFrame);
    Press("ActiveSubMenu_3");  // one frame after the press
    EXPECT_TRUE(IsActive("OBJLoadingItemsPanel"));
    EXPECT_LT(Album().OBJSlotsbuttons.size(), all);
    // Up to two batches are allowed: one made by the press itself and one by the frame that
    // follows it.
    EXPECT_LE(Album().OBJSlotsbuttons.size(), 2 * AlbumMenu::EntriesAFrame);
    EXPECT_EQ(TextOf("OBJNameFish"), StaticCatalog::GetFishName(SI::GetAlbumFishEnum(0)));  // at once
    Shot("album_full_loading.png");
    // The monsters' tab opened halfway: only its own entries, in one go or a few frames.
    Press("ActiveAlbumSubMenu_2");
    // The limit of 40 frames turns a build that never ends into a failed check on the next line
    // instead of a hang.
    for (int frame = 0; frame < 40 && Album().Building(); ++frame) Frames(1);
    EXPECT_FALSE(Album().Building());
    // Entries left over from the interrupted full list would make this count too large.
    EXPECT_EQ(Album().OBJSlotsbuttons.size(), Album().Monsters.size());
    EXPECT_FALSE(IsActive("OBJLoadingItemsPanel"));
    Press("ActiveAlbumSubMenu_0");
    for (int frame = 0; frame < 40 && Album().Building(); ++frame) Frames(1);
    EXPECT_FALSE(Album().Building());
    EXPECT_EQ(Album().OBJSlotsbuttons.size(), all);
    EXPECT_FALSE(IsActive("OBJLoadingItemsPanel"));
    EXPECT_FALSE(Album().OBJSlotsbuttons[0]->SelectButton->interactable());  // selected
    EXPECT_TRUE(Album().OBJSlotsbuttons[1]->SelectButton->interactable());
    Shot("album_full.png");
}

// Starts from an empty album, then marks the trophy through the button rather than in the records,
// so the favourite that returns after the restart was saved by the press.
TEST_F(AlbumTasksTest, AFavouriteMarkedInTheAlbumIsThereAfterARestart) {
    StartToMenu();
    Press("ActiveSubMenu_3");
    EXPECT_EQ(Empty(), SI::GetlocalisedString(111));
    FixtureProfile();
    SI::FavoritesFish.clear();
    // The album was opened while empty; leaving and coming back makes it show the records added
    // since.
    Press("ActiveSubMenu_0");
    Press("ActiveSubMenu_3");
    Album().OBJSlotsbuttons[2]->PressSelectButton();
    Press("AddFishInFavorites");
    EXPECT_FALSE(Album().ButtonAddFavorite->interactable());
    EXPECT_TRUE(Album().OBJSlotsbuttons[2]->OBJFavoriteFish->activeSelf());
    Restart();
    Press("ActiveSubMenu_3");
    Press("ActiveAlbumSubMenu_1");
    EXPECT_EQ(Listed(), std::vector<FishEnums>{trophy});
}

TEST_F(AlbumTasksTest, TheCatchInformationOfASpeciesOfTwoWatersListsThemByLevelThenItsBaits) {
    StartToMenu();
    // A species of exactly two waters, whose harder water comes first in the catalog if any does.
    FishEnums two{};
    std::vector<std::string> waters;
    for (const auto& f : StaticCatalog::GameCatalog->Fishes) {
        if (f.MonsterFish) continue;
        std::vector<std::string> in;
        for (const auto& l : StaticCatalog::GameCatalog->Locations)
            if (std::count(l.FishInLocation.begin(), l.FishInLocation.end(), f.FishEnum)) in.push_back(l.ID);
        if (in.size() != 2) continue;
        // Each match replaces the one before it, and the search ends early at a species whose
        // first water has the higher level, say 20 before 5. Only such a species makes the order
        // by level differ from catalog order; without one, the last match is used.
        two = f.FishEnum;
        waters = in;
        if (StaticCatalog::GetLevelForLocation(in[0]) > StaticCatalog::GetLevelForLocation(in[1])) break;
    }
    ASSERT_EQ(waters.size(), 2u);
    // A stable sort keeps catalog order between waters of equal level, which is then the order
    // expected of the window.
    std::stable_sort(waters.begin(), waters.end(), [](const std::string& a, const std::string& b) {
        return StaticCatalog::GetLevelForLocation(a) < StaticCatalog::GetLevelForLocation(b);
    });
    SI::AddFishInAlbum(two, true, true, StaticCatalog::GetMinWeightFish(two), waters[0], "Bait_Worm");
    Press("ActiveSubMenu_3");
    Press("OpenCatchInfoWindow");
    ASSERT_TRUE(IsActive("OBJCatchInfoPanel"));
    // The window should show a header, both waters by level, a second header, then each bait that
    // lists this species, in catalog order.
    std::vector<std::string> expected = {"# " + SI::GetlocalisedString(244), StaticCatalog::GetLocationName(waters[0]),
                                         StaticCatalog::GetLocationName(waters[1]), "# " + SI::GetlocalisedString(247)};
    for (const auto& b : StaticCatalog::GameCatalog->Baits)
        if (std::count(b.PossibleFish.begin(), b.PossibleFish.end(), two))
            expected.push_back(StaticCatalog::GetBaitName(b.ID));
    EXPECT_EQ(Texts(*Album().OBJCatchInfoPanel->SCRScrollBox), expected);
    app_->input().keyPressed.Emit(Key::Escape);  // Esc closes it, and asks nothing
    Frames(1);
    EXPECT_FALSE(IsActive("OBJCatchInfoPanel"));
    // The key press must be used up by the window; if it also reached the menu, the exit question
    // would open.
    EXPECT_FALSE(IsActive("ExitPanel"));
    // A monster takes no bait of the shop: no bait part.
    EXPECT_TRUE(FishCatchInfoScript::BaitsOf(First([](const FishData& f) { return f.MonsterFish; })).empty());
}

TEST_F(AlbumTasksTest, ACollectionHandedInFromItsEntryPaysOnceAndIsNoLongerReady) {
    StartToMenu();
    // Seven finds for a collection of six kinds: the second Shoe is the surplus that must survive
    // the hand-in.
    for (const char* f : {"Shoe", "Shoe", "Sock", "Underpants", "WoolUnderwear", "Hat", "Boots"})
        SI::AddCatchItem(CatchTypeEnums::Finds, f, 100, 10);
    Press("ActiveSubMenu_4");
    Press("ActiveTaskSubMenu_2");
    auto& page = *Tasks().SCRCollectionPanel;
    ASSERT_EQ(page.OBJSlots.size(), StaticCatalog::GameCatalog->CollectionTasks.size());
    // The wardrobe is found by its position in the catalog's collections, so inserting one before
    // it would move this index and the GetPrize_12 button.
    CollectionSlot& wardrobe = *page.OBJSlots[12];
    EXPECT_EQ(wardrobe.TXTValueItem[0]->text, "2");
    EXPECT_EQ(wardrobe.TXTValueItem[1]->text, "1");
    EXPECT_EQ(wardrobe.TXTValueItem[6]->text, "");  // an empty seventh place
    EXPECT_FALSE(wardrobe.IMGItemImage[6]->node().parent()->activeSelf());
    EXPECT_TRUE(wardrobe.BUTGetPrizeButton->interactable());
    EXPECT_TRUE(wardrobe.OBJCompleteCollection->activeSelf());
    EXPECT_FALSE(page.OBJSlots[0]->BUTGetPrizeButton->interactable());
    // A find the player lacks shows dashes, unlike a place the collection does not use, which
    // shows no text.
    EXPECT_EQ(page.OBJSlots[0]->TXTValueItem[0]->text, "---");

    const int silver = SI::Gsc();
    Press("GetPrize_12");
    // Called directly, so the method itself has to refuse the second payment whatever state the
    // button is in. The set is already short of five finds, and silver must rise by 1500, not
    // 3000.
    wardrobe.GetPrize();  // the second press of a double press
    EXPECT_EQ(SI::Gsc(), silver + 1500);
    EXPECT_EQ(wardrobe.TXTValueItem[0]->text, "1");
    EXPECT_EQ(wardrobe.TXTValueItem[1]->text, "---");
    EXPECT_FALSE(wardrobe.BUTGetPrizeButton->interactable());
    EXPECT_FALSE(wardrobe.OBJCompleteCollection->activeSelf());
    Restart();
    EXPECT_EQ(SI::Gsc(), silver + 1500);
    // One of each kind was taken, so of the two Shoes one is left and the other finds are gone,
    // also in the save.
    EXPECT_EQ(SI::ItemsInBackpack, std::vector<std::string>{"Shoe"});
}

TEST_F(AlbumTasksTest, AnEpicRewardLeftUnpaidIsHandedOutByThePageOnce) {
    StartToMenu();
    const std::string good = TasksGetSet::GetIDRewardItemETask(EpicTaskEnum::AllFish1);
    // An entry is the task's name, the separator and its progress. Writing 100 of 100 directly
    // completes the task without the step that would have given its reward, so opening the page
    // has to give it.
    TasksGetSet::ETasksValueTargetItems = {"AllFish1TaskSep_100"};
    Press("ActiveSubMenu_4");
    Press("ActiveTaskSubMenu_1");
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Floats, good), 1);
    auto& epic = *Tasks().SCREpicTaskPanel;
    EXPECT_TRUE(epic.OBJCompletePanel->activeSelf());
    EXPECT_TRUE(epic.OBJSlotsbuttons[0]->OBJTaskComplete->activeSelf());
    EXPECT_EQ(epic.OBJSlotsbuttons[0]->TXTCompletePercent->text, "");
    EXPECT_EQ(epic.TXTProgressTaskValue->text, "100 / 100");
    EXPECT_FALSE(epic.OBJSlotsbuttons[1]->OBJTaskClosed->activeSelf());  // opened by AllFish1
    // AllRarFind1 waits for AllFind1.
    epic.OBJSlotsbuttons[4]->PressSelectButton();
    EXPECT_TRUE(epic.OBJSlotsbuttons[4]->OBJTaskClosed->activeSelf());
    EXPECT_TRUE(epic.OBJTaskClosedPanel->activeSelf());
    EXPECT_FALSE(epic.OBJProgressValuePanel->activeSelf());
    EXPECT_EQ(epic.TXTTaskClosedInfoText->text,
              SI::GetlocalisedString(198) + " \"" + TasksGetSet::GetNameETask(EpicTaskEnum::AllFind1) + "\"");

    // Reopening the page, and opening it again after the restart, are two more chances to pay; the
    // count must still be 1, so the payment has to be remembered in the save.
    Press("ActiveTaskSubMenu_0");
    Press("ActiveTaskSubMenu_1");
    Restart();
    Press("ActiveSubMenu_4");
    Press("ActiveTaskSubMenu_1");
    EXPECT_EQ(SI::GetInventoryValue(UserInventoryEnums::Floats, good), 1);
}

TEST_F(AlbumTasksTest, TheDailyPageShowsTheNewTasksAfterMidnight) {
    StartToMenu();
    ASSERT_FALSE(TasksGetSet::UserDayTasks.empty());
    // The entry is species, target, current count and gold, joined by the separator. Species and
    // gold are kept, while 8 and 3 give a known share: 3 / 8 is 37.50%.
    TasksGetSet::UserDayTasks[0] = std::string(EnumName(TasksGetSet::GetFishIDDTask(0))) +
                                   "TaskSep_8TaskSep_3TaskSep_" + std::to_string(TasksGetSet::GetGetGoldRewardDTask(0));
    Press("ActiveSubMenu_4");
    auto& daily = *Tasks().SCRDayTaskPanel;
    ASSERT_FALSE(daily.OBJSlotsbuttons.empty());
    EXPECT_EQ(daily.OBJSlotsbuttons[0]->TXTCompletePercent->text, "37.50%");
    EXPECT_EQ(daily.TXTProgressTaskValue->text, "3 / 8");
    EXPECT_EQ(daily.TXTNameTask->text, SI::GetlocalisedString(180) + " #1");
    clock_->Advance(14 * 3600);  // to a few seconds past midnight
    // The page stays open and no button is pressed, so the new list has to reach it through the
    // running frames alone.
    Play(2);
    EXPECT_EQ(TasksGetSet::GetFishCurrentValueDTask(0), 0);
    // The new day may bring a different number of tasks, so slots and tasks are compared before
    // the first slot is read.
    ASSERT_EQ(daily.OBJSlotsbuttons.size(), TasksGetSet::UserDayTasks.size());
    EXPECT_EQ(daily.OBJSlotsbuttons[0]->TXTCompletePercent->text, "0.00%");
    // The target is read back from the new task, since the test cannot know it beforehand.
    EXPECT_EQ(daily.TXTProgressTaskValue->text, "0 / " + std::to_string(TasksGetSet::GetFishTargetValueDTask(0)));
    // A day without tasks says so instead of showing an empty list.
    TasksGetSet::UserDayTasks.clear();
    Press("ActiveSubMenu_0");
    Press("ActiveSubMenu_4");
    EXPECT_TRUE(daily.NotTasksPanel->node().activeSelf());
    EXPECT_FALSE(daily.GeneralPanel->activeSelf());
    EXPECT_EQ(daily.NotTasksPanel->TXTMessage->text, Txt(text::NoDailyTasksMessage));
}

// Walks every page once per language and mostly takes pictures; each Shot checks that its file was
// saved, and the few other checks cover the tab label and the ready collection.
TEST_F(AlbumTasksTest, EveryTabAndWindowInBothLanguages) {
    StartToMenu();
    FixtureProfile();
    // One find of each kind completes the wardrobe. It is never handed in, so it is still ready on
    // the second pass.
    for (const char* f : {"Shoe", "Sock", "Underpants", "WoolUnderwear", "Hat", "Boots"})
        SI::AddCatchItem(CatchTypeEnums::Finds, f, 100, 10);
    TasksGetSet::ETasksValueTargetItems = {"AllFish1TaskSep_100", "AllFish2TaskSep_420"};
    for (int lang : {0, 1}) {
        SI::SetCurentLanguageTexts(lang);
        const std::string l = lang == 0 ? "_ru" : "_en";
        // Leaving the album and opening it again after the language change lets its texts be made
        // anew.
        Press("ActiveSubMenu_0");
        Press("ActiveSubMenu_3");
        for (int t = 0; t < 4; ++t) {
            // A tab already showing is not pressed again, so the loop works whichever tab the
            // screen opens on.
            if (t != Album().GetAlbumSubMenuEnum()) Press("ActiveAlbumSubMenu_" + std::to_string(t));
            EXPECT_EQ(Album().ButtonsAlbumMenu[0]->node().Find("Label")->Get<Text>()->text, Txt(text::AllFishPage));
            Shot("album_tab" + std::to_string(t) + l + ".png");
        }
        Press("ActiveAlbumSubMenu_0");
        Album().OBJSlotsbuttons[1]->PressSelectButton();
        Shot("album_monster" + l + ".png");
        Press("OpenEncyclopedia");
        Shot("album_encyclopedia" + l + ".png");
        Press("CloseEncyclopedia");
        Press("OpenCatchInfoWindow");
        Shot("album_catch_info" + l + ".png");
        Press("CloseCatchInfoWindow");
        Press("ActiveSubMenu_4");
        for (int p = 0; p < 3; ++p) {
            if (p != Tasks().GetTaskSubMenuEnum()) Press("ActiveTaskSubMenu_" + std::to_string(p));
            Shot("tasks_page" + std::to_string(p) + l + ".png");
        }
        // The ready wardrobe near the end of the collections.
        Tasks().SCRCollectionPanel->SCRVerticalBox->ScrollTo(1e6f);
        Frames(1);
        EXPECT_TRUE(Tasks().SCRCollectionPanel->OBJSlots[12]->OBJCompleteCollection->activeSelf());
        Shot("tasks_collection_ready" + l + ".png");
        Press("ActiveTaskSubMenu_1");
        Tasks().SCREpicTaskPanel->OBJSlotsbuttons[4]->PressSelectButton();
        Shot("tasks_epic_locked" + l + ".png");
        // Ends the pass on the first task page, so the next language does not start from the epic
        // one.
        Press("ActiveTaskSubMenu_0");
    }
}

}  // namespace
}  // namespace quillmere::testing
