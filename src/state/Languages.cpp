/*
 * Builds the language record from two JSON files, all or nothing: each is read into a temporary
 * OneLanguage, and the shared record is made only when both are complete.
 */
#include "state/Languages.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/TextFile.h"

namespace quillmere {

namespace {
struct OneLanguage {
    std::string flag;
    std::vector<std::string> main, help, dialogue;
};

// Appends to `out` as it goes, so a failure halfway leaves the earlier texts there; the caller
// drops them. An empty list is accepted, a missing one is not.
bool ReadTable(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return false;
    for (const auto& e : *it) {
        if (!e.is_string()) return false;
        out.push_back(e.get<std::string>());
    }
    return true;
}

bool ReadLanguage(const std::filesystem::path& file, OneLanguage& out) {
    auto text = TextFile::Read(file);
    if (!text) {
        Log::Line("Language table missing: " + file.string());
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value. Valid JSON of another
    // shape, such as a bare list, is caught by the object test.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Line("Language table is not valid JSON: " + file.string());
        return false;
    }
    // The flag is optional and stays empty when absent or not a text.
    if (auto f = j.find("flag"); f != j.end() && f->is_string()) out.flag = f->get<std::string>();
    if (!ReadTable(j, "main", out.main) || !ReadTable(j, "help", out.help) || !ReadTable(j, "dialogue", out.dialogue)) {
        Log::Line("Language table lacks a list of texts (main, help, dialogue): " + file.string());
        return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<Languages> Languages::LoadFromFolder(const std::filesystem::path& folder) {
    OneLanguage ru, en;
    if (!ReadLanguage(folder / "ru.json", ru) || !ReadLanguage(folder / "en.json", en)) return nullptr;
    auto l = std::make_shared<Languages>();
    l->RUSText = std::move(ru.main);
    l->RUSHelpText = std::move(ru.help);
    l->RUSDialoguesText = std::move(ru.dialogue);
    l->ENGText = std::move(en.main);
    l->ENGHelpText = std::move(en.help);
    l->ENGDialuguesText = std::move(en.dialogue);
    // Both entries are set even when a flag is empty, so the index still matches the language.
    l->LanguageImages = {ru.flag, en.flag};
    return l;
}

}  // namespace quillmere
