// The advertisement manager over a service whose answers the test gives: what a store's
// service may do (answer twice, never answer, refuse to initialise) cannot all be made to
// happen with the desktop's own card, whose real runs are in the scene tests.
#include <gtest/gtest.h>

#include "state/AdsManager.h"
#include "state/Txt.h"
#include "unit/actions/ActionsTestSupport.h"

namespace quillmere::actions_test {
namespace {

// Runs AdsManager against a hand-operated AdService. The fake counts initialize, load and show
// calls and keeps the listener it was given, through which the tests deliver answers in an order
// of their choosing. The fixture installs the fake together with hooks that record the time scale,
// the muting and how a request ended. The listener is null until Initialize runs, so a test must
// start the manager before it can answer anything. The outcome is then read from the hooks, the
// notices, the stored day count and the fake's counters.
struct ScriptedService : AdService {
    bool supported = true, initialized = false;
    AdListener* listener = nullptr;
    int initCalls = 0, loads = 0, shows = 0;
    bool IsSupported() const override { return supported; }
    void Initialize(const std::string&, bool testMode, AdListener* l) override {
        EXPECT_FALSE(testMode);
        listener = l;
        ++initCalls;
    }
    bool IsInitialized() const override { return initialized; }
    void Load(const std::string& placement) override {
        EXPECT_EQ(placement, "Android_Rewarded");
        ++loads;
    }
    void Show(const std::string&) override { ++shows; }
    // The flag goes up before the callback, so a manager that asks IsInitialized from inside it
    // already gets true. Initialize must have run first, because it supplies the listener.
    void CompleteInit() {
        initialized = true;
        listener->OnInitializationComplete();
    }
};

class Ads : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        // The manager is a singleton, so the state of the previous test has to go before the new
        // service and hooks are put in.
        AdsManager::ResetForTests();
        service = std::make_shared<ScriptedService>();
        auto& m = ads();
        m.SetService(service);
        m.SetTimeScale = [this](float s) { timeScale = s; };
        m.MuteSounds = [this](bool mute) { muted = mute; };
        // The hook reads windowOpen when it is called, so a test can close the window after SetUp.
        m.CatchWindowOpen = [this] { return windowOpen; };
        m.AdFinished = [this] { ++finished; };
        m.AdFailure = [this] { ++failures; };
        m.NetworkReachable = [this] { return online; };
    }
    void TearDown() override {
        // The hooks capture this fixture and the singleton outlives it, so the reset comes while
        // the fixture is still alive.
        AdsManager::ResetForTests();
        ActionsTest::TearDown();
    }
    static AdsManager& ads() { return AdsManager::Instance(); }
    void StartReady() {
        ads().StartAds();
        service->CompleteInit();
    }
    // One request shown to its end with `state`.
    void Watch(AdCompletion state) {
        ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
        service->listener->OnAdLoaded("Android_Rewarded");
        // The pause and the mute are already in force once the load is answered, before the
        // service reports that the show started.
        EXPECT_EQ(timeScale, 0.0f);
        EXPECT_TRUE(muted);
        service->listener->OnShowStart("Android_Rewarded");
        service->listener->OnShowComplete("Android_Rewarded", state);
    }
    void ExpectRunning() const {
        EXPECT_EQ(timeScale, 1.0f);
        EXPECT_FALSE(muted);
        EXPECT_FALSE(ads().Requesting());
    }

    std::shared_ptr<ScriptedService> service;
    float timeScale = 1;
    bool muted = false, windowOpen = true, online = true;
    int finished = 0, failures = 0;
};

TEST_F(Ads, ACompletedAdvertisementDoublesAndMovesTheNextOfferFourCatchesOn) {
    StartReady();
    // Four catches so far, and a completed advertisement puts the next offer four further on: 4 +
    // 4 = 8.
    SI::ValueCatchInSession(4);
    Watch(AdCompletion::Completed);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(SI::CurrentValueCatchForAd, 8);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_TRUE(notices.shown[0].forced);
    EXPECT_EQ(notices.shown[0].text, Txt(text::CatchValueDoubledNotice));
    EXPECT_EQ(prefs->GetInt("VfDAds"), 1);
    // The key is year, month and day with zeros, and the count in VfDAds belongs to that day.
    EXPECT_EQ(prefs->GetString("DfDAds"), "20260305");
    ExpectRunning();
}

TEST_F(Ads, SkippedFailedAndUnansweredAdvertisementsPayNothingAndLeaveTheGameRunning) {
    StartReady();
    // A skipped show counts as a failure for the catch window and gives a notice that is not
    // positive.
    Watch(AdCompletion::Skipped);
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_FALSE(notices.shown[0].positive);
    ExpectRunning();

    ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    service->listener->OnAdLoadFailed("Android_Rewarded", AdError::NoFill, "none");
    EXPECT_EQ(failures, 2);
    ExpectRunning();

    ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    service->listener->OnAdLoaded("Android_Rewarded");
    // The load succeeded here, so time and sound were already stopped and the failed show has to
    // undo both.
    service->listener->OnShowFailed("Android_Rewarded", AdError::VideoPlayerError, "broken");
    EXPECT_EQ(failures, 3);
    ExpectRunning();

    // No answer at all after the show: 30 real seconds later it counts as failed.
    ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    service->listener->OnAdLoaded("Android_Rewarded");
    // Game time stands at 0 during the wait, so the limit counts the seconds handed to Tick: 29.5
    // is still short, and 0.6 more makes 30.1.
    ads().Tick(29.5);
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(timeScale, 0.0f);
    ads().Tick(0.6);
    EXPECT_EQ(failures, 4);
    ExpectRunning();
    // Its late answer pays nothing.
    service->listener->OnShowComplete("Android_Rewarded", AdCompletion::Completed);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(prefs->GetInt("VfDAds"), 0);
}

TEST_F(Ads, AnAdvertisementThatEndsWithNoCatchWindowStillGivesTimeAndSoundBack) {
    StartReady();
    windowOpen = false;
    ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    service->listener->OnAdLoaded("Android_Rewarded");
    service->listener->OnShowFailed("Android_Rewarded", AdError::Unknown, "gone");
    // With no catch window open the failure is not passed to the hook, but time and sound come
    // back all the same.
    EXPECT_EQ(failures, 0);
    ExpectRunning();
}

TEST_F(Ads, ADoubleAnswerPaysOnce) {
    StartReady();
    Watch(AdCompletion::Completed);
    service->listener->OnShowComplete("Android_Rewarded", AdCompletion::Completed);
    service->listener->OnAdLoaded("Android_Rewarded");  // a late repeat starts nothing
    EXPECT_EQ(finished, 1);
    // The repeated load answer finds no request waiting, so Show is not called a second time.
    EXPECT_EQ(service->shows, 1);
    EXPECT_EQ(prefs->GetInt("VfDAds"), 1);
    ExpectRunning();
}

TEST_F(Ads, TheTwentiethRewardIsGivenTheTwentyFirstWaitsForTheNextDay) {
    StartReady();
    for (int i = 0; i < 20; ++i) {
        // Before the last round the count is 19, which still allows one more; after it the count
        // is 20 and the offer closes.
        ASSERT_TRUE(ads().RevardedADReady()) << i;
        Watch(AdCompletion::Completed);
    }
    EXPECT_EQ(finished, 20);
    EXPECT_FALSE(ads().RevardedADReady());
    // Asked anyway: refused without showing anything.
    ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    // The refusal comes before the service is asked, so loads stays at 20, while the caller still
    // hears of it through the failure hook.
    EXPECT_EQ(service->loads, 20);
    EXPECT_EQ(failures, 1);
    ExpectRunning();
    // A restart the same day reads the count back.
    AdsManager::ResetForTests();
    ads().SetService(service);
    // The fake still says it is initialized from StartReady, so no second CompleteInit is needed
    // for the offer to return below.
    ads().StartAds();
    EXPECT_FALSE(ads().RevardedADReady());
    // A day later the stored key no longer matches the current one, so the 20 beside it stops
    // counting.
    clock->Advance(24 * 3600);
    EXPECT_TRUE(ads().RevardedADReady());
}

TEST_F(Ads, AnOldDayKeyReadsAsAnotherDay) {
    // The old key was month and day without zeros: 3 November and 13 January both gave "113".
    clock->Set(*Calendar::Parse("2027-01-13 09:00:00"));
    prefs->SetString("DfDAds", "113");
    // A count of 20 would close the offer if the stored key were taken for today's.
    prefs->SetInt("VfDAds", 20);
    StartReady();
    EXPECT_TRUE(ads().RevardedADReady());
    EXPECT_EQ(ads().valueDayShowAds, 0);
    EXPECT_EQ(AdsManager::DayKey(), "20270113");
}

TEST_F(Ads, WithoutAConnectionItRetriesEveryTwentySeconds) {
    online = false;
    ads().StartAds();
    EXPECT_EQ(service->initCalls, 0);
    // StartAds makes the first attempt, and each tick of just over 20 seconds makes another: 1 + 3
    // = 4 log lines.
    for (int i = 0; i < 3; ++i) ads().Tick(20.01);
    EXPECT_EQ(CountLog("[ADS MANAGER] Start timer reinitialize (20s)"), 4);
    EXPECT_EQ(CountLog("[ADS MANAGER] Not internet connection"), 4);
    online = true;
    ads().Tick(20.01);
    EXPECT_EQ(service->initCalls, 1);
    // A failure the service calls retryable waits again; an invalid argument does not.
    service->listener->OnInitializationFailed(AdError::InternalError, "later");
    ads().Tick(20.01);
    EXPECT_EQ(service->initCalls, 2);
    service->listener->OnInitializationFailed(AdError::InvalidArgument, "bad id");
    // Sixty seconds would cover several retry waits, so an unchanged count shows that no retry is
    // pending.
    ads().Tick(60);
    EXPECT_EQ(service->initCalls, 2);
    EXPECT_FALSE(ads().AdsIsInitialized());
}

TEST_F(Ads, AnUnsupportedServiceStaysIdle) {
    service->supported = false;
    ads().StartAds();
    EXPECT_FALSE(ads().AdsIsInitialized());
    ads().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    EXPECT_EQ(service->loads, 0);
    // A request that cannot be served still ends in the failure hook, so the window is not left
    // waiting.
    EXPECT_EQ(failures, 1);
    ExpectRunning();
}

}  // namespace
}  // namespace quillmere::actions_test
