#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Image;
class Node;
class Text;

// A header, an optional picture and a text. Create makes the window (shaded or not) and hides it.
class DetailsWindow : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    Node* OBJPicturePanel = nullptr;
    Image* IMGInfo = nullptr;
    Text* TXTInfoWithPicture = nullptr;
    Text* TXTInfoNoPicture = nullptr;
    void SetWindow(const std::string& headertext, const std::string& infosprite, const std::string& infotext);
    // Returns the window's root (the node to show and hide); `close` is bound by the caller.
    static DetailsWindow& Create(Node& parent, const std::string& name, bool ownShade = true);
};

}  // namespace quillmere
