/*
 * Builds the whole start-up screen as one node tree and hands the LSP behaviour pointers to the
 * parts it later shows, hides or fills. Only the loading cover is left active: the help strip, the
 * continue button, the shared shade and both windows are made hidden. Texts that depend on the
 * language are created empty. Presses travel back through handlers that call either lsp or the
 * window's own behaviour, so the layout code itself decides nothing about the order of the
 * start-up steps.
 */
#include "menu/StartupPanel.h"

#include "common/EffectPresets.h"
#include "common/SCRSoundFX.h"
#include "common/UISoundsPlay.h"
#include "common/UiKit.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "menu/LSP.h"
#include "menu/LoadingBG.h"
#include "menu/MenuLogicScript.h"
#include "menu/PrivacyPolicyWindow.h"
#include "menu/ServiceScreens.h"
#include "menu/SetLanguageFirstStart.h"

namespace quillmere {

// Both parts hang under one container, and that container is returned, so the caller can hide or
// remove the decoration as a whole. The snowfall fills the parent, while the garland is a fixed
// strip 1920 wide and 170 high at the top left.
Node& BuildNGDecorationView(Node& parent) {
    Node& deco = parent.CreateChild("NGUIDecoration");
    deco.Fill();
    Node& snow = deco.CreateChild("NGSnowfall");
    snow.Fill();
    ApplyEffect(snow.AddBehaviour<ParticleEmitter>(), Effect::Snowfall);
    Node& garland = deco.CreateChild("NGGarland");
    garland.Place(layout::TopLeft, {0, 0}, {0, 0}, {1920, 170});
    garland.AddBehaviour<Image>("ui/ng_garland");
    return deco;
}

// Each of menu, uiSounds and soundFX may be null, and the matching action is then skipped. The
// handlers capture these raw pointers rather than own them, so the objects must live as long as
// the handlers can be called.
LSP& LSP::Build(Node& uiRoot, MenuLogicScript* menu, UISoundsPlay* uiSounds, SCRSoundFX* soundFX) {
    Node& root = uiRoot.CreateChild("LSP");
    root.Fill();
    auto& lsp = root.AddBehaviour<LSP>();
    auto click = [uiSounds] {
        if (uiSounds) uiSounds->PlaySound();
    };
    // The same click handler also goes to the language chooser below, so both sound alike.
    lsp.PlayClick = click;
    lsp.ApplySoundVolumes = [uiSounds, soundFX] {
        if (uiSounds) uiSounds->SetVolumeValue();
        if (soundFX) soundFX->SetVolumeValue();
    };
    if (menu) lsp.StartMainMenu = [menu] { menu->StartMainMenu(); };
    LinkStartupSignIn(lsp);  // the games-service branch whenever a service address is set
    // Only a way to make the decoration is stored here; nothing is created until it is called with
    // a parent node.
    lsp.OBJNGUIDecoration = [](Node& parent) { return &BuildNGDecorationView(parent); };

    // The loading cover: the lake at dawn, the game's name, the loading line and a help text.
    Node& loading = root.CreateChild("LoadingPanel");
    loading.Fill();
    auto& back = loading.AddBehaviour<Image>("locations/Location_0");
    // The cover takes presses itself, so they don't reach what lies behind it.
    back.raycastTarget = true;
    ui::Box(loading, "LoadingShade", {0, 0}, {1920, 1080}, {8, 16, 28, 120}, 0);
    auto& name =
        ui::Label(loading, "GameName", {0, 200}, {1920, 140}, "Quillmere", 120, Color::White(), HAlign::Center);
    name.bold = true;
    name.shadow = true;
    Node& bgNode = loading.CreateChild("LoadingBG");
    bgNode.Place(layout::TopLeft, {0, 0}, {0, 620}, {1920, 80});
    auto& line = bgNode.AddBehaviour<Text>("", ui::size::Heading, ui::color::Accent);
    line.align = HAlign::Center;
    line.shadow = true;
    // LoadingBG sits on the same node as the text it writes to, so the pointer and the text share
    // one lifetime.
    bgNode.AddBehaviour<LoadingBG>().LoadingText = &line;
    lsp.LoadingPanel = &loading;

    Node& help = ui::Box(root, "HelpPanel", {260, 880}, {1400, 160}, {12, 24, 38, 220}, 26).node();
    // This second panel adds just the outline: its fill is clear and its radius of 26 matches the
    // box under it. It lets presses through.
    help.AddBehaviour<Panel>(Color::Clear(), 26, ui::color::Frame.WithAlpha(160), 2).raycastTarget = false;
    ui::Picture(help, "HelpIcon", {30, 30}, {100, 100}, "ui/float_closeup");
    // The text starts 30 past the icon (30 + 100 + 30 = 160) and ends 30 before the strip's edge
    // (160 + 1210 = 1370 of 1400).
    lsp.HelpText = &ui::Label(help, "HelpText", {160, 5}, {1210, 150}, "", ui::size::Body);
    lsp.HelpPanel = &help;
    help.SetActive(false);

    // The continue button, in place of the loading line when everything is ready.
    auto& cont = ui::MakeButton(root, "ContinueButton", {710, 600}, {500, 130}, "", ui::ButtonStyle::Green);
    lsp.ContinueButton = &cont.node();
    lsp.ContinueText = ui::ButtonLabel(cont.node());
    lsp.ContinueText->fontSize = ui::size::Heading;
    // The handler holds lsp by reference, so the connection is given to lsp to keep.
    lsp.Keep(cont.onClick.Connect([&lsp] { lsp.Done(); }));
    cont.node().SetActive(false);

    // The dark background of both windows.
    Node& shade = ui::Box(root, "WindowsBGPanel", {0, 0}, {1920, 1080}, ui::color::Shade, 0).node();
    // With a window open, the shade catches presses beside it, which would otherwise reach the
    // start-up screen behind.
    shade.Get<Image>()->raycastTarget = true;
    shade.SetActive(false);
    lsp.WindowsBGPanel = &shade;

    // The language chooser.
    {
        Node& panel = ui::MakeWindow(root, "SelectLanguagePanel", {900, 620});
        // MakeWindow returns the inner panel. Its parent is the complete window, so the behaviour
        // goes there and that node is the one shown and hidden.
        Node& w = *panel.parent();
        // The window's own backing is made clear because WindowsBGPanel already darkens the screen
        // for both windows.
        if (auto* s = w.Get<Image>()) s->color = Color::Clear();
        auto& chooser = w.AddBehaviour<SetLanguageFirstStart>();
        chooser.PlayClick = click;
        chooser.HeaderText =
            &ui::Label(panel, "HeaderText", {40, 30}, {820, 80}, "", ui::size::Heading, ui::color::Ink, HAlign::Center);
        chooser.HeaderText->bold = true;
        Node& flagBox = ui::Box(panel, "FlagBox", {260, 130}, {380, 250}, ui::color::WindowDark, 20).node();
        chooser.LanguageImage = &ui::Picture(flagBox, "LanguageImage", {30, 25}, {320, 200}, "");
        chooser.LanguageText = &ui::Label(panel, "LanguageText", {160, 390}, {580, 70}, "", ui::size::Heading,
                                          ui::color::Accent, HAlign::Center);
        auto& left = ui::IconButton(panel, "EventButtonsLeftRight_-1", {110, 205}, 110, "ui/arrow_left");
        auto& right = ui::IconButton(panel, "EventButtonsLeftRight_1", {680, 205}, 110, "ui/arrow_right");
        // The argument is the step through the languages, -1 for left and 1 for right, the same
        // number that ends the button's node name.
        chooser.Keep(left.onClick.Connect([&chooser] { chooser.EventButtonsLeftRight(-1); }));
        chooser.Keep(right.onClick.Connect([&chooser] { chooser.EventButtonsLeftRight(1); }));
        auto& ok = ui::MakeButton(panel, "ResumeLoadinSelectLanguage", {250, 490}, {400, 100}, "");
        chooser.PromptText = ui::ButtonLabel(ok.node());
        // The arrows belong to the chooser, but confirming goes to lsp, which carries the start-up
        // on.
        lsp.Keep(ok.onClick.Connect([&lsp] { lsp.ResumeLoadinSelectLanguage(); }));
        w.SetActive(false);
        lsp.SelectLanguagePanel = &w;
    }

    // The privacy window: no way to decline.
    {
        Node& panel = ui::MakeWindow(root, "OBJPrivacyPanel", {1000, 640});
        Node& w = *panel.parent();
        if (auto* s = w.Get<Image>()) s->color = Color::Clear();
        auto& privacy = w.AddBehaviour<PrivacyPolicyWindow>();
        ui::Picture(panel, "PrivacyIcon", {420, 40}, {160, 160}, "ui/lock");
        privacy.HeaderText = &ui::Label(panel, "HeaderText", {60, 200}, {880, 170}, "", ui::size::Heading,
                                        ui::color::Ink, HAlign::Center);
        // Accept comes first, in the middle: it is where the keyboard's focus lands.
        auto& accept = ui::MakeButton(panel, "PolicyAcceptEvent", {300, 510}, {400, 100}, "");
        privacy.AcceptText = ui::ButtonLabel(accept.node());
        // Made after the accept button although it stands above it (y 390 against 510), so sorting
        // these by position would change the focus order.
        auto& read = ui::MakeButton(panel, "OpenPrivacyPolicy", {300, 390}, {400, 90}, "", ui::ButtonStyle::Plain);
        privacy.BUTReadPolicy = &read;
        privacy.ReadPolicyText = ui::ButtonLabel(read.node());
        privacy.Keep(read.onClick.Connect([&privacy] { privacy.OpenPrivacyPolicy(); }));
        lsp.Keep(accept.onClick.Connect([&lsp] { lsp.PolicyAcceptEvent(); }));
        w.SetActive(false);
        lsp.OBJPrivacyPanel = &w;
    }
    return lsp;
}

}  // namespace quillmere
