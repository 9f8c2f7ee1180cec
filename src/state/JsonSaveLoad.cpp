#include "state/JsonSaveLoad.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextFile.h"
#include "state/Coder.h"

namespace quillmere {

std::string JsonSaveLoad::FileName() { return std::string("/") + SaveFileName + ".txt"; }
std::string JsonSaveLoad::MirrorKey() { return std::string("res") + SaveFileName + ".txt"; }
std::filesystem::path JsonSaveLoad::SavePath() { return Platform::GetDataFolder().File(FileName()); }

bool JsonSaveLoad::SaveData(const std::string& data) {
    const std::string text = Coder::Encrypt(data);
    bool written = false;
    if (Platform::GetDataFolder().EnsureExists()) written = TextFile::ReplaceAtomically(SavePath(), text, ops_);
    Platform::GetPreferences().SetString(MirrorKey(), text);
    if (written) {
        failureLogged_ = false;
    } else if (!failureLogged_) {
        failureLogged_ = true;
        Log::Line("[JSON] Main save file could not be written; the save is kept in the preference store");
    }
    return written;
}

bool JsonSaveLoad::SaveFileExists() {
    std::error_code ec;
    return std::filesystem::is_regular_file(SavePath(), ec);
}

std::optional<std::string> JsonSaveLoad::LoadFileRecord() {
    if (!SaveFileExists()) {
        Log::Line("[JSON] Main save file not found");
        return std::nullopt;
    }
    auto content = TextFile::Read(SavePath());
    std::string text = content ? Coder::Decrypt(*content) : "ERROR";
    if (text != "ERROR") {
        Log::Line("[JSON] Main save file loaded");
        return text;
    }
    Log::Line("[JSON] Main save file damaged");
    return std::nullopt;
}

std::optional<std::string> JsonSaveLoad::LoadMirrorRecord() {
    auto& p = Platform::GetPreferences();
    if (!p.HasKey(MirrorKey())) return std::nullopt;
    std::string text = Coder::Decrypt(p.GetString(MirrorKey()));
    if (text == "ERROR") return std::nullopt;
    return text;
}

std::string JsonSaveLoad::LoadData() {
    if (auto file = LoadFileRecord()) return *file;
    if (auto mirror = LoadMirrorRecord()) return *mirror;
    return "ERROR";
}

bool JsonSaveLoad::KeepDamagedFile() {
    auto content = TextFile::Read(SavePath());
    if (!content) return false;
    auto t = Platform::GetClock().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const std::string name = std::string(SaveFileName) + ".txt.damaged-" + stamp;
    const auto path = Platform::GetDataFolder().File(name);
    if (!TextFile::ReplaceAtomically(path, *content)) return false;
    Log::Line("[JSON] Damaged save file kept as " + name);
    return true;
}

void JsonSaveLoad::SetFileOpsForTests(FileOps* ops) { ops_ = ops; }

void JsonSaveLoad::ResetForTests() {
    ops_ = nullptr;
    failureLogged_ = false;
}

}  // namespace quillmere
