#pragma once
// The chat's frames as the relay reads and writes them. Every frame is one line: a prefix, its
// body, and "\n". "<F0>" carries the games service's session token, "<F1>" the login
// (identifier "/" name), "<F2>" a message record, "<F3>" a moderator's mute (identifier "/"
// minutes). A message record is seven fields joined by "|m|": type, sender identifier, sender
// name, level, VIP flag, role, payload.
#include <optional>
#include <string>
#include <string_view>

namespace quillmere::chat {

inline constexpr std::string_view AuthPrefix = "<F0>";
inline constexpr std::string_view LoginPrefix = "<F1>";
inline constexpr std::string_view MessagePrefix = "<F2>";
inline constexpr std::string_view MutePrefix = "<F3>";
inline constexpr std::string_view FieldSeparator = "|m|";
inline constexpr std::string_view PartSeparator = "|s|";

enum class RecordType { System = 0, Standart = 1, Fish = 2 };

struct ChatRecord {
    int type = 0;
    std::string id, name;
    int level = 0, vip = 0, role = 0;
    std::string payload;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool ValidUtf8(std::string_view text);
// Control characters (below 0x20, and 0x7F) have no place in a frame's body.
bool HasControlCharacters(std::string_view text);
// A name as it may stand inside a record: without "|", "/", "<", ">" or control characters,
// so it can neither split the record nor open a frame or a colour.
std::string CleanName(std::string_view name);
// A whole non-negative number of at most 9 digits, or nothing.
std::optional<int> ParseSmallNumber(std::string_view text);
// The seven fields of a record; nothing when the count or a number is wrong.
std::optional<ChatRecord> ParseRecord(std::string_view record);
std::string ComposeRecord(const ChatRecord& record);
// A notice of the relay itself: a System record whose payload is kind "|s|" argument.
std::string RelayNotice(std::string_view kind, std::string_view argument);

}  // namespace quillmere::chat
