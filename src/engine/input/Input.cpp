#include "engine/input/Input.h"

#include <algorithm>

namespace quillmere {

bool Input::PointerHeld(int id) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
}

Vec2 Input::PointerPosition(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return p.pos;
    return {};
}

Input::Pointer* Input::FindPointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

Input::Pointer& Input::AddPointer(int id, Vec2 pos) {
    RemovePointer(id);
    pointers_.push_back({id, pos, pos});
    return pointers_.back();
}

void Input::RemovePointer(int id) {
    std::erase_if(pointers_, [id](const Pointer& p) { return p.id == id; });
}

}  // namespace quillmere
