#pragma once
// Opens a link of the game (the store page, a community page). Where the device cannot, the
// player sees the address in a notice instead of nothing at all.
#include <string>

namespace quillmere {

void OpenLinkOrTell(const std::string& url);

}  // namespace quillmere
