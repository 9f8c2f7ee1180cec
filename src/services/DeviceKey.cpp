#include "services/DeviceKey.h"

#include <sys/stat.h>

#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/TextFile.h"

namespace quillmere {

bool DeviceKey::IsWellFormed(const std::string& key) {
    if (key.size() != 64) return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string DeviceKey::LoadOrCreate(const std::filesystem::path& file) {
    if (auto stored = TextFile::Read(file)) {
        std::string key = *stored;
        while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) key.pop_back();
        if (IsWellFormed(key)) {
            ::chmod(file.c_str(), 0600);  // an older copy made readable by hand is closed again
            return key;
        }
        Log::Line("[GP] the device key file is damaged; a new key is made");
    }
    std::random_device device;  // the system's generator, not the game's seeded one
    static const char* digits = "0123456789abcdef";
    std::string key;
    for (int i = 0; i < 32; ++i) {
        const unsigned byte = device() & 0xff;
        key += digits[byte >> 4];
        key += digits[byte & 15];
    }
    // The temporary file of the atomic replace is made with mode 0600, and the rename keeps it.
    if (!TextFile::ReplaceAtomically(file, key + "\n")) return {};
    return key;
}

std::string DeviceKey::DeviceLabel(const std::filesystem::path& file) {
    std::error_code ec;
    const auto folder = std::filesystem::absolute(file, ec).parent_path().string();
    const auto digest = Crypto::Md5(folder);
    static const char* digits = "0123456789abcdef";
    std::string label = "d";
    for (std::size_t i = 0; i < 8; ++i) label += digits[digest[i] >> 4], label += digits[digest[i] & 15];
    return label;
}

}  // namespace quillmere
