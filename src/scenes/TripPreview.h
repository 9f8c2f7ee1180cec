#pragma once
// A stand-alone stage for the trade screens (locations, store, market, cage): a plain menu
// backdrop with a row of screen buttons, the shared background and windows, and the catalog,
// texts and profile of the data folder. Used to play and photograph the screens by script.
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Scene;
class Text;

class TripPreview : public Behaviour {
public:
    static void Build(Scene& scene);

    void ShowScreen(int index);
    void RefreshCoins();

    Node* Screens[4] = {nullptr, nullptr, nullptr, nullptr};
    Text* Coins = nullptr;
    Text* Trip = nullptr;
    Node* BGMenuWindows = nullptr;

protected:
    void Start() override;
};

}  // namespace quillmere
