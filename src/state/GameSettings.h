#pragma once
// The game's settings: service addresses and ports, advertisement and leaderboard ids, links,
// the save cipher's pass phrase, the developer-command prefix. Each is declared once in a table
// with its default and help text; content/settings.json may change the defaults, a
// settings.json in the data folder overrides those for one player, and the command line
// overrides both. A bad value is logged and the default kept.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillmere {

class GameSettings {
public:
    struct Declaration {
        std::string name;
        std::string defaultValue;  // texts and numbers are both held as text
        bool isNumber;
        long long minValue, maxValue;  // numbers only
        std::string help;
    };
    static const std::vector<Declaration>& Declarations();

    // Reads the authored file, then the player's override (either may be absent).
    static void Load(const std::filesystem::path& authored, const std::filesystem::path& user);
    // "name=value" from the command line; false (and a log line) for an unknown name or bad value.
    static bool Override(const std::string& name, const std::string& value);

    static std::string GetText(const std::string& name);
    static long long GetNumber(const std::string& name);

    // Puts every setting back to its declared default.
    static void ResetForTests();

private:
    static std::map<std::string, std::string>& Values();
    static bool Assign(const Declaration& d, const std::string& value, const std::string& source);
    static void LoadFile(const std::filesystem::path& file);
};

}  // namespace quillmere
