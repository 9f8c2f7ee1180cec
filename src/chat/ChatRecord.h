#pragma once
// The chat's text records and the small text rules around them: composing and decoding a
// message record, the word filter, the stored block list, and the cleaning that keeps other
// players' texts from breaking a record or the colour mark-up. No nodes, no sockets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

enum class ChatMessageType { System = 0, Standart = 1, Fish = 2 };
enum class ChatUserType { User = 0, Moderator = 1, Admin = 2 };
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

namespace chatwire {
inline constexpr std::string_view messeparator = "|m|";
inline constexpr std::string_view subseparator = "|s|";
inline constexpr std::string_view timemesseparator = "|t|";
inline constexpr std::string_view ublseparator = ")i/(";
inline constexpr std::string_view AuthPrefix = "<F0>";
inline constexpr std::string_view LoginPrefix = "<F1>";
inline constexpr std::string_view MessagePrefix = "<F2>";
inline constexpr std::string_view MutePrefix = "<F3>";
inline constexpr std::size_t MaxFrameBytes = 1024;  // the "\n" included
}  // namespace chatwire

// The seven fields of a record; nothing when the count or a number is wrong.
struct ChatRecordFields {
    int type = 0;
    std::string id, name;
    int level = 0, vip = 0, role = 0;
    std::string payload;
};
std::optional<ChatRecordFields> SplitChatRecord(std::string_view record);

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
// A name as it may stand in a frame: without "|", "/", "<", ">" or control characters.
std::string CleanChatName(std::string_view name);
// The player's own text before it is sent: without "/", "|", "<", ">" and control characters.
std::string CleanChatText(std::string_view text);
bool ValidChatUtf8(std::string_view text);

std::string JoinBlackList(const std::vector<std::string>& names);
std::vector<std::string> SplitBlackList(std::string_view stored);

}  // namespace quillmere
