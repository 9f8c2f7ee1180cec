// Fuzz target: the language tables. The input is ru.json (en.json beside it is a small sound
// table). Loading never crashes; a loaded record holds the tables of both languages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "state/Languages.h"

using namespace quillmere;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto dir = fuzz::Scratch() / "lang";
    fuzz::WriteFile(dir / "ru.json", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::WriteFile(dir / "en.json",
                    R"({"name": "English", "flag": "Flag_EN", "main": ["Play"], "help": [], "dialogue": []})");
    auto languages = Languages::LoadFromFolder(dir);
    if (languages) {
        Require(languages->ENGText.size() == 1 && languages->LanguageImages.size() == 2,
                "a loaded record holds both languages");
    }
    return 0;
}
