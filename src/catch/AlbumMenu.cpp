/*
 * Runs the album screen: it sorts the album into species lists, fills the scroll list for the open
 * tab and shows one record in the detail panel. Opening a tab turns its species into album
 * positions in toMake_, and entries are made from these in batches, the later ones by a routine
 * that waits a frame between them. Two kinds of index are in use and must not be mixed: a place in
 * the list (OBJSlotsbuttons) and a position in the album. The tab, the selected entry and the
 * shown species are shared state that the favourite and window buttons act on.
 */
#include "catch/AlbumMenu.h"

#include <algorithm>
#include <string>

#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "catch/Encyclopedia.h"
#include "catch/FishCatchInfoScript.h"
#include "common/NotItemsMessage.h"
#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/GameActions.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

// Favourites are saved as enum names, so the species is turned into its name before the search.
bool Favorite(FishEnums fish) {
    const std::string name(EnumName(fish));
    const auto& f = StaticInstance::FavoritesFish;
    return std::find(f.begin(), f.end(), name) != f.end();
}

// Stars are not stored with the record; they are worked out from its weight within the species'
// minimum and maximum, so a change to those limits changes the stars of old records.
int RecordStars(int indexfish) {
    const FishEnums fish = StaticInstance::GetAlbumFishEnum(indexfish);
    return StaticInstance::GetValueStars(StaticInstance::GetAlbumFishWeight(indexfish),
                                         StaticCatalog::GetMinWeightFish(fish), StaticCatalog::GetMaxWeightFish(fish));
}

Color NameColor(FishEnums fish) { return StaticCatalog::GetFishMonster(fish) ? ui::color::Gold : Color::White(); }
}  // namespace

bool AlbumMenu::TrophyRecord(int indexfish) {
    return RecordStars(indexfish) > 4 && StaticCatalog::GetFishTrophy(StaticInstance::GetAlbumFishEnum(indexfish));
}

// AllFishes takes one entry for each album position, with no filter, so an index in it is the
// album position itself. AlbumPosition relies on this; skipping a species here would shift the
// records shown for those after it.
void AlbumMenu::CreateFishMassives() {
    AllFishes.clear();
    Monsters.clear();
    Trophy.clear();
    for (int i = 0; i < static_cast<int>(StaticInstance::FishInAlbum.size()); ++i) {
        const FishEnums fish = StaticInstance::GetAlbumFishEnum(i);
        AllFishes.push_back(fish);
        if (StaticCatalog::GetFishMonster(fish)) Monsters.push_back(fish);
        if (TrophyRecord(i)) Trophy.push_back(fish);
    }
}

int AlbumMenu::AlbumPosition(FishEnums fish) const {
    auto it = std::find(AllFishes.begin(), AllFishes.end(), fish);
    return it == AllFishes.end() ? -1 : static_cast<int>(it - AllFishes.begin());
}

void AlbumMenu::OnEnable() {
    // The widget pointers are still null until Build has finished, so an earlier enable does
    // nothing. Build sets built_ and then calls this method itself if the screen is active.
    if (!built_) return;
    // The album can change under a living menu (a cloud save restored), so its lists are read
    // anew on every showing.
    CreateFishMassives();
    // The order must match the values of AlbumTypeEnums, since a tab's number is cast to that
    // enum.
    static const int names[Tabs] = {text::AllFishPage, text::FavouritesPage, text::MonstersPage, text::TrophiesPage};
    for (int t = 0; t < Tabs; ++t)
        if (auto* l = ui::ButtonLabel(ButtonsAlbumMenu[static_cast<size_t>(t)]->node())) l->SetText(Txt(names[t]));
    SetActiveButtonsAlbumMenu();
    OpenAlbumSubMenu();
}

void AlbumMenu::SetActiveButtonsAlbumMenu() {
    PageTabs::Select(ButtonsAlbumMenu, ActiveImagesAlbumMenu, static_cast<int>(OpenedAlbumSubMenu));
}

void AlbumMenu::ActiveAlbumSubMenu(int indexalbumsubmenu) {
    if (indexalbumsubmenu < 0 || indexalbumsubmenu >= Tabs) return;
    OpenedAlbumSubMenu = static_cast<AlbumTypeEnums>(indexalbumsubmenu);
    SetActiveButtonsAlbumMenu();
    SCRMenuLogic.Title();
    OpenAlbumSubMenu();
}

// Favourites need more than a non-empty list: a name must parse and its species must be in the
// album. OpenAlbumSubMenu filters by the same test, so a true result here means it will have at
// least one entry to make.
bool AlbumMenu::CheckAvailableFish() const {
    switch (OpenedAlbumSubMenu) {
        case AlbumTypeEnums::All: return !AllFishes.empty();
        case AlbumTypeEnums::Favorites:
            for (const auto& name : StaticInstance::FavoritesFish) {
                const auto fish = EnumFromName<FishEnums>(name);
                if (fish && AlbumPosition(*fish) >= 0) return true;
            }
            return false;
        case AlbumTypeEnums::Monsters: return !Monsters.empty();
        case AlbumTypeEnums::Trophy: return !Trophy.empty();
    }
    return false;
}

void AlbumMenu::ShowEmpty() {
    // The slot pointers are dropped before the scroll box that owns the slots is cleared, so none
    // is left dangling.
    OBJSlotsbuttons.clear();
    if (SCRScrollBox) SCRScrollBox->ClearScrolBox();
    ScrollAlbumPanel->SetActive(false);
    GeneralPanel->SetActive(false);
    AlbumEmptyPanel->node().SetActive(true);
    AlbumEmptyPanel->SetWindow(text::NoFishOnAlbumPage);
}

void AlbumMenu::AddEntry(int indexfish) {
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    // The index is the list size before the push, which makes it the new entry's own place in
    // OBJSlotsbuttons.
    const int index = static_cast<int>(OBJSlotsbuttons.size());
    auto owned = SlotAlbum::Make(index, width, *this);
    auto* slot = owned->Get<SlotAlbum>();
    const FishEnums fish = StaticInstance::GetAlbumFishEnum(indexfish);
    slot->SetSlot(index, indexfish, StaticCatalog::GetFishSprite(fish), StaticCatalog::GetFishName(fish),
                  NameColor(fish), RecordStars(indexfish), Favorite(fish));
    // Ownership passes to the scroll box here. The raw pointer was taken before the move and stays
    // in OBJSlotsbuttons for later selection.
    SCRScrollBox->AddSlot(std::move(owned));
    OBJSlotsbuttons.push_back(slot);
}

void AlbumMenu::Cover(bool show) {
    // Calls that change nothing end here, so any path may lower the cover without knowing whether
    // it was raised.
    if (show == coverRaised_) return;
    coverRaised_ = show;
    SCRMenuLogic.LoadingCover(show);
}

void AlbumMenu::OnDisable() {
    // Closing the screen halfway through a long list must end the routine and lower the cover, as
    // nothing else would lower it. The next showing builds the list afresh.
    StopBuilding();
    Cover(false);
}

void AlbumMenu::StopBuilding() {
    if (building_) StopRoutine(building_);
    building_ = {};
}

void AlbumMenu::OpenAlbumSubMenu() {
    // A routine still at work on the former tab has to stop first; it reads the same toMake_ and
    // OBJSlotsbuttons and would go on adding entries to the new list.
    StopBuilding();
    if (!CheckAvailableFish()) {
        Cover(false);
        return ShowEmpty();
    }
    ScrollAlbumPanel->SetActive(true);
    GeneralPanel->SetActive(true);
    AlbumEmptyPanel->node().SetActive(false);
    OBJSlotsbuttons.clear();
    SCRScrollBox->ClearScrolBox();
    SCRScrollBox->SetDefScrollPosition();
    toMake_.clear();
    switch (OpenedAlbumSubMenu) {
        case AlbumTypeEnums::All:
            for (int i = 0; i < static_cast<int>(AllFishes.size()); ++i) toMake_.push_back(i);
            break;
        case AlbumTypeEnums::Favorites:
            // A favourite the album does not hold (a damaged or older save) is left out.
            for (const auto& name : StaticInstance::FavoritesFish) {
                const auto fish = EnumFromName<FishEnums>(name);
                const int p = fish ? AlbumPosition(*fish) : -1;
                if (p >= 0) toMake_.push_back(p);
            }
            break;
        case AlbumTypeEnums::Monsters:
        case AlbumTypeEnums::Trophy:
            for (FishEnums f : OpenedAlbumSubMenu == AlbumTypeEnums::Monsters ? Monsters : Trophy)
                toMake_.push_back(AlbumPosition(f));
            break;
    }
    // front() is valid because CheckAvailableFish has confirmed an entry for this tab. The detail
    // panel is filled now, before the list is complete.
    SetGeneralWindow(toMake_.front());
    // A short list is made at once; a long one (a full album is 170 entries) a batch a frame
    // behind the loading cover, so no frame of the opening stalls.
    if (MakeEntries()) return;
    Cover(true);
    building_ = StartRoutine(MakeRestOfEntries());
}

// The number of entries made so far doubles as the place to go on from in toMake_. With 30
// positions the calls stop at 12, 24 and 30, and the third returns true.
bool AlbumMenu::MakeEntries() {
    const std::size_t end = std::min(toMake_.size(), OBJSlotsbuttons.size() + EntriesAFrame);
    while (OBJSlotsbuttons.size() < end) AddEntry(toMake_[OBJSlotsbuttons.size()]);
    if (OBJSlotsbuttons.size() < toMake_.size()) return false;
    // Selection waits for the last batch, so that it reaches the whole list in one go.
    SetActiveSlotButton(0);
    Cover(false);
    return true;
}

Routine AlbumMenu::MakeRestOfEntries() {
    for (bool done = false; !done;) {
        // The wait comes first because OpenAlbumSubMenu has already made a batch in this frame. It
        // also keeps the routine from finishing before its handle is stored in building_.
        co_await NextFrame();
        done = MakeEntries();
    }
    // With the handle cleared, Building() turns false and StopBuilding has no finished routine to
    // stop.
    building_ = {};
}

// The chosen entry gets false and the other visible ones true. Entries hidden by UpdateWindow are
// passed over.
void AlbumMenu::SetActiveSlotButton(int indexActiveButton) {
    IndexActiveSlotButton = indexActiveButton;
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i)
        if (OBJSlotsbuttons[i]->node().activeSelf())
            OBJSlotsbuttons[i]->SetActiveButton(static_cast<int>(i) != indexActiveButton);
}

// Takes an album position, not a place in the list. Captions are set again along with the values,
// so they follow the current text table.
void AlbumMenu::SetGeneralWindow(int indexfish) {
    CurentIndexFish = indexfish;
    OBJWeightText->SetText(Txt(text::WeightLabel));
    OBJLocationText->SetText(Txt(text::LocationLabel));
    OBJBaitText->SetText(Txt(text::BaitLabel));
    OBJDateTimeText->SetText(Txt(text::DateLabel));
    OBJTotalAmountFishText->SetText(Txt(text::TotalCaughtLabel));
    TXTCaychInfoText->SetText(Txt(text::HowToCatch));
    TXTEncyclopediaText->SetText(Txt(text::EncyclopediaButton));
    const FishEnums fish = StaticInstance::GetAlbumFishEnum(indexfish);
    CurentFishID = fish;
    OBJNameFish->SetText(StaticCatalog::GetFishName(fish));
    OBJNameFish->color = NameColor(fish);
    OBJImageFish->sprite = StaticCatalog::GetFishSprite(fish);
    OBJWeightValue->SetText(StaticInstance::GetWeightInKG(StaticInstance::GetAlbumFishWeight(indexfish)));
    const std::string where = StaticInstance::GetLocForAlbumFish(indexfish);
    OBJLocationValue->SetText(StaticCatalog::GetLocationName(where));
    OBJLocationImage->sprite = StaticCatalog::GetLocationSprite(where);
    const bool removes = OpenedAlbumSubMenu == AlbumTypeEnums::Favorites;
    OBJAddToFavoritesText->SetText(Txt(removes ? text::RemoveFromFavouritesButton : text::AddToFavouritesButton));
    // On the favourites tab the button removes and stays enabled; on the other tabs it adds, and
    // is disabled for a species already marked.
    ButtonAddFavorite->SetInteractable(removes || !Favorite(fish));
    const std::string bait = StaticInstance::GetBaitForAlbumFish(indexfish);
    // The mark inside the saved id picks the table to ask: "Bait_" for baits, "Wob_" for wobblers.
    // An id with neither shows "Error".
    if (bait.find("Bait_") != std::string::npos) OBJBaitValue->SetText(StaticCatalog::GetBaitName(bait));
    else if (bait.find("Wob_") != std::string::npos) OBJBaitValue->SetText(StaticCatalog::GetWobblerName(bait));
    else OBJBaitValue->SetText("Error");
    OBJDateTimeValue->SetText(StaticInstance::GetDateTimeAlbumFish(indexfish));
    const int stars = RecordStars(indexfish);
    // This is the same test as TrophyRecord, using the stars already worked out; the two must stay
    // in step or the trophies tab and the print will disagree.
    OBJTrophyFishPrint->SetActive(stars > 4 && StaticCatalog::GetFishTrophy(fish));
    OBJTrophyFishText->SetText(Txt(text::TrophyMark));
    OBJMonsterFishPrint->SetActive(StaticCatalog::GetFishMonster(fish));
    OBJMonsterText->SetText(Txt(text::MonsterMark));
    OBJTotalAmountFishValue->SetText(std::to_string(StaticInstance::GetTotalCatchFish(indexfish)));
    SlotAlbum::SetStars(StarImages, stars);
}

// Acts on the species in the detail panel. The screen changes only after GameActions reports the
// change done, so a refused one leaves list and button as they were.
void AlbumMenu::AddFishInFavorites() {
    if (OBJSlotsbuttons.empty()) return;
    if (OpenedAlbumSubMenu == AlbumTypeEnums::Favorites) {
        if (GameActions::SetFavorite(CurentFishID, false).Done()) UpdateWindow();
        return;
    }
    if (!GameActions::SetFavorite(CurentFishID, true).Done()) return;
    ButtonAddFavorite->SetInteractable(false);
    if (IndexActiveSlotButton >= 0 && IndexActiveSlotButton < static_cast<int>(OBJSlotsbuttons.size()))
        OBJSlotsbuttons[static_cast<size_t>(IndexActiveSlotButton)]->ShowFavoriteIcon();
}

// Removing a favourite hides its entry instead of rebuilding the list, so the other entries keep
// their indices. The first one still visible is then selected: after entry 0 is removed from
// three, entry 1 is shown.
void AlbumMenu::UpdateWindow() {
    if (!CheckAvailableFish()) return ShowEmpty();
    if (IndexActiveSlotButton >= 0 && IndexActiveSlotButton < static_cast<int>(OBJSlotsbuttons.size()))
        SCRScrollBox->HideSlot(IndexActiveSlotButton);
    for (size_t i = 0; i < OBJSlotsbuttons.size(); ++i) {
        if (!OBJSlotsbuttons[i]->node().activeSelf()) continue;
        SetActiveSlotButton(static_cast<int>(i));
        SetGeneralWindow(OBJSlotsbuttons[i]->IndexFish);
        return;
    }
    ShowEmpty();
}

void AlbumMenu::OpenEncyclopedia() {
    // With no entries CurentFishID may still name a species from an earlier list, so the window
    // stays shut.
    if (!OBJEncyclopediaPanel || OBJSlotsbuttons.empty()) return;
    OBJEncyclopediaPanel->SetWindow(CurentFishID);
    OBJEncyclopediaPanel->Root().SetActive(true);
}

void AlbumMenu::OpenCatchInfoWindow() {
    if (!OBJCatchInfoPanel || OBJSlotsbuttons.empty()) return;
    OBJCatchInfoPanel->SetWindow(CurentFishID);
    OBJCatchInfoPanel->node().SetActive(true);
}

}  // namespace quillmere
