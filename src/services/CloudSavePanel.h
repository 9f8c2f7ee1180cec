#pragma once
// The menu's cloud window: save the progress to the cloud or restore it from there. Before the
// player agrees, the confirm panel shows this device's figures beside the cloud's (level,
// coins, first-start date, saved at) and warns when a save would replace more progress; the
// result is shown when the service has answered, never before.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "services/GamesClient.h"

namespace quillmere {

class Button;
class GPServices;
class Image;
class NeedAuthGPPanel;
class Text;

class CloudSavePanel : public Behaviour {
public:
    Node* OBJMainPanel = nullptr;
    Text *TXTSaveInfo = nullptr, *TXTLoadingInfo = nullptr, *TXTSaveButton = nullptr, *TXTLoadingButton = nullptr;
    Node* OBJNeedAuthPanel = nullptr;
    NeedAuthGPPanel* SCRNeedAuth = nullptr;
    Node* OBJConfirmPanel = nullptr;
    Text* TXTConfirm = nullptr;
    Image* IMGOperation = nullptr;
    Text *TXTYesConfirm = nullptr, *TXTNoConfirm = nullptr;
    Button* BUTYesConfirm = nullptr;
    // The two columns of figures (this device, the cloud) and the warning under them.
    std::array<Text*, 2> TXTCompareHeads{}, TXTCompare{};
    Text* TXTWarning = nullptr;
    Text* TXTCloudLoading = nullptr;
    Node* OBJLoading = nullptr;
    Text* TXTLoading = nullptr;
    Node* OBJResaltPanel = nullptr;
    Text* TXTResaltOperation = nullptr;
    Image* IMGResalt = nullptr;
    std::string SPTSaveSprite = "ui/cloud_save", SPTLoadSprite = "ui/cloud_load";
    std::string SPTResaltYes = "ui/result_yes", SPTResaltNo = "ui/result_no";
    Text* TXTHeader = nullptr;
    std::function<void()> SCRProfile;             // SetWindow of the profile screen
    std::function<GPServices*()> FindGPServices;  // the persistent object's component
    GPServices* SCRGPServices = nullptr;
    bool OperationType = true;  // true: save to the cloud, false: load from it

    void SetWindow();
    void ButtonSave();
    void ButtonLoading();
    void ConfirmOperation();
    void CloseOperation();
    void ShowConfirPanel();
    void ShowResalt(bool onOperation);

    // The lines of one column of the comparison.
    static std::string Figures(const SaveSummary& s, const std::string& savedAt);

    static CloudSavePanel& Create(Node& parent, std::function<void()> close);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCloudFigures(GpStatus status, const std::optional<CloudMeta>& meta);
    void HideAll();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::optional<CloudMeta> cloud_;
};

}  // namespace quillmere
