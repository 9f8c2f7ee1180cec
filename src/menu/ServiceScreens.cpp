/*
 * Joins the menu's screens, the chat and the start-up steps to the games service without either
 * side holding the other's type in its own code. Screens get callbacks that look the service up at
 * the moment of use, so a service that is absent makes the call do nothing or report false. In the
 * other direction LinkMenuStarter sets refresh hooks on the service, which outlives the menu
 * scene, and a flag owned by the scene tells those hooks when to stop. Signing in also hands the
 * player's identity to the chat.
 */
#include "menu/ServiceScreens.h"

#include "chat/ChatBox.h"
#include "chat/ChatManager.h"

#include <memory>

#include "common/PlayerInfoTopPanel.h"
#include "common/ProfileMenu.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "menu/LSP.h"
#include "menu/MenuLogicScript.h"
#include "menu/MenuStarterScript.h"
#include "menu/MenuTitles.h"
#include "services/CloudSavePanel.h"
#include "services/GPServices.h"
#include "services/LeaderboardMenu.h"
#include "services/NeedAuthGPPanel.h"
#include "state/GameSettings.h"

namespace quillmere {

namespace {
// Sets the menu scene's hooks on the persistent service once it exists. The hooks hold a weak
// flag of this behaviour, so after the scene has gone they do nothing.
class MenuServiceLinks : public Behaviour {
public:
    std::function<bool(std::weak_ptr<bool>)> attach;  // true once the hooks are set

protected:
    void Update() override {
        // Tries at each update until the service is there, and stops after the first success so
        // the hooks are set once per scene.
        if (!attached_ && attach) attached_ = attach(alive_);
    }

private:
    bool attached_ = false;
    // This is the only lasting strong reference. When the behaviour is destroyed, the weak copies
    // in the hooks expire and their lock gives null.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The owner is captured by reference, so it must live as long as the panel can call back. The
// reason is passed on unchanged, which tells the service what the sign-in was for.
void WireSignIn(NeedAuthGPPanel& auth, Behaviour& owner) {
    auth.GPAuthUser = [&owner](AuthTypeResalt reason) {
        if (GPServices* gp = FindGPServices(owner.app())) gp->GPAuthUser(reason);
    };
}
}  // namespace

GPServices* FindGPServices(App* app) { return app ? GPServices::Find(*app) : nullptr; }

void BuildLeaderboardMenu(Node& container, MenuLogicScript& menu) {
    auto& board = LeaderboardMenu::Build(container);
    // A function and not a pointer, so the board also finds a service that is added after the
    // board was built.
    board.FindGPServices = [&board] { return FindGPServices(board.app()); };
    if (board.SCRNeedAuth) WireSignIn(*board.SCRNeedAuth, board);
    (void)menu;
}

void LinkProfileToServices(ProfileMenu& profile, MenuLogicScript& menu) {
    // An empty address setting means no games service is configured.
    profile.GamesServiceConfigured = [] { return !GameSettings::GetText("GamesServiceUrl").empty(); };
    profile.SignedIn = [&profile] {
        GPServices* gp = FindGPServices(profile.app());
        // With no service present the profile counts as signed out.
        return gp && gp->CheckGPAuthUser();
    };
    // There is no platform screen on the desktop: the button opens our own leaderboards.
    profile.OpenLB = [&menu] { menu.ActiveSubMenu(static_cast<int>(SubMenuEnums::Leaderboard)); };
    if (profile.BUTCloudSave)
        if (auto* b = profile.BUTCloudSave->Get<Button>())
            profile.Keep(b->onClick.Connect([&menu] { menu.ShowCloseCloudSaveWindow(true); }));
}

// Opening and closing both go through the menu's ShowCloseCloudSaveWindow, so the window holds
// only a callback for its close button. The node is returned for the caller to show and hide.
Node& BuildCloudSaveWindow(Node& parent, MenuLogicScript& menu) {
    auto& w = CloudSavePanel::Create(parent, [&menu] { menu.ShowCloseCloudSaveWindow(false); });
    w.FindGPServices = [&w] { return FindGPServices(w.app()); };
    if (w.SCRNeedAuth) WireSignIn(*w.SCRNeedAuth, w);
    w.SCRProfile = [&menu] {
        // The profile screen is looked up at each call, and nothing happens if its panel or its
        // ProfileMenu is not there.
        Node* screen = menu.SubMenuPanels[static_cast<int>(SubMenuEnums::Profile)];
        if (ProfileMenu* p = screen ? screen->GetInChildren<ProfileMenu>() : nullptr) p->SetWindow();
    };
    return w.node();
}

// Both parts sit on the same persistent node, so the handler keeps plain pointers to them. If
// either is missing no link is made, so this has to run after both were added.
void LinkChatToGamesService(Node& persistent) {
    GPServices* gp = persistent.Get<GPServices>();
    ChatManager* chat = persistent.Get<ChatManager>();
    if (!gp || !chat) return;
    gp->OnSignedIn = [gp, chat] {
        const auto& player = gp->client().Player();
        // A role other than "admin" or "moderator", an empty one included, becomes an ordinary
        // user.
        const ChatUserType role = player.role == "admin"       ? ChatUserType::Admin
                                  : player.role == "moderator" ? ChatUserType::Moderator
                                                               : ChatUserType::User;
        chat->SetSessionToken(gp->client().Token());
        chat->SetIdentity(player.id, player.displayName, role);
    };
}

void LinkChatSignIn(ChatBox& box, Node& container) {
    // The offsets are half of 900 and 400, which centres the panel: in a 1920x1080 container it
    // stands at 510, 340.
    auto& panel = NeedAuthGPPanel::Build(container, "NeedAuthGPPanel",
                                         {container.size.x / 2 - 450, container.size.y / 2 - 200}, {900, 400});
    panel.node().SetActive(false);
    NeedAuthGPPanel* p = &panel;
    box.ShowNeedAuthGPPanel = [p](bool show) {
        // The node is switched before the window is filled, and filling is skipped when the panel
        // is being hidden.
        p->node().SetActive(show);
        if (show) p->SetWindow(AuthTypeResalt::Chat);
    };
    panel.GPAuthUser = [p](AuthTypeResalt type) {
        if (GPServices* gp = FindGPServices(p->app())) gp->GPAuthUser(type);
    };
}

// Gives the start-up code its three links to the service. The lambdas refer to lsp itself, so they
// must not be called after it is gone.
void LinkStartupSignIn(LSP& lsp) {
    lsp.GamesServiceConfigured = [] { return !GameSettings::GetText("GamesServiceUrl").empty(); };
    lsp.IniGPServices = [&lsp] {
        if (GPServices* gp = FindGPServices(lsp.app())) gp->IniGPServices();
    };
    lsp.GPAuthUser = [&lsp] {
        if (GPServices* gp = FindGPServices(lsp.app())) gp->GPAuthUser(AuthTypeResalt::StartSession);
    };
}

void LinkMenuStarter(MenuStarterScript& starter, MenuLogicScript& menu) {
    // Adds the service to the persistent node and has it use its configured client; until this has
    // run, the lookups in the other callbacks find nothing.
    starter.DecorateInstance = [](Node& persistent) { persistent.AddBehaviour<GPServices>().UseConfiguredClient(); };
    starter.PublishAllLB = [&starter] {
        if (GPServices* gp = FindGPServices(starter.app())) gp->PublishAllLB();
    };
    starter.SaveToGP = [&starter] {
        if (GPServices* gp = FindGPServices(starter.app())) gp->SaveToGP(SaveKind::Automatic);
    };
    // The hooks of this scene's screens, cleared again when the scene goes.
    Node& holder = menu.node();
    auto& links = holder.AddBehaviour<MenuServiceLinks>();
    links.attach = [&menu, &links](std::weak_ptr<bool> alive) {
        GPServices* gp = FindGPServices(links.app());
        // The false makes MenuServiceLinks try again at its next update.
        if (!gp) return false;
        gp->RefreshTopPanel = [&menu, alive] {
            // The flag is tested before menu is touched, because the reference dangles once the
            // scene has gone. The same order holds in the hooks below.
            if (alive.lock() && menu.SCRPlayerInfoTopPanel) menu.SCRPlayerInfoTopPanel->StartUpdatePlayerInfo();
        };
        gp->RefreshProfileLB = [&menu, alive] {
            if (!alive.lock()) return;
            // The panel is found when the hook runs and not when it is set, so a screen that does
            // not exist at that moment is skipped.
            Node* screen = menu.SubMenuPanels[static_cast<int>(SubMenuEnums::Profile)];
            if (ProfileMenu* p = screen ? screen->GetInChildren<ProfileMenu>() : nullptr) p->ShowCloseButtonLB();
        };
        gp->RefreshLeaderboard = [&menu, alive] {
            if (!alive.lock()) return;
            Node* screen = menu.SubMenuPanels[static_cast<int>(SubMenuEnums::Leaderboard)];
            if (LeaderboardMenu* b = screen ? screen->GetInChildren<LeaderboardMenu>() : nullptr) b->SetWindow();
        };
        gp->RefreshChat = [&menu, alive] {
            if (!alive.lock()) return;
            Node* screen = menu.SubMenuPanels[static_cast<int>(SubMenuEnums::Chat)];
            if (ChatBox* b = screen ? screen->GetInChildren<ChatBox>() : nullptr) b->SetChatBox();
        };
        return true;
    };
}

}  // namespace quillmere
