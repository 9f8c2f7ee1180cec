#pragma once
// The lake of the fishing scene: the location's backdrop, the water the casting zone is dragged
// over, the casting zone, the pull-out point, the rod with its tip and line, and the rig with its
// float pictures, splashes and ripples.
#include <string>

#include "fishing/FishingNodes.h"

namespace quillmere {

class Node;
class DragCastingZone;
class FLineScript;
class FloatWobblerScript;

struct WorldView {
    Node* zone = nullptr;  // the casting zone's marker
    DragCastingZone* drag = nullptr;
    Node* rod = nullptr;  // hidden once the whole scene is built
    FLineScript* line = nullptr;
    FloatWobblerScript* rig = nullptr;
};

// Builds the lake under `world` for the location and fills the world's part of `n`.
WorldView BuildWorldView(Node& world, const std::string& location, FishingNodes& n);

}  // namespace quillmere
