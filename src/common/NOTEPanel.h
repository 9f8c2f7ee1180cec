#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class Node;
class Text;

// A one-line note with a picture, tinted by one of the authored colours.
class NOTEPanel : public Behaviour {
public:
    Image* IMGNOTEImage = nullptr;
    Text* TXTNOTEText = nullptr;
    // 0 normal, 1 not enough coins, 2 success.
    std::vector<Color> ColorsMessage{{236, 242, 247, 255}, {242, 95, 92, 255}, {120, 220, 120, 255}};
    // Text `indexstring`, tinted with colour `indexcolor` (clamped to the colours).
    void SetPanel(int indexstring, int indexcolor);
    static NOTEPanel& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size,
                            const std::string& sprite = "ui/coin_silver");
};

}  // namespace quillmere
