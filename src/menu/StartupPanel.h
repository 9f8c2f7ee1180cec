#pragma once
// The festive decoration of the start-up and loading panels. The start-up panel itself is built
// by LSP::Build (StartupPanel.cpp).
namespace quillmere {

class Node;

// The New Year decoration: a garland of lights along the top edge and a light snowfall, in front
// of whatever it is made under. It never takes a press.
Node& BuildNGDecorationView(Node& parent);

}  // namespace quillmere
