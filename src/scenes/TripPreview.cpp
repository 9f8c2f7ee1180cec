/*
 * Builds a stage on which the trade screens can be used whether or not a start-up has run. Build
 * first fills the shared StaticInstance state, then lays out a top bar, a content area and an
 * overlay layer, and joins them through one TripLinks set of callbacks: a screen calls a link, and
 * the link shows or hides an overlay node and the shade behind it. Those callbacks hold raw
 * pointers to the behaviour and nodes made here, so the nodes must outlive the links. Afterwards
 * the row of buttons drives ShowScreen, and coin updates drive RefreshCoins.
 */
#include "scenes/TripPreview.h"

#include <memory>
#include <string>

#include "catalog/StaticCatalog.h"
#include "catch/CageBPGame.h"
#include "catch/MarketScript.h"
#include "common/DetailsWindow.h"
#include "common/InfoArrayWindow.h"
#include "common/InstanceScript.h"
#include "common/NoticeCreate.h"
#include "common/UiKit.h"
#include "engine/app/App.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/ConfirmWindow.h"
#include "menu/LSP.h"
#include "menu/LocationInfoScript.h"
#include "menu/SelectLocationMenu.h"
#include "menu/StoreMenu.h"
#include "state/Languages.h"
#include "state/StaticInstance.h"

namespace quillmere {

namespace {
constexpr Vec2 kContentAt{60, 200};
constexpr Vec2 kContentSize{1800, 660};

// Catalog, texts, profile and weather, as the start-up would leave them.
void PrepareGame() {
    LSP::InstallDefaultCatalog();
    // Texts and profile are set up only while no string table is present, so building the preview
    // again in the same run does not load the profile over the current one.
    if (!StaticInstance::MassiveStringsForGame) {
        // A folder that cannot be loaded yields an empty Languages object instead of null. The
        // table goes in before the language is chosen from it.
        auto langs = Languages::LoadFromFolder(Platform::ContentDir() / "lang");
        StaticInstance::SetMassiveStringsForGame(langs ? std::shared_ptr<const Languages>(langs)
                                                       : std::make_shared<const Languages>());
        StaticInstance::SetCurentLanguageTexts(Platform::GetPreferences().GetInt("Lng", 1));
        StaticInstance::LoadingProfile();
        StaticInstance::Calcuple();
    }
    if (StaticInstance::LocationWeather.empty()) StaticInstance::RollLocationWeather();
    StaticInstance::SaveAllowed = true;
    StaticInstance::CoinsSprite = "ui/coin_silver";
}
}  // namespace

void TripPreview::Build(Scene& scene) {
    PrepareGame();
    scene.camera().background = {14, 30, 46, 255};
    Node& ui = scene.ui();
    ui.size = {1920, 1080};
    Node& root = ui.CreateChild("TradePreview");
    root.Fill();
    auto& self = root.AddBehaviour<TripPreview>();
    // The game clock answers weather pictures and temperatures; the start-up would have made it.
    if (!scene.ui().GetInChildren<InstanceScript>()) {
        auto& clock = root.CreateChild("PreviewClock").AddBehaviour<InstanceScript>();
        clock.RealTimeHH = Platform::GetClock().Now().hour;
        clock.DayNight = clock.CheckDayOrNight();
    }

    ui::Box(root, "Backdrop", {0, 0}, {1920, 1080}, {20, 40, 60, 255}, 0);
    ui::Box(root, "TopBar", {0, 0}, {1920, 180}, {12, 26, 40, 255}, 0);
    self.Coins =
        &ui::Label(root, "PreviewCoins", {1420, 20}, {460, 60}, "", ui::size::Body, ui::color::Accent, HAlign::Right);
    self.Trip =
        &ui::Label(root, "PreviewTrip", {1420, 90}, {460, 60}, "", ui::size::Small, ui::color::Muted, HAlign::Right);
    const char* names[] = {"Locations", "Store", "Market", "Cage"};
    for (int i = 0; i < 4; ++i) {
        // Buttons start 290 apart and are 270 wide, at x 40, 330, 620 and 910. The last one ends
        // at 1180, which leaves 20 before the "+ Catch" button at 1200.
        auto& b = ui::MakeButton(root, "PreviewScreen_" + std::to_string(i), {40.0f + i * 290, 50}, {270, 90}, names[i],
                                 ui::ButtonStyle::Blue);
        TripPreview* p = &self;
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        self.Keep(b.onClick.Connect([p, i] { p->ShowScreen(i); }));
    }
    // A few fish and finds from the first water, for a market and a cage with something in them.
    auto& fill = ui::MakeButton(root, "PreviewAddCatch", {1200, 50}, {200, 90}, "+ Catch", ui::ButtonStyle::Plain);
    // Nothing here remembers an earlier press, so each press offers the same batch again: up to
    // four fish and three finds, fewer when the location lists fewer.
    self.Keep(fill.onClick.Connect([] {
        const auto& fish = StaticCatalog::GetFishInLocation("Location_0");
        const auto& finds = StaticCatalog::GetGarbageInLocation("Location_0");
        for (size_t i = 0; i < fish.size() && i < 4; ++i) {
            // Three times the species' minimum gives a plausible catch: a minimum of 50 makes a
            // weight of 150, and the cost is then asked for that same 150.
            const int w = StaticCatalog::GetMinWeightFish(fish[i]) * 3;
            StaticInstance::AddCatchItem(CatchTypeEnums::Fish, std::string(EnumName(fish[i])), w,
                                         StaticCatalog::GetCostFish(fish[i], w));
        }
        for (size_t i = 0; i < finds.size() && i < 3; ++i)
            StaticInstance::AddCatchItem(CatchTypeEnums::Finds, std::string(EnumName(finds[i])), 0, 0);
    }));
    Node& content = root.CreateChild("PreviewContent");
    content.Place({0, 0}, {0, 0}, kContentAt, kContentSize);
    Node& overlays = root.CreateChild("PreviewOverlays");
    overlays.Fill();

    Node& bg = overlays.CreateChild("BGMenuWindows");
    bg.Fill();
    auto& shade = bg.AddBehaviour<Image>();
    shade.color = ui::color::Shade;
    // As a raycast target the shade takes the clicks that would otherwise reach the screens under
    // an open window.
    shade.raycastTarget = true;
    bg.SetActive(false);
    self.BGMenuWindows = &bg;

    TripLinks links;
    TripPreview* p = &self;
    links.ShowHideBGMenuWindows = [p](bool show) { p->BGMenuWindows->SetActive(show); };
    // The preview stays where it is: it notes the trip and lifts the background the scene
    // change would have taken away.
    links.OpenLevelGame = [p] {
        if (p->Trip) p->Trip->SetText("Trip: " + StaticInstance::IDCurentLocation);
        p->BGMenuWindows->SetActive(false);
    };
    auto& info = LocationInfoScript::Create(overlays, {});
    Node* infoNode = &info.node();
    links.ShowCloseLocationInfo = [p, infoNode](bool show) {
        infoNode->SetActive(show);
        p->BGMenuWindows->SetActive(show);
    };
    // The close control of the contents window went through empty links above; bind it now.
    if (auto* close = infoNode->Find("ShowCloseLocationInfo_0"))
        if (auto* b = close->Get<Button>())
            self.Keep(b->onClick.Connect([p, infoNode] { p->BGMenuWindows->SetActive(false); }));
    auto& fishList = InfoArrayWindow::Create(overlays, "InfoArrayPanel", false);
    auto& details = DetailsWindow::Create(overlays, "DetailsPanel", false);
    Node* fishNode = &fishList.node();
    Node* detailsNode = &details.node();
    // One link both opens and closes: the node's present state decides. Calling it while the
    // window is open closes it and ignores the heading and list passed in, so a caller who wants
    // new contents must close first and call again.
    links.ShowCloseInfoArrayWindow = [p, fishNode, &fishList](const std::string& h, const std::vector<FishEnums>& f) {
        const bool show = !fishNode->activeSelf();
        fishNode->SetActive(show);
        p->BGMenuWindows->SetActive(show);
        if (show) fishList.SetWindow(h, f);
    };
    // Same toggle as the fish list link: the texts are used only on the call that opens the
    // window.
    links.ShowCloseDetailsWindow = [p, detailsNode, &details](const std::string& h, const std::string& s,
                                                              const std::string& t) {
        const bool show = !detailsNode->activeSelf();
        detailsNode->SetActive(show);
        p->BGMenuWindows->SetActive(show);
        if (show) details.SetWindow(h, s, t);
    };
    // The shared windows leave their close control to the scene.
    for (Node* w : {fishNode, detailsNode}) {
        // The inner panel is found by name, the window's own name plus "Panel", so a window called
        // DetailsPanel needs a child called DetailsPanelPanel. Without such a child the window
        // gets no close control here.
        Node* panel = w->FindChild(w->name() + "Panel");
        if (!panel) continue;
        // The offset of 84 is the 64 of the icon plus a margin of 20. On a panel 1000 wide the
        // icon runs from 916 to 980.
        auto& close = ui::IconButton(*panel, "Close" + w->name(), {panel->size.x - 84, 20}, 64, "ui/close");
        self.Keep(close.onClick.Connect([p, w] {
            w->SetActive(false);
            p->BGMenuWindows->SetActive(false);
        }));
    }
    Node& loading = overlays.CreateChild("OBJLoadingItemsPanel");
    // Same rectangle as the content area, so the loading cover lies over the screens and leaves
    // the top bar in view.
    loading.Place({0, 0}, {0, 0}, kContentAt, kContentSize);
    loading.AddBehaviour<Panel>(Color{14, 30, 46, 235}, 24);
    ui::Label(loading, "LoadingText", {0, 0}, kContentSize, "...", ui::size::Title, ui::color::Muted, HAlign::Center);
    loading.SetActive(false);
    Node* loadingNode = &loading;
    links.ShowCloseLoadingItemsPanel = [loadingNode](bool show) { loadingNode->SetActive(show); };

    // By this point the callbacks in links are all assigned. Set any new one above this line,
    // since the confirm window and the three screens receive links from here on.
    auto& confirm = ConfirmWindow::Create(overlays, links);
    overlays.CreateChild("NoticeCreate").AddBehaviour<NoticeCreate>();

    // Only the first three names get a node under the content area. The fourth screen, the cage,
    // is created under the overlays further down.
    for (int i = 0; i < 3; ++i) {
        self.Screens[i] = &content.CreateChild(std::string("PreviewScreen") + names[i]);
        self.Screens[i]->Fill();
    }
    SelectLocationMenu::Build(*self.Screens[0], links, &confirm, &info);
    auto& store = StoreMenu::Build(*self.Screens[1], links, &confirm);
    // The store needs the confirm window to be built, and the confirm window needs the store to
    // refresh it. The second half of that circle can be closed only now that both exist.
    confirm.SCRStoreScrollMenu = [&store] { store.UpdateWindow(); };
    MarketScript::Build(*self.Screens[2], links);
    // The cage window as the fishing scene shows it, over the whole screen.
    auto& cage = CageBPGame::Create(overlays);
    self.Screens[3] = &cage.node();
    for (auto* s : self.Screens) s->SetActive(false);
    // The order of these moves counts. Each one sends its node to the end, so the confirm window,
    // moved after the loading cover, ends up last, while the shade goes first and stays behind the
    // windows it darkens.
    loading.SetAsLastSibling();
    bg.SetSiblingIndex(0);
    confirm.node().SetAsLastSibling();
    self.Screens[0]->SetActive(true);
}

void TripPreview::Start() {
    // Build creates the coin label empty, so it is filled once here. The subscription alone would
    // leave it blank until the first change.
    RefreshCoins();
    Keep(StaticInstance::UpdateCoinsInfoUI().Connect([this] { RefreshCoins(); }));
}

void TripPreview::RefreshCoins() {
    if (Coins)
        Coins->SetText("Silver " + std::to_string(StaticInstance::Gsc()) + "   Gold " +
                       std::to_string(StaticInstance::Ggc()) + "   Level " + std::to_string(StaticInstance::Gple()));
}

// Hides the other screens before showing the chosen one, and leaves the chosen one alone if it is
// already up. An index outside 0 to 3, such as 7, hides all four and shows none. The shade and the
// shared windows are not touched.
void TripPreview::ShowScreen(int index) {
    for (int i = 0; i < 4; ++i)
        if (Screens[i] && i != index) Screens[i]->SetActive(false);
    if (index == 3) {
        // The cage is opened through its own OpenWindow, on the fish category, instead of just
        // being switched on like the other three.
        if (auto* cage = Screens[3] ? Screens[3]->Get<CageBPGame>() : nullptr) cage->OpenWindow(CatchTypeEnums::Fish);
        return;
    }
    if (index >= 0 && index < 3 && Screens[index]) Screens[index]->SetActive(true);
}

}  // namespace quillmere
