/*
 * Loads the trade screens as one scene and lets tests read and press them by node name. A test
 * first sets the player state, then calls Open, which creates the backend and the app, has Build
 * fill the scene and runs two frames. The links that Build hands to the screens write into fields
 * such as background, loadingCover and levelOpened, which the tests read afterwards. The screen
 * pointers are null before Open and point into the scene, so they must not be used once app is
 * reset. Time moves on when a test calls Frames or RunFor.
 */
#pragma once
// The trade screens running on their own: a fresh player state (temporary data folder, seeded
// random source, the authored catalog and texts), an app on the null backend, and a scene that
// holds the location screen, the store, the market, the cage window and the shared confirm
// window, wired to links that record what the menu would be asked to do.
#include <memory>
#include <string>

#include "../../unit/state/StateTestSupport.h"
#include "catch/CageBPGame.h"
#include "catch/MarketScript.h"
#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/null/NullBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "menu/ConfirmWindow.h"
#include "menu/LocationInfoScript.h"
#include "menu/SelectLocationMenu.h"
#include "menu/StoreMenu.h"

namespace quillmere::trade_test {

class TradeTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StaticInstance::SetDefaultProfile();
        // Trips can then write the save file that SavedSilver reads; a test that makes thousands
        // of trips turns this off again.
        StaticInstance::SaveAllowed = true;
    }
    void TearDown() override {
        // The app was built on a reference to the backend, so it has to go first.
        app.reset();
        backend.reset();
        StateTest::TearDown();
    }

    // Loads the screens; `screen` (0 locations, 1 store, 2 market) is the one shown.
    void Open(int screen) {
        // A test that opens the screens twice has to reset app before the second call, because
        // this replaces the backend the old app refers to.
        backend = std::make_unique<NullBackend>();
        AppOptions appOptions;
        appOptions.drawEveryFrame = false;  // nothing here looks at pixels
        app = std::make_unique<App>(*backend, appOptions);
        app->scenes().Register("Trade", [this, screen](Scene& scene) { Build(scene, screen); });
        app->scenes().Load("Trade");
        app->scenes().EndOfFrame();
        Frames(2);
    }
    void Build(Scene& scene, int screen) {
        Node& ui = scene.ui();
        ui.size = {1920, 1080};
        if (withClock) clock = &ui.CreateChild("Clock").AddBehaviour<InstanceScript>();
        TripLinks links;
        links.OpenLevelGame = [this] { ++levelOpened; };
        links.ShowHideBGMenuWindows = [this](bool s) { background = s; };
        links.ShowCloseLoadingItemsPanel = [this](bool s) { loadingCover = s; };
        // The lambda reads info when it is called, so it can be set up here although info is
        // assigned further down.
        links.ShowCloseLocationInfo = [this](bool s) {
            background = s;
            info->node().SetActive(s);
        };
        Node* containers[3];
        for (int i = 0; i < 3; ++i) {
            containers[i] = &ui.CreateChild("Screen_" + std::to_string(i));
            containers[i]->Place({0, 0}, {0, 0}, {60, 200}, {1800, 660});
            // The three screens are built whichever one is shown, so their pointers are valid
            // after any Open.
            containers[i]->SetActive(i == screen);
        }
        // The two shared windows come first because the screens below receive them as pointers.
        info = &LocationInfoScript::Create(ui, links);
        confirm = &ConfirmWindow::Create(ui, links);
        locations = &SelectLocationMenu::Build(*containers[0], links, confirm, info);
        store = &StoreMenu::Build(*containers[1], links, confirm);
        confirm->SCRStoreScrollMenu = [this] { store->UpdateWindow(); };
        market = &MarketScript::Build(*containers[2], links);
        cage = &CageBPGame::Create(ui);
    }
    void Frames(int n, float step = 0.02f) {
        for (int i = 0; i < n; ++i) app->Frame(step);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under 10 for 0.2 seconds still
    // gives 10 frames.
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    Node& Find(const std::string& name) {
        Node* n = app->scenes().current()->ui().Find(name);
        // A missing name fails the test but does not stop it: the caller gets an empty stand-by
        // node, for which TextOf returns "".
        EXPECT_NE(n, nullptr) << name;
        static Node none("none");
        return n ? *n : none;
    }
    Button& ButtonOf(const std::string& name) { return *Find(name).Get<Button>(); }
    std::string TextOf(const std::string& name) {
        auto* t = Find(name).Get<quillmere::Text>();
        return t ? t->text : "";
    }
    void Click(const std::string& name) { ButtonOf(name).SimulateClick(); }

    // Silver and level are kept encoded, so tests must set them through EncodeInt and not write
    // the plain number.
    static void SetSilver(int v) { StaticInstance::pscCODE = StaticInstance::EncodeInt(v); }
    static void SetLevel(int v) { StaticInstance::PlayerlevelCODE = StaticInstance::EncodeInt(v); }
    static std::string Tx(int i) { return StaticInstance::GetlocalisedString(i); }
    // The save file as a restarted game would read it.
    int SavedSilver() {
        auto record = JsonSaveLoad::LoadFileRecord();
        if (!record) return -1;
        // Decoding overwrites the live player state, so call this after the checks on that state.
        // Without a save file the result is -1.
        StaticInstance::DecodePlayerSave(*record);
        return StaticInstance::Gsc();
    }
    static int CatalogIndex(const std::string& id) {
        const auto& l = StaticCatalog::GameCatalog->Locations;
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].ID == id) return static_cast<int>(i);
        return -1;
    }

    state_test::RecordingNotices notices;
    std::unique_ptr<NullBackend> backend;
    std::unique_ptr<App> app;
    // Has to be set before Open, because Build reads it when it decides whether to create the
    // clock.
    bool withClock = false;
    InstanceScript* clock = nullptr;
    int levelOpened = 0;
    bool background = false;
    bool loadingCover = false;
    LocationInfoScript* info = nullptr;
    ConfirmWindow* confirm = nullptr;
    SelectLocationMenu* locations = nullptr;
    StoreMenu* store = nullptr;
    MarketScript* market = nullptr;
    CageBPGame* cage = nullptr;
};

}  // namespace quillmere::trade_test
