#pragma once
// Owns started routines and resumes them when their wait is over. Every Behaviour has one; it
// stops everything when the behaviour goes away.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace quillmere {

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
public:
    // The runner reads the clock of its app through this; tests may give their own Time.
    explicit RoutineRunner(const Time* time = nullptr) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    void SetTime(const Time* time) { time_ = time; }
    const Time* GetTime() const { return time_; }

    // Starts the routine: it runs at once up to its first wait.
    RoutineHandle Start(Routine routine);
    // Stops one routine (no effect when it already ended).
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Resumes every routine whose wait is over. Called once a frame by the owner.
    void Tick();

private:
    struct Entry {
        std::uint64_t id;
        std::coroutine_handle<Routine::promise_type> root;
        std::unique_ptr<detail::RoutineTask> task;
    };
    void Destroy(Entry& e);
    bool Ready(const detail::RoutineTask& t) const;

    const Time* time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
    bool stoppedDuringTick_ = false;
};

}  // namespace quillmere
