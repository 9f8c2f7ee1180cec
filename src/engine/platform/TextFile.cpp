#include "engine/platform/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace quillmere {

std::optional<std::string> TextFile::Read(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

bool TextFile::ReplaceAtomically(const std::filesystem::path& path, std::string_view content,
                                 FileOps* ops) {
    FileOps& io = ops ? *ops : FileOps::Posix();
    std::filesystem::path temp;
    int fd = -1;
    bool open = false;

    auto fail = [&](FileOps::Step step) {
        int err = errno;
        if (open) io.Close(fd);
        if (!temp.empty()) io.Remove(temp);
        Log::Line("Could not write " + path.string() + ": " + StepName(step) + " failed (" +
                  std::strerror(err) + "); the old file is kept");
        return false;
    };

    if (!io.CreateTemp(path, temp, fd)) {
        temp.clear();
        return fail(FileOps::Step::CreateTemp);
    }
    open = true;
    if (!io.Write(fd, content)) return fail(FileOps::Step::Write);
    if (!io.Sync(fd)) return fail(FileOps::Step::Sync);
    open = false;  // a failed close still releases the descriptor
    if (!io.Close(fd)) return fail(FileOps::Step::Close);
    if (!io.Rename(temp, path)) return fail(FileOps::Step::Rename);

    if (!io.SyncFolder(path.parent_path())) {
        int err = errno;
        Log::Line("Wrote " + path.string() + " but could not flush its folder (" +
                  std::strerror(err) + ")");
    }
    return true;
}

}  // namespace quillmere
