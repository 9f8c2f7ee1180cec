#pragma once
// Reads the authored catalog from its JSON files (content/catalog/<kind>.json, or a folder
// content/catalog/<kind>/ whose *.json files are read in file-name order). A malformed file, a
// missing field or a field of the wrong type is an error that names the file, the record and
// the field; the game refuses to start on any error rather than run on a half-read catalog.
// Whether the pictures and sounds exist is the content checker's business, not the loader's.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CatalogRecords.h"

namespace quillmere {

struct CatalogLoadResult {
    std::shared_ptr<Catalog> catalog;   // null when there is any error
    std::vector<std::string> errors;    // one line each: file, record, field, what is wrong
    std::vector<std::string> warnings;  // fields the catalog does not know (likely misspelled)

    bool Ok() const { return catalog != nullptr; }
    // Every error on its own line, for the start-up failure message and the log.
    std::string Message() const;
};

class CatalogLoader {
public:
    // The file stems of the kinds, in installation order.
    static const std::vector<std::string>& KindNames();

    static CatalogLoadResult LoadFromDirectory(const std::filesystem::path& catalogDir);
};

}  // namespace quillmere
