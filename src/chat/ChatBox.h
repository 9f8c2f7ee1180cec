#pragma once
// The chat screen, in the menu and at the lake: checks the player may chat (level 5, signed in
// to the games service), starts the chat client, shows up to six coloured lines, sends what the
// player types (or runs a developer command when a prefix is set), and opens a small panel about
// another player with the block button and, for moderators and admins, the mute buttons.
#include <functional>
#include <string>
#include <vector>

#include "chat/ChatManager.h"
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class InputField;
class Text;
class VerticalScrollBox;

class ChatBox : public Behaviour, public ChatDisplay {
public:
    // Builds a chat box filling `parent` (the menu's Chat screen or the lake's chat panel).
    static ChatBox& Build(Node& parent, const std::string& name, Vec2 at, Vec2 size, float fontSize = 28);

    ChatManager* SCRChatManager = nullptr;
    std::function<ChatManager*()> FindChatManager;  // the client on the persistent object
    // The games service's sign-in cover for the chat; null: the box's own cover is shown.
    std::function<void(bool show)> ShowNeedAuthGPPanel;
    InputField* IPFEnterTextBox = nullptr;
    Text* TXTPlaceholder = nullptr;
    VerticalScrollBox* SCRScrollBox = nullptr;
    std::vector<Node*> OBJAllUserSlotsInChat;
    Node *OBJNeedLevelForChatPanel = nullptr, *OBJNeedAuthPanel = nullptr;
    Text* TXTNeedLevel = nullptr;
    Node* OBJUserPanel = nullptr;
    Text *TXTUserName = nullptr, *TXTAddInBlackList = nullptr, *TXTStatusText = nullptr;
    Node *OBJStatusPanel = nullptr, *OBJBanPanel = nullptr;
    int UserTypeForUserPanel = 0;
    std::string UserNameForUserPanel, UserIdForUserPanel;
    std::string UserID = "None", UserName = "None";
    std::function<void()> ACButtonSound;
    float SlotHeight = 64, SlotFontSize = 28;

    void SetChatBox();
    void CreateUserMessage();
    void AddMessage(ChatMessageType typemessage, bool local, const std::string& date, const std::string& userid,
                    const std::string& username, int level, int vip, int usertype, const std::string& message,
                    bool monster, const std::string& weight) override;
    void AddLocalLine(const std::string& date, const std::function<std::string()>& say) override;
    void ClearChat() override;
    // The chat's own lines said again in the current language (each showing of the box).
    void RetellLocalLines();
    int ValueMessagesChatBox() const override { return static_cast<int>(OBJAllUserSlotsInChat.size()); }
    void OpenUserPanel(const std::string& userid, const std::string& username, int typeuser);
    void CloseUserPanel();
    void AddUserToBlackList();
    void MuteUser(int minutes);
    void SetUserNameMessageBox(int typeuser);

    // A typed text holding the developer prefix (a setting with no default: with none set,
    // nothing typed is a command). True when it was taken as a command.
    bool RunDeveloperCommand(const std::string& typed);

protected:
    void OnEnable() override { SetChatBox(); }
    // While the box shows its sign-in cover it watches for the sign-in: whichever answer signs
    // the player in (the start-up's, the cover's own button, the cloud window's), the chat opens.
    void Update() override;
    void OnDestroy() override;

private:
    void SystemLine(const std::string& line);
    void Click() {
        if (ACButtonSound) ACButtonSound();
    }
    int serial_ = 0;
    bool waitingForSignIn_ = false;
};

}  // namespace quillmere
