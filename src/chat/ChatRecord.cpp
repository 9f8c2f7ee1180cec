#include "chat/ChatRecord.h"

#include <charconv>

#include "catalog/CatalogEnums.h"
#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
constexpr std::string_view SystemKindNames[] = {"AddInBlackL", "AlreadyInBlackL", "AdmModerInBlackLNot", "RateLimited",
                                                "Muted",       "MuteDone",        "MuteRefused",         "AuthRefused"};

std::optional<int> SmallNumber(std::string_view t) {
    if (t.empty() || t.size() > 9) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || v < 0) return std::nullopt;
    return v;
}

// Lower case for ASCII and Cyrillic; every folded letter keeps its byte length, so positions in
// the folded copy are positions in the original.
std::string Fold(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 32);
        } else if (c == 0xD0 && i + 1 < out.size()) {
            auto d = static_cast<unsigned char>(out[i + 1]);
            if (d >= 0x90 && d <= 0x9F) out[i + 1] = static_cast<char>(d + 0x20);  // А..П -> а..п
            else if (d >= 0xA0 && d <= 0xAF)
                out[i] = static_cast<char>(0xD1), out[i + 1] = static_cast<char>(d - 0x20);              // Р..Я
            else if (d == 0x81) out[i] = static_cast<char>(0xD1), out[i + 1] = static_cast<char>(0x91);  // Ё
            ++i;
        }
    }
    return out;
}

std::string QuotedName(const std::string& name) { return " \"" + name + "\" "; }

std::string Without(std::string_view text, std::string_view drop) {
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (drop.find(ch) != std::string_view::npos || c < 0x20 || c == 0x7F) continue;
        out += ch;
    }
    return out;
}
}  // namespace

std::optional<ChatRecordFields> SplitChatRecord(std::string_view record) {
    std::vector<std::string_view> f;
    size_t start = 0;
    while (f.size() < 8) {
        const size_t at = record.find(chatwire::messeparator, start);
        f.push_back(record.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + chatwire::messeparator.size();
    }
    if (f.size() != 7) return std::nullopt;
    auto type = SmallNumber(f[0]), level = SmallNumber(f[3]), vip = SmallNumber(f[4]), role = SmallNumber(f[5]);
    if (!type || !level || !vip || !role) return std::nullopt;
    return ChatRecordFields{*type, std::string(f[1]), std::string(f[2]), *level, *vip, *role, std::string(f[6])};
}

std::string CreateMessageData(ChatMessageType typeMessage, const std::string& userid, const std::string& username,
                              int level, int vip, ChatUserType userType, const std::string& message) {
    const std::string s(chatwire::messeparator);
    return std::to_string(static_cast<int>(typeMessage)) + s + userid + s + username + s + std::to_string(level) + s +
           std::to_string(vip) + s + std::to_string(static_cast<int>(userType)) + s + message;
}

std::string_view SystemKindName(ChatSystemMesType kind) {
    const auto i = static_cast<size_t>(kind);
    return i < std::size(SystemKindNames) ? SystemKindNames[i] : std::string_view();
}

std::optional<ChatSystemMesType> SystemKindFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(SystemKindNames); ++i)
        if (SystemKindNames[i] == name) return static_cast<ChatSystemMesType>(i);
    return std::nullopt;
}

std::string SystemLine(ChatSystemMesType kind, const std::string& argument) {
    switch (kind) {
        case ChatSystemMesType::AdmModerInBlackLNot: return Txt(text::CannotBlockModeratorLine);
        case ChatSystemMesType::AlreadyInBlackL:
            return Replace(Txt(text::PlayerAlreadyBlockedLine), "***", QuotedName(argument), false);
        case ChatSystemMesType::AddInBlackL:
            return Replace(Txt(text::PlayerBlockedLine), "***", QuotedName(argument), false);
        case ChatSystemMesType::RateLimited: return Txt(text::ChatRateLimitedLine);
        case ChatSystemMesType::Muted: return Replace(Txt(text::ChatMutedLine), "***", argument, false);
        case ChatSystemMesType::MuteDone:
            return Replace(Txt(text::ChatMuteDoneLine), "***", QuotedName(argument), false);
        case ChatSystemMesType::MuteRefused: return Txt(text::ChatMuteRefusedLine);
        case ChatSystemMesType::AuthRefused: return Txt(text::ChatAuthRefusedLine);
    }
    return {};
}

std::optional<DecodedMessage> DecodeMessageData(std::string_view record) {
    auto f = SplitChatRecord(record);
    if (!f) return std::nullopt;
    DecodedMessage d;
    d.DMessageType = static_cast<ChatMessageType>(f->type);
    d.DUserID = f->id;
    d.DUserName = f->name;
    d.DUserLevel = f->level;
    d.DUserVip = f->vip;
    d.DUserType = f->role;
    const size_t cut = f->payload.find(chatwire::subseparator);
    const std::string head = f->payload.substr(0, cut);
    const std::string tail =
        cut == std::string::npos ? std::string() : f->payload.substr(cut + chatwire::subseparator.size());
    switch (f->type) {
        case static_cast<int>(ChatMessageType::Fish): {
            auto fish = EnumFromName<FishEnums>(head);
            auto grams = SmallNumber(tail);
            if (!fish || !grams) return std::nullopt;
            d.DUserMessage = StaticCatalog::GetFishName(*fish);
            d.DFishMonster = StaticCatalog::GetFishMonster(*fish);
            d.DFishWeight = StaticInstance::GetWeightInKG(*grams);
            return d;
        }
        case static_cast<int>(ChatMessageType::Standart): d.DUserMessage = f->payload; return d;
        case static_cast<int>(ChatMessageType::System): {
            auto kind = SystemKindFromName(head);
            if (!kind || cut == std::string::npos) return std::nullopt;
            d.DUserMessage = SystemLine(*kind, tail);
            return d;
        }
        default: return d;  // an unknown type keeps its payload; the line shows empty
    }
}

std::string Replace(const std::string& text, const std::string& what, const std::string& with, bool ignoreCase) {
    if (what.empty()) return text;  // an empty word would be found everywhere, forever
    const std::string hay = ignoreCase ? Fold(text) : text, needle = ignoreCase ? Fold(what) : what;
    std::string out;
    size_t from = 0;
    for (size_t at; (at = hay.find(needle, from)) != std::string::npos; from = at + needle.size()) {
        out.append(text, from, at - from);
        out += with;
    }
    out.append(text, from, std::string::npos);
    return out;
}

std::string DeleteCurseWords(const std::string& message, const std::vector<std::string>& words) {
    std::string out = message;
    for (auto& w : words)
        if (!w.empty()) out = Replace(out, w, "***", true);
    return out;
}

std::string NeutraliseMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '<') out += "\u2039";
        else if (ch == '>') out += "\u203A";
        else out += ch;
    }
    return out;
}

std::string CleanChatName(std::string_view name) { return Without(name, "|/<>"); }
std::string CleanChatText(std::string_view text) { return Without(text, "/|<>"); }

bool ValidChatUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80                 ? 0
                    : c >= 0xC2 && c <= 0xDF ? 1
                    : c >= 0xE0 && c <= 0xEF ? 2
                    : c >= 0xF0 && c <= 0xF4 ? 3
                                             : -1;
        if (extra < 0 || i + extra >= s.size() + (extra == 0)) return false;
        unsigned cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr unsigned minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string JoinBlackList(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? std::string(chatwire::ublseparator) : std::string()) + names[i];
    return out;
}

std::vector<std::string> SplitBlackList(std::string_view stored) {
    std::vector<std::string> out;
    if (stored.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t at = stored.find(chatwire::ublseparator, start);
        std::string name(stored.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (!name.empty()) out.push_back(name);
        if (at == std::string_view::npos) break;
        start = at + chatwire::ublseparator.size();
    }
    return out;
}

}  // namespace quillmere
