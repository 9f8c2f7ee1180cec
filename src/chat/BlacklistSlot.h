#pragma once
// One name of the block list on the settings screen's chat page, with a button that takes it
// off the list. BuildBlacklist fills a list with one slot per name; the page calls it when it
// opens and again when the list changes (ChatManager::onBlackListChanged).
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace quillmere {

class ChatManager;
class Text;
class VerticalScrollBox;

class BlacklistSlot : public Behaviour {
public:
    Text* TXTUserName = nullptr;
    std::string UserName;
    // What the settings screen does to take a name off the list (save included).
    std::function<void(const std::string&)> SCRSettingsMenu;

    void SetSlot(const std::string& username, std::function<void(const std::string&)> settingsmenu);
    void RemoveUserBlaclist();

    // Clears `list` and adds one entry per blocked name of `chat`; removing a name takes it off
    // the client's list and saves it. Returns the number of names.
    static int FillList(VerticalScrollBox& list, ChatManager& chat);
};

}  // namespace quillmere
