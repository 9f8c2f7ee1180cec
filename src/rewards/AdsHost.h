#pragma once
// Starts the run's rewarded advertisements on the desktop: our own placement card as the
// service, game time and sound of the running app, and a host on the persistent node that
// gives the manager and the service their real seconds every frame.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class App;
class OwnAdService;

class AdsHost : public Behaviour {
public:
    OwnAdService* service = nullptr;

    // Gives the manager its service and the app's hooks, puts the host on `persistent` and
    // starts the manager (once per run).
    static void StartForRun(App& app, Node& persistent);
    // Mutes (or unmutes) every sound source of the running scenes that was not muted already.
    static void MuteSounds(App& app, bool mute);

protected:
    void Update() override;
};

}  // namespace quillmere
