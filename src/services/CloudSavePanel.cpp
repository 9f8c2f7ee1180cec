/*
 * Runs the window for saving to and loading from the cloud by hand. SetWindow picks the sign-in
 * page or the main page; a button there records the direction in OperationType and opens the
 * confirm page, where the cloud's answer fills the comparison and unlocks Yes. ConfirmOperation
 * then starts the work and ShowResalt shows how it ended. Answers come back through callbacks, so
 * each one checks that the panel still exists and that its page is still up before changing
 * anything.
 */
#include "services/CloudSavePanel.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/GPServices.h"
#include "services/NeedAuthGPPanel.h"
#include "state/Txt.h"

namespace quillmere {

void CloudSavePanel::OnEnable() {
    SCRGPServices = FindGPServices ? FindGPServices() : nullptr;
    if (TXTHeader) TXTHeader->SetText(Txt(text::CloudSaveHeader));
    if (SCRGPServices) {
        // The callbacks hold a weak pointer beside this. Once the panel is destroyed the lock
        // fails, and a late answer returns without touching freed memory.
        std::weak_ptr<bool> alive = alive_;
        SCRGPServices->RefreshCloudPanel = [this, alive] {
            if (alive.lock()) SetWindow();
        };
        SCRGPServices->ShowResaltHook = [this, alive](bool ok) {
            if (alive.lock()) ShowResalt(ok);
        };
    }
    SetWindow();
}

void CloudSavePanel::OnDisable() {
    // A load answer that comes after the window closed changes only the profile and the top panel.
    if (SCRGPServices) {
        SCRGPServices->ShowResaltHook = nullptr;
        SCRGPServices->RefreshCloudPanel = nullptr;
    }
}

void CloudSavePanel::HideAll() {
    for (Node* n : {OBJResaltPanel, OBJConfirmPanel, OBJLoading, OBJMainPanel, OBJNeedAuthPanel})
        if (n) n->SetActive(false);
}

void CloudSavePanel::SetWindow() {
    // The service can ask for a refresh through its hook, so a call while the window is hidden is
    // ignored.
    if (!node().activeInHierarchy()) return;
    HideAll();
    // A missing service is treated like a player who is not signed in: both lead to the sign-in
    // page.
    if (!SCRGPServices || !SCRGPServices->CheckGPAuthUser()) {
        if (OBJNeedAuthPanel) OBJNeedAuthPanel->SetActive(true);
        if (SCRNeedAuth) SCRNeedAuth->SetWindow(AuthTypeResalt::CloudSave);
        return;
    }
    if (OBJMainPanel) OBJMainPanel->SetActive(true);
    if (TXTSaveInfo) TXTSaveInfo->SetText(Txt(text::CloudSaveExplanation));
    if (TXTLoadingInfo) TXTLoadingInfo->SetText(Txt(text::CloudLoadExplanation));
    if (TXTSaveButton) TXTSaveButton->SetText(Txt(text::SaveButton));
    if (TXTLoadingButton) TXTLoadingButton->SetText(Txt(text::LoadButton));
    if (TXTYesConfirm) TXTYesConfirm->SetText(Txt(text::Yes));
    if (TXTNoConfirm) TXTNoConfirm->SetText(Txt(text::No));
}

void CloudSavePanel::ButtonSave() {
    OperationType = true;
    ShowConfirPanel();
}

void CloudSavePanel::ButtonLoading() {
    OperationType = false;
    ShowConfirPanel();
}

// Builds the four lines of one comparison column. Both columns use it, so level, coins, first
// start and save time line up; level 7 with 1200 coins gives first lines ending in 7 and 1200.
std::string CloudSavePanel::Figures(const SaveSummary& s, const std::string& savedAt) {
    return Txt(text::CloudFigureLevel) + ": " + std::to_string(s.level) + "\n" + Txt(text::CloudFigureCoins) + ": " +
           std::to_string(s.coins) + "\n" + Txt(text::CloudFigureFirstStart) + ": " + s.firstStart + "\n" +
           Txt(text::CloudFigureSavedAt) + ": " + savedAt;
}

void CloudSavePanel::ShowConfirPanel() {
    if (OBJMainPanel) OBJMainPanel->SetActive(false);
    if (OBJConfirmPanel) OBJConfirmPanel->SetActive(true);
    if (IMGOperation) IMGOperation->sprite = OperationType ? SPTSaveSprite : SPTLoadSprite;
    if (TXTConfirm) TXTConfirm->SetText(Txt(OperationType ? text::CloudSaveQuestion : text::CloudLoadQuestion));
    if (TXTCompareHeads[0]) TXTCompareHeads[0]->SetText(Txt(text::CloudOnThisDevice));
    if (TXTCompareHeads[1]) TXTCompareHeads[1]->SetText(Txt(text::CloudInTheCloud));
    if (TXTCompare[0]) TXTCompare[0]->SetText(Figures(GPServices::LocalSummary(), Txt(text::CloudSavedNow)));
    if (TXTCompare[1]) TXTCompare[1]->node().SetActive(false);
    if (TXTCloudLoading) {
        TXTCloudLoading->SetText(Txt(text::LoadingLine));
        TXTCloudLoading->node().SetActive(true);
    }
    if (TXTWarning) TXTWarning->SetText("");
    // Yes waits until the cloud's figures are known: the player agrees to what is shown.
    if (BUTYesConfirm) BUTYesConfirm->SetInteractable(false);
    // Figures from an earlier visit are dropped before the request goes out, so an old answer
    // cannot count as the current one, and a reply given inside the call is not wiped.
    cloud_.reset();
    if (!SCRGPServices) return;
    std::weak_ptr<bool> alive = alive_;
    SCRGPServices->OpenGPSaveData(SCRGPServices->SaveFileName,
                                  [this, alive](GpStatus status, const std::optional<CloudMeta>& meta) {
                                      if (alive.lock()) ShowCloudFigures(status, meta);
                                  });
}

void CloudSavePanel::ShowCloudFigures(GpStatus status, const std::optional<CloudMeta>& meta) {
    // The player may have left the confirm page while the cloud was being asked; the answer is
    // then dropped.
    if (!OBJConfirmPanel || !OBJConfirmPanel->activeSelf()) return;
    // NotFound is a normal answer meaning an empty cloud. Any other failure closes the comparison
    // and shows the failed result.
    if (status != GpStatus::Success && status != GpStatus::NotFound) return ShowResalt(false);
    if (TXTCloudLoading) TXTCloudLoading->node().SetActive(false);
    if (TXTCompare[1]) TXTCompare[1]->node().SetActive(true);
    if (status == GpStatus::Success && meta) {
        cloud_ = meta;
        if (SCRGPServices) SCRGPServices->CurrentMetaData = meta;
        const std::string savedAt = Calendar::Format(Calendar::FromEpochSeconds(meta->savedAt));
        if (TXTCompare[1]) TXTCompare[1]->SetText(Figures(meta->summary, savedAt));
    } else if (TXTCompare[1]) {
        TXTCompare[1]->SetText(Txt(text::CloudNoSaveYet));
    }
    // The warning needs both a save in progress and a cloud copy that holds more. Loading that
    // same copy gives no warning, and an empty cloud never does.
    const bool more = cloud_ && GPServices::CloudHasMore(cloud_->summary, GPServices::LocalSummary());
    if (TXTWarning) TXTWarning->SetText(OperationType && more ? Txt(text::CloudOverwriteWarning) : "");
    // Nothing to restore from an empty cloud.
    if (BUTYesConfirm) BUTYesConfirm->SetInteractable(OperationType || cloud_.has_value());
}

void CloudSavePanel::CloseOperation() {
    if (OBJConfirmPanel) OBJConfirmPanel->SetActive(false);
    // Going back through SetWindow checks the sign-in again, so a player who signed out meanwhile
    // lands on the sign-in page.
    SetWindow();
}

void CloudSavePanel::ConfirmOperation() {
    if (OBJMainPanel) OBJMainPanel->SetActive(false);
    if (OBJConfirmPanel) OBJConfirmPanel->SetActive(false);
    // The loading page goes up before the service is called. An answer that arrives during the
    // call can then replace it, instead of being covered by it.
    if (OBJLoading) OBJLoading->SetActive(true);
    if (TXTLoading) TXTLoading->SetText(Txt(text::LoadingLine));
    if (!SCRGPServices) return ShowResalt(false);
    // LoadGPSave takes no callback here; its outcome reaches this window through the
    // ShowResaltHook set in OnEnable.
    if (!OperationType) return SCRGPServices->LoadGPSave();
    // The result is the commit's own answer: a failed commit is never shown as done.
    std::weak_ptr<bool> alive = alive_;
    SCRGPServices->SaveToGP(SaveKind::Manual, [this, alive](bool ok) {
        if (alive.lock()) ShowResalt(ok);
    });
}

void CloudSavePanel::ShowResalt(bool onOperation) {
    if (!node().activeInHierarchy()) return;
    // A failure can come from the confirm page as well as from the loading page, so both are
    // closed here.
    if (OBJLoading) OBJLoading->SetActive(false);
    if (OBJConfirmPanel) OBJConfirmPanel->SetActive(false);
    if (OBJResaltPanel) OBJResaltPanel->SetActive(true);
    if (TXTResaltOperation) TXTResaltOperation->SetText(Txt(onOperation ? text::DoneNotice : text::SomethingWentWrong));
    if (IMGResalt) IMGResalt->sprite = onOperation ? SPTResaltYes : SPTResaltNo;
    // The profile callback runs only after a success, for a save as well as a load.
    if (onOperation && SCRProfile) SCRProfile();
}

}  // namespace quillmere
