/*
 * Connects the advertisement manager to the running app. StartForRun creates the service, hands
 * the manager its hooks for time, sound and network, and then starts it; from there Update drives
 * both each frame. MuteSounds keeps a list of the sources it silenced, shared between the muting
 * call and the later unmuting one.
 */
#include "rewards/AdsHost.h"

#include <memory>
#include <vector>

#include "engine/app/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rewards/AdPlacementCard.h"
#include "state/AdsManager.h"

namespace quillmere {

namespace {
std::vector<AudioSource*>& MutedByAds() {
    static std::vector<AudioSource*> muted;
    return muted;
}
void Collect(Node& n, std::vector<AudioSource*>& out) {
    for (auto& b : n.behaviours())
        if (auto* a = dynamic_cast<AudioSource*>(b.get())) out.push_back(a);
    for (auto& c : n.children()) Collect(*c, out);
}
}  // namespace

void AdsHost::MuteSounds(App& app, bool mute) {
    auto& muted = MutedByAds();
    std::vector<AudioSource*> all;
    if (Scene* s = app.scenes().current()) {
        Collect(s->ui(), all);
        Collect(s->world(), all);
    }
    Collect(app.scenes().persistent().ui(), all);
    if (mute) {
        // Sources that were already muted stay off the list, so unmuting later leaves them silent,
        // and a repeated mute adds no duplicates.
        for (auto* a : all)
            if (!a->mute) {
                a->SetMute(true);
                muted.push_back(a);
            }
        return;
    }
    // Only sources still alive are unmuted: the list is checked against the running scenes.
    for (auto* a : all)
        for (auto* m : muted)
            if (a == m) a->SetMute(false);
    muted.clear();
}

void AdsHost::StartForRun(App& app, Node& persistent) {
    auto& ads = AdsManager::Instance();
    if (ads.started) return;
    auto service = std::make_shared<OwnAdService>(app);
    auto& host = persistent.AddBehaviour<AdsHost>();
    // A plain pointer: the shared pointer given to the manager has to keep the service alive.
    host.service = service.get();
    ads.SetService(service);
    App* a = &app;
    ads.SetTimeScale = [a](float scale) { a->SetTimeScale(scale); };
    ads.MuteSounds = [a](bool mute) { MuteSounds(*a, mute); };
    // Our own card is on the disk: it needs no connection.
    ads.NetworkReachable = [] { return true; };
    ads.StartAds();
}

void AdsHost::Update() {
    if (!app()) return;
    // The service goes first, so its due answers reach the manager before its own time advances.
    if (service) service->Tick();
    AdsManager::Instance().Tick(app()->time().unscaledDeltaTime);
}

}  // namespace quillmere
