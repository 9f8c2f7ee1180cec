// The sign-in request of the menu's Chat screen after a sign-in was refused for the server's
// certificate: it says so, in the player's language, inside its panel. A screenshot is kept with
// QUILLMERE_KEEP_SHOTS.
#include <cstdlib>

#include "engine/render/Renderer.h"
#include "scene/menu/MenuFixture.h"
#include "services/GPServices.h"
#include "state/Txt.h"

namespace quillmere::testing {
namespace {

class CertificateRefusedTest : public MenuFixture {
protected:
    void ShowFor(int language, const char* shot) {
        prefs_->SetInt("Lng", language);
        prefs_->SetInt("PP1", 1);
        StartGame();
        ASSERT_GE(PlayUntilActive("ContinueButton", 10), 0);
        Press("ContinueButton");
        Frames(2);
        StaticInstance::Adop(5000);
        GPServices* gp = GPServices::Find(*app_);
        ASSERT_NE(gp, nullptr);
        gp->CertificateRefused = true;
        Press("ActiveSubMenu_7");
        ASSERT_TRUE(IsActive("NeedAuthGPPanel"));
        EXPECT_EQ(TextOf("NeedAuthGPPanel"), Txt(text::ServiceCertificateRefused));
        if (const char* dir = std::getenv("QUILLMERE_KEEP_SHOTS")) {
            app_->Render();
            app_->renderer().SaveScreenshot(std::string(dir) + "/" + shot);
        }
    }
};

TEST_F(CertificateRefusedTest, TheSignInRequestSaysTheCertificateWasNotTrusted) {
    ShowFor(0, "chat_certificate_refused_ru.png");
}

}  // namespace
}  // namespace quillmere::testing
