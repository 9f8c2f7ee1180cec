#pragma once
// The individual steps of writing a file to disk, behind an interface so that tests can make any
// one of them fail and check that a half-written save never replaces a good one.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillmere {

class FileOps {
public:
    // The steps of one atomic replace, in the order they run.
    enum class Step { CreateTemp, Write, Sync, Close, Rename, SyncFolder, Remove, Read };

    virtual ~FileOps() = default;

    // Creates a new, empty temporary file next to `target` (same folder, so the rename stays on
    // one file system). On success sets `tempPath` and `fd`.
    virtual bool CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath, int& fd) = 0;
    // Writes all of `data` (retrying short writes).
    virtual bool Write(int fd, std::string_view data) = 0;
    // Flushes the file's content to the disk (fsync).
    virtual bool Sync(int fd) = 0;
    virtual bool Close(int fd) = 0;
    // Renames `from` over `to` in one step.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Flushes the folder entry so the rename itself survives a power loss.
    virtual bool SyncFolder(const std::filesystem::path& folder) = 0;
    virtual bool Remove(const std::filesystem::path& path) = 0;
    // Reads a whole file into `out` (errno tells why it failed).
    virtual bool ReadAll(const std::filesystem::path& path, std::string& out) = 0;

    // The process-wide real implementation.
    static FileOps& Posix();
};

const char* StepName(FileOps::Step step);

// The real POSIX steps (open/mkstemp, write, fsync, close, rename, unlink).
class PosixFileOps : public FileOps {
public:
    bool CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath, int& fd) override;
    bool Write(int fd, std::string_view data) override;
    bool Sync(int fd) override;
    bool Close(int fd) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool SyncFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& path) override;
    bool ReadAll(const std::filesystem::path& path, std::string& out) override;
};

// Real steps, except that the chosen step fails (with errno EIO) the `failOnCall`-th time it is
// reached (1 = the first time). A failing Write first writes half of its data, as a disk that
// fills up would. Used by the tests of everything that saves.
class FailingFileOps : public PosixFileOps {
public:
    explicit FailingFileOps(Step failAt, int failOnCall = 1);

    bool CreateTemp(const std::filesystem::path& target, std::filesystem::path& tempPath, int& fd) override;
    bool Write(int fd, std::string_view data) override;
    bool Sync(int fd) override;
    bool Close(int fd) override;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool SyncFolder(const std::filesystem::path& folder) override;
    bool Remove(const std::filesystem::path& path) override;
    bool ReadAll(const std::filesystem::path& path, std::string& out) override;

    // How often the failing step was reached so far, and whether it has failed.
    int Calls() const { return calls_; }
    bool Failed() const { return failed_; }

    // The steps whose failure must leave the old file untouched (everything up to the rename).
    static constexpr std::array<Step, 5> kStepsBeforeCommit = {Step::CreateTemp, Step::Write, Step::Sync, Step::Close,
                                                               Step::Rename};

private:
    bool ShouldFail(Step step);

    Step failAt_;
    int failOnCall_;
    int calls_ = 0;
    bool failed_ = false;
};

}  // namespace quillmere
