/*
 * Runs started coroutines step by step. Start runs one up to its first wait; a wait writes its
 * wake conditions and the handle to resume into the routine's RoutineTask, and Tick resumes the
 * tasks that Ready accepts. While ticking_ is above 0, stopping only marks a task done, because
 * destroying a running coroutine or erasing entries under Tick's loop would break it; the memory
 * is freed later.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>

namespace quillmere {

namespace {
const Time& FallbackTime() {
    static const Time t{};
    return t;
}
const Time& TimeOf(const detail::RoutineTask* task) {
    if (task && task->runner && task->runner->GetTime()) return *task->runner->GetTime();
    return FallbackTime();
}
}  // namespace

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto* task = h.promise().task;
    if (!task) return;
    const Time& t = TimeOf(task);
    // h may be nested inside the root: Tick resumes it directly, and its parent follows through
    // continuation when it ends.
    task->resume = h;
    // At time 10 and frame 600, Wait(0.5) stores 10.5 and frame 601, and both must be reached. A
    // negative wait counts as 0.
    task->wakeScaled = t.time + std::max(0.f, seconds);
    task->wakeUnscaled = -1;
    // Even a wait of 0 lasts until the next frame.
    task->wakeFrame = t.frameCount + 1;
}

void WaitRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto* task = h.promise().task;
    if (!task) return;
    const Time& t = TimeOf(task);
    task->resume = h;
    // Cleared because Ready looks at wakeScaled first, and a value from an earlier Wait would hide
    // this one.
    task->wakeScaled = -1;
    task->wakeUnscaled = t.unscaledTime + std::max(0.f, seconds);
    task->wakeFrame = t.frameCount + 1;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
    auto* task = h.promise().task;
    if (!task) return;
    const Time& t = TimeOf(task);
    task->resume = h;
    // With both times cleared only the frame counts, so this resumes even at time scale 0.
    task->wakeScaled = -1;
    task->wakeUnscaled = -1;
    task->wakeFrame = t.frameCount + 1;
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine) {
    if (!routine.Valid()) return {};
    Entry e{nextId_++, routine.Release(), std::make_unique<detail::RoutineTask>()};
    e.task->runner = this;
    e.task->resume = e.root;
    // Set before the first resume, as the first wait reads it. The task is on the heap, so its
    // address holds when entries_ grows.
    e.root.promise().task = e.task.get();
    auto id = e.id;
    auto* task = e.task.get();
    auto resume = e.root;
    entries_.push_back(std::move(e));
    const bool insideTick = ticking_ > 0;
    ++ticking_;
    resume.resume();
    --ticking_;
    // A routine that finished inside another step is left for Tick to free, since erasing here
    // would shift the entries its loop indexes.
    if (task->done && !insideTick) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
        if (it != entries_.end()) {
            Destroy(*it);
            entries_.erase(it);
        }
        return {id};
    }
    return {id};
}

void RoutineRunner::Destroy(Entry& e) {
    if (!e.root) return;
    // Destroying the root frees the nested routines it owns (they live in its frame as Routine
    // objects being awaited).
    auto root = e.root;
    // Cleared first, so the entry already counts as stopped while the frame's locals are
    // destroyed.
    e.root = {};
    root.destroy();
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e.id == handle.id && e.root) {
            if (ticking_) {
                // A routine may stop itself or a sibling while it runs: free it after the tick.
                e.task->done = true;
                stoppedDuringTick_ = true;
            } else {
                Destroy(e);
            }
        }
    }
    if (!ticking_) std::erase_if(entries_, [](const Entry& e) { return !e.root; });
}

void RoutineRunner::StopAll() {
    if (ticking_) {
        for (auto& e : entries_) e.task->done = true;
        stoppedDuringTick_ = true;
        return;
    }
    for (auto& e : entries_) Destroy(e);
    entries_.clear();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_)
        if (e.id == handle.id) return e.root && !e.task->done;
    return false;
}

size_t RoutineRunner::RunningCount() const {
    size_t n = 0;
    for (auto& e : entries_) n += (e.root && !e.task->done) ? 1 : 0;
    return n;
}

bool RoutineRunner::Ready(const detail::RoutineTask& t) const {
    const Time& time = time_ ? *time_ : FallbackTime();
    if (t.done) return false;
    if (t.wakeFrame >= 0 && time.frameCount < t.wakeFrame) return false;
    // A scaled wait never ends while the time scale is 0, not even a wait of 0 seconds.
    if (t.wakeScaled >= 0) return time.timeScale > 0 && time.time + 1e-9 >= t.wakeScaled;
    if (t.wakeUnscaled >= 0) return time.unscaledTime + 1e-9 >= t.wakeUnscaled;
    return true;
}

void RoutineRunner::Tick() {
    ++ticking_;
    // Routines started during this tick run from the next one (their first step ran at Start).
    size_t count = entries_.size();
    // Indexed rather than iterated, because a resumed routine may call Start and grow entries_.
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        auto* task = entries_[i].task.get();
        // The done check also skips a routine stopped by a sibling earlier in this tick.
        if (!entries_[i].root || task->done || !Ready(*task)) continue;
        auto h = task->resume;
        h.resume();
    }
    --ticking_;
    if (ticking_ == 0) {
        for (auto& e : entries_)
            if (e.task->done) Destroy(e);
        std::erase_if(entries_, [](const Entry& e) { return !e.root; });
        stoppedDuringTick_ = false;
    }
}

}  // namespace quillmere
