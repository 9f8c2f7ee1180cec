#pragma once
// The chat's text records and the small text rules around them: composing and decoding a
// message record, the word filter, the stored block list, and the cleaning that keeps other
// players' texts from breaking a record or the colour mark-up. No nodes, no sockets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/ChatWire.h"

namespace quillmere {

// The record's type and role fields as the wire numbers them.
enum class ChatMessageType {
    System = static_cast<int>(wire::RecordType::System),
    Standart = static_cast<int>(wire::RecordType::Standart),
    Fish = static_cast<int>(wire::RecordType::Fish)
};
enum class ChatUserType {
    User = static_cast<int>(wire::RecordRole::User),
    Moderator = static_cast<int>(wire::RecordRole::Moderator),
    Admin = static_cast<int>(wire::RecordRole::Admin)
};
// The first three are the client's own block-list notices; the rest come from the relay.
enum class ChatSystemMesType {
    AddInBlackL = 0,
    AlreadyInBlackL,
    AdmModerInBlackLNot,
    RateLimited,
    Muted,
    MuteDone,
    MuteRefused,
    AuthRefused
};

// The record's separators are the wire's; the other two are the client's own: the history's
// time mark and the stored block list.
namespace chatwire {
inline constexpr std::string_view messeparator = wire::FieldSeparator;
inline constexpr std::string_view subseparator = wire::PartSeparator;
inline constexpr std::string_view timemesseparator = "|t|";
inline constexpr std::string_view ublseparator = ")i/(";
}  // namespace chatwire

std::string CreateMessageData(ChatMessageType typeMessage, const std::string& userid, const std::string& username,
                              int level, int vip, ChatUserType userType, const std::string& message);

// What a record shows: the message text (a fish's catalog name, a system line), the monster
// flag and the weight text of a fish.
struct DecodedMessage {
    ChatMessageType DMessageType = ChatMessageType::Standart;
    std::string DUserID, DUserName;
    int DUserLevel = 0, DUserVip = 0;
    int DUserType = 0;  // kept as a number: an unknown role shows an empty line
    std::string DUserMessage;
    bool DFishMonster = false;
    std::string DFishWeight;
};
// Nothing for a record that is short, malformed, or names a species or kind that is not there.
std::optional<DecodedMessage> DecodeMessageData(std::string_view record);
// The system line of a notice kind with its argument (a name or a number).
std::string SystemLine(ChatSystemMesType kind, const std::string& argument);
std::optional<ChatSystemMesType> SystemKindFromName(std::string_view name);
std::string_view SystemKindName(ChatSystemMesType kind);

// Every occurrence of `what` replaced by `with`; the search resumes after the inserted text.
std::string Replace(const std::string& text, const std::string& what, const std::string& with, bool ignoreCase);
// Each rude word (empty ones skipped) replaced by "***", ignoring case.
std::string DeleteCurseWords(const std::string& message, const std::vector<std::string>& words);

// "<" and ">" turned into look-alike angle quotes, so a text from another player can neither
// open a colour nor close one.
std::string NeutraliseMarkup(std::string_view text);
// The player's own text before it is sent: without "/", "|", "<", ">" and control characters
// (names go through wire::CleanName, which drops the same).
std::string CleanChatText(std::string_view text);

std::string JoinBlackList(const std::vector<std::string>& names);
std::vector<std::string> SplitBlackList(std::string_view stored);

}  // namespace quillmere
