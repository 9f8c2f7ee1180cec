#include "engine/null/NullRenderer.h"

namespace quillmere {

float NullRenderer::TextWidth(std::string_view utf8, float size, bool) {
    // Count code points, not bytes, so Cyrillic measures like Latin.
    size_t points = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++points;
    return static_cast<float>(points) * size * 0.5f;
}

}  // namespace quillmere
