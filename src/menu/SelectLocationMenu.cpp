/*
 * Puts the location buttons on four continent maps and keeps the shown map, the location panel and
 * the button states in step. Build makes the nodes once; after that OnEnable refreshes the buttons
 * and texts at each show and pans to the newest open water when that has changed. One index runs
 * through kPlaces, LocationButtons and the catalog's Locations, so these must keep the same order.
 * SelectedContinent decides which map ActiveContinentsMap shows, and must be set before that call.
 */
#include "menu/SelectLocationMenu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "catalog/StaticCatalog.h"
#include "common/InstanceScript.h"
#include "common/PageTabs.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/GeneralLocationPanel.h"
#include "menu/LocationButton.h"
#include "menu/SelectLocationMapView.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {

// The continent is an index into the map arrays and is also cast to ContinentEnum, so it has to
// stay within 0 to 3.
struct ButtonPlace {
    int continent;
    Vec2 at;  // map pixels of the 1920x1080 map art
};

// One button per location, in catalog order, on the map art's own places.
constexpr ButtonPlace kPlaces[] = {
    {0, {599, 493}},   // Location_0
    {0, {543, 531}},   // Location_1
    {0, {644, 503}},   // Location_2
    {0, {543, 456}},   // Location_3
    {0, {712, 662}},   // Location_4
    {0, {605, 705}},   // Location_5
    {0, {514, 379}},   // Location_6
    {0, {1208, 409}},  // Location_7
    {0, {1157, 568}},  // Location_8
    {0, {1693, 624}},  // Location_9
    {1, {1165, 473}},  // Location_10
    {1, {1203, 757}},  // Location_11
    {1, {1326, 862}},  // Location_12
    {1, {1306, 505}},  // Location_13
    {1, {1011, 593}},  // Location_14
    {1, {448, 234}},   // Location_15
    {1, {602, 172}},   // Location_16
    {1, {1336, 831}},  // Location_17
    {2, {947, 669}},   // Location_18
    {2, {809, 473}},   // Location_19
    {2, {973, 504}},   // Location_20
    {2, {853, 140}},   // Location_21
    {2, {893, 258}},   // Location_22
    {2, {993, 284}},   // Location_23
    {2, {826, 67}},    // Location_24
    {2, {786, 304}},   // Location_25
    {3, {1145, 134}},  // Location_26
    {3, {1173, 574}},  // Location_27
    {3, {1029, 821}},  // Location_28
    {3, {1118, 777}},  // Location_29
    {3, {1129, 639}},  // Location_30
    {3, {933, 615}},   // Location_31
    {3, {898, 828}},   // Location_32
};

// These arrays, kFirstScroll, Maps and ContinentButtons share one order: Eurasia, North America,
// South America, Africa. A change to one has to be made in the others.
constexpr const char* kMapSprites[] = {"maps/eurasia", "maps/north_america", "maps/south_america", "maps/africa"};
constexpr const char* kMapNames[] = {"EurasiaMap", "NorthAmericaMap", "SouthAmericaMap", "AfricaMap"};
constexpr int kContinentTexts[] = {text::EurasiaPage, text::NorthAmericaPage, text::SouthAmericaPage, text::AfricaPage};
// Used for the height of the continent buttons, for the space taken from the maps and for centring
// the location panel, so the three stay matched.
constexpr float kBarHeight = 76;
// First scroll positions (vertical, horizontal) of each map.
constexpr float kFirstScroll[4][2] = {{0.9f, 0.0f}, {0.825f, 0.3f}, {1.0f, 0.5f}, {0.2f, 0.75f}};

}  // namespace

std::array<SelectLocationMapView*, 4> SelectLocationMenu::Maps() const {
    return {EurasiaMap, NorthAmericaMap, SouthAmericaMap, AfricaMap};
}

std::array<Button*, 4> SelectLocationMenu::ContinentButtons() const {
    return {BUTEurasia, BUTNorthAmerica, BUTSouthAmerica, BUTAfrica};
}

void SelectLocationMenu::OnEnable() {
    // Build adds the behaviour before its nodes; it calls this again once they exist.
    if (!built_) return;
    // The search tries the persistent interface, then the persistent world, then the current
    // scene's interface, and keeps what it finds. While nothing is found it runs again at the next
    // show, and the buttons get an empty weather sprite name.
    if (!SCRInstance && app()) {
        auto& persistent = app()->scenes().persistent();
        SCRInstance = persistent.ui().GetInChildren<InstanceScript>();
        if (!SCRInstance) SCRInstance = persistent.world().GetInChildren<InstanceScript>();
        if (!SCRInstance && app()->scenes().current())
            SCRInstance = app()->scenes().current()->ui().GetInChildren<InstanceScript>();
    }
    SetLocationButtons();
    // A panel left open is filled again for the same location, as its contents may have changed
    // while the screen was hidden.
    if (SCRGeneralLocationPanel && SCRGeneralLocationPanel->node().activeSelf())
        SCRGeneralLocationPanel->SetWindow(IDCurentLocation);
    // The hint stays until the first fish is in the album.
    if (HintPanel) HintPanel->SetActive(StaticInstance::FishInAlbum.empty());
    auto buttons = ContinentButtons();
    for (int i = 0; i < 4; ++i)
        if (buttons[i])
            if (auto* t = ui::ButtonLabel(buttons[i]->node())) t->SetText(Txt(kContinentTexts[i]));
    // Only the first show sets the starting scroll and closes the panel. Later shows keep what the
    // player left, unless a newer water has opened.
    if (!firstShowDone_) {
        firstShowDone_ = true;
        auto maps = Maps();
        for (int i = 0; i < 4; ++i)
            if (maps[i]) maps[i]->SetNormalizedPosition(kFirstScroll[i][0], kFirstScroll[i][1]);
        ActiveContinentsMap();
        IndexSelectedButtonLocation = 0;
        ActiveGeneralLocationPanel(false);
        ActiveAllLocationButtons();
    }
    // A water opened since the map was last shown (or the first one) is where the map opens.
    const int newest = NewestOpenWater();
    // centredOn_ starts at -1, so the first open water counts as a change, and its centring comes
    // after the starting scroll and replaces it. Later the same water is not centred again, which
    // leaves the player's own panning alone.
    if (newest >= 0 && newest != centredOn_) {
        centredOn_ = newest;
        ShowWater(newest);
    }
}

int SelectLocationMenu::NewestOpenWater() const {
    const auto* catalog = StaticCatalog::GameCatalog.get();
    if (!catalog) return -1;
    const int level = StaticInstance::Gple();
    // The shorter of the two lists sets the limit, so neither is read past its end.
    const int places = std::min<int>(static_cast<int>(std::size(kPlaces)), static_cast<int>(catalog->Locations.size()));
    int newest = -1, newestLevel = -1;
    for (int k = 0; k < places; ++k) {
        const int needs = StaticCatalog::GetLevelForLocation(catalog->Locations[static_cast<size_t>(k)].ID);
        // The >= lets a later location win a tie: with needed levels 1, 5, 5, 8 and a player at
        // level 5 the result is index 2.
        if (needs <= level && needs >= newestLevel) newest = k, newestLevel = needs;
    }
    return newest;
}

void SelectLocationMenu::ShowWater(int index) {
    // LocationButtons gets one entry per row of kPlaces, so an index that passes this check is
    // valid for kPlaces too.
    if (index < 0 || index >= static_cast<int>(LocationButtons.size()) || !LocationButtons[index]) return;
    const int continent = kPlaces[index].continent;
    SelectedContinent = static_cast<ContinentEnum>(continent);
    ActiveContinentsMap();
    auto* map = Maps()[static_cast<size_t>(continent)];
    if (!map || !map->Map) return;
    // The middle of the button as drawn, in the map picture's own pixels.
    const Rect b = CanvasRectOf(LocationButtons[index]->node());
    const Rect m = CanvasRectOf(*map->Map);
    // Subtracting the picture's corner removes the present pan, since button and picture move
    // together. A button at x 700 with width 150, on a picture at x -100, has its middle at 700 +
    // 100 + 75 = 875.
    map->CentreOn({b.x - m.x + b.w / 2, b.y - m.y + b.h / 2});
    SCRMenuLogic.Title();
}

// Walks the buttons and the catalog side by side and reads level and weather afresh, so it can be
// called again whenever either changes.
void SelectLocationMenu::SetLocationButtons() {
    const auto* catalog = StaticCatalog::GameCatalog.get();
    const int level = StaticInstance::Gple();
    int k = 0;
    for (auto* b : LocationButtons) {
        if (!b) continue;
        // Buttons beyond the end of the catalog are hidden: with 30 locations the last three of
        // the 33 disappear. Without a catalog all of them do.
        if (!catalog || k >= static_cast<int>(catalog->Locations.size())) {
            b->node().SetActive(false);
            ++k;
            continue;
        }
        const std::string& id = catalog->Locations[static_cast<size_t>(k)].ID;
        const std::string weather =
            SCRInstance ? SCRInstance->GetWeatherSprite(static_cast<int>(StaticInstance::GetLocationWeather(id))) : "";
        b->node().SetActive(true);
        // A location counts as open once the player's level reaches its own. The next value marks
        // the one whose ID equals IDLocationFreeBack.
        b->SetButton(StaticCatalog::GetLocationName(id), weather, level >= StaticCatalog::GetLevelForLocation(id),
                     id == StaticInstance::IDLocationFreeBack, k);
        ++k;
    }
}

void SelectLocationMenu::ActiveContinentsMap() {
    // The continent's map is the marker of its page.
    std::array<Node*, 4> shown{};
    auto maps = Maps();
    // A map that is not set gives a null marker, so the array keeps its four places in continent
    // order.
    for (int i = 0; i < 4; ++i) shown[i] = maps[i] ? &maps[i]->node() : nullptr;
    PageTabs::Select(ContinentButtons(), shown, static_cast<int>(SelectedContinent));
}

// Closes the location panel and frees the buttons first, because the chosen location may lie on
// the map being left. Title comes last, when SelectedContinent already holds the new page.
void SelectLocationMenu::PressContinentButton(int indexmap) {
    if (indexmap < 0 || indexmap > 3) return;
    ActiveGeneralLocationPanel(false);
    ActiveAllLocationButtons();
    SelectedContinent = static_cast<ContinentEnum>(indexmap);
    ActiveContinentsMap();
    SCRMenuLogic.Title();
}

// The index is a place in the catalog. A bad one returns before anything is changed, so the
// current choice and panel stay as they were.
void SelectLocationMenu::OpenGeneralLocationSlot(int IndexButton) {
    const auto* catalog = StaticCatalog::GameCatalog.get();
    if (!catalog || IndexButton < 0 || IndexButton >= static_cast<int>(catalog->Locations.size())) return;
    IndexSelectedButtonLocation = IndexButton;
    IDCurentLocation = catalog->Locations[static_cast<size_t>(IndexButton)].ID;
    ActiveGeneralLocationPanel(true);
    if (SCRGeneralLocationPanel) SCRGeneralLocationPanel->SetWindow(IDCurentLocation);
    // All buttons are freed before the chosen one is switched off. Opening 3 and then 7 without
    // this step would leave both inactive.
    ActiveAllLocationButtons();
    DeactiveLocationButton();
}

void SelectLocationMenu::CloseGeneralLocationPanel() {
    ActiveGeneralLocationPanel(false);
    ActiveAllLocationButtons();
}

void SelectLocationMenu::ActiveAllLocationButtons() {
    for (auto* b : LocationButtons)
        if (b) b->SetActiveButton(true);
}

void SelectLocationMenu::DeactiveLocationButton() {
    // Compares the index each button reports with the chosen one, and not its place in the list.
    for (auto* b : LocationButtons)
        if (b && b->GetIndexButton() == IndexSelectedButtonLocation) b->SetActiveButton(false);
}

void SelectLocationMenu::ActiveGeneralLocationPanel(bool Active) {
    if (SCRGeneralLocationPanel) SCRGeneralLocationPanel->node().SetActive(Active);
}

// The order matters here: map views get their final size before button places are reckoned, places
// are pushed apart before the buttons are made, and built_ is set only when everything exists.
SelectLocationMenu& SelectLocationMenu::Build(Node& container, const TripLinks& links, ConfirmWindow* confirm,
                                              LocationInfoScript* info) {
    Node& root = container.CreateChild("SelectLocation");
    root.Fill();
    // The maps, buttons and panel are all laid out from this size, so a container without one
    // falls back to 1920x1080.
    if (root.size.x <= 0 || root.size.y <= 0) root.size = {1920, 1080};
    auto& menu = root.AddBehaviour<SelectLocationMenu>();
    menu.SCRMenuLogic = links;

    SelectLocationMapView* maps[4];
    for (int i = 0; i < 4; ++i) {
        maps[i] = &SelectLocationMapView::Build(root, kMapNames[i], kMapSprites[i]);
        // The continent buttons get their own strip below the map.
        maps[i]->node().size = {root.size.x, std::max(100.0f, root.size.y - kBarHeight - 12)};
        // The view was made at the root's full size and has just been made lower, so the picture
        // is sized again by the new scale. For a 1920x1080 root the view is 1920x992 and the
        // picture 2208x1242.
        maps[i]->Map->size = {SelectLocationMapView::MapWidth * maps[i]->MapScale(),
                              SelectLocationMapView::MapHeight * maps[i]->MapScale()};
    }
    menu.EurasiaMap = maps[0];
    menu.NorthAmericaMap = maps[1];
    menu.SouthAmericaMap = maps[2];
    menu.AfricaMap = maps[3];
    // Places on the canvas, pushed apart where the art sets waters so close that their
    // buttons would cover each other.
    std::vector<Vec2> at;
    // The scale differs with the view's size, so places are turned into picture pixels first and
    // the gap below is measured in those.
    for (const auto& place : kPlaces) at.push_back(maps[place.continent]->MapPoint(place.at));
    constexpr float kMinGap = 175;
    // Pushing one pair apart can bring either button too near a third, so the pass over the pairs
    // is repeated. The fixed number of rounds bounds the work where a crowd does not settle.
    for (int round = 0; round < 60; ++round)
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = i + 1; j < at.size(); ++j) {
                // Buttons on different maps are not shown together and may share a place.
                if (kPlaces[i].continent != kPlaces[j].continent) continue;
                Vec2 d{at[j].x - at[i].x, at[j].y - at[i].y};
                float len = std::sqrt(d.x * d.x + d.y * d.y);
                if (len >= kMinGap) continue;
                // Points that almost coincide give no usable direction and could divide by zero,
                // so they are parted along x with a length of 1.
                if (len < 1) d = {1, 0}, len = 1;
                // Each button takes half of what is missing. At 75 apart the factor is (175 - 75)
                // / 2 / 75, about 0.67, which moves each by 50 and makes the gap 175.
                const float push = (kMinGap - len) / 2 / len;
                at[i] = {at[i].x - d.x * push, at[i].y - d.y * push};
                at[j] = {at[j].x + d.x * push, at[j].y + d.y * push};
            }
    int index = 0;
    for (const auto& place : kPlaces) {
        auto* view = maps[place.continent];
        menu.LocationButtons.push_back(&LocationButton::Build(*view->Map, index, at[static_cast<size_t>(index)], menu));
        ++index;
    }

    // The hint for a new player: a ring and an arrow at the first location.
    {
        auto* view = maps[kPlaces[0].continent];
        // Taken from the finished button and not from kPlaces, so the ring follows any push the
        // button was given.
        const Vec2 p = menu.LocationButtons[0]->node().position;
        Node& hint = view->Map->CreateChild("HintPanel");
        hint.Place({0, 0}, {0.5f, 0.5f}, {p.x, p.y + 8}, {110, 110});
        auto& ring = hint.AddBehaviour<Panel>(Color::Clear(), 55, ui::color::Accent, 6);
        ring.raycastTarget = false;
        auto& arrow = ui::Picture(hint, "HintArrow", {-96, 20}, {90, 70}, "ui/arrow_right");
        arrow.color = ui::color::Accent;
        // Drawn over the other buttons on this map; the first button is then raised above the
        // hint.
        hint.SetAsLastSibling();
        menu.HintPanel = &hint;
        // Keep the button itself above the ring so it still takes the press.
        menu.LocationButtons[0]->node().SetAsLastSibling();
    }

    // Continent buttons along the bottom-left corner.
    Node& bar = root.CreateChild("ContinentButtons");
    // Four buttons of 300 with three gaps of 16 make 1248, and the step of 316 used below is one
    // button and one gap.
    bar.Place({0, 1}, {0, 1}, {0, 0}, {4 * 300 + 3 * 16, kBarHeight});
    Button* buttons[4];
    auto captions = std::make_shared<TextFitGroup>();  // the four names shrink together
    for (int i = 0; i < 4; ++i) {
        buttons[i] = &ui::MakeButton(bar, "PressContinentButton_" + std::to_string(i), {static_cast<float>(i * 316), 0},
                                     {300, kBarHeight}, "", ui::ButtonStyle::Blue);
        if (auto* t = ui::ButtonLabel(buttons[i]->node())) t->FitWith(captions);
        buttons[i]->disabledTint = {255, 226, 140, 255};  // the shown continent
        SelectLocationMenu* self = &menu;
        // The index is captured by value, since each handler must keep its own number after the
        // loop has moved on.
        menu.Keep(buttons[i]->onClick.Connect([self, i] { self->PressContinentButton(i); }));
    }
    menu.BUTEurasia = buttons[0];
    menu.BUTNorthAmerica = buttons[1];
    menu.BUTSouthAmerica = buttons[2];
    menu.BUTAfrica = buttons[3];

    // Centres a height of 540 in the space above the continent buttons: for 1080 that is (1080 -
    // 76 - 12 - 540) / 2 = 226. The max keeps the panel from starting above the top on a low
    // screen.
    const float py = std::max(0.0f, (root.size.y - kBarHeight - 12 - 540) / 2);
    menu.SCRGeneralLocationPanel =
        &GeneralLocationPanel::Build(root, {std::max(0.0f, root.size.x - 900 - 20), py}, confirm, info, links);
    SelectLocationMenu* self = &menu;
    menu.Keep(
        menu.SCRGeneralLocationPanel->CloseButton->onClick.Connect([self] { self->CloseGeneralLocationPanel(); }));
    menu.SCRGeneralLocationPanel->node().SetActive(false);
    menu.built_ = true;
    // An OnEnable that came while the nodes were being made returned at once, so it is called
    // again here. A screen that is still hidden waits for its first show.
    if (root.activeInHierarchy()) menu.OnEnable();
    return menu;
}

}  // namespace quillmere
