#pragma once
// The fishing scene's loading panel: the location's picture and name, a help text, the loading
// line and the continue button, over the whole canvas.
#include "fishing/FishingNodes.h"

namespace quillmere {

class Node;
class Button;

struct LoadingView {
    Node* panel = nullptr;  // "LoadingGame"
    Button* continueButton = nullptr;
};

// Builds the panel under the canvas root and fills the loading panel's part of `n`.
LoadingView BuildLoadingView(Node& uiRoot, FishingNodes& n);

}  // namespace quillmere
