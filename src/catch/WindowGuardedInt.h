#pragma once
// A coin or weight figure of a catch window, kept masked in memory so that a memory scanner
// looking for the shown value finds nothing to change. Every read undoes the mask.
#include <cstdint>

namespace quillmere {

class WindowGuardedInt {
public:
    WindowGuardedInt() { Set(0); }
    explicit WindowGuardedInt(int v) { Set(v); }
    void Set(int v) {
        key_ = NextKey();
        stored_ = static_cast<std::uint32_t>(v) ^ key_;
    }
    int Get() const { return static_cast<int>(stored_ ^ key_); }
    WindowGuardedInt& operator=(int v) {
        Set(v);
        return *this;
    }
    operator int() const { return Get(); }

private:
    // A new mask for every write (a plain xorshift; the point is only that it moves).
    static std::uint32_t NextKey() {
        static std::uint32_t state = 0x9E3779B9u;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    std::uint32_t key_ = 0;
    std::uint32_t stored_ = 0;
};

}  // namespace quillmere
