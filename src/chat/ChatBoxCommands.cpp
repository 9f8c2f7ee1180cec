// The developer commands typed into the chat's input line. They are off unless the settings
// give a prefix and the command words: none of them has a default, so a player's game never
// takes a message for a command. A command that grants something carries a code made from the
// player's identifier, and counts once per profile.
#include <cstdio>

#include "chat/ChatBox.h"
#include "state/DefaultAndSetGame.h"
#include "state/GameSettings.h"
#include "state/NGEventControl.h"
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

enum class Grant { None, MaxExp, Silver, GoldSmall, GoldMedium, GoldLarge, ResetEvent, ShowId, Vip, Coins };
}  // namespace

bool ChatBox::RunDeveloperCommand(const std::string& typed) {
    const std::string prefix = GameSettings::GetText("DeveloperCommandPrefix");
    if (prefix.empty() || typed.find(prefix) == std::string::npos) return false;
    struct Word {
        const char* setting;
        Grant grant;
        bool coded;
    };
    static constexpr Word words[] = {
        {"DevCommandMaxExp", Grant::MaxExp, false},      {"DevCommandSilver", Grant::Silver, true},
        {"DevCommandGoldSmall", Grant::GoldSmall, true}, {"DevCommandGoldMedium", Grant::GoldMedium, true},
        {"DevCommandGoldLarge", Grant::GoldLarge, true}, {"DevCommandResetEvent", Grant::ResetEvent, false},
        {"DevCommandShowId", Grant::ShowId, false},      {"DevCommandVip", Grant::Vip, true},
        {"DevCommandCoins", Grant::Coins, false},
    };
    Grant grant = Grant::None;
    bool coded = false;
    for (const auto& w : words) {
        const std::string word = GameSettings::GetText(w.setting);
        if (word.empty()) continue;
        std::string expected = prefix + word;
        if (w.coded) {
            auto code = CommandCode(UserID);
            if (!code) continue;
            expected += "-" + std::to_string(*code);
        }
        if (typed == expected) grant = w.grant, coded = w.coded;
    }
    const bool once = coded || grant == Grant::Silver;
    auto& marks = StaticInstance::UserSystemID;
    if (grant == Grant::None || (once && std::find(marks.begin(), marks.end(), typed) != marks.end())) return true;
    switch (grant) {
        case Grant::MaxExp: StaticInstance::Adop(DefaultAndSetGame::GetMaxPlayerEXP()); break;
        case Grant::Silver: StaticInstance::Csv(CurrencyType::SilverCoins, 1'500'000, true); break;
        case Grant::GoldSmall: StaticInstance::Csv(CurrencyType::GoldCoins, 100, true); break;
        case Grant::GoldMedium: StaticInstance::Csv(CurrencyType::GoldCoins, 500, true); break;
        case Grant::GoldLarge: StaticInstance::Csv(CurrencyType::GoldCoins, 1000, true); break;
        case Grant::ResetEvent: NGEventControl::ResetNGEvent(); break;
        case Grant::Vip: StaticInstance::AddMinusVIPTime(true, 0, true); break;
        case Grant::ShowId: SystemLine("\"" + UserID + "\""); return true;
        case Grant::Coins:
            SystemLine(std::to_string(StaticInstance::Gsc()) + " / " + std::to_string(StaticInstance::Ggc()));
            return true;
        case Grant::None: return true;
    }
    if (once) marks.push_back(typed);
    StaticInstance::SaveProfile();
    SystemLine(Txt(text::CommandExecutedLine));
    return true;
}

}  // namespace quillmere
