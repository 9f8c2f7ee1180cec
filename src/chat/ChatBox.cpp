/*
 * Runs the chat screen between the player and the chat client. Each time the box is enabled
 * SetChatBox checks level and sign-in, then registers the box with the client through StartChat.
 * Typed text goes out through CreateUserMessage, and lines come in through AddMessage, which keeps
 * a capped list of slots in step with the scroll box. OpenUserPanel stores the chosen player, whom
 * the block and mute actions then use.
 */
#include "chat/ChatBox.h"

#include "chat/MessageSlot.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalScrollBox.h"
#include "state/DefaultAndSetGame.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

// Can run many times, so it first puts away all covers and the user panel, then shows at most the
// one that applies. The level check comes before the sign-in check: a player below the level is
// not asked to sign in.
void ChatBox::SetChatBox() {
    RetellLocalLines();
    // A client already set is kept; otherwise the supplied finder is tried, then the search
    // through the app.
    if (!SCRChatManager && FindChatManager) SCRChatManager = FindChatManager();
    if (!SCRChatManager && app()) SCRChatManager = ChatManager::Find(*app());
    if (TXTPlaceholder) TXTPlaceholder->SetText("");
    if (OBJNeedLevelForChatPanel) OBJNeedLevelForChatPanel->SetActive(false);
    if (OBJNeedAuthPanel) OBJNeedAuthPanel->SetActive(false);
    if (ShowNeedAuthGPPanel) ShowNeedAuthGPPanel(false);
    if (OBJUserPanel) OBJUserPanel->SetActive(false);
    if (StaticInstance::Gple() < DefaultAndSetGame::LevelForOpenChat()) {
        if (TXTNeedLevel) TXTNeedLevel->SetText(Txt(text::ChatOpensAtLevelFive));
        if (OBJNeedLevelForChatPanel) OBJNeedLevelForChatPanel->SetActive(true);
        return;
    }
    waitingForSignIn_ = false;
    if (!SCRChatManager || !SCRChatManager->SignedIn()) {
        if (ShowNeedAuthGPPanel) ShowNeedAuthGPPanel(true);
        else if (OBJNeedAuthPanel) OBJNeedAuthPanel->SetActive(true);
        // Waiting makes sense only with a client to ask. Without one, the next enabling of the box
        // looks for it again.
        waitingForSignIn_ = SCRChatManager != nullptr;
        return;
    }
    // The identity is copied before StartChat because the box uses it too: OpenUserPanel compares
    // it to ignore the player's own name, and coded developer commands are checked against it.
    UserID = SCRChatManager->UserID;
    UserName = SCRChatManager->UserName;
    SetUserNameMessageBox(static_cast<int>(SCRChatManager->GetUsetType()));
    SCRChatManager->StartChat(this, UserID, UserName);
}

// Polls for the sign-in. SetChatBox clears the flag on its way to starting the chat, so this does
// not restart it every frame.
void ChatBox::Update() {
    if (waitingForSignIn_ && SCRChatManager && SCRChatManager->SignedIn()) SetChatBox();
}

// Detaches the box so the client does not go on using a destroyed display.
void ChatBox::OnDestroy() {
    if (SCRChatManager) SCRChatManager->Detach(this);
}

// Shows the player's name and role in the input hint: type 1 with the name Ann gives "[M_Ann] "
// and the hint text. An unknown type leaves the placeholder as it was.
void ChatBox::SetUserNameMessageBox(int typeuser) {
    const char* prefix = typeuser == 0 ? "[" : typeuser == 1 ? "[M_" : typeuser == 2 ? "[A_" : nullptr;
    if (!prefix || !TXTPlaceholder) return;
    TXTPlaceholder->SetText(NeutraliseMarkup(prefix + UserName + "] " + Txt(text::ChatInputHint)));
}

// A text holding the developer prefix counts as handled even when no command matches, so a
// mistyped command is not sent to the chat. The field is emptied in either case.
void ChatBox::CreateUserMessage() {
    if (!IPFEnterTextBox) return;
    const std::string typed = IPFEnterTextBox->text();
    if (!RunDeveloperCommand(typed) && SCRChatManager)
        SCRChatManager->SendMessageInServer(ChatMessageType::Standart, typed);
    IPFEnterTextBox->SetText("");
}

void ChatBox::AddMessage(ChatMessageType typemessage, bool local, const std::string& date, const std::string& userid,
                         const std::string& username, int level, int vip, int usertype, const std::string& message,
                         bool monster, const std::string& weight) {
    if (!SCRScrollBox) return;
    const float width = SCRScrollBox->node().size.x - 2 * SCRScrollBox->padding;
    auto slot = std::make_unique<Node>("MessageSlot_" + std::to_string(serial_++));
    slot->size = {width, SlotHeight};
    auto& s = slot->AddBehaviour<MessageSlot>();
    // The box and text pointers are set before SetMessageSlot, so the slot is complete when it
    // receives its message.
    s.SCRChatBox = this;
    Node& line = slot->CreateChild("TXTMessage");
    line.Fill(0);
    s.TXTMessage = &line.AddBehaviour<Text>("", SlotFontSize, Color::White());
    s.TXTMessage->minFontSize = SlotFontSize * 0.7f;
    auto& press = slot->AddBehaviour<Button>();
    Keep(press.onClick.Connect([&s] { s.PressUserName(); }));
    s.SetMessageSlot(typemessage, local, date, userid, username, level, vip, usertype, message, monster, weight);
    // The scroll box takes over the node; the vector keeps plain pointers in order of arrival,
    // oldest first.
    OBJAllUserSlotsInChat.push_back(&SCRScrollBox->AddSlot(std::move(slot)));
    // Drops the oldest lines beyond the limit: with a limit of 6, a seventh line removes the
    // first. Destroy comes before erase, which discards the pointer.
    while (OBJAllUserSlotsInChat.size() > static_cast<size_t>(DefaultAndSetGame::MaxMessagesInChat)) {
        OBJAllUserSlotsInChat.front()->Destroy();
        OBJAllUserSlotsInChat.erase(OBJAllUserSlotsInChat.begin());
    }
    // The newest line stays in sight.
    SCRScrollBox->Relayout();
    SCRScrollBox->ScrollTo(SCRScrollBox->ContentHeight());
}

// Prints the line now and stores the function that words it, so Retell can word it again after a
// language change. The new slot is the last in the vector; the vector is empty when there is no
// scroll box to add to.
void ChatBox::AddLocalLine(const std::string& date, const std::function<std::string()>& say) {
    AddMessage(ChatMessageType::System, true, date, "None", "None", 0, 0, 0, say(), false, {});
    if (OBJAllUserSlotsInChat.empty()) return;
    if (auto* slot = OBJAllUserSlotsInChat.back()->Get<MessageSlot>()) {
        slot->LocalLine = say;
        slot->LineTime = date;
    }
}

void ChatBox::RetellLocalLines() {
    for (Node* n : OBJAllUserSlotsInChat)
        if (auto* slot = n->Get<MessageSlot>()) slot->Retell();
}

// The pointers are dropped along with the nodes, so later calls such as RetellLocalLines do not
// touch destroyed slots.
void ChatBox::ClearChat() {
    for (Node* n : OBJAllUserSlotsInChat) n->Destroy();
    OBJAllUserSlotsInChat.clear();
    if (SCRScrollBox) SCRScrollBox->SetDefScrollPosition();
}

// Does nothing for the player's own name. The stored type, name and id stay behind as the target
// of AddUserToBlackList and MuteUser, so this must run before either.
void ChatBox::OpenUserPanel(const std::string& userid, const std::string& username, int typeuser) {
    if (userid == UserID || !SCRChatManager || !OBJUserPanel) return;
    UserTypeForUserPanel = typeuser;
    UserNameForUserPanel = username;
    UserIdForUserPanel = userid;
    if (TXTAddInBlackList) TXTAddInBlackList->SetText(Txt(text::BlockButton));
    const std::string shown = typeuser == 2 ? "Admin_" + username : typeuser == 1 ? "Moderator_" + username : username;
    if (TXTUserName) TXTUserName->SetText(NeutraliseMarkup(shown));
    const ChatUserType own = SCRChatManager->GetUsetType();
    if (OBJStatusPanel) OBJStatusPanel->SetActive(own == ChatUserType::Admin);
    // Admins get the mute panel for anyone else, moderators only for ordinary users: a moderator
    // opening type 1 or 2 does not see it.
    if (OBJBanPanel)
        OBJBanPanel->SetActive(own == ChatUserType::Admin || (own == ChatUserType::Moderator && typeuser == 0));
    if (TXTStatusText) {
        const int role = typeuser == 2   ? text::ChatRoleAdmin
                         : typeuser == 1 ? text::ChatRoleModerator
                                         : text::ChatRoleUser;
        TXTStatusText->SetText(Txt(text::ChatUserIdLabel) + " " + NeutraliseMarkup(userid) + "\n" + Txt(role));
    }
    OBJUserPanel->SetActive(true);
    Click();
}

void ChatBox::CloseUserPanel() {
    if (OBJUserPanel) OBJUserPanel->SetActive(false);
    Click();
}

// Blocking goes by name, while MuteUser goes by identifier; both close the panel afterwards.
void ChatBox::AddUserToBlackList() {
    if (SCRChatManager)
        SCRChatManager->AddUserToBlackList(UserNameForUserPanel, static_cast<ChatUserType>(UserTypeForUserPanel));
    if (OBJUserPanel) OBJUserPanel->SetActive(false);
    Click();
}

void ChatBox::MuteUser(int minutes) {
    if (SCRChatManager) SCRChatManager->MuteUser(UserIdForUserPanel, minutes);
    if (OBJUserPanel) OBJUserPanel->SetActive(false);
    Click();
}

// Prefers the client's own route for local messages. Without a client the line is added straight
// to the box as a System line with no date.
void ChatBox::SystemLine(const std::string& line) {
    if (SCRChatManager) SCRChatManager->PrintLocalMessage(line);
    else AddMessage(ChatMessageType::System, true, "", "None", "None", 0, 0, 0, line, false, {});
}

}  // namespace quillmere
