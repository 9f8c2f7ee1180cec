/*
 * Turns a colour written as hexadecimal text into four byte channels, writing to the caller's
 * colour only once every digit has been accepted.
 */
#include "engine/core/Math.h"

#include <cstring>

namespace quillmere {

bool Color::Parse(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits, which fill three entries, give an opaque colour.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            char c = text[1 + i * 2 + k];
            unsigned d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            // The high digit comes first: "80" gives 8 * 16 + 0 = 128.
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = {static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
           static_cast<std::uint8_t>(v[3])};
    return true;
}

}  // namespace quillmere
