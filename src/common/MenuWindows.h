#pragma once
// The small windows of the menu: the exit question with its rating request, the community
// window and the credits. Each Build makes the window hidden; the scene binds the buttons that
// leave the window (yes, no, close) to its own toggles.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class Text;
class Button;

// Opens a link in the browser; where the device cannot, the player sees the address in a
// notice instead of nothing at all.
void OpenLinkOrTell(const std::string& url);

class RateGamePanel : public Behaviour {
public:
    static constexpr int NeverAgain = 999999;
    Text* TXTQuestion = nullptr;
    Text* TXTNo = nullptr;
    Text* TXTLater = nullptr;
    Text* TXTRate = nullptr;

    void NotRateButton();
    void LaterRateButton();
    void GoRateButton();

    // Shown from the 5th counted start up to 998.
    static bool ShouldAsk();

protected:
    void OnEnable() override;
};

class WindowExit : public Behaviour {
public:
    Text* TXTQuestion = nullptr;
    Text* TXTNo = nullptr;
    Text* TXTYes = nullptr;
    RateGamePanel* SCRRatePanel = nullptr;
    Button* BUTNo = nullptr;
    Button* BUTYes = nullptr;

    // The window's root is this behaviour's node (hidden); its panel holds the buttons.
    static WindowExit& Build(Node& parent);

protected:
    void OnEnable() override;
};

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
    static SocialWindow& Build(Node& parent);

protected:
    void OnEnable() override;
};

class Credits : public Behaviour {
public:
    Text* TXTVersion = nullptr;
    std::function<void()> HideBackground;  // BGMenuWindows of the scene

    void CloseButton();
    static std::string VersionText();
    static Credits& Build(Node& parent);

protected:
    void OnEnable() override;
};

}  // namespace quillmere
