#pragma once
// The attempt's part of the HUD: the game panel (strike, wobbler reel, pull-out, the bite sign),
// the action panels of the fight (the three strain bars, the fish's fatigue, the progress, the
// reel and the cut), the clips that slide them in and out, the close-up float and wobbler views
// and the "fish on" banner.
#include "fishing/FishingNodes.h"

namespace quillmere {

class Node;
class Button;
class Animation;
class ReelButton;
struct WorldView;

struct ActionView {
    Button* strike = nullptr;       // "FloatJerk"
    Button* wobblerReel = nullptr;  // "PullUpWobbler", held
    Button* pullOut = nullptr;      // "PullOutRod"
    Button* fightReel = nullptr;    // "PressReelButtonAction", held
    ReelButton* fightReelSpin = nullptr;
    Button* cut = nullptr;  // "FLineClip"
};

// Builds under the HUD's controller node and its "GameUI" (whose clips go to `uiAnim`).
ActionView BuildActionView(Node& controller, Node& gameUI, Animation& uiAnim, const WorldView& world, FishingNodes& n);

}  // namespace quillmere
