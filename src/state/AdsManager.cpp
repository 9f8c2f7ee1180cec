/*
 * Takes a rewarded ad from the player's request to the reward or the failure notice. StartAds
 * prepares the service once; StartShowRewardedAd then opens a request, and the service's answers
 * carry it through loading and showing. Both outcomes, GiveRewardToUser and ShowFailure, pass
 * through EndRequest, which closes the request and resumes the game. Tick drives two countdowns,
 * one for retrying initialisation and one for a service that stays silent. The number of rewarded
 * shows per day is kept in the preferences.
 */
#include "state/AdsManager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameSettings.h"
#include "state/NoticeCreator.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

const char* AdErrorName(AdError e) {
    switch (e) {
        case AdError::Unknown: return "UNKNOWN";
        case AdError::InternalError: return "INTERNAL_ERROR";
        case AdError::AdBlocker: return "AD_BLOCKER_DETECTED";
        case AdError::InvalidArgument: return "INVALID_ARGUMENT";
        case AdError::NotReady: return "NOT_READY";
        case AdError::NoFill: return "NO_FILL";
        case AdError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
        case AdError::Timeout: return "TIMEOUT";
    }
    // Reached only by a value outside the enum, since each listed case returns above.
    return "UNKNOWN";
}

const char* AdCompletionName(AdCompletion c) {
    switch (c) {
        case AdCompletion::Skipped: return "SKIPPED";
        case AdCompletion::Completed: return "COMPLETED";
        case AdCompletion::Unknown: return "UNKNOWN";
    }
    return "UNKNOWN";
}

namespace {
// Created on first use. ResetForTests replaces the object, so a reference taken earlier from
// Instance must not be used afterwards.
std::unique_ptr<AdsManager>& Slot() {
    static std::unique_ptr<AdsManager> m = std::make_unique<AdsManager>();
    return m;
}
void Say(const std::string& line) { Log::Line("[ADS MANAGER] " + line); }
}  // namespace

AdsManager& AdsManager::Instance() { return *Slot(); }
void AdsManager::ResetForTests() { Slot() = std::make_unique<AdsManager>(); }

std::string AdsManager::DayKey() {
    const auto t = Platform::GetClock().Now();
    char buf[16];
    // Zero padding keeps the key at a fixed shape: month 3, day 5 ends in 0305. Keys are only
    // compared for equality.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
    return buf;
}

void AdsManager::StartAds() {
    if (started) return;
    // Set before the support check, so a second call does nothing even when the first found no
    // usable service; service_ has to be in place by then.
    started = true;
    platformSupportedAds = service_ && service_->IsSupported();
    if (!platformSupportedAds) {
        Say("Not supported");
        return;
    }
    // The desktop stands in for Android.
    platform = "Android";
    currentGameId = GameSettings::GetText("AdsGameIdAndroid");
    currentAdId = "Android_Rewarded";
    LoadingShowValues();
    Initialize();
}

void AdsManager::LoadingShowValues() {
    auto& prefs = Platform::GetPreferences();
    // "None" can't equal a key made of digits, so the first RevardedADReady starts a new day with
    // a count of 0.
    currentDateAndTime = prefs.HasKey("DfDAds") ? prefs.GetString("DfDAds", "None") : "None";
    valueDayShowAds = prefs.HasKey("VfDAds") ? static_cast<int>(prefs.GetInt("VfDAds")) : 0;
    // A negative stored count would otherwise allow more shows than the daily limit.
    if (valueDayShowAds < 0) valueDayShowAds = 0;
}

void AdsManager::Initialize() {
    if (!platformSupportedAds || !service_) return;
    // Stops the countdown before trying, or Tick would call this again on each update; the offline
    // branch starts it anew.
    reinitializeLeft_ = -1;
    // The NetworkReachable hook, when set, replaces the platform's own check.
    const bool online = NetworkReachable ? NetworkReachable() : Platform::GetDevice().IsNetworkReachable();
    if (online) {
        service_->Initialize(currentGameId, false, this);
        Say("Initialize");
    } else {
        Say("Not internet connection");
        StartTimerReInitialize();
    }
}

void AdsManager::StartTimerReInitialize() {
    reinitializeLeft_ = ReInitializeSeconds;
    Say("Start timer reinitialize (" + std::to_string(static_cast<int>(ReInitializeSeconds)) + "s)");
}

bool AdsManager::AdsIsInitialized() const { return platformSupportedAds && service_ && service_->IsInitialized(); }

// Not a plain query: on a new day it also resets the count. With a limit of 5, counts 0 to 4 pass
// and 5 is refused until the day key changes. The reset stays in memory until a reward is stored.
bool AdsManager::RevardedADReady() {
    const std::string today = DayKey();
    if (today != currentDateAndTime) {
        valueDayShowAds = 0;
        currentDateAndTime = today;
    }
    return valueDayShowAds < DefaultAndSetGame::MaxShowInDay();
}

// Needs unscaled time: PauseGame sets the time scale to 0, and scaled seconds would freeze the
// answer timeout while an ad is showing. A negative countdown means it is off.
void AdsManager::Tick(double realSeconds) {
    if (reinitializeLeft_ >= 0) {
        reinitializeLeft_ -= realSeconds;
        if (reinitializeLeft_ <= 0) Initialize();
    }
    if (answerLeft_ >= 0 && requesting_) {
        answerLeft_ -= realSeconds;
        if (answerLeft_ <= 0) {
            Say("No answer in " + std::to_string(static_cast<int>(AnswerTimeoutSeconds)) + "s");
            // Ends the request and sets the countdown to -1, so one silence is reported once.
            ShowFailure();
        }
    }
}

void AdsManager::StartShowRewardedAd(AdShowEventType type) {
    Say("Start show rewarded");
    adShowEventType = type;
    if (requesting_) return;  // one request at a time; the running one answers the window
    // Set before the checks below, because ShowFailure tells the player nothing unless a request
    // was open.
    requesting_ = true;
    if (!AdsIsInitialized() || !RevardedADReady()) return ShowFailure();
    LoadRewardedAd();
}

void AdsManager::LoadRewardedAd() {
    Say("Load rewarded");
    // Started before the call, so an answer given inside Load can't have its own countdown
    // overwritten afterwards.
    answerLeft_ = AnswerTimeoutSeconds;
    service_->Load(currentAdId);
}

void AdsManager::ShowRewarded() {
    Say("Show rewarded");
    // Comes before Show because it also sets showing_, which makes OnAdLoaded ignore a repeated
    // answer.
    PauseGame();
    answerLeft_ = AnswerTimeoutSeconds;
    service_->Show(currentAdId);
}

void AdsManager::PauseGame() {
    showing_ = true;
    if (MuteSounds) MuteSounds(true);
    if (SetTimeScale) SetTimeScale(0);
}

void AdsManager::ResumeGame() {
    showing_ = false;
    if (SetTimeScale) SetTimeScale(1);
    if (MuteSounds) MuteSounds(false);
}

// Closing the request makes later answers stop at their requesting_ checks. A request that failed
// before anything was shown comes this way too, so ResumeGame also runs without an earlier
// PauseGame.
void AdsManager::EndRequest() {
    requesting_ = false;
    answerLeft_ = -1;
    ResumeGame();
}

void AdsManager::ShowFailure() {
    // Read before EndRequest clears it; the notice is only for a request that was really open, and
    // only while the catch window still is.
    const bool was = requesting_;
    EndRequest();
    if (!was || !CatchWindowOpen || !CatchWindowOpen()) return;
    if (AdFailure) AdFailure();
    // The player pressed for a reward: say why none came.
    if (StaticInstance::SCRNoticeCreate)
        StaticInstance::SCRNoticeCreate->CreateNotice("ui/coin_silver", Color::White(), Txt(text::AdNotShownNotice),
                                                      false, false);
}

void AdsManager::GiveRewardToUser() {
    EndRequest();
    valueDayShowAds += 1;
    auto& prefs = Platform::GetPreferences();
    // Stores the day set when the request began, so a show that runs past midnight counts for the
    // day it was asked for. Day and count are written together, as LoadingShowValues reads them as
    // a pair.
    prefs.SetString("DfDAds", currentDateAndTime);
    prefs.SetInt("VfDAds", valueDayShowAds);
    if (adShowEventType == AdShowEventType::AddGold1) {
        Say("Give Reward gold");
        return;
    }
    if (CatchWindowOpen && CatchWindowOpen()) {
        // Set before AdFinished runs, so a handler can already read the new value. If the window
        // has closed meanwhile, this step is skipped although the show has been counted.
        StaticInstance::CurrentValueCatchForAd =
            StaticInstance::ValueCatchInSession() + DefaultAndSetGame::DefValueCatchForAd();
        if (AdFinished) AdFinished();
        if (StaticInstance::SCRNoticeCreate)
            StaticInstance::SCRNoticeCreate->CreateNotice("ui/coin_silver", Color::White(),
                                                          Txt(text::CatchValueDoubledNotice), true, true);
    }
    Say("Give Reward doubling");
}

void AdsManager::OnInitializationComplete() {
    reinitializeLeft_ = -1;
    Say("Initialize COMPLETED");
}

void AdsManager::OnInitializationFailed(AdError error, const std::string& message) {
    // Only these errors start another attempt; after InvalidArgument, for example, no countdown
    // begins.
    if (error == AdError::Unknown || error == AdError::InternalError || error == AdError::AdBlocker)
        StartTimerReInitialize();
    Say(std::string("Initialize FAILED (") + AdErrorName(error) + " / " + message + ")");
}

void AdsManager::OnAdLoaded(const std::string&) {
    // Without the showing_ test, a second load answer would call Show again during the running ad.
    if (!requesting_ || showing_) return;  // a late or repeated answer
    Say("Ad loaded");
    ShowRewarded();
}

void AdsManager::OnAdLoadFailed(const std::string&, AdError error, const std::string&) {
    if (!requesting_) return;
    Say(std::string("Ad loaded FAILURE (") + AdErrorName(error) + ")");
    ShowFailure();
}

void AdsManager::OnShowStart(const std::string&) {
    // Start and click each restart the wait, so the timeout runs from the service's last sign of
    // life and not from the call to Show.
    if (requesting_) answerLeft_ = AnswerTimeoutSeconds;
}

void AdsManager::OnShowClick(const std::string&) {
    if (requesting_) answerLeft_ = AnswerTimeoutSeconds;
}

void AdsManager::OnShowComplete(const std::string&, AdCompletion state) {
    if (!requesting_) return;  // answered already: a request pays once
    Say(std::string("Show COMPLETE (") + AdCompletionName(state) + ")");
    // Skipped and Unknown both end as failures: no reward, and the daily count stays as it was.
    if (state == AdCompletion::Completed) GiveRewardToUser();
    else ShowFailure();
}

void AdsManager::OnShowFailed(const std::string&, AdError error, const std::string&) {
    // A failure reported after the timeout or after a reward is ignored, so the player gets no
    // second outcome.
    if (!requesting_) return;
    Say(std::string("Show FAILURE (") + AdErrorName(error) + ")");
    ShowFailure();
}

}  // namespace quillmere
