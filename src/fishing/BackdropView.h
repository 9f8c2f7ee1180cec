#pragma once
// The living backdrop over the lake: the backdrop's controller on the location's picture, the
// rain, snow and falling leaves over the view, the rings on calm water, the nature sound's
// source, and the weather corner of the HUD.
#include "fishing/FishingNodes.h"

namespace quillmere {

class Node;
class FoneScript;
class GameWeatherPanel;
struct WorldView;

struct BackdropView {
    FoneScript* fone = nullptr;
    GameWeatherPanel* weather = nullptr;
};

// `world` is the scene's world root (the lake of `lake` lies under it), `hud` the node the
// weather corner goes under.
BackdropView BuildBackdropView(Node& world, const WorldView& lake, Node& hud);

}  // namespace quillmere
