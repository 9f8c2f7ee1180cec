// The developer commands typed into the chat's input line. They are off unless the settings
// give a prefix and the command words: none of them has a default, so a player's game never
// takes a message for a command. A command that grants something carries a code made from the
// player's identifier, and counts once per profile.
#include <cstdio>

#include "chat/ChatBox.h"
#include "state/GameActions.h"
#include "state/GameSettings.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The digits two, four and six places from the end of the identifier (0 where there is none),
// plus the constant of the settings; nothing when no constant is set.
std::optional<int> CommandCode(const std::string& id) {
    const std::string constant = GameSettings::GetText("DevCommandCodeConstant");
    if (constant.empty()) return std::nullopt;
    int sum = std::atoi(constant.c_str());
    for (size_t back : {2u, 4u, 6u})
        if (id.size() >= back && std::isdigit(static_cast<unsigned char>(id[id.size() - back])))
            sum += id[id.size() - back] - '0';
    return sum;
}

// What a command does: a grant of the profile (an action), or a line for the developer.
enum class Command { None, Grant, ShowId, Coins };
}  // namespace

bool ChatBox::RunDeveloperCommand(const std::string& typed) {
    const std::string prefix = GameSettings::GetText("DeveloperCommandPrefix");
    if (prefix.empty() || typed.find(prefix) == std::string::npos) return false;
    struct Word {
        const char* setting;
        Command command;
        DeveloperGrant grant;
        bool coded;
    };
    using G = DeveloperGrant;
    static constexpr Word words[] = {
        {"DevCommandMaxExp", Command::Grant, G::MaxExp, false},
        {"DevCommandSilver", Command::Grant, G::Silver, true},
        {"DevCommandGoldSmall", Command::Grant, G::GoldSmall, true},
        {"DevCommandGoldMedium", Command::Grant, G::GoldMedium, true},
        {"DevCommandGoldLarge", Command::Grant, G::GoldLarge, true},
        {"DevCommandResetEvent", Command::Grant, G::ResetEvent, false},
        {"DevCommandShowId", Command::ShowId, G::MaxExp, false},
        {"DevCommandVip", Command::Grant, G::Vip, true},
        {"DevCommandCoins", Command::Coins, G::MaxExp, false},
    };
    const Word* found = nullptr;
    for (const auto& w : words) {
        const std::string word = GameSettings::GetText(w.setting);
        if (word.empty()) continue;
        std::string expected = prefix + word;
        if (w.coded) {
            auto code = CommandCode(UserID);
            if (!code) continue;
            expected += "-" + std::to_string(*code);
        }
        if (typed == expected) found = &w;
    }
    if (!found) return true;
    switch (found->command) {
        case Command::ShowId: SystemLine("\"" + UserID + "\""); return true;
        case Command::Coins:
            SystemLine(std::to_string(StaticInstance::Gsc()) + " / " + std::to_string(StaticInstance::Ggc()));
            return true;
        case Command::None: return true;
        case Command::Grant: break;
    }
    // A coded command, and the silver, count once per profile: the typed line is their mark.
    const bool once = found->coded || found->grant == G::Silver;
    if (!GameActions::GrantForDeveloper(found->grant, once ? typed : std::string()).Done()) return true;
    SystemLine(Txt(text::CommandExecutedLine));
    return true;
}

}  // namespace quillmere
