#pragma once
// Runs once per entry into the menu scene. The first entry of a run creates the persistent
// object (the game clock, later the games service and the chat client), whose clock opens the
// start-up panel; later entries (returns from fishing) start the menu directly.
#include <functional>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class App;
class InstanceScript;
class MenuLogicScript;

class MenuStarterScript : public Behaviour {
public:
    static constexpr const char* PersistentName = "ObjectInstanse";
    bool DebugLogEnabled = true;
    float AdsStartDelay = 7.0f;
    MenuLogicScript* SCRMenuLogic = nullptr;
    // Creates the start-up panel in the menu scene (handed to the clock).
    std::function<void()> objLoadSession;
    // Adds the later services to the persistent object when it is made.
    std::function<void(Node& persistent)> DecorateInstance;
    // Returns from fishing: leaderboards and, from level 5, the cloud save (when a service exists).
    std::function<void()> PublishAllLB, SaveToGP;
    std::function<void()> StartAds;

    // The clock of the persistent object of this run, or null before the first entry.
    static InstanceScript* Instance(App& app);

protected:
    void Start() override;

private:
    Routine AdsRoutine();
};

}  // namespace quillmere
