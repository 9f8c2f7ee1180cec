#pragma once
// The New Year gift as it appears on the lake: a wrapped present bobbing at a random point in
// reach, clear of the HUD at the bottom and the panels at the top, with its ripples, its button
// and the salute it fires when taken.
namespace quillmere {

class Node;
class GameGiftScript;
struct Camera;

// Makes one gift in `layer`, afloat at a point of the lake seen through `camera`.
GameGiftScript& BuildGiftView(Node& layer, Camera& camera);

}  // namespace quillmere
