/*
 * Turns chat messages into wire records and turns received records into text a screen can show.
 * DecodeMessageData has the wire code split a record; a fish payload then gets its catalog name
 * and weight, and a notice goes through SystemKindFromName and SystemLine to a line in the current
 * language. Replace is the shared search step: it fills the marker in those lines and also masks
 * rude words. The functions keep no state between calls and return new strings, so they may be
 * called in any order.
 */
#include "chat/ChatRecord.h"

#include "catalog/CatalogEnums.h"
#include "catalog/EnumNames.h"
#include "catalog/StaticCatalog.h"
#include "state/StaticInstance.h"
#include "state/Txt.h"

namespace quillmere {

namespace {
// The client's own block-list kinds, then the relay's notices by their wire names.
constexpr std::string_view SystemKindNames[] = {
    "AddInBlackL",       "AlreadyInBlackL",      "AdmModerInBlackLNot",     wire::notice::RateLimited,
    wire::notice::Muted, wire::notice::MuteDone, wire::notice::MuteRefused, wire::notice::AuthRefused};

// Lower case for ASCII and Cyrillic; every folded letter keeps its byte length, so positions in
// the folded copy are positions in the original.
std::string Fold(std::string_view s) {
    std::string out(s);
    // Walks bytes, not characters. Р is D0 A0 and becomes D1 80, so the lead byte may change as
    // well, but two bytes stay two, which Replace depends on.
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
            // The second byte was handled with its lead byte, so the loop steps over it.
            ++i;
        }
    }
    return out;
}

std::string QuotedName(const std::string& name) { return " \"" + name + "\" "; }

}  // namespace

std::string CreateMessageData(ChatMessageType typeMessage, const std::string& userid, const std::string& username,
                              int level, int vip, ChatUserType userType, const std::string& message) {
    // The braces fill the wire record by position, so the order here must follow the field order
    // of that struct.
    return wire::ComposeRecord(
        {static_cast<int>(typeMessage), userid, username, level, vip, static_cast<int>(userType), message});
}

std::string_view SystemKindName(ChatSystemMesType kind) {
    // A negative kind turns into a huge unsigned index, so the one comparison below catches both
    // ends and gives an empty name.
    const auto i = static_cast<size_t>(kind);
    return i < std::size(SystemKindNames) ? SystemKindNames[i] : std::string_view();
}

std::optional<ChatSystemMesType> SystemKindFromName(std::string_view name) {
    // The position in SystemKindNames is the enum value, so the names must stand in the order of
    // ChatSystemMesType: index 4 is Muted.
    for (size_t i = 0; i < std::size(SystemKindNames); ++i)
        if (SystemKindNames[i] == name) return static_cast<ChatSystemMesType>(i);
    return std::nullopt;
}

// Names go in with quotes and a space on each side, the argument of Muted goes in bare, and the
// kinds that return Txt directly ignore the argument. It takes the place of the *** marker, so a
// translation has to keep that marker or the argument is not shown.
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
    auto f = wire::ParseRecord(record);
    if (!f) return std::nullopt;
    DecodedMessage d;
    d.DMessageType = static_cast<ChatMessageType>(f->type);
    d.DUserID = f->id;
    d.DUserName = f->name;
    d.DUserLevel = f->level;
    d.DUserVip = f->vip;
    d.DUserType = f->role;
    const auto parts = wire::SplitPayload(f->payload);
    // A missing second part becomes empty text here, which is why the System case asks parts.tail
    // itself: an empty argument is accepted, an absent one is not.
    const std::string head(parts.head), tail(parts.tail.value_or(std::string_view()));
    switch (f->type) {
        case static_cast<int>(ChatMessageType::Fish): {
            auto fish = EnumFromName<FishEnums>(head);
            auto grams = wire::ParseSmallNumber(tail);
            // Both must be known before the catalog is asked, so a strange species or a bad weight
            // drops the whole record instead of showing half a catch.
            if (!fish || !grams) return std::nullopt;
            d.DUserMessage = StaticCatalog::GetFishName(*fish);
            d.DFishMonster = StaticCatalog::GetFishMonster(*fish);
            d.DFishWeight = StaticInstance::GetWeightInKG(*grams);
            return d;
        }
        case static_cast<int>(ChatMessageType::Standart): d.DUserMessage = f->payload; return d;
        case static_cast<int>(ChatMessageType::System): {
            auto kind = SystemKindFromName(head);
            if (!kind || !parts.tail) return std::nullopt;
            d.DUserMessage = SystemLine(*kind, tail);
            return d;
        }
        default: return d;  // an unknown type keeps its payload; the line shows empty
    }
}

std::string Replace(const std::string& text, const std::string& what, const std::string& with, bool ignoreCase) {
    if (what.empty()) return text;  // an empty word would be found everywhere, forever
    // Matches are found in the folded copy but cut out of the original, so the text around them
    // keeps its case. For "Bad day", "bad" and "***" the match is at 0, from moves to 3, and the
    // rest is appended: "*** day".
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
    // Each word works on the result of the one before. Matches inside longer words count too:
    // "bad" turns "Badger" into "***ger".
    std::string out = message;
    for (auto& w : words)
        if (!w.empty()) out = Replace(out, w, "***", true);
    return out;
}

std::string NeutraliseMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte works in UTF-8, since the bytes of the angle brackets do not occur inside
    // a longer character. Each quote takes three bytes, so the result can outgrow the reserved
    // size.
    for (char ch : text) {
        if (ch == '<') out += "\u2039";
        else if (ch == '>') out += "\u203A";
        else out += ch;
    }
    return out;
}

std::string CleanChatText(std::string_view text) { return wire::CleanName(text); }

// The separator goes before each name but the first, so a single name is stored bare and an empty
// list as empty text, which SplitBlackList turns back into no names.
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
    // The last piece is the one with no separator after it. In "Ann)i/(Bob" the separator is at 3,
    // start becomes 7, and "Bob" ends the loop. Empty pieces are dropped. A name must not hold the
    // separator itself, or it comes back as two.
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
