/*
 * Builds the marked-up text of one chat line and remembers who sent it. SetMessageSlot stores the
 * sender, has ComposeLine build the line and writes it to the text node; PressUserName later hands
 * the stored sender to the chat box. Retell takes the same path with a local line composed anew.
 */
#include "chat/MessageSlot.h"

#include "chat/ChatBox.h"
#include "engine/ui/Text.h"
#include "state/Txt.h"

namespace quillmere {

std::string MessageSlot::ComposeLine(ChatMessageType typemessage, bool local, const std::string& time,
                                     const std::string& name, int level, int vip, int typeuser,
                                     const std::string& message, bool monsterfish, const std::string& weight) const {
    const std::string safeName = NeutraliseMarkup(name), safeMessage = NeutraliseMarkup(message);
    if (typemessage == ChatMessageType::System)
        return "<color=" + TimeColor + ">" + time + " </color><color=" + SystemNameColor + ">" + SystemSenderName +
               "</color>: <color=" + SystemMessageColor + ">" + safeMessage + "</color>";
    // System lines have returned by now, so their role does not matter. A type outside the enum
    // gives an empty line, as an unknown role does below.
    if (typemessage != ChatMessageType::Standart && typemessage != ChatMessageType::Fish) return {};
    std::string nameColor, nameLead;
    // nameLead starts with the bracket that closes the colour tag, so each role needs it, even the
    // one without a title.
    switch (typeuser) {
        case static_cast<int>(ChatUserType::User): nameColor = DefUserNameColor, nameLead = ">"; break;
        case static_cast<int>(ChatUserType::Moderator): nameColor = VipColor, nameLead = ">Moderator_"; break;
        case static_cast<int>(ChatUserType::Admin): nameColor = VipColor, nameLead = ">Admin_"; break;
        default: return {};
    }
    const std::string vipTag = vip < 1 ? std::string() : "<color=" + VipColor + "> [VIP]</color>";
    // Ends inside an open colour tag that each return below has to finish. A moderator Ann of
    // level 5 with VIP 1 reads "12:00 Moderator_Ann [5] [VIP]: " and then the message.
    std::string line = "<color=" + TimeColor + ">" + time + " </color><color=" + nameColor + nameLead + safeName +
                       " [" + std::to_string(level) + "]</color>" + vipTag + ": <color=";
    if (typemessage == ChatMessageType::Standart)
        return line + (local ? LocUserMessageColor : DefMessageColor) + ">" + safeMessage + "</color>";
    // For a catch, local colours the prefix and the weight; the species name between them goes by
    // the monster flag alone.
    const std::string a = local ? LocUserMessageColor : FishMessageColor;
    return line + a + ">" + NeutraliseMarkup(Txt(text::ChatCatchPrefix)) +
           "</color><color=" + (monsterfish ? MonsterFishColor : DefMessageColor) + "> \"" + safeMessage +
           "\" </color><color=" + a + ">" + NeutraliseMarkup(weight) + "</color>";
}

void MessageSlot::SetMessageSlot(ChatMessageType typemessage, bool local, const std::string& time,
                                 const std::string& userid, const std::string& name, int level, int vip, int typeuser,
                                 const std::string& message, bool monsterfish, const std::string& weight) {
    // The name is kept as it came, not neutralised, so the user panel gets the real name and not
    // the look-alike shown in the line.
    UserID = userid;
    UserName = typemessage == ChatMessageType::System ? SystemSenderName : name;
    UserType = typeuser;
    SystemMessage = typemessage == ChatMessageType::System;
    const std::string line =
        ComposeLine(typemessage, local, time, name, level, vip, typeuser, message, monsterfish, weight);
    if (TXTMessage) TXTMessage->SetText(line);
}

void MessageSlot::PressUserName() {
    // A system line has no player behind it, so pressing it opens nothing.
    if (SystemMessage || !SCRChatBox) return;
    SCRChatBox->OpenUserPanel(UserID, UserName, UserType);
}

void MessageSlot::Retell() {
    // SetMessageSlot leaves LocalLine alone, so a slot reused for another line needs it cleared,
    // or this would write the old line over the new one.
    if (LocalLine)
        SetMessageSlot(ChatMessageType::System, true, LineTime, "None", "None", 0, 0, 0, LocalLine(), false, {});
}

}  // namespace quillmere
