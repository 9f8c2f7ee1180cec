#pragma once
// Member names of the game's enumerations. Profiles, the save record, chat records and the
// authored catalog store enumerations by member name, so every enumeration that travels in text
// declares its names once here (a specialisation of EnumNames) and gets both directions of the
// conversion for free.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace quillmere {

// Specialised per enumeration: `static constexpr std::array<std::pair<E, std::string_view>, N> Members`.
template <typename E>
struct EnumNames;

// The member name of a value; an empty view for a value that is not a member.
template <typename E>
std::string_view EnumName(E value) {
    for (const auto& [member, name] : EnumNames<E>::Members) {
        if (member == value) return name;
    }
    return {};
}

// The value of an exact member name (case-sensitive); nothing for any other text.
template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    // Built once per enumeration: the species list is long and names are parsed on every load.
    static const auto index = [] {
        std::unordered_map<std::string_view, E> map;
        for (const auto& [member, text] : EnumNames<E>::Members) map.emplace(text, member);
        return map;
    }();
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

// How many members the enumeration has.
template <typename E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>::Members.size();
}

// For enumerations numbered 0, 1, 2, ... in the order of their names.
template <typename E, std::size_t N>
constexpr std::array<std::pair<E, std::string_view>, N> ConsecutiveMembers(
    const std::array<std::string_view, N>& names) {
    std::array<std::pair<E, std::string_view>, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = {static_cast<E>(i), names[i]};
    return out;
}

}  // namespace quillmere
