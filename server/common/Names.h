#pragma once
// Display names: what a player may be called, and when two names are too alike to both be
// taken. Names are kept and shown verbatim; the skeleton is only for comparing.
#include <string>
#include <string_view>

namespace quillmere::server {

// 3 to 24 characters: letters and digits of any script, a plain space between words, and
// _-.,'"()!?;:=*&+#@/ — no format or invisible characters (direction marks, tag characters,
// filler letters, zero-width and other spaces), at most two combining marks on a letter, no
// space at either end or twice in a row. Empty when good, otherwise why not.
std::string CheckDisplayName(std::string_view name);

// What a name looks like (Unicode's confusable skeleton, case-folded): "Angler", "angler",
// "Аngler" with a Cyrillic А and "AngIer" with a capital i all have one skeleton.
std::string NameSkeleton(std::string_view name);

}  // namespace quillmere::server
