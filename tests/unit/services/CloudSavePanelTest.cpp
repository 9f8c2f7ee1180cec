// The cloud window on the null backend, over a real quillmere-server or the offline client:
// the sign-in request gives its button back after a failed attempt, Yes waits for the cloud's
// figures, and the result is the commit's own answer (a failed commit is never shown as done).
#include <chrono>
#include <thread>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/CloudSavePanel.h"
#include "services/GPServices.h"
#include "services/NeedAuthGPPanel.h"
#include "state/Coder.h"
#include "state/GameSettings.h"
#include "state/Txt.h"
#include "support/ServerProcess.h"
#include "unit/engine/EngineFixture.h"
#include "unit/state/StateTestSupport.h"

namespace quillmere {
namespace {

class CloudSavePanelTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        StaticInstance::SaveAllowed = true;
        StaticInstance::SetDefaultProfile();
        StaticInstance::SetMassiveStringsForGame(state_test::AuthoredLanguages());
        engine.LoadScene("Test", [this](Scene& s) {
            gp = &s.ui().CreateChild("Services").AddBehaviour<GPServices>();
            panel = &CloudSavePanel::Create(s.ui(), [this] { panel->node().SetActive(false); });
            panel->FindGPServices = [this] { return gp; };
            panel->SCRNeedAuth->GPAuthUser = [this](AuthTypeResalt r) { gp->GPAuthUser(r); };
        });
    }
    // Runs frames (the service polls its answers in them) until `done` holds; bounded.
    template <class Done>
    bool FramesUntil(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            engine.app.Frame(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    bool Active(Node* n) { return n && n->activeInHierarchy(); }
    void SignIn(const testing::ServerProcess& server) {
        gp->SetClient(MakeHttpGamesClient(server.url(), (folder / "device-key").string()));
        gp->IniGPServices();
        gp->GPAuthUser(AuthTypeResalt::StartSession);
        ASSERT_TRUE(FramesUntil([this] { return gp->CheckGPAuthUser(); }));
    }
    quillmere::testing::EngineFixture engine;
    GPServices* gp = nullptr;
    CloudSavePanel* panel = nullptr;
};

TEST_F(CloudSavePanelTest, AFailedSignInBringsBackTheRequestWithItsButton) {
    gp->SetClient(MakeOfflineGamesClient());
    panel->node().SetActive(true);
    EXPECT_TRUE(Active(panel->OBJNeedAuthPanel));
    EXPECT_FALSE(Active(panel->OBJMainPanel));
    panel->SCRNeedAuth->StartAuth();
    EXPECT_FALSE(panel->SCRNeedAuth->BUTAuth->interactable());
    ASSERT_TRUE(FramesUntil([this] { return panel->SCRNeedAuth->BUTAuth->interactable(); }));
    EXPECT_TRUE(Active(panel->OBJNeedAuthPanel));
}

// A sign-in the player asks for says on screen that the service cannot be reached when nothing
// answers (a server gone, or none configured); the start-up's own sign-in plays on quietly.
TEST_F(CloudSavePanelTest, ASignInWithNoServiceAnsweringSaysSoOnScreen) {
    state_test::RecordingNotices notices;
    std::string url;
    {
        testing::ServerProcess gone;
        url = gone.url();
    }  // stopped: its port answers no more
    struct Case {
        const char* name;
        bool http;
        AuthTypeResalt why;
        bool told;
    };
    const Case cases[] = {
        {"the cloud window's request to a server gone", true, AuthTypeResalt::CloudSave, true},
        {"the chat's request with no service configured", false, AuthTypeResalt::Chat, true},
        {"the start-up's sign-in to a server gone", true, AuthTypeResalt::StartSession, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.shown.clear();
        gp->SetClient(c.http ? MakeHttpGamesClient(url, (folder / "device-key").string()) : MakeOfflineGamesClient());
        bool answered = false;
        gp->RefreshProfileLB = [&answered] { answered = true; };
        gp->GPAuthUser(c.why);
        ASSERT_TRUE(FramesUntil([&answered] { return answered; }));
        EXPECT_FALSE(gp->CheckGPAuthUser());
        ASSERT_EQ(notices.shown.size(), c.told ? 1u : 0u);
        if (c.told) EXPECT_EQ(notices.shown[0].text, Txt(text::ServiceUnreachableNotice));
    }
    gp->RefreshProfileLB = nullptr;
}

// The sign-in request keeps its lock, its text and its button apart in every size a screen
// builds it (the chat's low panel ran the request's second line under the button).
TEST(NeedAuthGPPanelLayout, TheRequestSitsBetweenTheLockAndTheButtonInEverySize) {
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    for (const Vec2 size : {Vec2{900, 400}, Vec2{680, 560}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        quillmere::testing::EngineFixture engine;
        NeedAuthGPPanel* panel = nullptr;
        engine.LoadScene("Test", [&panel, size](Scene& s) {
            s.ui().size = {1920, 1080};
            panel = &NeedAuthGPPanel::Build(s.ui(), "NeedAuthGPPanel", {100, 100}, size);
        });
        const Rect lock = App::CanvasRectOf(*panel->node().Find("IMGLock"));
        const Rect text = App::CanvasRectOf(panel->TXTInfoText->node());
        const Rect button = App::CanvasRectOf(panel->BUTAuth->node());
        const Rect whole = App::CanvasRectOf(panel->node());
        EXPECT_FALSE(overlap(text, button));
        EXPECT_FALSE(overlap(lock, text));
        EXPECT_GE(text.h, 100) << "room for three lines of the request";
        EXPECT_LE(button.y + button.h, whole.y + whole.h);
    }
}

TEST_F(CloudSavePanelTest, SavingShowsTheResultOnlyWhenTheCommitAnswers) {
    testing::ServerProcess server;
    SignIn(server);
    panel->node().SetActive(true);
    ASSERT_TRUE(Active(panel->OBJMainPanel));
    panel->ButtonSave();
    // Yes waits for the cloud's figures (none yet).
    EXPECT_FALSE(panel->BUTYesConfirm->interactable());
    ASSERT_TRUE(FramesUntil([this] { return panel->BUTYesConfirm->interactable(); }));
    EXPECT_EQ(panel->TXTCompare[1]->text, Txt(text::CloudNoSaveYet));
    panel->ConfirmOperation();
    EXPECT_TRUE(Active(panel->OBJLoading));
    EXPECT_FALSE(Active(panel->OBJResaltPanel));
    ASSERT_TRUE(FramesUntil([this] { return Active(panel->OBJResaltPanel); }));
    EXPECT_EQ(panel->TXTResaltOperation->text, Txt(text::DoneNotice));

    // The cloud now holds this game: the confirm panel shows its figures. Then the server goes
    // away before Yes: the commit fails, and the window says so.
    panel->CloseOperation();
    panel->ButtonSave();
    ASSERT_TRUE(FramesUntil([this] { return panel->BUTYesConfirm->interactable(); }));
    const std::string level = Txt(text::CloudFigureLevel) + ": " + std::to_string(StaticInstance::Gple());
    const std::string coins = Txt(text::CloudFigureCoins) + ": " + std::to_string(StaticInstance::Gsc());
    EXPECT_NE(panel->TXTCompare[1]->text.find(level), std::string::npos) << panel->TXTCompare[1]->text;
    EXPECT_NE(panel->TXTCompare[1]->text.find(coins), std::string::npos) << panel->TXTCompare[1]->text;
    EXPECT_EQ(panel->TXTWarning->text, "");
    server.Stop();
    panel->ConfirmOperation();
    ASSERT_TRUE(FramesUntil([this] { return Active(panel->OBJResaltPanel); }));
    EXPECT_EQ(panel->TXTResaltOperation->text, Txt(text::SomethingWentWrong));
    EXPECT_EQ(panel->IMGResalt->sprite, panel->SPTResaltNo);
}

TEST_F(CloudSavePanelTest, TheConfirmPanelWarnsBeforeReplacingMoreProgress) {
    testing::ServerProcess server;
    SignIn(server);
    StaticInstance::PlayerEXPCODE = Coder::Encrypt("80000");
    StaticInstance::Calcuple();
    std::optional<bool> saved;
    gp->SaveToGP(SaveKind::Manual, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(FramesUntil([&] { return saved.has_value(); }));
    // A reinstall: a fresh profile on this device.
    StaticInstance::SetDefaultProfile();
    panel->node().SetActive(true);
    panel->ButtonSave();
    ASSERT_TRUE(FramesUntil([this] { return panel->BUTYesConfirm->interactable(); }));
    EXPECT_EQ(panel->TXTWarning->text, Txt(text::CloudOverwriteWarning));
    // Loading shows no such warning: it is the player's way back to that progress.
    panel->CloseOperation();
    panel->ButtonLoading();
    ASSERT_TRUE(FramesUntil([this] { return panel->BUTYesConfirm->interactable(); }));
    EXPECT_EQ(panel->TXTWarning->text, "");
}

}  // namespace
}  // namespace quillmere
