#pragma once
// The album screen: four tabs (every species landed, favourites, monsters, trophies), a list
// with one entry per species in album order and the record catch of the selected species
// beside it: weight and stars, where, with what and when, how many in all. From it the player
// marks favourites and opens the species' encyclopedia page and its catch information.
#include <array>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "catch/SlotAlbum.h"
#include "common/TripLinks.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Encyclopedia;
class FishCatchInfoScript;
class Image;
class Node;
class NotItemsMessage;
class Text;
class VerticalScrollBox;

enum class AlbumTypeEnums { All = 0, Favorites = 1, Monsters = 2, Trophy = 3 };

class AlbumMenu : public Behaviour, public AlbumListOwner {
public:
    static constexpr int Tabs = 4;

    AlbumTypeEnums OpenedAlbumSubMenu = AlbumTypeEnums::All;
    std::vector<FishEnums> AllFishes, Monsters, Trophy;
    FishEnums CurentFishID = FishEnums{};
    int CurentIndexFish = 0;  // album position shown in the detail panel
    int IndexActiveSlotButton = 0;
    std::vector<SlotAlbum*> OBJSlotsbuttons;

    std::array<Button*, Tabs> ButtonsAlbumMenu{};
    std::array<Node*, Tabs> ActiveImagesAlbumMenu{};
    Node* ScrollAlbumPanel = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;
    NotItemsMessage* AlbumEmptyPanel = nullptr;
    Node* GeneralPanel = nullptr;
    Text* OBJNameFish = nullptr;
    Image* OBJImageFish = nullptr;
    std::array<Image*, 5> StarImages{};
    Text *OBJWeightText = nullptr, *OBJWeightValue = nullptr;
    Text *OBJLocationText = nullptr, *OBJLocationValue = nullptr;
    Image* OBJLocationImage = nullptr;
    Text *OBJBaitText = nullptr, *OBJBaitValue = nullptr;
    Text *OBJDateTimeText = nullptr, *OBJDateTimeValue = nullptr;
    Text *OBJTotalAmountFishText = nullptr, *OBJTotalAmountFishValue = nullptr;
    Node* OBJTrophyFishPrint = nullptr;
    Text* OBJTrophyFishText = nullptr;
    Node* OBJMonsterFishPrint = nullptr;
    Text* OBJMonsterText = nullptr;
    Button* ButtonAddFavorite = nullptr;
    Text* OBJAddToFavoritesText = nullptr;
    Text* TXTCaychInfoText = nullptr;
    Text* TXTEncyclopediaText = nullptr;
    Encyclopedia* OBJEncyclopediaPanel = nullptr;
    FishCatchInfoScript* OBJCatchInfoPanel = nullptr;
    TripLinks SCRMenuLogic;

    // Rebuilds the species lists from the album as it is now.
    void CreateFishMassives();
    void SetActiveButtonsAlbumMenu();
    void ActiveAlbumSubMenu(int indexalbumsubmenu);
    int GetAlbumSubMenuEnum() const { return static_cast<int>(OpenedAlbumSubMenu); }
    void OpenAlbumSubMenu();
    void SetActiveSlotButton(int indexActiveButton) override;
    void SetGeneralWindow(int indexfish) override;
    void AddFishInFavorites();
    void OpenEncyclopedia();
    void OpenCatchInfoWindow();
    void UpdateWindow();
    bool CheckAvailableFish() const;

    // The album position of a species, -1 when the album does not hold it.
    int AlbumPosition(FishEnums fish) const;
    // A record is a trophy when its stars are over 4 and the species can be one.
    static bool TrophyRecord(int indexfish);

    // `windows` holds the encyclopedia and catch information windows (over the whole menu).
    static AlbumMenu& Build(Node& container, Node& windows, const TripLinks& links);
    // Entries made in one frame; a longer list is finished over the next frames behind the
    // menu's loading cover.
    static constexpr std::size_t EntriesAFrame = 12;
    bool Building() const { return static_cast<bool>(building_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowEmpty();
    void AddEntry(int indexfish);
    // Makes the next batch of entries; true when the list is complete (entry 0 then selected).
    bool MakeEntries();
    Routine MakeRestOfEntries();
    void StopBuilding();
    void Cover(bool show);
    void BuildDetailPanel(Node& d);
    bool built_ = false;
    std::vector<int> toMake_;  // album positions of the entries, in list order
    RoutineHandle building_{};
    bool coverRaised_ = false;
};

}  // namespace quillmere
