#pragma once
// The games service's answers and requests are JSON. A JSON reader that builds a tree (and
// every routine that walks one) recurses once per nesting level, so a text nested deeper than
// the protocol ever needs is refused before it is parsed: 80,000 brackets in a 160 KB body would
// otherwise run a thread off its stack.
#include <cstddef>
#include <string_view>

namespace quillmere::wire {

// No request or answer of the games service nests deeper than this.
inline constexpr int MaxJsonDepth = 16;

// True when no array or object of the text nests deeper than maxDepth (brackets inside strings
// do not count). Says nothing else about the text: the parser still checks it.
bool JsonDepthWithin(std::string_view text, int maxDepth = MaxJsonDepth);

}  // namespace quillmere::wire
