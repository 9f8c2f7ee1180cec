#pragma once
// Storage of the save record: the file zqkpd.txt in the data folder and its mirror key
// "reszqkpd.txt" in the preference store, both holding the encrypted record. The file is
// replaced atomically, so a crash during a save leaves the previous save whole.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/FileOps.h"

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
    static bool SaveData(const std::string& data);

    // File first, then the mirror key; "ERROR" when neither decrypts.
    static std::string LoadData();
    // The decrypted record of the file alone (logs loaded / damaged / not found); nullopt when
    // the file is missing or does not decrypt.
    static std::optional<std::string> LoadFileRecord();
    // The decrypted record of the mirror key alone; nullopt when missing or not decryptable.
    static std::optional<std::string> LoadMirrorRecord();
    static bool SaveFileExists();
    // Copies the save file as it is to zqkpd.txt.damaged-YYYYMMDD-HHMMSS beside it (local time
    // of the game clock) and logs the name. False when there is no file or the copy failed.
    static bool KeepDamagedFile();

    // Tests: the file steps to use (null: the real ones).
    static void SetFileOpsForTests(FileOps* ops);
    static void ResetForTests();

private:
    static inline FileOps* ops_ = nullptr;
    static inline bool failureLogged_ = false;
};

}  // namespace quillmere
