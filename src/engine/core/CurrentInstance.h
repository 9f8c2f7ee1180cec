#pragma once
// "The one running X": a process-wide pointer to the object of a kind that is in charge now (the
// backdrop of the fishing scene, the catch window the advertisement reaches, the notice stack of
// the scene). Only the owner sets it, through the handle it keeps as a member, and the handle
// clears it when the owner goes away, so the pointer never outlives what it points at.
//
//   class Backdrop : public Behaviour {
//   public:
//       static constexpr CurrentInstance<Backdrop>::Reader Instance{};  // `Backdrop::Instance->...`
//   private:
//       CurrentInstance<Backdrop> current_;  // current_.Set(*this) when it takes over
//   };
//
// A newer owner takes over from an older one; when the newer goes, none is current (the older
// one sets itself again when it takes charge). Main thread only, like everything it points at.

namespace quillmere {

template <typename T>
class CurrentInstance {
public:
    CurrentInstance() = default;
    explicit CurrentInstance(T& owner) { Set(owner); }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;
    ~CurrentInstance() { Clear(); }

    // `owner` is the current one from now until Clear, this handle's end or a newer owner.
    void Set(T& owner) {
        owner_ = &owner;
        current_ = &owner;
    }
    // This handle's owner stops being the current one; a newer owner that took over stays.
    void Clear() {
        if (owner_ && current_ == owner_) current_ = nullptr;
        owner_ = nullptr;
    }
    bool IsCurrent() const { return owner_ && current_ == owner_; }

    // The current one, or nullptr.
    static T* Get() { return current_; }

    // Reads like the pointer it stands for, and cannot be assigned.
    struct Reader {
        operator T*() const { return current_; }
        T* operator->() const { return current_; }
    };

private:
    T* owner_ = nullptr;
    static inline T* current_ = nullptr;
};

}  // namespace quillmere
