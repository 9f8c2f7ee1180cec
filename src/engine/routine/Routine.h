#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine Blink() {
//       co_await Wait(0.5f);        // half a second of scaled game time
//       co_await NextFrame();
//       co_await WaitRealtime(1);   // ignores the time scale
//       co_await OtherRoutine();    // runs another routine to its end
//   }
//
// A routine is started by its owner's RoutineRunner (every Behaviour has one) and ends when it
// finishes, when it is stopped, or when its owner is destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace quillmere {

class RoutineRunner;

namespace detail {
// What the innermost suspended coroutine of one started routine waits for.
struct RoutineTask {
    std::coroutine_handle<> resume;  // innermost coroutine to resume
    double wakeScaled = -1;          // resume once scaled time reaches this
    double wakeUnscaled = -1;        // or unscaled time reaches this
    long wakeFrame = -1;             // or this frame has begun
    bool done = false;
    RoutineRunner* runner = nullptr;
};
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;  // the awaiting parent, for nested routines

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.task) p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().continuation = parent;
        handle_.promise().task = parent.promise().task;
        if (handle_.promise().task) handle_.promise().task->resume = handle_;
        return handle_;
    }
    void await_resume() noexcept {}

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    std::coroutine_handle<promise_type> handle_;
};

// co_await Wait(seconds): resumes after that much scaled game time (never while the time scale
// is 0). Wait(0) resumes on the next frame.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitRealtime(seconds): like Wait, but in unscaled time.
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame's update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace quillmere
