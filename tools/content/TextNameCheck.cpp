/*
 * Checks the names given to numbered texts in index.json, then holds the text:: uses in the
 * sources and the constants in the built header to that list. CheckTextNames parses the index,
 * ReadNames turns it into a map, and CheckSourceUses and CheckHeader compare against that map, so
 * ReadNames has to run first. All three append to one shared problem list, so a bad name does not
 * hide later problems; only an index that is not a JSON object ends the run early.
 */
#include "TextNameCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace quillmere::content {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Table of index.json and the namespace of its names below quillmere::text ("" for main).
const std::pair<const char*, const char*> kTables[] = {{"main", ""}, {"help", "help"}, {"dialogue", "dialogue"}};

// UpperCamelCase: cannot clash with a C++ keyword, a macro in capitals or another table's space.
bool IsName(const std::string& s) {
    static const std::regex name("[A-Z][A-Za-z0-9]*");
    return std::regex_match(s, name);
}

// A file that cannot be opened yields an empty string, which the JSON parse in CheckTextNames then
// rejects like any malformed index.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// table -> name -> number, from the index; problems with the names are reported on the way.
using Names = std::map<std::string, std::map<std::string, int>>;

Names ReadNames(const json& index, std::vector<std::string>& problems) {
    Names names;
    for (const auto& [table, space] : kTables) {
        // Creates the table's entry even when the index lacks it. CheckSourceUses calls names.at()
        // and would throw without it.
        auto& byName = names[table];
        const auto it = index.find(table);
        if (it == index.end() || !it->is_array()) continue;  // the language check reports it
        for (const auto& e : *it) {
            if (!e.is_object() || !e.contains("n") || !e["n"].is_number_integer()) continue;
            const int n = e["n"].get<int>();
            const std::string where = std::string("index.json ") + table + " " + std::to_string(n);
            if (!e.contains("name")) {
                // Every main text is read by some screen, so every one is named; help and
                // dialogue texts are named only where code picks one by number.
                if (std::string(table) == "main") problems.push_back(where + ": no \"name\"");
                continue;
            }
            if (!e["name"].is_string() || !IsName(e["name"].get<std::string>())) {
                problems.push_back(where + ": \"name\" must be UpperCamelCase letters and digits");
                continue;
            }
            const std::string name = e["name"].get<std::string>();
            // emplace keeps the first entry and hands it back: if texts 12 and 57 share a name, 57
            // is reported as already text 12, and the map stays at 12.
            if (auto [at, fresh] = byName.emplace(name, n); !fresh)
                problems.push_back(where + ": name " + name + " is already text " + std::to_string(at->second));
        }
    }
    return names;
}

void CheckSourceUses(const fs::path& sourceDir, const Names& names, std::vector<std::string>& problems) {
    // Group 1 is unmatched for a main text: text::help::Foo gives help and Foo, while text::Foo
    // gives Foo alone.
    static const std::regex use(R"re(\btext::(?:(help|dialogue)::)?([A-Z][A-Za-z0-9]*))re");
    std::error_code ec;
    if (!fs::is_directory(sourceDir, ec)) return;
    std::vector<fs::path> files;
    for (auto& entry : fs::recursive_directory_iterator(sourceDir, ec)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    // Made absolute first, because a bare relative folder such as src has an empty parent path.
    const fs::path base = fs::absolute(sourceDir, ec).parent_path();
    std::set<std::string> reported;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            for (std::sregex_iterator it(line.begin(), line.end(), use), end; it != end; ++it) {
                const std::string table = (*it)[1].matched ? (*it)[1].str() : "main";
                const std::string name = (*it)[2].str();
                // The pattern can only yield main, help or dialogue, all of which ReadNames
                // entered, so at() finds the table. The key joins table and name, so helpFoo and
                // mainFoo are reported separately.
                if (names.at(table).count(name) || !reported.insert(table + name).second) continue;
                problems.push_back("[text-names] " + fs::relative(fs::absolute(file, ec), base, ec).string() + ":" +
                                   std::to_string(lineNo) + ": " + (*it)[0].str() + " is not a named " + table +
                                   " text in index.json");
            }
        }
    }
}

// The built header: "namespace help {" opens a table, "inline constexpr int Name = 57;" names.
void CheckHeader(const fs::path& header, const Names& names, std::vector<std::string>& problems) {
    std::error_code ec;
    if (!fs::exists(header, ec)) {
        problems.push_back("[text-names] " + header.string() + " is missing: build the game first");
        return;
    }
    static const std::regex constant(R"re(inline constexpr int ([A-Za-z0-9_]+) = (-?[0-9]+);)re");
    static const std::regex space(R"re(namespace (help|dialogue) \{)re");
    Names built;
    // Map equality counts keys too, so tables without names must be present here just as ReadNames
    // leaves them.
    for (const auto& [table, ns] : kTables) built[table];
    // Constants outside the two nested namespaces belong to main. The loop switches table at an
    // opening line and returns to main at a closing comment that starts in the first column, so
    // after "namespace help {" a constant Foo = 57 is stored as built[help][Foo] = 57.
    std::string table = "main";
    std::istringstream in(ReadAll(header));
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, space)) table = m[1].str();
        else if (line.rfind("}  // namespace help", 0) == 0 || line.rfind("}  // namespace dialogue", 0) == 0)
            table = "main";
        else if (std::regex_search(line, m, constant)) built[table][m[1].str()] = std::stoi(m[2].str());
    }
    // Compares tables, names and numbers at once, so any number of differences gives a single
    // line.
    if (built != names)
        problems.push_back("[text-names] " + header.string() +
                           " does not match index.json: rebuild (tools/content/text_names.py writes it)");
}

}  // namespace

std::vector<std::string> CheckTextNames(const fs::path& langDir, const fs::path& sourceDir, const fs::path& header) {
    std::vector<std::string> problems;
    // The last argument turns parse exceptions off; bad JSON comes back as a discarded value,
    // tested next.
    const json index = json::parse(ReadAll(langDir / "index.json"), nullptr, false);
    if (index.is_discarded() || !index.is_object()) return problems;  // the language check reports it
    const Names names = ReadNames(index, problems);
    if (!sourceDir.empty()) CheckSourceUses(sourceDir, names, problems);
    if (!header.empty()) CheckHeader(header, names, problems);
    return problems;
}

}  // namespace quillmere::content
