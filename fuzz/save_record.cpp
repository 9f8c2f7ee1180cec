// Fuzz target: the save record, from the file's text to a second load.
//
// The input is read twice: as the text of zqkpd.txt (it is decrypted as the game decrypts the
// file) and as a decrypted record itself, so that mutations also reach the fields behind the
// cipher. Every record the loader takes must survive a save:
//
//   load(record) accepted  =>  save = CreateSaveDataString()
//                              decrypt(encrypt(save)) == save
//                              load(save) accepted
//                              CreateSaveDataString() == save   (a second save changes nothing)
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "state/Coder.h"
#include "state/StaticInstance.h"
#include "tasks/TasksGetSet.h"

using namespace quillmere;
using fuzz::Require;

namespace {

void ResetProfile() {
    StaticInstance::ResetForTests();
    TasksGetSet::ResetForTests();
}

void CheckRoundTrip(const std::string& record) {
    ResetProfile();
    if (StaticInstance::DecodePlayerSave(record) != 0) {  // refused: the profile stays as it was
        fuzz::Trace("record refused");
        return;
    }
    fuzz::Trace("record taken; checking that it saves back");
    const std::string saved = StaticInstance::CreateSaveDataString();
    const std::string file = Coder::Encrypt(saved);
    Require(Coder::Decrypt(file) == saved, "the saved record decrypts to itself", saved);
    ResetProfile();
    const bool takenAgain = StaticInstance::DecodePlayerSave(saved) == 0;
    Require(takenAgain, "the loader takes the record it saved",
            fuzz::LastLogLine() + "\nloaded:\n" + record + "\nsaved:\n" + saved);
    const std::string again = StaticInstance::CreateSaveDataString();
    Require(again == saved, "a second save writes the same record",
            "first save:\n" + saved + "\nsecond save:\n" + again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (std::string plain = Coder::Decrypt(text); plain != "ERROR") {
        fuzz::Trace("as a save file: decrypts");
        CheckRoundTrip(plain);
    }
    fuzz::Trace("as a record:");
    CheckRoundTrip(text);
    return 0;
}
