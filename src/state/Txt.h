#pragma once
// Text n of the current language's main table, by name: Txt(text::ConfirmBuyQuestion).
// The names (state/TextNames.h) are made at build time from content/lang/index.json, so code
// never carries a bare text number.
#include <string>

#include "state/StaticInstance.h"
#include "state/TextNames.h"

namespace quillmere {

inline std::string Txt(int n) { return StaticInstance::GetlocalisedString(n); }

}  // namespace quillmere
