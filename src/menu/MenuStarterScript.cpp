/*
 * Decides on entry to the menu scene whether this run already has its InstanceScript: if so it
 * starts the menu and publishes results, otherwise it creates the persistent node with the clock.
 * Either way its own node is destroyed at the end, on the first entry only after AdsRoutine has
 * waited.
 */
#include "menu/MenuStarterScript.h"

#include "common/InstanceScript.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "menu/MenuLogicScript.h"
#include "state/StaticInstance.h"

namespace quillmere {

InstanceScript* MenuStarterScript::Instance(App& app) {
    Node* n = app.scenes().persistent().Find(PersistentName);
    return n && !n->IsDestroyed() ? n->Get<InstanceScript>() : nullptr;
}

void MenuStarterScript::Start() {
    if (!app()) return;
    if (Instance(*app())) {
        if (SCRMenuLogic) SCRMenuLogic->StartMainMenu();
        if (PublishAllLB) {
            PublishAllLB();
            if (StaticInstance::Gple() > 4 && SaveToGP) SaveToGP();
        }
        node().Destroy();
        return;
    }
    Log::SetEchoToStderr(DebugLogEnabled);
    Scene* scene = app()->scenes().current();
    Node& root = scene ? scene->ui() : node();
    Node& persistent = root.CreateChild(PersistentName);
    auto& clock = persistent.AddBehaviour<InstanceScript>();
    clock.objLoadSession = objLoadSession;
    if (DecorateInstance) DecorateInstance(persistent);
    // The routine runs on this behaviour, so the node has to live until the wait is over.
    StartRoutine(AdsRoutine());
}

Routine MenuStarterScript::AdsRoutine() {
    co_await Wait(AdsStartDelay);
    if (StartAds) StartAds();
    node().Destroy();
}

}  // namespace quillmere
