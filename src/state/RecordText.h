#pragma once
// Small text helpers of the save record: splitting at a separator (empty parts kept), joining
// lists with the "None" convention and strict integer parsing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

class RecordText {
public:
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
    // "None" for an empty list, else the entries joined by `separator`.
    static std::string JoinList(const std::vector<std::string>& list, std::string_view separator);
    // Split, then remove the first entry equal to "None" (so "None" gives an empty list).
    static std::vector<std::string> SplitList(std::string_view text, std::string_view separator);
    // The whole text as a decimal integer (an optional leading minus); nothing otherwise.
    static std::optional<std::int64_t> ParseInt(std::string_view text);
    // As ParseInt, but only a number that fits the game's 32-bit integers reads.
    static std::optional<std::int64_t> ParseInt32(std::string_view text);
};

}  // namespace quillmere
