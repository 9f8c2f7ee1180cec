#pragma once
// The community window: a button per community page; the scene binds its close button.
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Button;
class Text;

class SocialWindow : public Behaviour {
public:
    Text* TXTHeader = nullptr;
    Button* BUTClose = nullptr;

    void PressButtonVK();
    void PressButtonInsta();
    void PressButtonFacebook();
    void PressButtonDiscord();

    // The link of one community page: the setting "CommunityLink<Page>" when declared,
    // otherwise "CommunityLink" itself.
    static std::string Link(const std::string& page);
    static SocialWindow& Create(Node& parent);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
