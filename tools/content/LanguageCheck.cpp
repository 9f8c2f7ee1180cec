/*
 * Checks a folder of language files against its index and against the text numbers that catalog
 * records point to, and returns the problems as lines of text. The index is read first, since it
 * names the language files and says what each text number must satisfy; without a usable index
 * nothing else is checked. Each language file is then loaded into lists where position is the text
 * number. The checks compare table lengths, test indexed entries, look for texts the index omits
 * and finally test the catalog's numbers. One problem list is passed through all the steps, and a
 * language that failed to load is skipped by the later ones.
 */
#include "LanguageCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace quillmere::content {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The three tables every language file carries, in the order the messages list them.
const char* const kTables[] = {"main", "help", "dialogue"};

// The language's own name sits in the main table under this number; the file's "name"
// field must say the same, since the chooser and the settings show one or the other.
constexpr int kOwnNameText = 14;

// Far above any table we author; keeps a stray number in the index from meaning a huge loop.
constexpr long long kMaxTextNumber = 100000;

// The member of an object, or null when the object lacks it; never throws on odd input.
const json& Field(const json& object, const char* key) {
    // Static, so the reference handed back stays valid after the call. A missing member and an
    // explicit null look the same to callers, and both fail their type tests. A reference to a
    // real member lives only as long as the parsed document.
    static const json none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

std::string N(long long v) { return std::to_string(v); }

std::string Entries(std::size_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Characters as the player sees them: UTF-8 lead bytes, continuation bytes skipped.
std::size_t CountCharacters(const std::string& s) {
    // A byte of the form 10xxxxxx continues a character. A two-byte letter such as D0 B0 therefore
    // counts once: D0 masks to C0 and is counted, B0 masks to 80 and is skipped.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The Text widget understands <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested.
// Returns an empty string when the mark-up is sound, otherwise what is wrong with it.
std::string CheckColourMarkup(const std::string& s) {
    static const std::string open = "<color=";
    static const std::string close = "</color>";
    // Counts the tags now open. Any other "<" is ordinary text and is stepped over, and the first
    // fault found ends the scan.
    int depth = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (s.compare(pos, open.size(), open) == 0) {
            const std::size_t end = s.find('>', pos);
            if (end == std::string::npos) return "colour tag without \">\"";
            // For "<color=#FF8800>" at position 0, the ">" is at 14 and the opening part is 7
            // long, so the value is the 7 characters "#FF8800".
            const std::string value = s.substr(pos + open.size(), end - pos - open.size());
            // The size test comes first, so that an empty value is never indexed. When a tag lacks
            // its own ">" and a later one is found instead, the text swept in between makes the
            // value fail here.
            const bool hex = value.size() > 1 && value[0] == '#' &&
                             std::all_of(value.begin() + 1, value.end(),
                                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
            if (!hex || (value.size() != 7 && value.size() != 9))
                return "colour " + Quoted(value) + " is not #RRGGBB or #RRGGBBAA";
            ++depth;
            pos = end + 1;
        } else if (s.compare(pos, close.size(), close) == 0) {
            // Tested at each closing tag and not only at the end; otherwise
            // "</color><color=#FF0000>" would balance to zero and pass.
            if (--depth < 0) return "\"</color>\" without an opening tag";
            pos += close.size();
        } else {
            ++pos;
        }
    }
    if (depth != 0) return "colour tag not closed";
    return {};
}

// Reads and parses one JSON file; on failure adds a line naming the file and answers nothing.
std::optional<json> ReadJson(const fs::path& path, std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path.filename().string() + ": cannot open " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file leaves an empty string, which the parser rejects, so it is reported as invalid
    // JSON like any other syntax error.
    text << in.rdbuf();
    try {
        return json::parse(text.str());
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
        problems.push_back(path.filename().string() + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

// What the index says about one text number.
struct IndexEntry {
    // Pieces of text that must appear in the translation exactly as written here.
    std::vector<std::string> placeholders;
    // No value means no length limit.
    std::optional<std::size_t> maxChars;
    // Used only to word the message about a text that is too long; when empty, the message says
    // "label".
    std::string kind;
};

// The parsed index.json. ReadIndex creates an entry in the tables map for each name in kTables,
// even when its list is bad, so later lookups with at() do not throw.
struct Index {
    struct Language {
        std::string code;  // "ru"
        std::string file;  // "ru.json"
    };
    std::vector<Language> languages;                          // in language order
    std::map<std::string, std::map<int, IndexEntry>> tables;  // table -> number -> entry
};

// Faults in the language list give up and return nothing, since the language files could not be
// found or ordered. Faults in a table's list are only recorded: the bad entry or list is skipped
// and the rest is still read.
std::optional<Index> ReadIndex(const fs::path& langDir, std::vector<std::string>& problems) {
    const auto doc = ReadJson(langDir / "index.json", problems);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        problems.push_back("index.json: the top level is not an object");
        return std::nullopt;
    }
    Index index;
    const json& langs = Field(*doc, "languages");
    if (!langs.is_array() || langs.empty()) {
        problems.push_back("index.json: \"languages\" is missing or empty");
        return std::nullopt;
    }
    // Keyed by index so the languages come out in numeric order, however the file lists them.
    std::map<int, Index::Language> byIndex;
    for (const auto& l : langs) {
        if (!l.is_object() || !Field(l, "index").is_number_integer() || !Field(l, "code").is_string() ||
            !Field(l, "file").is_string()) {
            problems.push_back("index.json: a language needs \"index\", \"code\" and \"file\"");
            return std::nullopt;
        }
        const int i = Field(l, "index").get<int>();
        if (!byIndex
                 .emplace(i, Index::Language{Field(l, "code").get<std::string>(), Field(l, "file").get<std::string>()})
                 .second) {
            problems.push_back("index.json: language index " + N(i) + " listed twice");
            return std::nullopt;
        }
    }
    int expected = 0;
    for (auto& [i, lang] : byIndex) {
        // The map is sorted, so comparing with a running count finds gaps and a wrong start alike:
        // with 0, 1, 3 the third step expects 2 and fails, and a first index of 1 or -1 fails at
        // once.
        if (i != expected++) {
            problems.push_back("index.json: language indexes must run 0, 1, ... without gaps");
            return std::nullopt;
        }
        index.languages.push_back(lang);
    }
    for (const char* table : kTables) {
        auto& entries = index.tables[table];
        const json& list = Field(*doc, table);
        if (!list.is_array()) {
            problems.push_back(std::string("index.json: \"") + table + "\" is missing or not a list");
            continue;
        }
        for (const auto& e : list) {
            const json& number = Field(e, "n");
            // The type is tested before the value is read, and the range is tested on the wide
            // type, so the cast to int below cannot lose anything.
            if (!number.is_number_integer() || number.get<long long>() < 0 ||
                number.get<long long>() > kMaxTextNumber) {
                problems.push_back(std::string("index.json ") + table +
                                   ": an entry without a text number \"n\" from 0 to " + N(kMaxTextNumber));
                continue;
            }
            const int n = static_cast<int>(number.get<long long>());
            IndexEntry entry;
            // The three remaining fields are optional. One that is absent or of the wrong type
            // leaves its default, and so asks for no check.
            if (const json& k = Field(e, "kind"); k.is_string()) entry.kind = k.get<std::string>();
            if (const json& ph = Field(e, "placeholders"); ph.is_array()) {
                for (const auto& p : ph)
                    if (p.is_string()) entry.placeholders.push_back(p.get<std::string>());
            }
            if (const json& m = Field(e, "max_chars"); m.is_number_unsigned()) entry.maxChars = m.get<std::size_t>();
            // The first entry for a number wins; a repeat is reported and dropped.
            if (!entries.emplace(n, std::move(entry)).second)
                problems.push_back(std::string("index.json ") + table + " " + N(n) + ": listed twice");
        }
    }
    return index;
}

// One language file as the checks need it: its tables as lists of texts.
struct LanguageFile {
    std::string code;
    // Stays false when the file could not be read or its top level is not an object. The tables
    // map is then empty and at() on it would throw, so test this flag before looking up a table.
    bool loaded = false;
    // Table name to texts, where a text's position in the list is its number.
    std::map<std::string, std::vector<std::string>> tables;
};

LanguageFile ReadLanguage(const fs::path& langDir, const Index::Language& lang, std::vector<std::string>& problems) {
    LanguageFile file;
    file.code = lang.code;
    const auto doc = ReadJson(langDir / lang.file, problems);
    if (!doc) return file;
    if (!doc->is_object()) {
        problems.push_back(lang.file + ": the top level is not an object");
        return file;
    }
    // Set before the fields are examined: a bad name, flag or table is reported, yet the file
    // still takes part in the later checks.
    file.loaded = true;
    for (const char* field : {"name", "flag"}) {
        const json& v = Field(*doc, field);
        if (!v.is_string() || v.get<std::string>().empty())
            problems.push_back(lang.code + ": \"" + field + "\" is missing or empty in " + lang.file);
    }
    for (const char* table : kTables) {
        // Creates the table even if the list turns out to be missing, which is what lets later
        // code use at() on a loaded file.
        auto& texts = file.tables[table];
        const json& list = Field(*doc, table);
        if (!list.is_array()) {
            problems.push_back(lang.code + " " + table + ": missing or not a list in " + lang.file);
            continue;
        }
        for (std::size_t n = 0; n < list.size(); ++n) {
            if (list[n].is_string()) {
                texts.push_back(list[n].get<std::string>());
            } else {
                problems.push_back(lang.code + " " + table + " " + N(static_cast<long long>(n)) + ": not a text");
                // An empty text holds the place, so the texts after it keep their numbers.
                texts.emplace_back();
            }
        }
    }
    const json& name = Field(*doc, "name");
    const auto& main = file.tables["main"];
    // Compared only when both names are there. A missing name was reported above, and a short
    // table or an empty slot is left to the entry checks.
    if (name.is_string() && main.size() > kOwnNameText && !main[kOwnNameText].empty() &&
        name.get<std::string>() != main[kOwnNameText])
        problems.push_back(lang.code + ": \"name\" " + Quoted(name.get<std::string>()) + " differs from main " +
                           N(kOwnNameText) + " " + Quoted(main[kOwnNameText]));
    return file;
}

// Expects a loaded language and a number that is not negative, which ReadIndex ensures for index
// entries. A missing, empty or spare text ends the check with one line, since the later tests
// would say nothing useful about it. Placeholders, length and colour mark-up are independent, so
// one text can earn several lines.
void CheckEntry(const LanguageFile& lang, const std::string& table, int n, const IndexEntry& entry,
                std::vector<std::string>& problems) {
    const auto& texts = lang.tables.at(table);
    const std::string where = lang.code + " " + table + " " + N(n);
    if (static_cast<std::size_t>(n) >= texts.size()) {
        problems.push_back(where + ": missing (the table has " + Entries(texts.size()) + ")");
        return;
    }
    const std::string& text = texts[static_cast<std::size_t>(n)];
    if (text.empty()) {
        problems.push_back(where + ": empty");
        return;
    }
    // A lone "-" is a slot left over when two tables were merged: give the text its own number.
    if (table == "main" && text == "-") {
        problems.push_back(where + ": a spare \"-\" slot");
        return;
    }
    for (const auto& ph : entry.placeholders)
        if (text.find(ph) == std::string::npos) problems.push_back(where + ": placeholder " + Quoted(ph) + " missing");
    // The limit itself is allowed: with a limit of 12, a text of 12 characters passes and one of
    // 13 is reported.
    if (entry.maxChars && CountCharacters(text) > *entry.maxChars)
        problems.push_back(where + ": " + N(static_cast<long long>(CountCharacters(text))) +
                           " characters, longer than the " + N(static_cast<long long>(*entry.maxChars)) + " a " +
                           (entry.kind.empty() ? std::string("label") : entry.kind) + " allows");
    if (const std::string bad = CheckColourMarkup(text); !bad.empty()) problems.push_back(where + ": " + bad);
}

// A number a catalog record points to must exist, and be filled, in every language.
void CheckNamedByCatalog(const std::vector<LanguageFile>& langs, const std::string& table,
                         const std::vector<int>& named, std::vector<std::string>& problems) {
    // The set removes repeats and sorts, so a number named by several records is reported once per
    // language, in ascending order.
    for (int n : std::set<int>(named.begin(), named.end())) {
        // Handled before the languages because the number is wrong for all of them. Converted to
        // an unsigned size below, it would be taken for a huge position and get a misleading
        // message.
        if (n < 0) {
            problems.push_back(table + " " + N(n) + ": named by the catalog, but text numbers start at 0");
            continue;
        }
        for (const auto& lang : langs) {
            if (!lang.loaded) continue;
            const auto& texts = lang.tables.at(table);
            if (static_cast<std::size_t>(n) >= texts.size())
                problems.push_back(lang.code + " " + table + " " + N(n) +
                                   ": named by the catalog, but the table has only " + Entries(texts.size()));
            else if (texts[static_cast<std::size_t>(n)].empty())
                problems.push_back(lang.code + " " + table + " " + N(n) + ": named by the catalog, but empty");
        }
    }
}

}  // namespace

std::vector<std::string> CheckLanguageTables(const std::filesystem::path& langDir,
                                             const std::vector<int>& helpIndexesNamedByCatalog,
                                             const std::vector<int>& mainIndexesNamedByCatalog) {
    std::vector<std::string> problems;
    const auto index = ReadIndex(langDir, problems);
    if (!index) return problems;

    std::vector<LanguageFile> langs;
    // Languages that fail to load stay in the list with their flag unset, so the others are still
    // checked.
    for (const auto& l : index->languages) langs.push_back(ReadLanguage(langDir, l, problems));

    // The first loaded language sets the table size the others are compared with. It stays null
    // when none loaded. The pointer is into langs, which must not grow from here on.
    const LanguageFile* first = nullptr;
    for (const auto& l : langs)
        if (l.loaded && !first) first = &l;

    for (const char* table : kTables) {
        // Every language carries the same numbers: a shorter table would show the fallback
        // text on one language only.
        if (first) {
            const std::size_t size = first->tables.at(table).size();
            for (const auto& l : langs)
                if (l.loaded && l.tables.at(table).size() != size)
                    problems.push_back(l.code + " " + table + ": " + Entries(l.tables.at(table).size()) + ", " +
                                       first->code + " has " + Entries(size));
        }
        const auto& entries = index->tables.at(table);
        for (const auto& [n, entry] : entries)
            for (const auto& l : langs)
                if (l.loaded) CheckEntry(l, table, n, entry, problems);
        // A text no screen is known to use is either a forgotten index line or dead weight.
        std::size_t longest = 0;
        // The longest table sets the range, so a text present in only one language is still
        // noticed. With tables of 40 and 42 texts, numbers 0 to 41 are looked up in the index, and
        // each one absent there is reported once, not once per language.
        for (const auto& l : langs)
            if (l.loaded) longest = std::max(longest, l.tables.at(table).size());
        for (std::size_t n = 0; n < longest; ++n)
            if (!entries.count(static_cast<int>(n)))
                problems.push_back(std::string(table) + " " + N(static_cast<long long>(n)) +
                                   ": in the tables but not in index.json");
    }
    // Done apart from the index, so a number the catalog uses is tested even if the index has no
    // line for it. A number known to both and missing from a language gets a line from each check.
    CheckNamedByCatalog(langs, "help", helpIndexesNamedByCatalog, problems);
    CheckNamedByCatalog(langs, "main", mainIndexesNamedByCatalog, problems);
    return problems;
}

}  // namespace quillmere::content
