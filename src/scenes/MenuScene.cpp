/*
 * Builds the menu as one node tree and gives MenuLogicScript the pointers it needs to run it. The
 * order of creation is the order of depth: screens, navigation bar, loading cover, dark
 * background, windows, then notices. Clicks go back to the menu's methods through connections the
 * menu keeps. The tree is hidden at the end of the build, and MenuStarterScript receives hooks for
 * ads, the persistent services and the start-up panel, which run when it calls them.
 */
#include "scenes/MenuScene.h"

#include <string>

#include "chat/ChatManager.h"
#include "common/Credits.h"
#include "common/DetailsWindow.h"
#include "common/InfoArrayWindow.h"
#include "common/LocalisedText.h"
#include "common/LoopHintBanner.h"
#include "common/NoticeCreate.h"
#include "common/PlayerInfoTopPanel.h"
#include "common/SCRSoundFX.h"
#include "common/SocialWindow.h"
#include "common/UISoundsPlay.h"
#include "common/UiKit.h"
#include "common/WindowExit.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/LSP.h"
#include "menu/LocationInfoScript.h"
#include "menu/MenuLogicScript.h"
#include "menu/MenuMusicControl.h"
#include "menu/MenuScreens.h"
#include "menu/MenuStarterScript.h"
#include "menu/ServiceScreens.h"
#include "menu/SetGame.h"
#include "menu/TripMenu.h"
#include "menu/VIPInfoWindow.h"
#include "rewards/WOFWindow.h"
#include "scenes/AdsWiring.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The content area runs from x 60 to 1860 and from y 200 to 860, which leaves 24 units above the
// bar at 884.
constexpr Vec2 kContentAt{60, 200};
constexpr Vec2 kContentSize{1800, 660};
// Ten buttons take 10 * 170 + 9 * 11 = 1799 units, just inside the content width of 1800. More
// buttons or a wider gap would run past the content's right edge.
constexpr float kNavY = 884, kNavH = 176, kNavW = 170, kNavGap = 11;

// A main-menu button: its marker behind, the picture and the caption.
Button& NavButton(Node& parent, MenuLogicScript& menu, int screen, const std::shared_ptr<TextFitGroup>& captions) {
    // One step is 181 units, so screen 3 starts at 60 + 543 = 603. The first button lines up with
    // the content's left edge.
    const float x = 60 + screen * (kNavW + kNavGap);
    Node& slot = parent.CreateChild("MainMenuSlot_" + std::to_string(screen));
    slot.Place(layout::TopLeft, {0, 0}, {x, 0}, {kNavW, kNavH});
    // The marker reaches 6 units beyond the button on each side. It is created before the button
    // so that it lies behind and shows as a rim.
    Node& marker = ui::Box(slot, "ActiveImage_" + std::to_string(screen), {-6, -6}, {kNavW + 12, kNavH + 12},
                           ui::color::Accent, 30)
                       .node();
    menu.ActiveImagesMainMenu[screen] = &marker;
    Node& b = slot.CreateChild("ActiveSubMenu_" + std::to_string(screen));
    b.Place(layout::TopLeft, {0, 0}, {0, 0}, {kNavW, kNavH});
    auto& button = b.AddBehaviour<Button>();
    button.disabledTint = Color::White();  // the open screen's button is not clickable but stays bright
    b.AddBehaviour<Panel>(Color{20, 44, 66, 240}, 26, ui::color::Frame, 3).raycastTarget = false;
    ui::Picture(b, "Icon", {35, 14}, {100, 100}, SubMenuIcon(screen));
    auto& caption =
        ui::Label(b, "Label", {4, 118}, {kNavW - 8, 48}, "", ui::size::Small, ui::color::Ink, HAlign::Center);
    // The caption stays on one line and shrinks to no less than 16 to fit. It is created empty,
    // and LocalisedText below supplies the words.
    caption.wrap = false;
    caption.minFontSize = 16;
    caption.bold = true;
    caption.FitWith(captions);
    b.AddBehaviour<LocalisedText>(SubMenuNameText(screen), &caption);
    // `screen` is copied into the handler. The same number indexes the marker, the button and the
    // panel in the menu's arrays, so the three have to stay in step.
    menu.Keep(button.onClick.Connect([&menu, screen] { menu.ActiveSubMenu(screen); }));
    menu.ButtonsMainMenu[screen] = &button;
    // The menu gets the whole chat slot, so hiding it would take the marker, picture and caption
    // along with the button.
    if (screen == static_cast<int>(SubMenuEnums::Chat)) menu.OBJChatButton = &slot;
    return button;
}

// A window of a later issue (location info, cloud save, wheel): its frame, hidden.
Node& LaterWindow(Node& parent, const std::string& name) {
    Node& panel = ui::MakeWindow(parent, name, {900, 560});
    if (auto* s = panel.parent()->Get<Image>()) s->color = Color::Clear();
    panel.parent()->SetActive(false);
    return *panel.parent();
}
}  // namespace

void MenuScene::Build(Scene& scene) {
    Node& ui = scene.ui();
    ui.AddBehaviour<SetGame>();

    Node& sounds = ui.CreateChild("UISoundControl");
    auto& uiSounds = sounds.AddBehaviour<UISoundsPlay>();
    Node& fx = ui.CreateChild("SoundFX");
    auto& soundFX = fx.AddBehaviour<SCRSoundFX>();

    Node& logicNode = ui.CreateChild("MenuLogicScript");
    // Made before the visible tree because nearly everything built below stores a pointer in it or
    // captures it in a click handler.
    auto& menu = logicNode.AddBehaviour<MenuLogicScript>();

    // Everything of the menu stays hidden until the menu is built.
    Node& root = ui.CreateChild("MainMenu");
    root.Fill();
    menu.MenuRoot = &root;
    root.AddBehaviour<Image>("locations/Location_0");
    ui::Box(root, "MenuShade", {0, 0}, {1920, 1080}, {6, 14, 24, 110}, 0);
    menu.SCRPlayerInfoTopPanel = &PlayerInfoTopPanel::Build(root);

    // The title line of the open screen.
    Node& titleBar = ui::Box(root, "TitleBar", {560, 124}, {800, 64}, {12, 24, 38, 210}, 32).node();
    // The bar runs from 560 to 1360, centred on 960, and the label keeps 20 units free at each
    // end. Its text starts empty; the menu holds the pointer to fill it.
    menu.NameSubMenu =
        &ui::Label(titleBar, "NameSubMenu", {20, 0}, {760, 64}, "", ui::size::Body, ui::color::Ink, HAlign::Center);
    menu.NameSubMenu->bold = true;
    menu.NameSubMenu->minFontSize = 20;
    menu.NameSubMenu->wrap = false;

    // Leaving the game: the same question as Esc.
    auto& quit = ui::IconButton(root, "OpenCloseExitMenu", {1788, 124}, 68, "ui/close");
    menu.Keep(quit.onClick.Connect([&menu] { menu.OpenCloseExitMenu(); }));

    // Each panel is placed before its screen is built, so BuildMenuScreen works inside a node that
    // already has its size.
    for (int i = 0; i < SubMenuCount; ++i) {
        Node& c = root.CreateChild("SubMenuPanel_" + std::to_string(i));
        c.Place(layout::TopLeft, {0, 0}, kContentAt, kContentSize);
        BuildMenuScreen(i, c, menu);
        menu.SubMenuPanels[i] = &c;
    }
    Node& nav = root.CreateChild("ButtonsMainMenu");
    // The bar starts at x 0, because the 60-unit margin is already part of each button's own x.
    nav.Place(layout::TopLeft, {0, 0}, {0, kNavY}, {1920, kNavH});
    // The captions of the bar shrink together, so the bar keeps one text size.
    auto captions = std::make_shared<TextFitGroup>();
    for (int i = 0; i < SubMenuCount; ++i) NavButton(nav, menu, i, captions);

    // The first session's lesson, over the title line and under every window.
    auto& hint = LoopHintBanner::Build(root, 110);
    // Given as a function, so the hint reads the screen that is open when it asks, not the one
    // open during the build.
    hint.OpenScreen = [&menu] { return menu.OpenedSubMenu; };
    hint.ScreenName = [](int screen) { return Txt(SubMenuNameText(screen)); };

    // The cover takes the presses that land on it: nothing under it is pressed while a list builds.
    auto& loadingCover = ui::Box(root, "OBJLoadingItemsPanel", kContentAt, kContentSize, {10, 20, 32, 235}, 28);
    loadingCover.raycastTarget = true;
    Node& loadingItems = loadingCover.node();
    ui::Label(loadingItems, "LoadingItemsText", {0, 0}, kContentSize, "...", ui::size::Title, ui::color::Muted,
              HAlign::Center)
        .node()
        .AddBehaviour<LocalisedText>(text::LoadingLine);
    // Hidden until the menu shows it. It covers only the content rectangle, so the navigation bar
    // stays outside it.
    loadingItems.SetActive(false);
    menu.OBJLoadingItemsPanel = &loadingItems;

    // The windows over the dark background.
    Node& bg = ui::Box(root, "BGMenuWindows", {0, 0}, {1920, 1080}, ui::color::Shade, 0).node();
    // While shown, the background takes the presses beside a window. The windows are created after
    // it and therefore lie above it.
    bg.Get<Image>()->raycastTarget = true;
    bg.SetActive(false);
    menu.BGMenuWindows = &bg;

    auto& details = DetailsWindow::Create(root, "DetailsPanel", false);
    menu.DetailsPanel = &details.node();
    // The inner panel is looked up as the name passed to Create plus "Panel". Renaming
    // "DetailsPanel" above means changing this string too, as the result is used directly.
    auto& closeDetails = ui::IconButton(*details.node().FindChild("DetailsPanelPanel"), "ShowCloseDetailsWindow",
                                        {1020, 16}, 64, "ui/close");
    menu.Keep(closeDetails.onClick.Connect([&menu] { menu.ShowCloseDetailsWindow(); }));

    auto& info = InfoArrayWindow::Create(root, "InfoArrayPanel", false);
    menu.InfoArrayPanel = &info.node();
    // The same naming rule holds here: "InfoArrayPanel" has to match the name passed to Create.
    auto& closeInfo = ui::IconButton(*info.node().FindChild("InfoArrayPanelPanel"), "ShowCloseInfoArrayWindow",
                                     {820, 16}, 64, "ui/close");
    menu.Keep(closeInfo.onClick.Connect([&menu] { menu.ShowCloseInfoArrayWindow(); }));

    auto& social = SocialWindow::Create(root);
    menu.SocialPanel = &social.node();
    menu.Keep(social.BUTClose->onClick.Connect([&menu] { menu.SHowCloseSocialWindow(); }));

    auto& credits = Credits::Create(root);
    // The credits get a hook to drop the dark background, so they need no pointer to the menu.
    credits.HideBackground = [&menu] { menu.ShowHideBGMenuWindows(false); };
    menu.CreditsPanel = &credits.node();

    menu.OBJLocationInfoPanel = &TripMenu::LocationInfo(root, menu).node();
    menu.OBJWindowCloudSave = &BuildCloudSaveWindow(root, menu);
    auto& wheel = WOFWindow::Create(root);
    wheel.onClose = [&menu] { menu.ShowWOF(false); };
    menu.OBJWOFWindow = &wheel.node();

    auto& vip = VIPInfoWindow::Create(root);
    // The top panel was built long before this window, so its VIP press can only be connected
    // here.
    menu.SCRPlayerInfoTopPanel->OnVIPPressed = [&vip] { vip.Show(true); };

    auto& exit = WindowExit::Create(root);
    menu.ExitPanel = &exit.node();
    // "No" calls the same toggle as the cross in the corner, which closes the question that the
    // cross opened.
    menu.Keep(exit.BUTNo->onClick.Connect([&menu] { menu.OpenCloseExitMenu(); }));
    menu.Keep(exit.BUTYes->onClick.Connect([&menu] { menu.ExitGame(); }));
    root.SetActive(false);

    // The music object is made when the menu is built.
    menu.OBJMenuMusic = [&ui] {
        // A second call finds the existing node and does nothing, so two tracks never play over
        // each other. The node hangs under `ui`, not under the menu's root, so hiding the root
        // leaves it active.
        if (ui.FindChild("MenuMusic")) return;
        Node& music = ui.CreateChild("MenuMusic");
        auto& source = music.AddBehaviour<AudioSource>();
        source.clip = "sounds/menu_music";
        source.loop = true;
        music.AddBehaviour<MenuMusicControl>().MusicSource = &source;
    };

    // The notices of this scene, above everything of the menu.
    Node& notices = ui.CreateChild("NoticeCreate");
    notices.Fill();
    notices.AddBehaviour<NoticeCreate>().SoundUILogic = &uiSounds;

    Node& starter = ui.CreateChild("MenuStarterScript");
    auto& start = starter.AddBehaviour<MenuStarterScript>();
    start.SCRMenuLogic = &menu;
    // Has to run before the hooks below: it may set DecorateInstance, which is then wrapped and
    // not lost.
    LinkMenuStarter(start, menu);
    start.StartAds = [&start] {
        if (start.app()) StartAdsForRun(*start.app());
    };
    // The persistent object carries the games service and the chat client.
    start.DecorateInstance = [services = start.DecorateInstance](Node& persistent) {
        if (services) services(persistent);
        ChatManager::AddTo(persistent);
        LinkChatToGamesService(persistent);
    };
    // The start-up panel is made on demand, so it becomes a later sibling than the notices. Moving
    // the notices to the end puts them back on top.
    start.objLoadSession = [&ui, &menu, &uiSounds, &soundFX] {
        LSP& lsp = LSP::Build(ui, &menu, &uiSounds, &soundFX);
        // The start-up panel sits under the notices.
        if (Node* n = ui.FindChild("NoticeCreate")) n->SetAsLastSibling();
        (void)lsp;
    };
}

}  // namespace quillmere
