#pragma once
// The game's manager of rewarded advertisements, one for the whole run. It initialises the
// service after start-up (again every 20 seconds while there is no connection or the service
// asks for a retry), loads and shows one rewarded placement on request, stops game time and
// mutes the sounds while it shows, allows 20 rewards per calendar day and pays the reward:
// the open catch window's price doubled, the next offer 4 catches later.
//
// Whatever way an advertisement ends (completed, skipped, failed, no answer for 30 seconds)
// game time and sound come back, and a request pays at most once even when the service
// answers twice. The day's counter is stored under "DfDAds" (the day as yyyymmdd) and
// "VfDAds"; a day stored in any other form reads as another day.
//
// The manager has no nodes: the scenes give it its hooks (time scale, mute, the catch window)
// and a host calls Tick with real seconds, so its waits run while game time stands still.
#include <functional>
#include <memory>
#include <string>

#include "state/AdService.h"

namespace quillmere {

enum class AdShowEventType { FishCostDoubling = 0, AddGold1 = 1 };

class AdsManager final : public AdListener {
public:
    static constexpr double ReInitializeSeconds = 20;
    static constexpr double AnswerTimeoutSeconds = 30;

    static AdsManager& Instance();
    // A fresh manager (tests, and a new service).
    static void ResetForTests();

    // ---- hooks (set by the scenes) -----------------------------------------------------------
    std::function<void(float)> SetTimeScale;
    std::function<void(bool)> MuteSounds;         // the sound effects and the nature sound
    std::function<bool()> CatchWindowOpen;        // a fish window is open
    std::function<void()> AdFinished, AdFailure;  // of the open fish window
    std::function<bool()> NetworkReachable;       // the device's reachability

    void SetService(std::shared_ptr<AdService> service) { service_ = std::move(service); }
    AdService* Service() const { return service_.get(); }

    // ---- the manager's operations ------------------------------------------------------------
    void StartAds();
    void Initialize();
    void StartTimerReInitialize();
    bool AdsIsInitialized() const;
    bool RevardedADReady();
    void StartShowRewardedAd(AdShowEventType type);
    void LoadRewardedAd();
    void ShowRewarded();
    void ShowFailure();
    void GiveRewardToUser();
    void LoadingShowValues();
    // Real seconds passed: the retry wait and the answer timeout.
    void Tick(double realSeconds);

    // Today's day key, yyyymmdd as text.
    static std::string DayKey();

    bool started = false;
    bool platformSupportedAds = false;
    std::string platform, currentGameId, currentAdId;
    AdShowEventType adShowEventType = AdShowEventType::FishCostDoubling;
    std::string currentDateAndTime = "None";
    int valueDayShowAds = 0;
    bool Requesting() const { return requesting_; }
    bool Showing() const { return showing_; }

    // ---- the service's answers ---------------------------------------------------------------
    void OnInitializationComplete() override;
    void OnInitializationFailed(AdError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdLoadFailed(const std::string& placement, AdError error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, AdCompletion state) override;
    void OnShowFailed(const std::string& placement, AdError error, const std::string& message) override;

private:
    void PauseGame();
    void ResumeGame();
    // The request ends: time and sound back, no further answer of it counts.
    void EndRequest();

    std::shared_ptr<AdService> service_;
    double reinitializeLeft_ = -1;  // < 0: no retry waiting
    double answerLeft_ = -1;        // < 0: no answer awaited
    bool requesting_ = false;
    bool showing_ = false;
};

}  // namespace quillmere
