#pragma once
// Storage of the save record: the file zqkpd.txt in the data folder and its mirror key
// "reszqkpd.txt" in the preference store, both holding the encrypted record. The file is
// replaced atomically, so a crash during a save leaves the previous save whole.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/platform/FileOps.h"
#include "state/SaveWriter.h"

namespace quillmere {

class JsonSaveLoad {
public:
    static constexpr const char* SaveFileName = "zqkpd";

    // "/zqkpd.txt" and "reszqkpd.txt".
    static std::string FileName();
    static std::string MirrorKey();
    static std::filesystem::path SavePath();

    // Encrypts and writes the record to the file, then sets the mirror key (even when the file
    // could not be written: the mirror then holds the newest save, and the next save tries the
    // file again). A failure is logged once until a save succeeds. True when the file was written.
    // A save file that could not be read at start-up is never written over (the mirror still is).
    // With the writer started, the record is handed to the writer thread and this answers at
    // once (true unless the last write found a problem); without it, the save happens here.
    static bool SaveData(const std::string& data);

    // The game's own runs save on a writer thread (tests save on the calling thread, so the
    // file is there when the call returns), and the preference store writes itself on its own
    // thread after every change (the mirror, the day's tasks, the settings). FlushWriter waits
    // until the newest record handed over is written (quit, pause); StopWriter flushes and ends
    // both threads.
    static void StartWriter();
    static void FlushWriter();
    static void StopWriter();

    // What stands in the way of saving, for telling the player.
    enum class Problem {
        None,
        FileUnreadable,  // the save file is there but could not be read: it is left alone
        CannotWrite,     // the data folder or the save file cannot be written
        // The save file was refused or unreadable and no copy of it could be kept (nor read from
        // the mirror): nothing is written, so neither record is lost; play goes on in memory.
        InMemoryOnly,
    };
    static Problem CurrentProblem();
    // Why, in the system's words (for example "rename failed: Read-only file system").
    static std::string ProblemReason();
    // Tries the first steps of a save (a temporary file beside the save file, written, closed
    // and removed) without touching the save itself; false and CannotWrite when they fail.
    static bool CheckWritable();
    // The problem the player was last told about (None: nothing told, or saving worked since).
    static inline Problem ToldProblem = Problem::None;
    // Leaves the save file as it is from now on (it could not be read, or could not be copied
    // aside before a new profile replaced it): saves go to the mirror alone, or, with
    // `mirrorToo`, nowhere.
    static void HoldSaveFile(std::string reason, bool mirrorToo);

    // What the start-up did with a save it could not take over, told when play begins.
    enum class LoadNote {
        None,
        CopyKeptNewGame,     // the file was copied aside (KeptCopy) and a new game began
        CopyKeptFromMirror,  // the file was copied aside and the mirror's save is played
    };
    static inline LoadNote PendingLoadNote = LoadNote::None;
    static inline std::filesystem::path KeptCopy;

    // File first, then the mirror key; "ERROR" when neither decrypts.
    static std::string LoadData();
    // The decrypted record of the file alone (logs loaded / damaged / not found); nullopt when
    // the file is missing, cannot be read (then FileUnreadable) or does not decrypt.
    static std::optional<std::string> LoadFileRecord();
    // The decrypted record of the mirror key alone; nullopt when missing or not decryptable.
    static std::optional<std::string> LoadMirrorRecord();
    static bool SaveFileExists();
    // Copies the save file as it is to zqkpd.txt.damaged-YYYYMMDD-HHMMSS beside it (local time
    // of the game clock) and logs the name. The copy's path, or nullopt when there is no file or
    // the copy failed (`why` then says why).
    static std::optional<std::filesystem::path> KeepDamagedFile(std::string* why = nullptr);

    // Tests: the file steps to use (null: the real ones).
    static void SetFileOpsForTests(FileOps* ops);
    static void ResetForTests();

private:
    static void SetProblem(Problem problem, std::string reason);
    static bool WriteRecord(const std::string& data);

    static inline FileOps* ops_ = nullptr;
    static inline bool failureLogged_ = false;
    static inline Problem problem_ = Problem::None;
    static inline std::string reason_;
    static inline std::mutex problemMutex_;  // the writer thread sets the problem, the frame reads it
    static inline std::unique_ptr<SaveWriter> writer_;
};

}  // namespace quillmere
