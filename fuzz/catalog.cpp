// Fuzz target: the catalog loader. The input's first line names a kind ("fishes", "rods", ...),
// the rest is that kind's JSON file; the other kinds are missing. Loading reports errors as
// lines and never crashes, and a refused catalog always says why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "catalog/CatalogLoader.h"

using namespace quillmere;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto nl = text.find('\n');
    if (nl == std::string::npos) return 0;
    const std::string kind = text.substr(0, nl);
    const auto& kinds = CatalogLoader::KindNames();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) return -1;  // not worth keeping
    const auto dir = fuzz::Scratch() / "catalog";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    fuzz::WriteFile(dir / (kind + ".json"), std::string_view(text).substr(nl + 1));
    CatalogLoadResult result = CatalogLoader::LoadFromDirectory(dir);
    Require(result.Ok() == result.errors.empty(), "a catalog is refused exactly when there are errors");
    Require(result.Ok() || !result.Message().empty(), "a refused catalog says why");
    return 0;
}
