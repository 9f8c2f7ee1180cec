#pragma once
// The chat client, on the persistent object so its connection, its short history and the block
// list outlive scene changes. It connects to the relay in the background with the games
// service's session token, retries a lost connection with a growing pause, composes the
// player's records, filters rude words, keeps the last six messages for a screen that opens
// later, and keeps the block list ("Usbl") in the preference store. The screen that shows the
// messages is a ChatDisplay (the chat box of the menu or of the lake).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogEnums.h"
#include "chat/ChatConnection.h"
#include "chat/ChatRecord.h"
#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class App;

// What the chat client shows its messages on.
class ChatDisplay {
public:
    virtual ~ChatDisplay() = default;
    virtual void AddMessage(ChatMessageType typemessage, bool local, const std::string& date, const std::string& userid,
                            const std::string& username, int level, int vip, int usertype, const std::string& message,
                            bool monster, const std::string& weight) = 0;
    virtual void ClearChat() = 0;
    virtual int ValueMessagesChatBox() const = 0;
    // A line the chat says itself (connecting, connected, lost): `say` composes it from its text
    // numbers in the current language, so a box shown again after a language change can say it
    // anew. A display that keeps no lines shows it as it reads now.
    virtual void AddLocalLine(const std::string& date, const std::function<std::string()>& say) {
        AddMessage(ChatMessageType::System, true, date, "None", "None", 0, 0, 0, say(), false, {});
    }
};

class ChatManager : public Behaviour {
public:
    std::string ServerIP;  // the settings' chat address and port, read in Awake
    int Port = 0;
    bool ChatWork = true;
    std::vector<std::string> CurseWords;
    ChatDisplay* CurrentChatBox = nullptr;
    std::string UserID = "None", UserName = "None";
    ChatUserType UserType = ChatUserType::User;
    std::vector<std::string> BlackList;
    std::vector<std::string> OldMessages;
    DecodedMessage Decoded;  // the last decoded record

    // How long a connection attempt may take, and the pauses between retries (doubling).
    float ConnectTimeoutSeconds = 5.0f;
    float FirstRetrySeconds = 2.0f, MaxRetrySeconds = 60.0f;

    // From the games service: its session token and the player's identity (GPServices sets
    // them after a sign-in; tests set them directly). The role is the server's, told by it.
    void SetSessionToken(std::string token) { SessionToken = std::move(token); }
    void SetIdentity(const std::string& userid, const std::string& username, ChatUserType role = ChatUserType::User);
    bool SignedIn() const { return !SessionToken.empty() && UserID != "None" && !UserID.empty(); }

    // The client on the persistent object, or null before it is made.
    static ChatManager* Find(App& app);
    // Puts a client on the persistent object and loads the block list (the menu scene does it
    // when it makes that object).
    static ChatManager& AddTo(Node& persistent);

    void StartChat(ChatDisplay* currentbox, const std::string& userid, const std::string& username);
    // A screen going away: it is no longer the chat box.
    void Detach(ChatDisplay* box);
    void Connect();
    void SendMessageInServer(ChatMessageType typemessage, const std::string& message);
    void SendFishInServer(FishEnums fishid, bool monster, int fishweight);
    void AddUserToBlackList(const std::string& username, ChatUserType typeuser);
    void RemoveUserFromBlackList(const std::string& username);
    // A moderator's or admin's mute of another player, 10 or 60 minutes; the relay decides.
    void MuteUser(const std::string& userid, int minutes);
    void AddMessageInMassive(const std::string& date, const std::string& message);
    void ShowOldMessagesInChat();
    void PrintLocalMessage(const std::string& locmessage);
    // The same for a line made of the game's texts, composed again in each language it is shown in.
    void PrintLocalMessage(const std::function<std::string()>& say);
    void LoadBlacklistUsers();
    void SaveBlackListUsers();
    ChatUserType GetUsetType() const { return UserType; }
    std::vector<std::string>& GetSetBlackList() { return BlackList; }
    bool GetChatStarting() const { return ChatStarting; }
    bool IsBlacklisted(const std::string& username) const;

    // Handles what the connection did since the last call (Update calls it every frame).
    void CheckServer(float unscaledSeconds);
    void DecodeServerData(const std::string& frame);

    Signal<> onBlackListChanged;
    // The connection's state as a notice line changes (the chat box shows it).
    std::string StateNotice;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Pending {
        std::string time, record;
        ChatMessageType type;
        std::string message, weight;
        bool monster = false;
    };
    void SendDataInServer(const std::string& record, Pending pending);
    void ShowRecord(const std::string& time, const std::string& record, bool store);
    void OnLost(const std::string& reason, bool failedToConnect);
    std::string TimeNow() const;

    std::string SessionToken;
    bool ChatStarting = false;
    bool Connecting = false;
    bool AuthRefused = false;
    bool Wanted = false;  // a screen asked for the chat: keep trying
    float RetryIn = -1, RetryPause = 0;
    std::unique_ptr<ChatConnection> Link;
    std::map<std::uint64_t, Pending> Unsent;
};

}  // namespace quillmere
