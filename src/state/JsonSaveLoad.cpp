/*
 * Keeps the save record in two places, an encrypted file and a preference key, and remembers what
 * stands in the way of saving. SaveData ends in WriteRecord, on the calling thread or, once
 * StartWriter has run, on the writer's. Loading tries the file before the mirror, and a file that
 * cannot be read sets a problem that later keeps WriteRecord away from it. No save or check clears
 * FileUnreadable or InMemoryOnly, whereas CannotWrite ends with the next write or probe that
 * works.
 */
#include "state/JsonSaveLoad.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextFile.h"
#include "state/Coder.h"

namespace quillmere {

std::string JsonSaveLoad::FileName() { return std::string("/") + SaveFileName + ".txt"; }
std::string JsonSaveLoad::MirrorKey() { return std::string("res") + SaveFileName + ".txt"; }
std::filesystem::path JsonSaveLoad::SavePath() { return Platform::GetDataFolder().File(FileName()); }

// Problem and reason change under one lock, so a reader never meets a half-written string.
// CurrentProblem and ProblemReason lock separately, so two calls in a row may describe different
// moments while the writer thread runs.
void JsonSaveLoad::SetProblem(Problem problem, std::string reason) {
    std::lock_guard lock(problemMutex_);
    problem_ = problem;
    reason_ = std::move(reason);
}

JsonSaveLoad::Problem JsonSaveLoad::CurrentProblem() {
    std::lock_guard lock(problemMutex_);
    return problem_;
}

std::string JsonSaveLoad::ProblemReason() {
    std::lock_guard lock(problemMutex_);
    return reason_;
}

bool JsonSaveLoad::SaveData(const std::string& data) {
    // The answer reflects the last finished write, so the first save onto a full disk can still
    // return true and a later one reports the failure.
    if (writer_) {
        writer_->Post(data);
        return CurrentProblem() == Problem::None;
    }
    return WriteRecord(data);
}

bool JsonSaveLoad::WriteRecord(const std::string& data) {
    const std::string text = Coder::Encrypt(data);
    // The newer save may still be in the file we could not read: it is never written over, and
    // the mirror alone takes this save (or nothing, when the mirror holds a record kept back too).
    if (CurrentProblem() == Problem::InMemoryOnly) return false;
    if (CurrentProblem() == Problem::FileUnreadable) {
        Platform::GetPreferences().SetString(MirrorKey(), text);
        return false;
    }
    bool written = false;
    std::string why;
    if (Platform::GetDataFolder().EnsureExists(&why))
        written = TextFile::ReplaceAtomically(SavePath(), text, ops_, &why);
    Platform::GetPreferences().SetString(MirrorKey(), text);
    if (written) {
        failureLogged_ = false;
        SetProblem(Problem::None, "");
    } else {
        SetProblem(Problem::CannotWrite, why);
        // Only the first failure in a row is logged, or frequent saves onto a full disk would
        // repeat the line each time. A successful write arms it again.
        if (!failureLogged_) {
            failureLogged_ = true;
            // The preference store lives in the same folder, so the mirror is no safe place
            // either: the player is told that progress is not being saved.
            Log::Line("[JSON] Main save file could not be written (" + why + "); progress is not being saved");
        }
    }
    return written;
}

void JsonSaveLoad::StartWriter() {
    // A second call keeps the existing writer. It is given WriteRecord and not SaveData, which
    // would only post the record back to the writer.
    if (!writer_) writer_ = std::make_unique<SaveWriter>([](const std::string& data) { WriteRecord(data); });
    Platform::GetPreferences().StartWriting();
}

void JsonSaveLoad::FlushWriter() {
    if (writer_) writer_->Flush();
}

void JsonSaveLoad::StopWriter() {
    // The writer ends first because its last WriteRecord still sets the mirror key, and the
    // preference store must be running to write that change out.
    writer_.reset();
    Platform::GetPreferences().StopWriting();
}

void JsonSaveLoad::HoldSaveFile(std::string reason, bool mirrorToo) {
    Log::Line(std::string("[JSON] The save file is left as it is") + (mirrorToo ? " and nothing is saved" : "") + " (" +
              reason + ")");
    SetProblem(mirrorToo ? Problem::InMemoryOnly : Problem::FileUnreadable, std::move(reason));
}

bool JsonSaveLoad::CheckWritable() {
    // Waiting for the last record makes the problem read below current and keeps the probe from
    // running beside a save.
    FlushWriter();
    if (CurrentProblem() == Problem::FileUnreadable || CurrentProblem() == Problem::InMemoryOnly) return false;
    if (std::string why; !Platform::GetDataFolder().EnsureExists(&why)) {
        SetProblem(Problem::CannotWrite, why);
        return false;
    }
    FileOps& io = ops_ ? *ops_ : FileOps::Posix();
    std::filesystem::path temp;
    int fd = -1;
    // The errno text is taken before Close and Remove, since either may change errno. `open` says
    // whether fd still needs closing, and an empty temp means there is no file to remove.
    auto fail = [&](FileOps::Step step, bool open) {
        std::string why = std::string(StepName(step)) + " failed: " + std::strerror(errno);
        if (open) io.Close(fd);
        if (!temp.empty()) io.Remove(temp);
        SetProblem(Problem::CannotWrite, why);
        Log::Line("[JSON] The data folder cannot be written (" + why + "); progress cannot be saved");
        return false;
    };
    if (!io.CreateTemp(SavePath(), temp, fd)) {
        temp.clear();
        return fail(FileOps::Step::CreateTemp, false);
    }
    if (!io.Write(fd, "probe")) return fail(FileOps::Step::Write, true);
    // A failed Close is not tried again: the descriptor may already be released and its number
    // reused by another thread.
    if (!io.Close(fd)) return fail(FileOps::Step::Close, false);
    io.Remove(temp);
    if (CurrentProblem() == Problem::CannotWrite) SetProblem(Problem::None, "");
    return true;
}

bool JsonSaveLoad::SaveFileExists() {
    std::error_code ec;
    return std::filesystem::is_regular_file(SavePath(), ec);
}

std::optional<std::string> JsonSaveLoad::LoadFileRecord() {
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone counts as present
    // and goes on to the failing read, which protects it from being replaced.
    if (!std::filesystem::exists(std::filesystem::symlink_status(SavePath(), ec))) {
        Log::Line("[JSON] Main save file not found");
        return std::nullopt;
    }
    std::string why;
    auto content = TextFile::Read(SavePath(), ops_, &why);
    if (!content) {
        // Something is there that we cannot read (no permission, a read error, a folder in its
        // place): it may hold the newest save, so it is left exactly as it is.
        Log::Line("[JSON] Main save file damaged");
        Log::Line("[JSON] Main save file could not be read (" + why +
                  "); it is left as it is and no save will replace it");
        SetProblem(Problem::FileUnreadable, why);
        return std::nullopt;
    }
    std::string text = Coder::Decrypt(*content);
    // Decrypt reports failure with the text "ERROR". That case sets no problem, so unless the file
    // is held, the next save may replace it; KeepDamagedFile has to run before then.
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

std::optional<std::filesystem::path> JsonSaveLoad::KeepDamagedFile(std::string* why) {
    // The bytes are copied as they are, still encrypted, so a record that does not decrypt can be
    // kept too. A copy made on 1 March at 9:05:07 gets a name ending in 0301-090507.
    auto content = TextFile::Read(SavePath(), ops_, why);
    if (!content) return std::nullopt;
    auto t = Platform::GetClock().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const std::string name = std::string(SaveFileName) + ".txt.damaged-" + stamp;
    const auto path = Platform::GetDataFolder().File(name);
    if (!TextFile::ReplaceAtomically(path, *content, ops_, why)) return std::nullopt;
    Log::Line("[JSON] Damaged save file kept as " + name);
    return path;
}

void JsonSaveLoad::SetFileOpsForTests(FileOps* ops) { ops_ = ops; }

void JsonSaveLoad::ResetForTests() {
    // The writer must be gone before the fields are cleared, as a WriteRecord still under way uses
    // ops_ and could set the problem again.
    StopWriter();
    ops_ = nullptr;
    failureLogged_ = false;
    SetProblem(Problem::None, "");
    ToldProblem = Problem::None;
    PendingLoadNote = LoadNote::None;
    KeptCopy.clear();
}

}  // namespace quillmere
