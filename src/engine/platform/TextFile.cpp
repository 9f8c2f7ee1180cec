/*
 * Reads whole files and replaces them by way of a temporary file, with each disk step going
 * through a FileOps that callers may swap. In a replacement the steps run strictly in order, and a
 * failure up to the rename goes through one cleanup lambda that closes, removes, logs and returns
 * false.
 */
#include "engine/platform/TextFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace quillmere {

std::optional<std::string> TextFile::Read(const std::filesystem::path& path, FileOps* ops, std::string* error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::is_regular_file(status)) {
        if (error) *error = std::filesystem::exists(status) ? "not a regular file" : "no such file";
        return std::nullopt;
    }
    FileOps& io = ops ? *ops : FileOps::Posix();
    std::string content;
    if (!io.ReadAll(path, content)) {
        if (error) *error = std::strerror(errno);
        return std::nullopt;
    }
    return content;
}

bool TextFile::ReplaceAtomically(const std::filesystem::path& path, std::string_view content, FileOps* ops,
                                 std::string* error) {
    FileOps& io = ops ? *ops : FileOps::Posix();
    std::filesystem::path temp;
    int fd = -1;
    bool open = false;

    auto fail = [&](FileOps::Step step) {
        // Saved first, because Close and Remove may overwrite errno before the message is built.
        int err = errno;
        if (open) io.Close(fd);
        if (!temp.empty()) io.Remove(temp);
        if (error) *error = std::string(StepName(step)) + " failed: " + std::strerror(err);
        Log::Line("Could not write " + path.string() + ": " + StepName(step) + " failed (" + std::strerror(err) +
                  "); the old file is kept");
        return false;
    };

    if (!io.CreateTemp(path, temp, fd)) {
        // No temporary file was made, so the emptied path keeps the cleanup from removing
        // anything.
        temp.clear();
        return fail(FileOps::Step::CreateTemp);
    }
    open = true;
    if (!io.Write(fd, content)) return fail(FileOps::Step::Write);
    // Must come before the rename, or a power loss could leave the new name pointing at content
    // that never reached the disk.
    if (!io.Sync(fd)) return fail(FileOps::Step::Sync);
    open = false;  // a failed close still releases the descriptor
    if (!io.Close(fd)) return fail(FileOps::Step::Close);
    if (!io.Rename(temp, path)) return fail(FileOps::Step::Rename);

    if (!io.SyncFolder(path.parent_path())) {
        int err = errno;
        Log::Line("Wrote " + path.string() + " but could not flush its folder (" + std::strerror(err) + ")");
    }
    return true;
}

}  // namespace quillmere
