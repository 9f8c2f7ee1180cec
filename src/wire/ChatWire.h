#pragma once
// The chat's frames and records as they travel between the game and the relay. Every frame is
// one line: a four-character prefix, its body, and "\n". "<F0>" carries the games service's
// session token, "<F1>" the login (identifier "/" name), "<F2>" a message record, "<F3>" a
// moderator's mute (identifier "/" minutes). A message record is seven fields joined by "|m|":
// type, sender identifier, sender name, level, VIP flag, role, payload; a fish's and a notice's
// payload has two parts joined by "|s|".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillmere::wire {

inline constexpr std::string_view AuthPrefix = "<F0>";
inline constexpr std::string_view LoginPrefix = "<F1>";
inline constexpr std::string_view MessagePrefix = "<F2>";
inline constexpr std::string_view MutePrefix = "<F3>";
inline constexpr std::size_t PrefixSize = 4;
inline constexpr std::string_view FieldSeparator = "|m|";
inline constexpr std::string_view PartSeparator = "|s|";
// The longest frame either side writes or takes, the "\n" included.
inline constexpr std::size_t MaxFrameBytes = 1024;

// The record's first field.
enum class RecordType { System = 0, Standart = 1, Fish = 2 };
// The record's sixth field: 0 player, 1 moderator, 2 admin.
enum class RecordRole { User = 0, Moderator = 1, Admin = 2 };

// The notices the relay sends as System records (payload kind "|s|" argument).
namespace notice {
inline constexpr std::string_view RateLimited = "RateLimited";  // argument: the window in seconds
inline constexpr std::string_view Muted = "Muted";              // argument: minutes left
inline constexpr std::string_view MuteDone = "MuteDone";        // argument: the muted player's name
inline constexpr std::string_view MuteRefused = "MuteRefused";  // argument: the identifier asked for
inline constexpr std::string_view AuthRefused = "AuthRefused";  // no argument
}  // namespace notice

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
// A name or a text as it may stand inside a record: without "|", "/", "<", ">" or control
// characters, so it can neither split the record nor open a frame or a colour.
std::string CleanName(std::string_view name);
// A whole non-negative number of at most 9 digits, or nothing.
std::optional<int> ParseSmallNumber(std::string_view text);

// The seven fields of a record; nothing when the count or a number is wrong.
std::optional<ChatRecord> ParseRecord(std::string_view record);
std::string ComposeRecord(const ChatRecord& record);
// A notice of the relay itself: a System record whose payload is kind "|s|" argument.
std::string RelayNotice(std::string_view kind, std::string_view argument);

// A payload's two parts around the first "|s|"; the second is nothing when there is none.
struct PayloadParts {
    std::string_view head;
    std::optional<std::string_view> tail;
};
PayloadParts SplitPayload(std::string_view payload);

// The frames a client writes, without their "\n" (the connection ends each line).
std::string AuthFrame(std::string_view token);
std::string LoginFrame(std::string_view id, std::string_view name);
std::string MessageFrame(std::string_view record);
std::string MuteFrame(std::string_view id, int minutes);

}  // namespace quillmere::wire
