/*
 * Carries out the single steps of replacing a file on disk, with plain POSIX calls or with one
 * chosen step made to fail. A caller runs them in order: create a temporary file, write, sync,
 * close, rename over the target, then sync the folder. Each step answers true or false and leaves
 * the reason in errno, so cleanup code here preserves errno. FailingFileOps asks ShouldFail first
 * and otherwise passes the call to PosixFileOps, so its other steps touch the real disk.
 */
#include "engine/platform/FileOps.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace quillmere {

const char* StepName(FileOps::Step step) {
    switch (step) {
        case FileOps::Step::CreateTemp: return "create temporary file";
        case FileOps::Step::Write: return "write";
        case FileOps::Step::Sync: return "flush to disk";
        case FileOps::Step::Close: return "close";
        case FileOps::Step::Rename: return "rename";
        case FileOps::Step::SyncFolder: return "flush folder";
        case FileOps::Step::Remove: return "remove";
        case FileOps::Step::Read: return "read";
    }
    // Reached only by a value outside the enum, since each step returns above.
    return "unknown step";
}

FileOps& FileOps::Posix() {
    static PosixFileOps ops;
    return ops;
}

bool PosixFileOps::CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath, int& fd) {
    std::string pattern = target.string() + ".tmp.XXXXXX";
    // mkostemp overwrites the six X's in place, so it needs a writable buffer that ends in a zero
    // byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int created = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (created < 0) return false;
    // The outputs are set on success only; from here the caller owns the descriptor and the file.
    fd = created;
    tempPath = std::filesystem::path(buffer.data());
    return true;
}

bool PosixFileOps::Write(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // One call may take only part of the data: if 4 of 10 bytes go out, the next round sends
        // the other 6 from p + 4.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool PosixFileOps::Sync(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool PosixFileOps::Close(int fd) {
    // Never retry close on EINTR: on Linux the descriptor is gone either way.
    return ::close(fd) == 0;
}

bool PosixFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool PosixFileOps::SyncFolder(const std::filesystem::path& folder) {
    // The parent path of a bare file name is empty, and open would fail on that; it means the
    // current folder.
    std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    // close may change errno, and the caller needs the one from fsync.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
}

bool PosixFileOps::Remove(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

// Collects the content in a local string and moves it to `out` at the very end, so a read that
// fails halfway leaves `out` as it was.
bool PosixFileOps::ReadAll(const std::filesystem::path& path, std::string& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string data;
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        // Zero bytes means the end of the file; an empty file therefore gives an empty string and
        // true.
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

// Values below 1 are raised to 1, because the count starts at 1 and would never equal them.
FailingFileOps::FailingFileOps(Step failAt, int failOnCall)
    : failAt_(failAt), failOnCall_(failOnCall < 1 ? 1 : failOnCall) {}

// Counts calls of the chosen step only, and fails exactly one of them: with failOnCall 2 the first
// works, the second fails and the third works again. Failed() stays true afterwards.
bool FailingFileOps::ShouldFail(Step step) {
    if (step != failAt_) return false;
    ++calls_;
    if (calls_ != failOnCall_) return false;
    failed_ = true;
    errno = EIO;
    return true;
}

bool FailingFileOps::CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath, int& fd) {
    if (ShouldFail(Step::CreateTemp)) return false;
    return PosixFileOps::CreateTemp(target, tempPath, fd);
}

bool FailingFileOps::Write(int fd, std::string_view data) {
    if (ShouldFail(Step::Write)) {
        // Leaves a truly short file behind: of 7 bytes, 3 are written. errno is set again
        // afterwards because this real write may change it.
        PosixFileOps::Write(fd, data.substr(0, data.size() / 2));
        errno = EIO;
        return false;
    }
    return PosixFileOps::Write(fd, data);
}

bool FailingFileOps::Sync(int fd) {
    if (ShouldFail(Step::Sync)) return false;
    return PosixFileOps::Sync(fd);
}

bool FailingFileOps::Close(int fd) {
    if (ShouldFail(Step::Close)) {
        // A failed close still releases the descriptor, as on Linux.
        PosixFileOps::Close(fd);
        errno = EIO;
        return false;
    }
    return PosixFileOps::Close(fd);
}

bool FailingFileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Fails before touching the disk, so both the temporary file and the old target are still
    // there.
    if (ShouldFail(Step::Rename)) return false;
    return PosixFileOps::Rename(from, to);
}

bool FailingFileOps::SyncFolder(const std::filesystem::path& folder) {
    if (ShouldFail(Step::SyncFolder)) return false;
    return PosixFileOps::SyncFolder(folder);
}

bool FailingFileOps::Remove(const std::filesystem::path& path) {
    if (ShouldFail(Step::Remove)) return false;
    return PosixFileOps::Remove(path);
}

bool FailingFileOps::ReadAll(const std::filesystem::path& path, std::string& out) {
    if (ShouldFail(Step::Read)) return false;
    return PosixFileOps::ReadAll(path, out);
}

}  // namespace quillmere
