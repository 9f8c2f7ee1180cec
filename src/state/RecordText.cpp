/*
 * Cuts separated text into parts, joins parts back and reads integers strictly; SplitList builds
 * on Split, ParseInt32 on ParseInt, and a bad number comes back as nullopt, not as an exception.
 */
#include "state/RecordText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quillmere {

std::vector<std::string> RecordText::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        // An empty separator matches at every position, so start would never advance and the loop
        // below would never end.
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The tail is kept even when empty: "a,b," split at "," gives "a", "b" and "".
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string RecordText::JoinList(const std::vector<std::string>& list, std::string_view separator) {
    if (list.empty()) return "None";
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += separator;
        out += list[i];
    }
    return out;
}

std::vector<std::string> RecordText::SplitList(std::string_view text, std::string_view separator) {
    auto parts = Split(text, separator);
    auto it = std::find(parts.begin(), parts.end(), "None");
    if (it != parts.end()) parts.erase(it);
    return parts;
}

std::optional<std::int64_t> RecordText::ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use: "12x" gives 12 with ptr short of the
    // end, which counts as a failure here.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<std::int64_t> RecordText::ParseInt32(std::string_view text) {
    auto v = ParseInt(text);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return v;
}

}  // namespace quillmere
