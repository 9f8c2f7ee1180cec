/*
 * Joins the fish window and the advertisement manager through hooks in both directions. The window
 * asks the manager for readiness and starts a showing; the manager reports the result back to the
 * current window instance.
 */
#include "scenes/AdsWiring.h"

#include "catch/WindowCatchFish.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "menu/MenuStarterScript.h"
#include "rewards/AdsHost.h"
#include "state/AdsManager.h"

namespace quillmere {

void WireFishWindowAds(WindowCatchFish& fish) {
    fish.AdsIsInitialized = [] { return AdsManager::Instance().AdsIsInitialized(); };
    fish.RevardedADReady = [] { return AdsManager::Instance().RevardedADReady(); };
    fish.StartShowRewardedAd = [](const std::string&) {
        AdsManager::Instance().StartShowRewardedAd(AdShowEventType::FishCostDoubling);
    };
}

void StartAdsForRun(App& app) {
    // Without the persistent object nothing is started.
    if (Node* persistent = app.scenes().persistent().Find(MenuStarterScript::PersistentName))
        StartAdsForRun(app, *persistent);
}

void StartAdsForRun(App& app, Node& host) {
    auto& ads = AdsManager::Instance();
    ads.CatchWindowOpen = [] {
        // The instance is looked up at each call, and a destroyed or hidden window counts as
        // closed.
        WindowCatchFish* w = WindowCatchFish::Instance;
        return w && !w->node().IsDestroyed() && w->node().activeInHierarchy();
    };
    ads.AdFinished = [] {
        if (WindowCatchFish::Instance) WindowCatchFish::Instance->AdFinished();
    };
    ads.AdFailure = [] {
        if (WindowCatchFish::Instance) WindowCatchFish::Instance->AdFailure();
    };
    // Comes last, so the hooks are in place when the host starts.
    AdsHost::StartForRun(app, host);
}

}  // namespace quillmere
