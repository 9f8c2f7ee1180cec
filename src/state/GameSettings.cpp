/*
 * Keeps the game's settings as text in one process-wide map, seeded from a table that declares
 * each name with its default, whether it must be a number and its allowed range. Values from JSON
 * files and single overrides go through the same check, which logs a bad number and leaves the
 * current value in place. The last accepted write wins, so the order of calls sets the priority:
 * the authored file, then the user file, then overrides made after loading. Readers look values up
 * by name, and numbers are converted from the text at each read.
 */
#include "state/GameSettings.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace quillmere {

// Built on first use and constant afterwards, so pointers and references to its rows stay valid. A
// new setting needs a row here: LoadFile and Override refuse names that have none.
const std::vector<GameSettings::Declaration>& GameSettings::Declarations() {
    // Each row gives name, default, whether it is a number, lowest and highest value, and
    // description. The limits of text rows are not looked at. Defaults go into the map without
    // passing Assign, so a numeric default has to lie within its own range.
    static const std::vector<Declaration> table = {
        {"CoderPassPhrase", "5172__", false, 0, 0, "pass phrase of the save record's cipher"},
        {"ChatServerHost", "127.0.0.1", false, 0, 0, "address of the chat server"},
        {"ChatServerPort", "7777", true, 1, 65535, "port of the chat server"},
        {"GamesServiceUrl", "", false, 0, 0,
         "base address of the games service (empty: none, the game stays signed out)"},
        {"ServiceCertificateFile", "", false, 0, 0,
         "certificate file the games service and the chat are checked against over TLS (empty: the system's)"},
        {"ChatServerTls", "0", true, 0, 1, "1: the chat connection speaks TLS"},
        {"AdsGameIdAndroid", "quillmere-android", false, 0, 0, "advertisement game id (Android branch)"},
        {"AdsGameIdIOS", "quillmere-ios", false, 0, 0, "advertisement game id (iPhone branch)"},
        {"LeaderboardLevel", "leaderboard_level", false, 0, 0, "leaderboard of player levels"},
        {"LeaderboardTrophyFish", "leaderboard_trophy_fish", false, 0, 0, "leaderboard of trophy fish"},
        {"LeaderboardMonsters", "leaderboard_monsters", false, 0, 0, "leaderboard of monster catches"},
        {"LeaderboardValuableFinds", "leaderboard_valuable_finds", false, 0, 0, "leaderboard of valuable finds"},
        // The community pages, one address each; a page without one has no button.
        {"CommunityLinkVK", "", false, 0, 0, "the community page on VK (empty: none)"},
        {"CommunityLinkInstagram", "", false, 0, 0, "the community page on Instagram (empty: none)"},
        {"CommunityLinkFacebook", "", false, 0, 0, "the community page on Facebook (empty: none)"},
        {"CommunityLinkDiscord", "", false, 0, 0, "the Discord invitation (empty: none)"},
        {"CommunityLinkDiscordRu", "", false, 0, 0, "the Discord invitation for Russian (empty: none)"},
        {"StoreLink", "https://quillmere.example/store", false, 0, 0, "the game's store page (rating)"},
        {"PrivacyPolicyLink", "https://quillmere.example/privacy", false, 0, 0, "the privacy policy"},
        // The chat's developer commands have no default: with no prefix set, nothing typed is a
        // command; each command word and the code constant must be set too.
        {"DeveloperCommandPrefix", "", false, 0, 0, "prefix of developer commands in the chat (none: no commands)"},
        {"DevCommandMaxExp", "", false, 0, 0, "chat command word: experience to the maximum"},
        {"DevCommandSilver", "", false, 0, 0, "chat command word: 1 500 000 silver, once per profile (takes -code)"},
        {"DevCommandGoldSmall", "", false, 0, 0, "chat command word: 100 gold, once per profile (takes -code)"},
        {"DevCommandGoldMedium", "", false, 0, 0, "chat command word: 500 gold, once per profile (takes -code)"},
        {"DevCommandGoldLarge", "", false, 0, 0, "chat command word: 1000 gold, once per profile (takes -code)"},
        {"DevCommandResetEvent", "", false, 0, 0, "chat command word: reset the New Year event"},
        {"DevCommandShowId", "", false, 0, 0, "chat command word: show the player's identifier"},
        {"DevCommandVip", "", false, 0, 0, "chat command word: permanent VIP (takes -code)"},
        {"DevCommandCoins", "", false, 0, 0, "chat command word: show the coin figures"},
        {"DevCommandCodeConstant", "", false, 0, 0,
         "the number added to the identifier's digits to make a command code"},
        {"NGEventYear", "2023", true, 2000, 9999,
         "year of the New Year event: it runs from NGEventStartDay December of the year before to NGEventEndDay "
         "January of this one"},
        {"NGEventStartDay", "10", true, 1, 31, "first day in December of the New Year event (inclusive)"},
        {"NGEventEndDay", "20", true, 1, 31, "last day in January of the New Year event (inclusive)"},
    };
    return table;
}

std::map<std::string, std::string>& GameSettings::Values() {
    // The initialiser runs once, at the first call from anywhere, so a reader finds the defaults
    // even if no file was ever loaded. Later calls return the same map.
    static std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> v;
        for (auto& d : Declarations()) v[d.name] = d.defaultValue;
        return v;
    }();
    return values;
}

void GameSettings::ResetForTests() {
    // Resetting the declared names restores the whole map, since Assign is only given declared
    // rows and adds no other keys.
    for (auto& d : Declarations()) Values()[d.name] = d.defaultValue;
}

// Returns whether the value was stored; `source` serves only to say in the log where a refused
// value came from.
bool GameSettings::Assign(const Declaration& d, const std::string& value, const std::string& source) {
    if (d.isNumber) {
        long long n = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        // The whole text must be one number: "80x" parses as 80 but stops before the end, and an
        // empty text or one too large for long long sets ec. The limits are inclusive, so for a
        // range of 1 to 65535 the text "65535" passes and "65536" is refused.
        if (ec != std::errc() || p != value.data() + value.size() || n < d.minValue || n > d.maxValue) {
            Log::Line("Settings: " + source + ": " + d.name + " must be a whole number from " +
                      std::to_string(d.minValue) + " to " + std::to_string(d.maxValue) + "; keeping " +
                      Values()[d.name]);
            return false;
        }
    }
    // The text is stored as it was given, not rewritten from the parsed number: "007" stays "007"
    // for GetText, while GetNumber reads 7.
    Values()[d.name] = value;
    return true;
}

void GameSettings::LoadFile(const std::filesystem::path& file) {
    if (file.empty()) return;
    auto text = TextFile::Read(file);
    // A file that cannot be read is passed over without a log line, and the values already held
    // stay.
    if (!text) return;
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value,
    // which the next check catches.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Line("Settings: " + file.string() + " is not a JSON object; ignored");
        return;
    }
    for (auto& [key, value] : j.items()) {
        const Declaration* decl = nullptr;
        for (auto& d : Declarations())
            if (d.name == key) decl = &d;
        // Names are compared exactly, including case. An unknown one is logged and skipped, and
        // the remaining keys are still applied.
        if (!decl) {
            Log::Line("Settings: " + file.string() + ": unknown setting " + key);
            continue;
        }
        std::string v;
        // A number may be written with or without quotes: 8080 and "8080" both end as the text
        // 8080. Fractions, booleans, null, arrays and objects are refused.
        if (value.is_string()) v = value.get<std::string>();
        else if (value.is_number_integer()) v = std::to_string(value.get<long long>());
        else {
            Log::Line("Settings: " + file.string() + ": " + key + " must be a text or a whole number");
            continue;
        }
        // The result can be ignored, as Assign has already logged a refusal; one bad value does
        // not stop the others.
        Assign(*decl, v, file.string());
    }
}

void GameSettings::Load(const std::filesystem::path& authored, const std::filesystem::path& user) {
    // The authored file must come first so that the user file can replace its values. A setting
    // the user file omits, or gives wrongly, keeps what the authored file set.
    LoadFile(authored);
    LoadFile(user);
}

// Must be called after Load to have the last word, because a file loaded later would overwrite it.
// False means either an unknown name or a refused value.
bool GameSettings::Override(const std::string& name, const std::string& value) {
    for (auto& d : Declarations())
        if (d.name == name) return Assign(d, value, "command line");
    Log::Line("Settings: unknown setting " + name);
    return false;
}

std::string GameSettings::GetText(const std::string& name) {
    // Uses find rather than operator[], so asking for an unknown name does not add it to the map.
    // The caller gets an empty text, the same as for a setting that is set to nothing.
    auto it = Values().find(name);
    return it == Values().end() ? std::string() : it->second;
}

long long GameSettings::GetNumber(const std::string& name) {
    auto text = GetText(name);
    long long n = 0;
    // On failure from_chars leaves n untouched, so an unknown name, an empty text or one that does
    // not begin with a number gives 0. The end of the text is not checked here: a text setting
    // holding "12ab" would read as 12.
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

}  // namespace quillmere
