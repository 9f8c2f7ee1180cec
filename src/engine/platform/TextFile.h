#pragma once
// Whole-file reads and crash-safe whole-file writes. Every file the game writes goes through
// ReplaceAtomically, so a crash or power loss leaves either the old or the new content.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FileOps.h"

namespace quillmere {

class TextFile {
public:
    // The whole file as bytes; nullopt when it is missing, not a regular file or unreadable.
    // `ops` null means the real POSIX read; `error`, when given, receives why it failed.
    static std::optional<std::string> Read(const std::filesystem::path& path, FileOps* ops = nullptr,
                                           std::string* error = nullptr);

    // Writes `content` to a temporary file in the same folder, flushes it to disk, closes it and
    // renames it over `path`, then flushes the folder. On any failure up to and including the
    // rename the temporary file is removed, the old file is left as it was, one line is logged
    // and false is returned. A failed folder flush after the rename is logged but still answers
    // true: the new content is in place (some file systems cannot flush folders at all).
    // `ops` null means the real POSIX steps; `error`, when given, receives why it failed
    // (for example "rename failed: Read-only file system").
    static bool ReplaceAtomically(const std::filesystem::path& path, std::string_view content, FileOps* ops = nullptr,
                                  std::string* error = nullptr);
};

}  // namespace quillmere
