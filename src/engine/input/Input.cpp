/*
 * Looks up keys by name and keeps the list of held pointers, where AddPointer replaces an entry
 * with the same id.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace quillmere {

Key KeyFromName(std::string_view name) {
    static constexpr std::pair<std::string_view, Key> names[] = {
        {"Escape", Key::Escape}, {"Enter", Key::Enter}, {"Space", Key::Space}, {"Backspace", Key::Backspace},
        {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},       {"Down", Key::Down},
        {"Delete", Key::Delete}, {"Home", Key::Home},   {"End", Key::End},     {"Tab", Key::Tab},
        {"F12", Key::F12}};
    for (const auto& [n, k] : names)
        if (n == name) return k;
    return Key::Unknown;
}

bool Input::PointerHeld(int id) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
}

// A pointer that is not held gives (0, 0), which is also a real position; PointerHeld tells them
// apart.
Vec2 Input::PointerPosition(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return p.pos;
    return {};
}

// The result points into the vector, so adding or removing a pointer can invalidate it.
Input::Pointer* Input::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

Input::Pointer& Input::AddPointer(int id, Vec2 pos) {
    RemovePointer(id);
    // The position also becomes the press position, and both targets start as null.
    pointers_.push_back({id, pos, pos});
    return pointers_.back();
}

void Input::RemovePointer(int id) {
    std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
}

}  // namespace quillmere
