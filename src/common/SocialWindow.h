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

    // The address of one community page, the setting "CommunityLink<Page>" (VK, Instagram,
    // Facebook, Discord, DiscordRu); empty when the game has no such page. A button whose page
    // has no address is hidden; with none at all the window says so (TXTNoPages).
    static std::string Link(const std::string& page);
    Button* BUTPages[4] = {nullptr, nullptr, nullptr, nullptr};
    Text* TXTNoPages = nullptr;
    static SocialWindow& Create(Node& parent);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
