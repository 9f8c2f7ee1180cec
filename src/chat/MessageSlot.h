#pragma once
// One line of the chat: the time, the sender with role and level, an optional VIP tag and the
// message or the landed fish, coloured with the text mark-up. Every piece that came from another
// player (name, message, species name) has its angle brackets neutralised before it goes into
// the mark-up. Pressing the line opens the user panel for its sender.
#include <functional>
#include <string>

#include "chat/ChatRecord.h"
#include "engine/scene/Behaviour.h"

namespace quillmere {

class ChatBox;
class Text;

class MessageSlot : public Behaviour {
public:
    Text* TXTMessage = nullptr;
    ChatBox* SCRChatBox = nullptr;
    bool SystemMessage = false;
    std::string UserID, UserName;
    int UserType = 0;

    std::string TimeColor = "#D0D1D4";
    std::string VipColor = "#FEFF3B";
    std::string SystemNameColor = "#FD9A18";
    std::string SystemMessageColor = "#FFE48D";
    std::string DefUserNameColor = "#FFE9BD";
    std::string FishMessageColor = "#9BFFFC";
    std::string DefMessageColor = "#FFFFFF";
    std::string LocUserMessageColor = "#A4FFA7";
    std::string MonsterFishColor = "#F0BA1D";

    // The sender name of system lines.
    static constexpr const char* SystemSenderName = "Quillmere";

    void SetMessageSlot(ChatMessageType typemessage, bool local, const std::string& time, const std::string& userid,
                        const std::string& name, int level, int vip, int typeuser, const std::string& message,
                        bool monsterfish, const std::string& weight);
    // The line SetMessageSlot writes, without touching any node.
    std::string ComposeLine(ChatMessageType typemessage, bool local, const std::string& time, const std::string& name,
                            int level, int vip, int typeuser, const std::string& message, bool monsterfish,
                            const std::string& weight) const;
    void PressUserName();

    // A line the chat says itself: how to say it, and when it was said, so that it can be said
    // again in the current language (Retell). Empty for every other line.
    std::function<std::string()> LocalLine;
    std::string LineTime;
    void Retell();
};

}  // namespace quillmere
