#pragma once
// The device key: 32 random bytes made on the game's first start and kept as 64 hex digits in
// the data folder (a file only the player can read, replaced atomically). The games service
// knows only its hash.
#include <filesystem>
#include <string>

namespace quillmere {

struct DeviceKey {
    // The stored key, or a new one written to the file; empty when no key can be kept.
    static std::string LoadOrCreate(const std::filesystem::path& file);
    static bool IsWellFormed(const std::string& key);
    // The installation's label for the games service (its older sessions end at a new sign-in):
    // made from the data folder's place, so a key copied to another folder is another device.
    static std::string DeviceLabel(const std::filesystem::path& file);
};

}  // namespace quillmere
