/*
 * Checks, takes apart and puts together the text of the chat's frames and records. ComposeRecord
 * and ParseRecord mirror each other over the same seven fields, and the frame builders put a
 * prefix before a body. Nothing is escaped, so a record splits back correctly only if its texts
 * hold no separator, which CleanName ensures for what passes through it. The functions share no
 * state and can be called in any order.
 */
#include "wire/ChatWire.h"

#include <charconv>
#include <vector>

namespace quillmere::wire {

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned min = 0, cp = 0;
        // C0 and C1 could only begin overlong forms, and F5 upward only values past the limit, so
        // none of them is taken as a lead byte. The minimum for each length catches the rest: E0
        // 80 80 decodes to 0 where at least 0x800 is needed.
        if (c >= 0xC2 && c <= 0xDF) extra = 1, min = 0x80, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2, min = 0x800, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3, min = 0x10000, cp = c & 0x07;
        else return false;
        if (i + extra >= s.size()) return false;  // cut off at the end
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool HasControlCharacters(std::string_view s) {
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

std::string CleanName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are kept, so multi-byte characters stay whole; "a|m|b" becomes "amb".
        if (ch == '|' || ch == '/' || ch == '<' || ch == '>' || c < 0x20 || c == 0x7F) continue;
        out += ch;
    }
    return out;
}

std::optional<int> ParseSmallNumber(std::string_view t) {
    // Nine digits reach at most 999,999,999, which fits an int.
    if (t.empty() || t.size() > 9) return std::nullopt;
    int value = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" leaves p short of the end
    // and is refused.
    if (ec != std::errc() || p != t.data() + t.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<ChatRecord> ParseRecord(std::string_view record) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Eight is one more than a record has: a surplus separator shows as an eighth field and fails
    // the count, and splitting goes no further.
    while (fields.size() < 8) {
        const std::size_t at = record.find(FieldSeparator, start);
        if (at == std::string_view::npos) {
            fields.push_back(record.substr(start));
            break;
        }
        fields.push_back(record.substr(start, at - start));
        start = at + FieldSeparator.size();
    }
    if (fields.size() != 7) return std::nullopt;
    auto type = ParseSmallNumber(fields[0]), level = ParseSmallNumber(fields[3]), vip = ParseSmallNumber(fields[4]),
         role = ParseSmallNumber(fields[5]);
    if (!type || !level || !vip || !role) return std::nullopt;
    return ChatRecord{*type, std::string(fields[1]), std::string(fields[2]), *level, *vip,
                      *role, std::string(fields[6])};
}

std::string ComposeRecord(const ChatRecord& r) {
    const std::string_view sep = FieldSeparator;
    std::string out;
    out.reserve(r.id.size() + r.name.size() + r.payload.size() + 32);
    out.append(std::to_string(r.type)).append(sep).append(r.id).append(sep).append(r.name).append(sep);
    out.append(std::to_string(r.level)).append(sep).append(std::to_string(r.vip)).append(sep);
    out.append(std::to_string(r.role)).append(sep).append(r.payload);
    return out;
}

std::string RelayNotice(std::string_view kind, std::string_view argument) {
    // The separator is written even for an empty argument, so SplitPayload then yields a tail that
    // is present but empty. "Muted" and "5" give 0|m|None|m|None|m|0|m|0|m|0|m|Muted|s|5.
    ChatRecord r{static_cast<int>(RecordType::System),
                 "None",
                 "None",
                 0,
                 0,
                 0,
                 std::string(kind) + std::string(PartSeparator) + std::string(argument)};
    return ComposeRecord(r);
}

PayloadParts SplitPayload(std::string_view payload) {
    const std::size_t at = payload.find(PartSeparator);
    // Both parts are views into the payload, which must outlive them.
    if (at == std::string_view::npos) return {payload, std::nullopt};
    return {payload.substr(0, at), payload.substr(at + PartSeparator.size())};
}

std::string AuthFrame(std::string_view token) { return std::string(AuthPrefix) + std::string(token); }

std::string LoginFrame(std::string_view id, std::string_view name) {
    return std::string(LoginPrefix) + std::string(id) + "/" + std::string(name);
}

std::string MessageFrame(std::string_view record) { return std::string(MessagePrefix) + std::string(record); }

std::string MuteFrame(std::string_view id, int minutes) {
    return std::string(MutePrefix) + std::string(id) + "/" + std::to_string(minutes);
}

}  // namespace quillmere::wire
