// Fuzz target: the preference file. Whatever the file holds, loading never crashes, and what a
// loaded store would write reads back to the same store:
//
//   load(file) -> text = Serialize()  =>  load(text).Serialize() == text, same number of keys,
//                                          and a fresh load has nothing unsaved
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/PreferenceStore.h"

using namespace quillmere;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto file = fuzz::Scratch() / "prefs.json";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    PreferenceStore first(file);
    Require(!first.HasUnsavedChanges(), "a loaded store has nothing unsaved");
    const std::string text = first.Serialize();
    fuzz::WriteFile(file, text);
    PreferenceStore second(file);
    Require(second.Size() == first.Size(), "the written file holds every key", text);
    Require(second.Serialize() == text, "the written file reads back to the same store",
            text + "\nread back as\n" + second.Serialize());
    return 0;
}
