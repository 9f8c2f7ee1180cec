/*
 * Turns the text bodies of service answers into typed values, or into a reason for refusing them.
 * Each public reader passes a small function to Answer, which parses the body and runs that
 * function on the resulting object. The field helpers throw Bad at the first field that doesn't
 * fit, and Answer turns the exception into text, so a caller gets either a complete value or none.
 * Nothing is shared between calls.
 */
#include "services/ServiceAnswers.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "wire/JsonDepth.h"

namespace quillmere {

namespace {

using json = nlohmann::json;

// Fails with a reason that names the field; the readers stop at the first one.
struct Bad {
    std::string why;
};

json Parse(std::string_view body) {
    // Checked on the raw text, before the parser builds a tree from it.
    if (!wire::JsonDepthWithin(body)) throw Bad{"the answer nests too deep"};
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // line tests.
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded()) throw Bad{"the answer is not JSON"};
    if (!j.is_object()) throw Bad{"the answer is not a JSON object"};
    return j;
}

// An explicit null counts as absent, so it gets the same default or the same "missing" refusal.
// The pointer leads into the object and is valid only as long as that object is.
const json* Find(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// The fallback covers an absent field only; a number or list under the key is refused even when
// the field is optional.
std::string Text(const json& object, const char* key, bool required, std::string fallback = {}) {
    const json* v = Find(object, key);
    if (!v) {
        if (required) throw Bad{std::string("\"") + key + "\" is missing"};
        return fallback;
    }
    if (!v->is_string()) throw Bad{std::string("\"") + key + "\" is not a text"};
    return v->get<std::string>();
}

std::int64_t Whole(const json& object, const char* key, bool required, std::int64_t min = 0,
                   std::int64_t max = std::int64_t{1} << 53) {
    const json* v = Find(object, key);
    if (!v) {
        if (required) throw Bad{std::string("\"") + key + "\" is missing"};
        // An absent optional number is 0 without passing the range check, whatever min is.
        return 0;
    }
    std::int64_t n = 0;
    // The library also reports unsigned values as integers, so this case has to come first.
    // Fractions reach the last branch: even 5.0 is refused.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        // Compared before the cast, because the largest unsigned 64-bit value would otherwise turn
        // into -1 and lose its real size.
        if (u > static_cast<std::uint64_t>(max)) throw Bad{std::string("\"") + key + "\" is out of range"};
        n = static_cast<std::int64_t>(u);
    } else if (v->is_number_integer()) {
        n = v->get<std::int64_t>();
    } else {
        throw Bad{std::string("\"") + key + "\" is not a whole number"};
    }
    if (n < min || n > max) throw Bad{std::string("\"") + key + "\" is out of range"};
    return n;
}

// Absent means false, but a 1 or the text "true" is refused rather than converted.
bool Flag(const json& object, const char* key) {
    const json* v = Find(object, key);
    if (!v) return false;
    if (!v->is_boolean()) throw Bad{std::string("\"") + key + "\" is not true or false"};
    return v->get<bool>();
}

SaveSummary SummaryOf(const json& meta) {
    SaveSummary s;
    const json* j = Find(meta, "summary");
    // A save without a summary is accepted with the default values; a summary of the wrong type
    // refuses the whole answer.
    if (!j) return s;
    if (!j->is_object()) throw Bad{"\"summary\" is not an object"};
    // The upper bound of 1000000 lets the value fit an int without loss.
    s.level = static_cast<int>(Whole(*j, "level", false, 0, 1000000));
    s.experience = Whole(*j, "experience", false, 0, std::int64_t{1} << 53);
    s.coins = Whole(*j, "coins", false, 0, std::int64_t{1} << 53);
    s.firstStart = Text(*j, "first_start", false);
    return s;
}

CloudMeta MetaOf(const json& j) {
    CloudMeta m;
    // The one field here that must be present; the others fall back to zero or empty.
    m.version = Whole(j, "version", true, 0);
    m.description = Text(j, "description", false);
    m.playedTimeMs = Whole(j, "played_time_ms", false);
    // Whole division drops the remainder: 12999 is stored as 12.
    m.savedAt = Whole(j, "saved_at", false) / 1000;
    m.summary = SummaryOf(j);
    return m;
}

BoardRow RowOf(const json& j) {
    if (!j.is_object()) throw Bad{"a leaderboard row is not an object"};
    return {Whole(j, "rank", true, 0), Text(j, "display_name", false), Whole(j, "score", true, 0)};
}

// Runs a reader over the parsed body; a Bad (or anything the JSON library throws) refuses it.
template <class T, class Read>
Answered<T> Answer(std::string_view body, Read read) {
    Answered<T> out;
    try {
        // Assigned only after the reader has returned, so a failure halfway leaves value empty.
        // Bad doesn't derive from std::exception and needs its own catch.
        out.value = read(Parse(body));
    } catch (const Bad& bad) {
        out.why = bad.why;
    } catch (const std::exception& e) {
        out.why = std::string("the answer cannot be read: ") + e.what();
    }
    return out;
}

}  // namespace

namespace answers {

Answered<SignInAnswer> SignIn(std::string_view body) {
    return Answer<SignInAnswer>(body, [](const json& j) {
        SignInAnswer a;
        a.token = Text(j, "token", true);
        // Accepts 1 to 128 characters; being present isn't enough, as Text lets an empty string
        // through.
        if (a.token.empty() || a.token.size() > 128) throw Bad{"\"token\" is not a session token"};
        a.player = {Text(j, "player_id", true), Text(j, "display_name", false), Text(j, "role", false, "user")};
        return a;
    });
}

Answered<CloudMeta> Meta(std::string_view body) { return Answer<CloudMeta>(body, MetaOf); }

Answered<CommitAnswer> Commit(std::string_view body) {
    // The metadata fields sit beside "conflict" at the top level, so both readers take the same
    // object.
    return Answer<CommitAnswer>(body, [](const json& j) { return CommitAnswer{MetaOf(j), Flag(j, "conflict")}; });
}

Answered<SaveDataAnswer> SaveData(std::string_view body) {
    return Answer<SaveDataAnswer>(body, [](const json& j) { return SaveDataAnswer{MetaOf(j), Text(j, "data", true)}; });
}

Answered<BoardPage> Board(std::string_view body) {
    return Answer<BoardPage>(body, [](const json& j) {
        BoardPage page;
        if (const json* entries = Find(j, "entries")) {
            if (!entries->is_array()) throw Bad{"\"entries\" is not a list"};
            // One malformed row refuses the whole page, while a missing list simply gives an empty
            // one.
            for (const auto& e : *entries) page.top.push_back(RowOf(e));
        }
        if (const json* own = Find(j, "own")) page.own = RowOf(*own);
        return page;
    });
}

std::optional<std::string> Error(std::string_view body) {
    auto read = Answer<std::string>(body, [](const json& j) { return Text(j, "error", true); });
    // The reason for a failed read is dropped here; callers only learn that there was no usable
    // text.
    return read.value;
}

}  // namespace answers

}  // namespace quillmere
