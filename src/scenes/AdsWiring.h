#pragma once
// The rewarded advertisements joined to the scenes: the manager reaches the open fish window,
// the fish window asks the manager, and the menu starter starts it all once per run.
namespace quillmere {

class App;
class Node;
class WindowCatchFish;

// The fish window's offer asks the run's advertisement manager.
void WireFishWindowAds(WindowCatchFish& fish);
// Once per run, on the first entry into the menu: the manager's service, hooks and its host
// on the persistent object (or on `host`).
void StartAdsForRun(App& app);
void StartAdsForRun(App& app, Node& host);

}  // namespace quillmere
