#pragma once
// The loss window: why the catch got away (escape, line cut, line torn, reel or rod broken),
// with the picture of what was lost, a mark over broken tackle and a tip after a loss the
// player could have avoided. Below the header it also says in figures what happened, so a lost
// fish is never a mystery: the strain that tore or broke the tackle (the catch's weight against
// that part's limit), or how long the reel was left released against the fish's escape time.
#include <functional>
#include <string>

#include "catalog/SharedEnums.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Node;
class Text;
class Image;

// What the fight knew at the moment of the loss. Zero means "not known" and leaves that
// figure out of the explanation.
struct WindowFishLostFigures {
    int catchWeight = 0;        // grams
    int partLimit = 0;          // grams the torn line or broken reel or rod is made for
    float releasedSeconds = 0;  // the whole time since the reel was last let go (bars falling included)
    float escapeSeconds = 0;    // the escape time drawn at the hook-up, counted once the rod bar is empty
    std::string partName;       // the item that gave way first, as the store names it
};

class WindowFishLost : public Behaviour {
public:
    // Builds the window under `parent` as the node "OBJWindowFishLost" (hidden). Its close
    // control "CloseWindowFishLost" calls `CloseWindowFishLost` (GamePlay), or hides the window.
    static WindowFishLost& Create(Node& parent, bool ownShade = true);

    void SetWindow(TypeFishLostEnum typelost, const WindowFishLostFigures& figures = {});
    // The explanation in figures for a loss (empty when there is nothing to explain).
    static std::string ReasonText(TypeFishLostEnum typelost, const WindowFishLostFigures& figures);

    std::function<void()> CloseWindowFishLost;

    Text *TXTHeaderText = nullptr, *TXTHelpText = nullptr, *TXTReasonText = nullptr;
    Image* IMGInfoImage = nullptr;
    Node *OBJCrashPanel = nullptr, *OBJHelpPanel = nullptr, *OBJReasonPanel = nullptr;
    std::string SPTFishLost = "ui/lost_fish", SPTFLineCut = "ui/lost_line", SPTFLineTorn = "ui/lost_tackle";
};

}  // namespace quillmere
